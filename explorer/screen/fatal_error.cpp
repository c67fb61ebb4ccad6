/*
 * Formats a failure as one line, its error number in at least four hexadecimal digits: 13 gives
 * 0000:000D.
 */
#include "explorer/screen/fatal_error.h"

#include <iomanip>
#include <sstream>

namespace explorer {

std::string FatalError::Report(std::string_view module) const {
  std::ostringstream report;
  report << what() << " in module " << module << " at address 0000:" << std::hex << std::uppercase
         << std::setfill('0') << std::setw(4) << error_number_;
  return report.str();
}

}  // namespace explorer
