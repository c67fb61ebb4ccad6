#pragma once

#include <memory>

#include "platform/forms/graphics.h"

class QWidget;

namespace forms {

enum TPenStyle { psSolid, psDash };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;  // a pen wider than one pixel is always solid

  bool operator==(const TPen&) const = default;
};

struct TBrush {
  TColor Color = clWhite;
};

// Draws into a bitmap that a widget shows at its top-left corner. The widget is painted from the
// message loop, so of several drawings made by one handler only the last is ever seen.
//
// Pen and brush keep their settings from one drawing to the next. Points may lie anywhere in the
// range of an int.
class TCanvas {
 public:
  TCanvas(QWidget& owner, TSize size);
  ~TCanvas();

  TPen Pen;
  TBrush Brush;

  // Fills with the brush and outlines with the pen. The right and bottom edges are exclusive.
  void Rectangle(int left, int top, int right, int bottom);
  // Gives an area the colour that it had before anything was drawn.
  void Erase(TRect area);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);

 private:
  class Surface;

  std::unique_ptr<Surface> surface_;
  TPoint position_;
};

}  // namespace forms
