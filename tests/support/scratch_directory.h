#pragma once

#include <filesystem>
#include <string>

namespace support {

// The bytes of a file; none if there is no such file.
std::string Contents(const char* file);

// A new, empty directory that is the current one for as long as this lives.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace support
