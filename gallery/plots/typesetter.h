#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <stdexcept>

#include "gallery/plots/cases.h"

namespace gallery {

// Turns text into outlines, which start at the origin and stand on y = 0. It opens its fonts by
// file, so the pictures do not depend on the font settings of the machine that builds them.
class Typesetter {
 public:
  // Throws std::runtime_error if a file is not a font.
  Typesetter(const QString& regular_file, const QString& italic_file, const QString& bold_file);

  QPainterPath Number(double value, int decimals) const;
  QPainterPath PlotTitle(const Case& plot) const;
  QPainterPath Headline(const QString& text) const;

  qreal DigitHeight() const;

 private:
  class Line;

  void AddFormula(Line& line, const QString& text) const;
  void AddRoot(Line& line, const QString& radicand) const;

  QRawFont regular_;
  QRawFont italic_;
  QRawFont bold_;
};

}  // namespace gallery
