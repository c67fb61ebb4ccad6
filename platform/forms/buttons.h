#pragma once

#include "platform/forms/application.h"
#include "platform/forms/control.h"

namespace forms {

struct ButtonLayout {
  std::string name;
  TRect bounds;
  const char* caption;
  TFont font;
};

// What all buttons share.
class TButtonControl : public TControl {
 public:
  TNotifyEvent OnClick;

 protected:
  TButtonControl(TForm& form, std::unique_ptr<QWidget> button, const ButtonLayout& layout);

  // Makes this one of the form's group of buttons, of which one is checked. Only that one is a tab
  // stop, the arrow keys move the check, and OnClick runs when the button becomes checked.
  void JoinGroup(bool checked);
};

class TButton : public TButtonControl {
 public:
  TButton(TForm& form, const ButtonLayout& layout);
};

// A click on the checked button runs nothing. The arrow keys step through the buttons in the order
// in which they were made, and stop at the ends.
class TRadioButton : public TButtonControl {
 public:
  TRadioButton(TForm& form, const ButtonLayout& layout, bool checked);
};

// Looks like a push button that stays down while it is checked. Every click runs OnClick.
class TOptionButton : public TButtonControl {
 public:
  TOptionButton(TForm& form, const ButtonLayout& layout, bool checked);

 private:
  bool checked_when_pressed_ = false;
};

}  // namespace forms
