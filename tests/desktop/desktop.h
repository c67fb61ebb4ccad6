#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/picture.h"
#include "tests/support/scratch_directory.h"

namespace desktop {

inline constexpr forms::TSize kScreen = {1400, 1050};

// Polls until the condition holds, and tells whether it did within half a minute.
bool Eventually(const std::function<bool()>& condition);

// The shell command that starts a program with these variables set, cut off from the desktop that
// the tests may have been started on.
std::string Command(const std::string& name, const std::string& variables);

// A child process, which is ended with this object at the latest.
class Process {
 public:
  explicit Process(const std::string& shell_command);
  Process(const Process&) = delete;
  ~Process();

  // The exit status, or -1 if it was killed or did not end.
  int Wait();

 private:
  pid_t pid_;
  std::optional<int> status_;
};

// One of the real programs, on an X server of its own with a window manager, in an empty directory.
class RunningProgram {
 public:
  // Returns when its window has the focus. Sizes and points are the screen's own pixels, whatever
  // the desktop's scale.
  explicit RunningProgram(const std::string& name, forms::TSize screen = kScreen,
                          const std::string& scale = "1");
  ~RunningProgram();

  // Points are in the window's client area.
  void Click(forms::TPoint point);
  void Drag(forms::TPoint from, forms::TPoint to);
  void Type(const std::string& keys);  // X key names, separated by blanks
  void MinimizeAndRestore();
  void Unmaximize();
  void Close();  // as by the close button

  forms::TSize ScreenSize() const { return screen_; }
  forms::TRect Bounds() const;
  bool Allows(const char* action) const;  // "_NET_WM_ACTION_MOVE" ...
  support::Picture Screenshot() const;
  int ExitStatus() { return program_->Wait(); }

 private:
  class Connection;

  std::string MouseTo(forms::TPoint point) const;

  const forms::TSize screen_;
  support::ScratchDirectory directory_;
  std::optional<Process> server_;
  std::unique_ptr<Connection> x_;
  std::optional<Process> window_manager_;
  std::optional<Process> program_;
  unsigned long window_ = 0;
};

}  // namespace desktop
