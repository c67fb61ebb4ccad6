#include "explorer/screen/console.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "explorer/screen/fatal_error.h"

namespace explorer {

// Not std::system, whose result is the same for a missing shell as for a missing command.
void Console::RunShellCommand(const std::string& command_line) {
  std::string shell = "/bin/sh", option = "-c", command = command_line;
  char* const arguments[] = {shell.data(), option.data(), command.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawn(&child, shell.c_str(), nullptr, nullptr, arguments, environ);
  if (error != 0) throw FatalError(kIllegalFunctionCall, error);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

Key Console::NextKey() {
  for (;;) {
    if (const auto key = PollKey()) return *key;
    Idle();
  }
}

}  // namespace explorer
