/*
 * Runs a program on a private X server and drives it as a user would. RunningProgram starts the
 * server, its own connection, the window manager and the program in that order, and waits for each
 * to be ready before the next depends on it. Input goes through xdotool, while window properties,
 * bounds and pixels are read over the connection. Nearly everything here happens in other
 * processes, so a result is polled for with Eventually or Await, not assumed after a request.
 * Process owns each child and ends it.
 */
#include "tests/desktop/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using std::to_string;

void Await(const char* what, const std::function<bool()>& condition) {
  if (!Eventually(condition)) throw std::runtime_error(std::string("Gave up waiting for ") + what);
}

void Xdotool(const std::string& arguments) {
  // Blocks until xdotool has exited, so calls take effect in the order in which they are made.
  if (Process("xdotool " + arguments).Wait() != 0) throw std::runtime_error("xdotool " + arguments);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // The condition is tested before the clock, so it gets at least one try. The deadline does not
  // interrupt a condition that is itself slow.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

std::string Command(const std::string& name, const std::string& variables) {
  // The variables are first removed and then set, so callers can give QT_QPA_PLATFORM a value of
  // their own. The shell expands $PWD when the program starts. The program's name comes last, so a
  // redirection can be appended.
  return "env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_QPA_PLATFORM "
         "-u QT_QPA_PLATFORMTHEME -u QT_LOGGING_RULES -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "
         "LSAN_OPTIONS='suppressions=\"" DESKTOP_DIR
         "/leaks.supp\"' "
         "DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=\"$PWD\" " +
         variables + " '" PROGRAM_DIR "/" + name + "'";
}

Process::Process(const std::string& shell_command) : pid_(fork()) {
  if (pid_ < 0) throw std::runtime_error("Cannot start " + shell_command);
  if (pid_ > 0) return;
  // Ends the child even if the tests die without running a destructor. The setting survives the
  // exec below.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // With exec the shell is replaced by the command, so pid_ is the command itself and signals and
  // exit statuses are its own.
  execl("/bin/sh", "sh", "-c", ("exec " + shell_command).c_str(), nullptr);
  // Reached only if the shell could not be started. _exit leaves alone the exit handlers and
  // buffers copied from the parent.
  _exit(127);
}

Process::~Process() {
  // Once the child has been waited for, its number may belong to another process and must not be
  // signalled.
  if (status_) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

int Process::Wait() {
  int status = 0;
  // WNOHANG gives 0 while the child runs, which keeps the poll going. After a timeout status_
  // stays empty, so the call returns -1 and the destructor still ends the child.
  if (!status_ && Eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return status_.value_or(-1);
}

// Our own line to the X server, for what xdotool cannot ask or tell.
class RunningProgram::Connection {
 public:
  // Opens the display that DISPLAY names, so the variable must be set before this object is made.
  Connection() : display(XOpenDisplay(nullptr)) {
    if (display == nullptr) throw std::runtime_error("Cannot open the display");
    root = DefaultRootWindow(display);
  }
  ~Connection() { XCloseDisplay(display); }

  Atom Named(const char* name) const { return XInternAtom(display, name, False); }

  bool Lists(Window window, const char* property, const char* atom) const {
    return std::ranges::count(Property(window, property), Named(atom)) != 0;
  }

  std::vector<unsigned long> Property(Window window, const char* name) const {
    Atom type;
    int format;
    unsigned long count = 0, remaining;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, Named(name), 0, 64, False, AnyPropertyType, &type, &format,
                       &count, &remaining, &data);
    // Xlib hands out 32-bit items as an array of longs, whatever their width on the machine. So
    // this reads only properties of that format, and at most 64 items. A property that is not set
    // gives an empty list.
    const auto* first = reinterpret_cast<unsigned long*>(data);
    std::vector<unsigned long> values(first, first + count);
    XFree(data);
    return values;
  }

  // Zero until the window manager has made a window active and given it the keyboard.
  Window FocusedWindow() const {
    Window focus;
    int revert;
    XGetInputFocus(display, &focus, &revert);
    return Property(root, "_NET_ACTIVE_WINDOW") == std::vector{focus} ? focus : 0;
  }

  // Gives a key symbol a key. Left to itself, xdotool borrows one for a moment only, and a busy
  // program looks it up too late.
  void Bind(int key_code, const char* name) const {
    KeySym symbol = XStringToKeysym(name);
    XChangeKeyboardMapping(display, key_code, 1, &symbol, 1);
    // Waits until the server has made the change, so that programs started later find the key.
    XSync(display, False);
  }

  void AskWindowManager(Window window, const char* request,
                        std::vector<unsigned long> words = {}) const {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Named(request);
    event.xclient.format = 32;
    // The message has room for five words; those not given stay 0. The request is only sent, so
    // callers have to wait for its effect.
    std::ranges::copy(words, event.xclient.data.l);
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
  }

  Display* const display;
  Window root;
};

RunningProgram::RunningProgram(const std::string& name, forms::TSize screen,
                               const std::string& scale)
    : screen_(screen) {
  // The server picks a free display number and writes it to descriptor 3, which the shell sends to
  // the file "display".
  server_.emplace("Xvfb -displayfd 3 -noreset -screen 0 " + to_string(screen.width) + "x" +
                  to_string(screen.height) + "x24 3>display 2>/dev/null");
  std::string number;
  // The stream is good only if the line ended in a newline, so a number that is half written is
  // not taken.
  Await("the X server", [&] { return std::getline(std::ifstream("display"), number).good(); });
  // The children inherit this, and so does each later xdotool. It holds for the whole test
  // process, so two programs cannot be driven side by side.
  setenv("DISPLAY", (":" + number).c_str(), true);
  x_ = std::make_unique<Connection>();
  x_->Bind(250, "ISO_Level5_Shift");
  x_->Bind(251, "ISO_Next_Group");

  window_manager_.emplace("openbox --sm-disable --config-file '" DESKTOP_DIR
                          "/openbox.xml' "
                          "--startup \"touch '$PWD/managed'\" 2>/dev/null");
  Await("the window manager", [] { return std::filesystem::exists("managed"); });

  program_.emplace(Command(name, "QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=" + scale));
  // The condition also stores the window, which all later requests address.
  Await("the program's window", [&] { return (window_ = x_->FocusedWindow()) != 0; });
}

// Defined here, where Connection is complete. The members go in reverse order: program, window
// manager, connection, server, and the directory last.
RunningProgram::~RunningProgram() = default;

std::string RunningProgram::MouseTo(forms::TPoint point) const {
  const forms::TRect bounds = Bounds();
  return "mousemove " + to_string(bounds.left + point.x) + " " + to_string(bounds.top + point.y);
}

void RunningProgram::Click(forms::TPoint point) { Xdotool(MouseTo(point) + " click 1"); }

void RunningProgram::Drag(forms::TPoint from, forms::TPoint to) {
  Xdotool(MouseTo(from) + " mousedown 1 " + MouseTo(to) + " mouseup 1");
}

void RunningProgram::Type(const std::string& keys) { Xdotool("key " + keys); }

void RunningProgram::MinimizeAndRestore() {
  Xdotool("windowminimize " + to_string(window_));
  // Without this wait, the window's old focus could pass for its return below.
  Await("the window to go", [&] {
    return x_->Lists(window_, "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN") && x_->FocusedWindow() == 0;
  });
  Xdotool("windowactivate " + to_string(window_));
  Await("the window to return", [&] { return x_->FocusedWindow() == window_; });
}

void RunningProgram::Unmaximize() {
  constexpr unsigned long kRemove = 0;
  // One message may name two states, so both directions are given up together.
  x_->AskWindowManager(window_, "_NET_WM_STATE",
                       {kRemove, x_->Named("_NET_WM_STATE_MAXIMIZED_HORZ"),
                        x_->Named("_NET_WM_STATE_MAXIMIZED_VERT")});
  Await("the window to shrink", [&] { return Bounds().width < screen_.width; });
}

void RunningProgram::Close() { x_->AskWindowManager(window_, "_NET_CLOSE_WINDOW"); }

forms::TRect RunningProgram::Bounds() const {
  XWindowAttributes attributes;
  XGetWindowAttributes(x_->display, window_, &attributes);
  forms::TRect bounds = {0, 0, attributes.width, attributes.height};
  Window child;
  // The attributes give a position relative to the parent, which may be the window manager's
  // frame. Translating the corner gives its place on the screen.
  XTranslateCoordinates(x_->display, window_, x_->root, 0, 0, &bounds.left, &bounds.top, &child);
  return bounds;
}

bool RunningProgram::Allows(const char* action) const {
  return x_->Lists(window_, "_NET_WM_ALLOWED_ACTIONS", action);
}

support::Picture RunningProgram::Screenshot() const {
  const forms::TRect bounds = Bounds();
  // XGetImage fails if the area leaves the screen, so the right and bottom are cut. A window 1400
  // wide at column 1 of a 1400 wide screen gives 1399 columns.
  support::Picture picture = {std::min(bounds.width, screen_.width - bounds.left),
                              std::min(bounds.height, screen_.height - bounds.top),
                              {}};
  XImage* image = XGetImage(x_->display, x_->root, bounds.left, bounds.top, picture.width,
                            picture.height, AllPlanes, ZPixmap);
  const auto* pixels = reinterpret_cast<const forms::TColor*>(image->data);
  // At depth 24 a pixel takes 32 bits, so the rows have no padding and can be copied in one piece.
  // The copy must come before XDestroyImage, which frees the data.
  picture.pixels.assign(pixels, pixels + picture.width * picture.height);
  XDestroyImage(image);
  return picture;
}

}  // namespace desktop
