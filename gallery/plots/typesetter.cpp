#include "gallery/plots/typesetter.h"

#include <QTransform>
#include <stdexcept>

namespace gallery {
namespace {

// Outlines are taken at a large size and scaled down, which keeps them free of pixel rounding.
constexpr qreal kOutlineSize = 512;

constexpr qreal kTextSize = 19;  // gives digits 13 pixels high
constexpr qreal kScriptSize = 13.5;
constexpr qreal kSubscriptDrop = 3.5;
constexpr qreal kSuperscriptRise = 7.5;
constexpr QChar kMinusSign = u'−';

QRawFont OpenFont(const QString& file) {
  QRawFont font(file, kOutlineSize, QFont::PreferNoHinting);
  if (!font.isValid()) {
    throw std::runtime_error("The typeface " + file.toStdString() +
                             " is missing or damaged; it comes with the package fonts-liberation2");
  }
  return font;
}

}  // namespace

// A line of type that grows to the right.
class Typesetter::Line {
 public:
  Line() { outline.setFillRule(Qt::WindingFill); }

  void Add(const QRawFont& font, const QString& text, qreal size = kTextSize, qreal drop = 0) {
    const qreal scale = size / kOutlineSize;
    const auto glyphs = font.glyphIndexesForString(text);
    const auto advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      outline.addPath(QTransform(scale, 0, 0, scale, x, drop).map(font.pathForGlyph(glyphs[i])));
      x += advances[i].x() * scale;
    }
  }

  QPainterPath outline;
  qreal x = 0;
};

Typesetter::Typesetter(const QString& regular_file, const QString& italic_file,
                       const QString& bold_file)
    : regular_(OpenFont(regular_file)),
      italic_(OpenFont(italic_file)),
      bold_(OpenFont(bold_file)) {}

QPainterPath Typesetter::Number(double value, int decimals) const {
  Line line;
  line.Add(regular_, QString::number(value, 'f', decimals).replace('-', kMinusSign));
  return line.outline;
}

qreal Typesetter::DigitHeight() const { return Number(0, 0).boundingRect().height(); }

QPainterPath Typesetter::Headline(const QString& text) const {
  Line line;
  line.Add(bold_, text);
  return line.outline;
}

QPainterPath Typesetter::PlotTitle(const Case& plot) const {
  Line line;
  if (!std::holds_alternative<SpinTwo>(plot.system)) {
    line.Add(italic_, "E");
    line.Add(italic_, "n", kScriptSize, kSubscriptDrop);
    line.Add(regular_, " = ");
  }
  AddFormula(line, plot.title.text);
  line.Add(regular_, plot.title.exponent, kScriptSize, -kSuperscriptRise);
  if (*plot.title.radicand != '\0') AddRoot(line, plot.title.radicand);
  AddFormula(line, plot.title.ending);
  return line.outline;
}

// The variable n is italic; the n of "ln" is not.
void Typesetter::AddFormula(Line& line, const QString& text) const {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool variable = text[i] == 'n' && (i == 0 || !text[i - 1].isLetter());
    line.Add(variable ? italic_ : regular_, text[i]);
  }
}

// The font's own root sign is too short for brackets and has no bar, so this one is drawn.
void Typesetter::AddRoot(Line& line, const QString& radicand) const {
  constexpr qreal kSignWidth = 13;
  constexpr qreal kBarTop = -17;
  constexpr qreal kBarBottom = -16;
  const qreal left = line.x + 1;
  line.x = left + kSignWidth;
  AddFormula(line, radicand);
  line.x += 1;
  const qreal bar_end = line.x - left;
  line.x += 1;

  // Clockwise: the hook, the thick stroke down, the thin one up, the bar, and back underneath.
  const QPolygonF sign = {{0, -4.6},          {3.4, -7},          {7, 1.6},
                          {11.4, kBarTop},    {bar_end, kBarTop}, {bar_end, kBarBottom},
                          {12.2, kBarBottom}, {7.2, 4.8},         {6.4, 4.8},
                          {2.2, -5.1},        {0.4, -4}};
  line.outline.addPolygon(sign.translated(left, 0));
  line.outline.closeSubpath();
}

}  // namespace gallery
