/*
 * Draws the scanning map in two passes, with MapPoint turning k2 and k3 into pixels for both.
 * DrawParameterMap lays down axes, boundary branches, grid and legend, where later parts cover
 * earlier ones. DrawDataCurve adds the tabulated dots and the region digits on top.
 */
#include "explorer/map.h"

#include <string>

#include "explorer/potential.h"

namespace explorer {
namespace {

using arithmetic::Sqrt;

constexpr int mapX1 = mapX0 + 2 * mapScaleX;
constexpr int mapY1 = mapY0 - 2 * mapScaleY;

// On the upper branch the x^4 term of the potential is positive above this k3.
constexpr Single kFourMinimumFrom = 2.4f;

// k3 comes first here, while MapPoint takes k2 first. The last entry of the table, 2.414 and
// 1.8478, is the point at which DrawParameterMap puts its large disk.
struct BoundaryPoint {
  float k3, k2;
};
constexpr BoundaryPoint boundaryPoints[] = {
    {3.00f, 1.412f}, {2.90f, 1.408f}, {2.80f, 1.404f},   {2.70f, 1.400f}, {2.60f, 1.398f},
    {2.50f, 1.396f}, {2.40f, 1.397f}, {2.30f, 1.400f},   {2.20f, 1.408f}, {2.10f, 1.426f},
    {2.03f, 1.460f}, {2.00f, 1.512f}, {2.03f, 1.590f},   {2.10f, 1.667f}, {2.20f, 1.742f},
    {2.30f, 1.798f}, {2.35f, 1.821f}, {2.414f, 1.8478f},
};

// Rows count downwards, hence the minus for k3. k2 = 1.6 and k3 = 2.9 give (210, 60), the centre
// of the cursor at the start.
Point MapPoint(Extended k2, Extended k3) {
  return NearestPixel((k2 - 1) * mapScaleX + mapX0, mapY0 - (k3 - 1) * mapScaleY);
}

// The outline has the fill's border colour, so the fill replaces other colours inside it and stops
// there.
void DrawDisk(Screen& screen, Point centre, int radius, Colour colour) {
  screen.DrawCircle(centre, radius, colour);
  screen.FloodFill(centre, colour, colour);
}

void ClipToChart(Screen& screen) {
  screen.SetViewport({mapX0, mapY0}, {mapX1, mapY1}, kForeground);
}

void DrawAxesAndTitles(Screen& screen, const AxisLabels& labels) {
  // The texts at the bottom send the cursor home, so that their line ends cannot scroll.
  ClipToChart(screen);
  screen.PrintAt(4, 5, "3");
  screen.PrintAt(28, 5, "1");
  screen.PrintAt(15, 5, "2");
  // The digits land in columns 7, 40 and 74, under k2 = 1, 2 and 3 at x = 48, 318 and 588.
  screen.PrintAt(29, 7,
                 "1" + std::string(32, ' ') + "2" + std::string(33, ' ') + "3" + kHomeCursor);
  screen.PrintAt(2, 2, std::string(17, ' ') + "3-Level Potential Parameters (scanning map)");

  // The axis labels lie outside the chart, left of x = 48 and below y = 440, and the chart's
  // viewport would cut them off.
  screen.ResetViewport();
  screen.PutImage({8, 70}, labels.verticalAxisLabel, PutAction::kXor);
  screen.PutImage({370, 456}, labels.horizontalAxisLabel, PutAction::kXor);
  screen.PrintAt(30, 10, std::string("F1 - Help     Esc - Quit") + kHomeCursor);
  screen.DrawLine({0, 0}, {639, 479}, kCyan, LineKind::kBox);
  screen.DrawLine({1, 1}, {638, 478}, kCyan, LineKind::kBox);
}

// Calls draw(k2, branches) from where the branches begin to the chart's right edge.
template <typename Draw>
void ScanBranches(Single step, Draw draw) {
  // Below the square root of 3 the branches do not exist, and ComputeBoundaryBranches would take
  // the root of a negative number.
  for (Single k2 = Sqrt(3); k2 <= kLargestKappa; k2 = k2 + step) {
    draw(k2, ComputeBoundaryBranches(k2 * k2));
  }
}

void DrawBothBranches(Screen& screen) {
  ScanBranches(0.0001f, [&](Single k2, BoundaryBranches branches) {
    for (const Single k3 : {branches.upperBranch, branches.lowerBranch}) {
      if (k3 < kLargestKappa) DrawDisk(screen, MapPoint(k2, k3), 1, kGreen);
    }
  });
}

void HighlightUpperBranch(Screen& screen) {
  ScanBranches(0.001f, [&](Single k2, BoundaryBranches branches) {
    const Single k3 = branches.upperBranch;
    // Skips this point only; the scan goes on to the right edge.
    if (k3 >= kLargestKappa) return;
    const bool thick = k3 > kFourMinimumFrom;
    DrawDisk(screen, MapPoint(k2, k3), thick ? 2 : 1, thick ? kLightGreen : kGreen);
  });
}

void DrawGrid(Screen& screen) {
  // The diagonal is k2 = k3. The cursor stays above it, since k2 < k3 is kept.
  screen.DrawLine(MapPoint(1, 1), MapPoint(3, 3));
  screen.DrawLine(MapPoint(2, 1), MapPoint(2, 3));
  screen.DrawLine(MapPoint(1, 2), MapPoint(3, 2));
}

void DrawLegend(Screen& screen) {
  screen.PrintAt(24, 27, "- 4-minimum");
  screen.DrawLine({188, 372}, {200, 378}, kLightGreen, LineKind::kFilledBox);
  screen.PrintAt(25, 27, "- 4-maximum");
  screen.DrawLine({188, 390}, {200, 392}, kGreen, LineKind::kFilledBox);
  screen.PrintAt(26, 24, "1,2,3 - minima");
  // A legend sample, not a place on the map: it falls near (196, 424), beside the last line of
  // text.
  DrawDisk(screen, MapPoint(1.55f, 1.08f), 6, kLightMagenta);
  screen.PrintAt(27, 27, "- 6-minimum");
  screen.DrawLine({180, 362}, {308, 434}, kForeground, LineKind::kBox);
}

}  // namespace

void DrawParameterMap(Screen& screen, const AxisLabels& labels) {
  screen.ClearScreen();
  DrawAxesAndTitles(screen, labels);
  ClipToChart(screen);
  DrawBothBranches(screen);
  DrawGrid(screen);
  DrawLegend(screen);
  // Comes after the grid, so that the highlighted branch lies over the lines it crosses.
  HighlightUpperBranch(screen);

  // Where the x^2 and x^4 terms both vanish.
  DrawDisk(screen, MapPoint(Sqrt(Sqrt(2) + 2), Sqrt(2 * Sqrt(2) + 3)), 8, kLightMagenta);
}

void DrawDataCurve(Screen& screen, const BigDigits& digits) {
  for (const auto [k3, k2] : boundaryPoints) {
    const Point dot = MapPoint(k2, k3);
    screen.PlotPixel(dot, kBlack);  // on a white line the fill would start on its own border
    DrawDisk(screen, dot, 2, kForeground);
  }
  screen.PutImage({88, 144}, digits.bigDigit3, PutAction::kOr);
  screen.PutImage({200, 144}, digits.bigDigit1, PutAction::kOr);
  screen.PutImage({352, 144}, digits.bigDigit2, PutAction::kOr);
}

}  // namespace explorer
