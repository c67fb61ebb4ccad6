#pragma once

#include <memory>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/graphics.h"

class QWidget;

namespace forms {

class TControl;

enum TWindowState { wsNormal, wsMaximized };

enum TBorderStyle {
  bsSingle,  // cannot be resized by its border
  bsPinned,  // cannot be moved, and has a close button only
};

struct FormLayout {
  const char* caption;
  TSize client;  // while not maximized, and then centred on the screen
  TColor color;
  TWindowState state;
  TBorderStyle border = bsSingle;
};

// A program's main window.
class TForm {
 public:
  explicit TForm(const FormLayout& layout);
  ~TForm();

  // Runs once, when the window first comes up.
  TNotifyEvent OnActivate;

  void Show();
  void Close();

  // The first control gets the focus.
  void SetTabOrder(const std::vector<const TControl*>& controls);

  // For the layer's own controls, and for tests.
  QWidget& Widget() const;

 private:
  friend class TPaintBox;
  class Window;

  FormLayout layout_;
  std::unique_ptr<Window> window_;
  TNotifyEvent on_expose_;
};

}  // namespace forms
