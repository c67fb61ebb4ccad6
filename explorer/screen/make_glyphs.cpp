// A build-time tool: make_glyphs FONT OUTPUT writes the table of glyphs.h from a bitmap font.
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <fstream>
#include <iostream>

#include "explorer/screen/glyphs.h"

namespace {

using namespace explorer;

QChar CharacterOf(int code) {
  switch (code) {
    case kArrowUp:
      return u'↑';
    case kArrowDown:
      return u'↓';
    case kArrowRight:
      return u'→';
    case kArrowLeft:
      return u'←';
  }
  // Any other code gets a blank cell, which keeps the table indexable by code.
  return code >= ' ' && code <= '~' ? QChar(code) : QChar(' ');
}

QImage PaintCell(const QRawFont& font, QChar character) {
  QGlyphRun run;
  run.setRawFont(font);
  run.setGlyphIndexes(font.glyphIndexesForString(character));
  run.setPositions({QPointF()});

  QImage cell(kCellWidth, kCellHeight, QImage::Format_RGB32);
  cell.fill(Qt::white);
  // The position is that of the baseline: the ascent puts the top of the font at row 0.
  QPainter(&cell).drawGlyphRun(QPointF(0, font.ascent()), run);
  return cell;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the test of argc because it takes Qt's own options out of the arguments.
  const QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::cerr << "Usage: make_glyphs FONT OUTPUT\n";
    return 2;
  }
  // Opened by file: asked for by its family name, the font may come back in another size.
  const QRawFont font(QString::fromLocal8Bit(argv[1]), kCellHeight);
  // An invalid font has no advances, so front() may be called only once isValid() has passed.
  if (!font.isValid() ||
      font.advancesForGlyphIndexes(font.glyphIndexesForString("M")).front().x() != kCellWidth) {
    std::cerr << argv[1] << " is not a font with cells of 8 x 16 pixels\n";
    return 1;
  }

  std::ofstream output(argv[2]);
  output << "#include \"explorer/screen/glyphs.h\"\n"
         << "const std::uint8_t explorer::kGlyphs[kGlyphCount][kCellHeight] = {\n";
  for (int code = 0; code < kGlyphCount; ++code) {
    const QImage cell = PaintCell(font, CharacterOf(code));
    output << '{';
    for (int y = 0; y < kCellHeight; ++y) {
      int bits = 0;
      // Dark pixels become ones, the leftmost ending up in the high bit: dark at x = 0 and x = 7
      // gives 129.
      for (int x = 0; x < kCellWidth; ++x) bits = bits << 1 | (qGray(cell.pixel(x, y)) < 128);
      output << bits << ',';
    }
    output << "},\n";
  }
  output << "};\n";
  // Closing writes out what is still buffered, so that a full disk shows in the test below.
  output.close();
  if (!output) std::cerr << "Cannot write " << argv[2] << '\n';
  return output ? 0 : 1;
}
