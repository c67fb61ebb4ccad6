// What the windows of the soliton and the spin viewers have in common: the plot's size, colours,
// background and frame, and the scale beside the sliders.
#pragma once

#include <array>
#include <deque>

#include "platform/forms/canvas.h"
#include "platform/forms/label.h"

namespace plot {

inline constexpr int PicWidth = 900;
inline constexpr int PicHeight = 840;

// The plot together with the outer half of its frame.
inline constexpr forms::TSize kFramedSize = {PicWidth + 5, PicHeight + 5};

// The columns at which a curve is evaluated.
inline constexpr int kFirstColumn = 10;
inline constexpr int kLastColumn = PicWidth - 10;

// From the deepest level up.
inline constexpr std::array kLevelColors = {forms::clRed,     forms::clBlue,   forms::clLime,
                                            forms::clFuchsia, forms::clYellow, forms::clSkyBlue,
                                            forms::clAqua,    forms::clOlive};
inline constexpr forms::TColor kCurveColor = forms::clGreen;

// The x that a column stands for; 0 is in the middle of the plot.
double ColumnX(int column, int pixels_per_unit);

// Fills the plot white, and erases what earlier drawings left beside and below it. The outline is
// drawn with whatever pen the canvas holds.
void DrawBackground(forms::TCanvas& canvas);

struct ColumnRange {
  int first;
  int last;
};
inline constexpr ColumnRange kLevelColumns = {10, PicWidth - 5};

void DrawLevelLine(forms::TCanvas& canvas, int row, forms::TColor color);

// A dashed black line over the rows from first_row to last_row.
void DrawZeroLine(forms::TCanvas& canvas, int first_row, int last_row, ColumnRange columns);

// The frame's bottom edge lies the inset above PicHeight.
inline constexpr int kFrameInset = 37;
void DrawFrame(forms::TCanvas& canvas, int bottom_inset = kFrameInset);

// Nine labels, 50 pixels apart: one for every 50 positions of a vertical slider.
struct ScaleLayout {
  int first_left;  // the top caption may be shorter than the others
  int left;
  std::array<const char*, 9> captions;
};
inline constexpr std::array kZeroToMinusEight = {"0",   "- 1", "- 2", "- 3", "- 4",
                                                 "- 5", "- 6", "- 7", "- 8"};
inline constexpr int kScaleZeroRow = 48;  // the middle of the top label

void AddScale(std::deque<forms::TLabel>& labels, forms::TForm& form, const ScaleLayout& scale);

}  // namespace plot
