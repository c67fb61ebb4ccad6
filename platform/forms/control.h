#pragma once

#include <memory>
#include <string>

#include "platform/forms/graphics.h"

class QWidget;

namespace forms {

class TForm;

// Something at a fixed place on a form. Controls are members of their form's class; the name
// serves tests and accessibility tools to find them.
class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  void SetBounds(TRect bounds);

 protected:
  TControl(TForm& form, std::unique_ptr<QWidget> widget, const std::string& name, TRect bounds);
  ~TControl();

  template <typename Widget = QWidget>
  Widget& widget() const {
    return static_cast<Widget&>(*widget_);
  }

 private:
  friend class TForm;

  std::unique_ptr<QWidget> widget_;
};

}  // namespace forms
