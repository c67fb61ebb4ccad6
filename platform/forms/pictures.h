// Controls that show pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/forms/application.h"
#include "platform/forms/canvas.h"
#include "platform/forms/control.h"

class QImage;

namespace forms {

// A surface that keeps what was drawn on it.
class TImage : public TControl {
 public:
  TImage(TForm& form, const std::string& name, TRect bounds);

  TCanvas Canvas;
};

// Shows nothing itself. OnPaint runs when the window is first shown, and whenever it has been
// uncovered or restored. A form has at most one.
class TPaintBox : public TControl {
 public:
  TPaintBox(TForm& form, const std::string& name, TRect bounds, TNotifyEvent OnPaint);
};

// A stored picture, decoded from the bytes of a PNG file.
class TPicture {
 public:
  explicit TPicture(std::span<const std::uint8_t> png);

 private:
  friend class TPictureBox;

  std::shared_ptr<const QImage> image_;
};

// Keeps what was painted into it, inside a sunken border two pixels wide.
class TPictureBox : public TControl {
 public:
  TPictureBox(TForm& form, const std::string& name, TRect bounds, TColor background);

  // Stretches a part of the picture smoothly over a part of the area inside the border. Where the
  // source reaches past the picture's edge it is white.
  void PaintPicture(const TPicture& picture, TRect destination, TRect source);

 private:
  class Box;
};

}  // namespace forms
