/*
 * Paints the banner from back to front: a gradient over the whole image, then for each line of
 * text its shadow and the letters on top. The typesetter supplies the letters as outlines, which
 * are stretched to fill fixed boxes, so the font's own proportions do not affect the layout.
 */
#include <QLinearGradient>
#include <QPainter>

#include "gallery/plots/painters.h"

namespace gallery {
namespace {

struct GradientStop {
  int row, red, blue;
};
// Below the last stop the gradient is mirrored.
constexpr GradientStop kGradient[] = {{0, 134, 128}, {20, 118, 135}, {42, 99, 143}, {65, 73, 139},
                                      {90, 45, 136}, {110, 23, 133}, {130, 0, 130}};

struct BannerLine {
  const char* text;
  // Both corners belong to the box: columns 11 to 755 make it 745 wide.
  QRect box;  // which the letters fill exactly
};
constexpr BannerLine kLines[] = {
    {"СОЛИТОННЫЕ ПОТЕНЦИАЛЫ", {QPoint(11, 14), QPoint(755, 55)}},
    {"ОБРАТНАЯ ЗАДАЧА", {QPoint(36, 76), QPoint(753, 138)}},
};

constexpr QColor kLetterColor(0, 128, 128);
constexpr QColor kShadowColor(192, 192, 192);
constexpr QPointF kShadowOffset(3, 3);

QLinearGradient Background() {
  const qreal last_row = std::rbegin(kGradient)->row;
  // The halves put each stop at the middle of its pixel row. Row 144 lies 14 past the last stop,
  // so it mirrors row 116.
  QLinearGradient gradient(0, 0.5, 0, last_row + 0.5);
  gradient.setSpread(QGradient::ReflectSpread);
  for (const auto [row, red, blue] : kGradient) gradient.setColorAt(row / last_row, {red, 0, blue});
  return gradient;
}

QPainterPath StretchedInto(const QPainterPath& text, const QRectF& box) {
  const QRectF natural = text.boundingRect();
  // The steps apply from last to first: to the origin, scaled, then to the box.
  return QTransform()
      .translate(box.left(), box.top())
      .scale(box.width() / natural.width(), box.height() / natural.height())
      .translate(-natural.left(), -natural.top())
      .map(text);
}

}  // namespace

QImage PaintBanner(const Typesetter& typesetter) {
  QImage image(kBannerSize.width, kBannerSize.height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(image.rect(), Background());
  painter.setRenderHint(QPainter::Antialiasing);
  for (const auto& [text, box] : kLines) {
    const QPainterPath letters = StretchedInto(typesetter.Headline(text), box);
    painter.fillPath(letters.translated(kShadowOffset), kShadowColor);
    painter.fillPath(letters, kLetterColor);
  }
  // Painting must end before the image is handed over.
  painter.end();
  return image;
}

}  // namespace gallery
