/*
 * Reads whole files and gives a test its own working directory, removed with its contents
 * afterwards.
 */
#include "tests/support/scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace support {

namespace fs = std::filesystem;

std::string Contents(const char* file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

ScratchDirectory::ScratchDirectory() : previous_(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "potentials-test-XXXXXX";
  // mkdtemp overwrites the X's in place, so name then holds the real path.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot create " + name);
  path_ = name;
  fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  // Steps out first, so the process is not left in a deleted directory.
  fs::current_path(previous_);
  fs::remove_all(path_);
}

}  // namespace support
