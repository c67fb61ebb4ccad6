#pragma once

#include <filesystem>

namespace support {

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
