/*
 * Provides a drawing surface, a hook for repainting and a box for stretched pictures. The paint
 * hook draws nothing and only leaves its handler with the form. The picture box paints into a
 * backing image first, and its paint event copies that image to the screen, so what was painted
 * survives being covered.
 */
#include "platform/forms/pictures.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <utility>

#include "platform/forms/form.h"
#include "platform/forms/qt_conversions.h"

namespace forms {

TImage::TImage(TForm& form, const std::string& name, TRect bounds)
    : TControl(form, std::make_unique<QWidget>(), name, bounds),
      Canvas(widget(), {bounds.width, bounds.height}) {}

TPaintBox::TPaintBox(TForm& form, const std::string& name, TRect bounds, TNotifyEvent OnPaint)
    : TControl(form, std::make_unique<QWidget>(), name, bounds) {
  // The form has a single slot for this handler, so a second paint box would replace the first
  // one's.
  form.on_expose_ = std::move(OnPaint);
}

TPicture::TPicture(std::span<const std::uint8_t> png)
    : image_(std::make_shared<QImage>(QImage::fromData(png.data(), png.size(), "PNG"))) {}

class TPictureBox::Box : public QFrame {
 public:
  QImage backing;

 private:
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).drawImage(contentsRect().topLeft(), backing);
    QFrame::paintEvent(event);
  }
};

TPictureBox::TPictureBox(TForm& form, const std::string& name, TRect bounds, TColor background)
    : TControl(form, std::make_unique<Box>(), name, bounds) {
  auto& box = widget<Box>();
  box.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  // The frame style must be set first, as it shrinks contentsRect. The image is sized in device
  // pixels: at a ratio of 2, an area of 100 by 50 gets 200 by 100, while drawing coordinates stay
  // in layout pixels.
  box.backing = QImage(box.contentsRect().size() * box.devicePixelRatio(), QImage::Format_RGB32);
  box.backing.setDevicePixelRatio(box.devicePixelRatio());
  box.backing.fill(ToQt(background));
}

void TPictureBox::PaintPicture(const TPicture& picture, TRect destination, TRect source) {
  QImage part(source.width, source.height, QImage::Format_RGB32);
  part.fill(Qt::white);
  // The negative offset brings the source's corner to the origin: with source.left at 10, the
  // picture's column 10 lands in column 0. What the picture does not cover keeps the white fill.
  QPainter(&part).drawImage(-source.left, -source.top, *picture.image_);

  // QImage averages over areas when it shrinks; the painter's own scaling would drop thin lines.
  auto& box = widget<Box>();
  const QRect target = ToQt(destination);
  // Scaling to device pixels beforehand leaves the painter nothing to resample: at a ratio of 2, a
  // target of 50 by 40 receives an image of 100 by 80.
  QPainter(&box.backing)
      .drawImage(target, part.scaled(target.size() * box.backing.devicePixelRatio(),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  box.update();
}

}  // namespace forms
