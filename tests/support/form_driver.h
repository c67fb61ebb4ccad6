// Works a form as its user would, with no display.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "tests/support/picture.h"
#include "tests/support/random_events.h"

class QObject;

namespace support {

forms::TApplication OffscreenApplication();

Picture DecodePng(std::span<const std::uint8_t> png);

// Controls are named as in their layouts, and points are in the form's client area.
class FormDriver {
 public:
  explicit FormDriver(forms::TForm& form);  // shows it
  ~FormDriver();

  void MouseDown(forms::TPoint point);
  void MouseMove(forms::TPoint point);
  void MouseUp();
  void ClickAt(forms::TPoint point);
  void Click(const std::string& control);
  void RightClick(const std::string& control);
  void Type(const char* key);  // "Tab", "Down", "PgUp" ...
  void HideAndShow();

  // One notification: the slider is moved there, or touched if it is there already.
  void Scroll(const std::string& slider, int position);

  // A press, move, release, key, turn of the wheel or repaint. The mouse favours these controls.
  void DoAnything(RandomEvents& random, const std::vector<std::string>& controls);

  const Picture& Screenshot() const;  // valid until the next one
  int Position(const std::string& slider) const;
  forms::TPoint Thumb(const std::string& slider) const;
  forms::TRect Bounds(const std::string& control) const;
  bool IsChecked(const std::string& button) const;
  bool IsOpen() const;

  // The controls that Tab visits, starting with the one that has the focus.
  std::vector<std::string> TabOrder();

  // The controls whose text does not fit into them.
  std::vector<std::string> ClippedTexts() const;

  // "caption: text" of each error box so far. They are closed as they come.
  std::vector<std::string> error_boxes;

 private:
  forms::TForm& form_;
  std::unique_ptr<QObject> box_watcher_;
  mutable Picture screenshot_;
  forms::TPoint mouse_;
  bool mouse_down_ = false;
};

}  // namespace support
