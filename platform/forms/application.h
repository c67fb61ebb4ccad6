#pragma once

#include <functional>
#include <memory>

class QApplication;

namespace forms {

class TForm;

// The connection to the window system. There is one, and it outlives every form.
class TApplication {
 public:
  // Ends the program with a message and status 1 if no display can be opened.
  explicit TApplication(const char* title);
  ~TApplication();

  // Shows the form and serves it until it is closed. Returns the program's exit status.
  int Run(TForm& form);

 private:
  std::unique_ptr<QApplication> application_;
};

// A whole program: one form, built from the arguments and served until it is closed.
template <typename Form, typename... Arguments>
int RunProgram(const char* title, const Arguments&... arguments) {
  TApplication Application(title);
  Form Form1(arguments...);
  return Application.Run(Form1);
}

using TNotifyEvent = std::function<void()>;

// Runs a handler, if there is one, on behalf of the message loop. An exception ends the handler
// and is shown in an error box: none may travel up through the toolkit.
void Dispatch(const TNotifyEvent& handler);

}  // namespace forms
