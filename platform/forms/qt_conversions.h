// Private to the forms layer: its values as Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

#include "platform/forms/graphics.h"

namespace forms {

inline QRect ToQt(TRect rect) { return {rect.left, rect.top, rect.width, rect.height}; }

inline QSize ToQt(TSize size) { return {size.width, size.height}; }

inline QColor ToQt(TColor color) { return QColor::fromRgb(color); }

inline QFont ToQt(const TFont& font) {
  const bool serif = font.typeface == Typeface::kSerif;
  QFont result(serif ? "Liberation Serif" : "Liberation Sans");
  result.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
  result.setPixelSize(font.Height);  // a size in points would follow the screen, unlike the layout
  result.setBold(font.weight == Weight::kBold);
  return result;
}

inline void SetBackground(QWidget& widget, TColor color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToQt(color));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace forms
