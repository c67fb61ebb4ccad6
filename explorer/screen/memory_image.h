// Files that hold a block of memory behind a header of seven bytes: 0xFD, then segment, offset and
// length as 16-bit little-endian words. Only the length is read back. Failures are FatalErrors.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace explorer {

// Replaces the file once the new one is complete; after a failure the old one is intact.
void SaveMemoryImage(const std::filesystem::path& file, std::span<const std::uint8_t> block);

// Refuses a block that is longer than the capacity.
std::vector<std::uint8_t> LoadMemoryImage(const std::filesystem::path& file, std::size_t capacity);

}  // namespace explorer
