#include <csignal>

#include "explorer/explorer.h"
#include "explorer/screen/window_console.h"

int main() {
  // A limit on file sizes shall fail the save as a full disk does, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  return explorer::Main(*explorer::MakeWindowConsole(explorer::kProgramName));
}
