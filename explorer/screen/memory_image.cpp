#include "explorer/screen/memory_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "explorer/screen/fatal_error.h"

namespace explorer {
namespace {

namespace fs = std::filesystem;

using Header = std::array<std::uint8_t, 7>;
constexpr std::uint8_t kMarker = 0xFD;
constexpr int kLengthOffset = 5;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Passes on the failure of the system call that has just been made.
void RequireWritten(bool succeeded) {
  if (succeeded) return;
  const int error = errno;
  const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
  throw FatalError(full ? kDiskFull : kAccessError, error);
}

// The permissions of a file, if there is one. Anything but a regular file is refused: to open a
// named pipe is to wait for ever.
std::optional<mode_t> RegularFileMode(const fs::path& file) {
  struct stat status;
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode)) throw FatalError(kAccessError);
  return status.st_mode & ACCESSPERMS;
}

// The same for a file that is about to be replaced. A rename would get past its write protection,
// and would destroy a link that leads nowhere, so these are tested here.
std::optional<mode_t> ReplaceableMode(const fs::path& file) {
  const auto mode = RegularFileMode(file);
  std::error_code ignored;
  if (mode || fs::is_symlink(file, ignored)) {
    RequireWritten(faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0);
  }
  return mode;
}

void Write(File output, std::span<const std::uint8_t> block) {
  Header header = {kMarker};
  header[kLengthOffset] = block.size() & 0xFF;
  header[kLengthOffset + 1] = block.size() >> 8;
  RequireWritten(std::fwrite(header.data(), 1, header.size(), output.get()) == header.size());
  RequireWritten(std::fwrite(block.data(), 1, block.size(), output.get()) == block.size());
  RequireWritten(std::fflush(output.get()) == 0);
  RequireWritten(fsync(fileno(output.get())) == 0);
  RequireWritten(std::fclose(output.release()) == 0);
}

void Read(const File& input, std::span<std::uint8_t> bytes) {
  if (bytes.empty() || std::fread(bytes.data(), 1, bytes.size(), input.get()) == bytes.size())
    return;
  throw std::ferror(input.get()) ? FatalError(kAccessError, errno) : FatalError(kBadFileMode);
}

}  // namespace

void SaveMemoryImage(const fs::path& file, std::span<const std::uint8_t> block) {
  std::error_code error;
  const fs::path place = fs::weakly_canonical(file, error);  // a link keeps pointing to its file
  if (error) throw FatalError(kAccessError, error.value());
  const auto mode = ReplaceableMode(place);

  const std::string draft = place.string() + "." + std::to_string(getpid()) + ".tmp";
  File output(std::fopen(draft.c_str(), "wbx"));
  RequireWritten(output != nullptr);
  try {
    if (mode) fchmod(fileno(output.get()), *mode);  // not every file system has permissions
    Write(std::move(output), block);
    RequireWritten(std::rename(draft.c_str(), place.c_str()) == 0);
  } catch (...) {
    std::remove(draft.c_str());
    throw;
  }
}

std::vector<std::uint8_t> LoadMemoryImage(const fs::path& file, std::size_t capacity) {
  const File input(RegularFileMode(file) ? std::fopen(file.c_str(), "rb") : nullptr);
  if (!input) {
    const int error = errno;
    throw FatalError(error == ENOENT ? kFileNotFound : kAccessError, error);
  }
  Header header;
  Read(input, header);
  const std::size_t length = header[kLengthOffset] | header[kLengthOffset + 1] << 8;
  if (length > capacity) throw FatalError(kBadFileMode);

  std::vector<std::uint8_t> block(length);
  Read(input, block);
  return block;
}

}  // namespace explorer
