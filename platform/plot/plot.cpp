/*
 * Draws the fixed parts of a plot on a canvas that the caller supplies, and places the captions
 * beside a slider. A drawing has to begin with DrawBackground, because its white fill covers
 * whatever is already there; the frame belongs at the end, over the ends of the lines. The
 * functions set the pen and leave it changed, so a caller sets its own before it draws more.
 */
#include "platform/plot/plot.h"

#include "platform/arithmetic/arithmetic.h"

namespace plot {
namespace {

constexpr int kLevelPenWidth = 3;
constexpr int kFramePenWidth = 10;
constexpr int kFrameCorner = 5;

constexpr int kScaleTop = 38;
constexpr int kScaleSpacing = 50;
constexpr const char* kScaleNames[] = {"Label18", "Label17", "Label13", "Label14", "Label12",
                                       "Label11", "Label10", "Label15", "Label16"};

void DrawAcross(forms::TCanvas& canvas, int row, ColumnRange columns) {
  canvas.MoveTo(columns.first, row);
  canvas.LineTo(columns.last, row);
}

}  // namespace

double ColumnX(int column, int pixels_per_unit) {
  // The long double 2.0L keeps the fraction. At 100 pixels per unit, column 10 gives (10 - 450) /
  // 100 = -4.4.
  return arithmetic::Stored((column - PicWidth / 2.0L) / pixels_per_unit);
}

void DrawBackground(forms::TCanvas& canvas) {
  canvas.Erase({PicWidth, 0, kFramedSize.width - PicWidth, kFramedSize.height});
  canvas.Erase({0, PicHeight, kFramedSize.width, kFramedSize.height - PicHeight});
  canvas.Brush.Color = forms::clWhite;
  canvas.Rectangle(0, 0, PicWidth, PicHeight);
}

void DrawLevelLine(forms::TCanvas& canvas, int row, forms::TColor color) {
  canvas.Pen.Color = color;
  canvas.Pen.Width = kLevelPenWidth;
  DrawAcross(canvas, row, kLevelColumns);
}

void DrawZeroLine(forms::TCanvas& canvas, int first_row, int last_row, ColumnRange columns) {
  canvas.Pen = {forms::clBlack, 1, forms::psDash};
  for (int row = first_row; row <= last_row; ++row) DrawAcross(canvas, row, columns);
}

void DrawFrame(forms::TCanvas& canvas, int bottom_inset) {
  // With the default inset of 37 the bottom edge runs along row 803. The pen is 10 wide, so the
  // right edge, centred on column 900, reaches about 5 pixels past the plot, which is the margin
  // in kFramedSize.
  const int bottom = PicHeight - bottom_inset;
  canvas.Pen.Color = forms::clSilver;
  canvas.Pen.Width = kFramePenWidth;
  canvas.MoveTo(kFrameCorner, kFrameCorner);
  canvas.LineTo(PicWidth, kFrameCorner);
  canvas.LineTo(PicWidth, bottom);
  canvas.LineTo(kFrameCorner, bottom);
  canvas.LineTo(kFrameCorner, kFrameCorner);
}

void AddScale(std::deque<forms::TLabel>& labels, forms::TForm& form, const ScaleLayout& scale) {
  for (int i = 0; i < std::ssize(scale.captions); ++i) {
    const forms::TPoint place = {i == 0 ? scale.first_left : scale.left,
                                 kScaleTop + i * kScaleSpacing};
    labels.emplace_back(
        form, forms::LabelLayout{kScaleNames[i], place, scale.captions[i], forms::Bold(16)});
  }
}

}  // namespace plot
