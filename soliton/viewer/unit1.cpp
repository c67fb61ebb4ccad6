/*
 * Runs the window of a soliton viewer from its Program description. A slider's OnChange leads to a
 * handler that checks the new position, stores it in state_ and redraws the whole plot from there;
 * drawing reads state_ and not the sliders. SetPosition runs OnChange before it returns, so the
 * level handler must bear being entered again from within itself. The state has to be set before
 * the first drawing, which happens on activation for an image and on the first paint for the
 * window's canvas.
 */
#include "soliton/viewer/unit1.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/arithmetic/arithmetic.h"

namespace soliton {
namespace {

using arithmetic::Extended;

// At 50 positions per unit these are the energies -6, -5, -4 and -3. They are also the sliders'
// first positions, so that state and sliders agree at the start.
constexpr std::array<int, kMaxLevels> kStartPositions = {300, 250, 200, 150};
constexpr int kLevelMax = 400;
constexpr int kTimeZero = 10;  // the position of t = 0
constexpr int kTimePositionsPerUnit = 100;

constexpr int kZeroRow = 50;
constexpr int kRowsPerUnit = 50;  // so that a level's line moves one row per slider position
constexpr int kColumnsPerUnit = 100;
constexpr int kCurvePenWidth = 9;

// Far off the plot. Only levels that are out of order, on their way to a set-back, get there.
constexpr double kLargestPotential = 1e6;

forms::TrackBarLayout LevelSliderLayout(int level, int left) {
  constexpr int kTop = 24;
  // The thumb starts 48 - 24 = 24 pixels down, level with the middle of the scale's top label, and
  // travels 400 pixels for 400 positions, so 50 positions match the spacing of the labels.
  return {.name = "TrackBar" + std::to_string(level + 1),
          .bounds = {left, kTop, 45, 433},
          .orientation = forms::trVertical,
          .tick_marks = forms::tmTopLeft,
          .max = kLevelMax,
          .position = kStartPositions[level],
          .thumb_start = plot::kScaleZeroRow - kTop,
          .thumb_travel = kLevelMax};
}

forms::TrackBarLayout TimeSliderLayout(int left) {
  return {.name = "TrackBar6",
          .bounds = {left, 596, 177, 45},
          .orientation = forms::trHorizontal,
          .tick_marks = forms::tmTopLeft,
          .max = 2 * kTimeZero,
          .position = kTimeZero,
          .thumb_start = 16,
          .thumb_travel = 140};
}

bool Passes(int position, Comparison comparison, int limit) {
  // Equality is settled first, so the next line has to tell only above from below.
  if (position == limit) return comparison == kAtLeast || comparison == kAtMost;
  return (position > limit) == (comparison == kGreater || comparison == kAtLeast);
}

int CurveRow(double potential) {
  const Extended bounded = std::clamp(potential, -kLargestPotential, kLargestPotential);
  // Rows grow downwards: a potential of -6 lands on row 50 + 300 = 350, the same as the line of a
  // level at position 300. The clamp keeps the product within 50 million, which fits an int.
  return kZeroRow - arithmetic::Round(kRowsPerUnit * bounded);
}

}  // namespace

// The base class reads program.window before the description is moved. From then on program_ must
// be used; it is declared ahead of TrackBar6 and Button2, so it is ready when they are built.
TForm1::TForm1(Program program)
    : TForm(program.window),
      program_(std::move(program)),
      TrackBar6(*this, TimeSliderLayout(program_.time_left)),
      Button2(*this, {"Button2",
                      {program_.exit_button.x, program_.exit_button.y, 100, 40},
                      "Exit",
                      forms::Bold(32)}) {
  AddSurface();
  AddLabels();
  for (int level = 0; level < std::ssize(program_.levels); ++level) {
    TrackBar.emplace_back(*this, LevelSliderLayout(level, program_.levels[level].left));
    TrackBar.back().OnChange = [this, level] { TrackBarChange(level); };
  }
  TrackBar6.OnChange = [this] { TrackBar6Change(); };
  Button2.OnClick = [this] { Button2Click(); };

  // Level 2 is indexed without a check, so a program needs at least two levels.
  std::vector<const forms::TControl*> tab_order = {&Button2, &TrackBar[kLevel2]};
  if (TrackBar.size() > kLevel3) tab_order.push_back(&TrackBar[kLevel3]);
  tab_order.insert(tab_order.end(), {&TrackBar6, &TrackBar[kLevel1]});
  if (TrackBar.size() > kLevel4) tab_order.push_back(&TrackBar[kLevel4]);
  SetTabOrder(tab_order);
}

void TForm1::AddSurface() {
  if (program_.surface == Surface::kImage) {
    // Exactly one of Image1 and Canvas is filled here, and DrawSolPot relies on that to pick its
    // target.
    Image1.emplace(*this, "Image1", forms::TRect{0, 0, plot::PicWidth, plot::PicHeight});
    OnActivate = [this] { FormActivate(); };
  } else {
    Canvas.emplace(Widget(), plot::kFramedSize);
    PaintBox1.emplace(*this, "PaintBox1", forms::TRect{0, 0, plot::PicWidth, 800},
                      [this] { PaintBox1Paint(); });
  }
}

void TForm1::AddLabels() {
  using forms::Bold;
  const int time_left = program_.time_left;
  const forms::LabelLayout common[] = {
      {"Label2", {944, 472}, "E", Bold(32)},
      {"Label6", {968, 488}, "0", Bold(24)},
      {"Label5", {time_left + 80, 540}, "t", Bold(32)},
      {"Label1",
       {time_left, 580},
       "+0.5         0           -0.5                    ",
       Bold(16),
       277},
  };
  for (const auto& layout : common) labels_.emplace_back(*this, layout);
  for (const auto& layout : program_.labels) labels_.emplace_back(*this, layout);
  plot::AddScale(labels_, *this, {926, 916, plot::kZeroToMinusEight});
}

void TForm1::Button2Click() { Close(); }

void TForm1::FormActivate() {
  SetStartState();
  DrawSolPot();
}

void TForm1::PaintBox1Paint() {
  // Painting recurs, and a reset on later paints would throw away the levels and time that the
  // user has chosen.
  if (!started_) SetStartState();
  DrawSolPot();
}

void TForm1::SetStartState() {
  state_.SolTime = 0;
  state_.LevelPos = kStartPositions;
  std::copy_n(plot::kLevelColors.begin(), kMaxLevels, state_.LevelColor.begin());
  state_.CurveColor = plot::kCurveColor;
  started_ = true;
}

// A set-back that moves the slider runs this handler again, inside itself, and it is that run
// which takes the limit as the level. So each test must read the position afresh.
void TForm1::TrackBarChange(int level) {
  forms::TTrackBar& slider = TrackBar[level];
  // If this moves the slider, the nested run finds no room either and sets the same position,
  // which changes nothing and ends the recursion.
  if (!HasRoom(level)) {
    // The tests would hand the slider back and forth between their limits for ever.
    slider.SetPosition(state_.LevelPos[level]);
    return;
  }
  // In Duvessin, with level 1 at 300, a drag of level 2 to 295 passes the first test and is taken.
  // The second wants less than 290 and sets the slider to 290; the nested run accepts that in its
  // first test, and its second sets 290 again without effect.
  for (const SliderTest& test : program_.levels[level].tests) {
    if (!Passes(slider.Position(), test.comparison, PositionOf(test.limit))) {
      slider.SetPosition(PositionOf(test.set_back.value_or(test.limit)));
    } else if (test.accepts) {
      Accept(level);
    }
  }
}

bool TForm1::HasRoom(int level) const {
  // The deepest level has no deeper neighbour, and the index level - 1 below would be out of range
  // for it.
  if (level == kLevel1) return true;
  const int shallower = level + 1 < std::ssize(program_.levels) ? state_.LevelPos[level + 1] : 0;
  return state_.LevelPos[level - 1] - shallower >= program_.levels[level].room_needed;
}

int TForm1::PositionOf(const Limit& limit) const {
  return (limit.from ? state_.LevelPos[*limit.from] : 0) + limit.offset;
}

void TForm1::Accept(int level) {
  // The old line and curve are drawn in white first, so LevelPos may change only after that
  // drawing. The colours must be back before the second one.
  state_.LevelColor[level] = state_.CurveColor = forms::clWhite;
  DrawSolPot();
  state_.LevelPos[level] = TrackBar[level].Position();
  state_.LevelColor[level] = plot::kLevelColors[level];
  state_.CurveColor = plot::kCurveColor;
  DrawSolPot();
}

void TForm1::TrackBar6Change() {
  state_.CurveColor = forms::clWhite;
  DrawSolPot();
  // Position 15 gives t = 0.05, and the ends 0 and 20 give -0.1 and 0.1. Widening before the
  // division keeps the fraction.
  state_.SolTime =
      arithmetic::Stored(Extended(TrackBar6.Position() - kTimeZero) / kTimePositionsPerUnit);
  state_.CurveColor = plot::kCurveColor;
  DrawSolPot();
}

void TForm1::DrawSolPot() {
  forms::TCanvas& canvas = Image1 ? Image1->Canvas : *Canvas;
  plot::DrawBackground(canvas);
  // Runs from the shallowest level to the deepest, so where lines overlap the deeper one lies on
  // top.
  for (int level = std::ssize(program_.levels) - 1; level >= 0; --level) {
    plot::DrawLevelLine(canvas, kZeroRow + state_.LevelPos[level], state_.LevelColor[level]);
  }
  if (program_.zero_line) plot::DrawZeroLine(canvas, kZeroRow, kZeroRow + 1, *program_.zero_line);

  canvas.Pen.Color = state_.CurveColor;
  canvas.Pen.Width = kCurvePenWidth;
  // The curve enters from the left edge at zero potential and runs straight to its first computed
  // point.
  canvas.MoveTo(0, kZeroRow);
  for (int column = plot::kFirstColumn; column <= plot::kLastColumn; ++column) {
    const double x = plot::ColumnX(column, kColumnsPerUnit);
    canvas.LineTo(column, CurveRow(program_.SolPot(x, state_)));
  }
  plot::DrawFrame(canvas, program_.frame_inset);
}

}  // namespace soliton
