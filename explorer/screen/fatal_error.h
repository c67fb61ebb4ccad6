#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace explorer {

inline constexpr char kFileNotFound[] = "File not found";
inline constexpr char kBadFileMode[] = "Bad file mode";
inline constexpr char kAccessError[] = "Path/File access error";
inline constexpr char kDiskFull[] = "Disk full";
inline constexpr char kOutOfMemory[] = "Out of memory";
inline constexpr char kIllegalFunctionCall[] = "Illegal function call";

// A failure that ends the program with a report.
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const char* message, int error_number = 0)
      : runtime_error(message), error_number_(error_number) {}

  // One line. The offset of its address is the system's error number, if there was one.
  std::string Report(std::string_view module) const;

 private:
  int error_number_;
};

}  // namespace explorer
