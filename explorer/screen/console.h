#pragma once

#include <optional>
#include <string>

#include "explorer/screen/screen.h"

namespace explorer {

inline constexpr char kEscape = 27;

// The keys that have no character. Those that mean nothing to the explorer share one code.
enum class ScanCode {
  kNone = 0,
  kOther = 1,
  kF1 = 59,
  kUp = 72,
  kLeft = 75,
  kRight = 77,
  kDown = 80
};

// A character, or NUL and the scan code of an extended key.
struct Key {
  char character = '\0';
  ScanCode scan_code = ScanCode::kNone;
};

// The explorer's view of the machine: a display for its screen, a keyboard and a shell.
class Console {
 public:
  virtual ~Console() = default;

  Screen screen;

  // Waits for the command and ignores its outcome. Fails with "Illegal function call" if the shell
  // itself cannot be started.
  virtual void RunShellCommand(const std::string& command_line);

  // Shows the screen from now on, until the console is destroyed.
  virtual void SetGraphicsMode() = 0;

  // The oldest key that has not been served.
  virtual std::optional<Key> PollKey() = 0;

  // Polls until there is a key, asleep in between.
  Key NextKey();

  // The next key's character: NUL for an extended key.
  char WaitKey() { return NextKey().character; }

 protected:
  // Brings the display up to date with the screen, and returns when there may be a key.
  virtual void Idle() = 0;
};

}  // namespace explorer
