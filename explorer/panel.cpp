#include "explorer/panel.h"

#include "explorer/potential.h"

namespace explorer {
namespace {

constexpr char kNumberPicture[] = "#.####";
constexpr int kStepRow = 11;  // k1, k2 and k3 follow below it
constexpr int kEqualsColumn = 63;
constexpr int kNumberColumn = 65;

constexpr Point kPlotTopLeft = {328, 250};
constexpr Point kPlotBottomRight = {578, 430};
constexpr int kCentreColumn = (kPlotTopLeft.x + kPlotBottomRight.x) / 2;
constexpr int kZeroRow = kPlotTopLeft.y + 28;
constexpr int kColumnsPerUnit = 25;
constexpr int kRowsPerUnit = 8;
constexpr int kLineMargin = 10;

constexpr Single kLastX = 4.6f;
constexpr Single kStepX = 0.01f;

// The symbols are cut from copies of the ratio labels: what is not wanted of a copy is blanked,
// or covered by the next copy or by the numbers.
void DrawSymbols(Screen& screen, const RatioLabels& labels) {
  screen.PutImage({480, 162}, labels.ratioLabel2, PutAction::kCopy);
  screen.PutImage({440, 177}, labels.ratioLabel2, PutAction::kCopy);
  screen.DrawLine({440, 177}, {471, 193}, kBlack, LineKind::kFilledBox);
  screen.PutImage({471, 190}, labels.ratioLabel2, PutAction::kCopy);
  screen.PutImage({471, 208}, labels.ratioLabel3, PutAction::kCopy);

  // The third copy has cut off the foot of the subscript 1.
  screen.DrawLine({489, 192}, {494, 192});
  screen.DrawLine({491, 190}, {492, 191}, kForeground, LineKind::kBox);
}

void DrawValuesBox(Screen& screen, const RatioLabels& labels, const Parameters& parameters) {
  DrawSymbols(screen, labels);
  int row = kStepRow;
  for (const Single value : {parameters.stepSize, k1, parameters.k2, parameters.k3}) {
    screen.PrintAt(row++, kEqualsColumn, "= ", LineEnd::kNo);
    screen.PrintNumberFormatted(kNumberPicture, value);
  }
  screen.PrintAt(row, kNumberColumn, "   ");  // blanks what is left of the last copy
  screen.PrintAt(kStepRow, 60, "d");
  screen.DrawLine({466, 156}, {566, 228}, kForeground, LineKind::kBox);
}

void DrawAcross(Screen& screen, Single y, Colour colour) {
  screen.DrawLine(NearestPixel(kPlotTopLeft.x + kLineMargin, y),
                  NearestPixel(kPlotBottomRight.x - kLineMargin, y), colour);
}

void DrawLevel(Screen& screen, Single kappa, Colour colour) {
  DrawAcross(screen, kRowsPerUnit * kappa * kappa + kZeroRow, colour);
}

void DrawPlot(Screen& screen, const Parameters& parameters) {
  screen.DrawLine(kPlotTopLeft, kPlotBottomRight, kBlack, LineKind::kFilledBox);
  screen.DrawLine(kPlotTopLeft, kPlotBottomRight, kForeground, LineKind::kBox);
  DrawAcross(screen, kZeroRow, kForeground);
  DrawAcross(screen, kZeroRow - 1, kForeground);
  screen.PrintAt(17, 46, "Potential & Energy Levels");

  // The potential is even, so each value serves both halves.
  const Potential potential(parameters.k2, parameters.k3);
  for (Single x = 0; x <= kLastX; x = x + kStepX) {
    const Single y = kZeroRow - kRowsPerUnit * potential.ComputePotential(x);
    screen.PlotPixel(NearestPixel(kCentreColumn + kColumnsPerUnit * x, y));
    screen.PlotPixel(NearestPixel(kCentreColumn - kColumnsPerUnit * x, y));
  }

  DrawLevel(screen, k1, kLightMagenta);
  DrawLevel(screen, parameters.k2, kBrown);
  DrawLevel(screen, parameters.k3, kLightRed);
}

}  // namespace

void DrawLevelPanel(Screen& screen, const RatioLabels& labels, const Parameters& parameters) {
  DrawValuesBox(screen, labels, parameters);
  DrawPlot(screen, parameters);
}

void PrintStep(Screen& screen, const Parameters& parameters) {
  screen.LocateText(kStepRow, kNumberColumn);
  screen.PrintNumberFormatted(kNumberPicture, parameters.stepSize);
}

}  // namespace explorer
