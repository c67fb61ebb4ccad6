/*
 * Runs the window of a spin viewer from the Program it is given. The constructor builds the
 * controls from the layouts, and the first paint sets the start state. From then on a slider or a
 * radio button changes state_ and redraws, and each redraw computes the levels and the curve
 * afresh from state_ alone. The spin has to be set before a slider is moved or the plot is drawn,
 * because bands and scales are looked up by SpinMult - 1.
 */
#include "spin/viewer/unit1.h"

#include <string>
#include <utility>

namespace spin {
namespace {

constexpr int kStartSpinMult = 4;
// With 50 positions per unit the slider spans 8 units of field, in steps of 0.02.
constexpr int kFieldMax = 400;
constexpr int kPositionsPerUnit = 50;

constexpr int kColumnsPerUnit = 75;
constexpr int kCurveStartColumn = 5;  // under the frame
constexpr int kCurvePenWidth = 8;

struct SpinButton {
  const char* caption;
  int width;
};
constexpr SpinButton kSpinButtons[kMaxLevels] = {
    {"S=0", 60}, {"S=1/2", 80},  {"S=1", 80}, {"S=3/2", 80},
    {"S=2", 80}, {"S=5/2", 113}, {"S=3", 80}, {"S=7/2", 80},
};

// The top follows from the spin alone: SpinMult 4 puts the button at row 200.
forms::ButtonLayout SpinButtonLayout(int SpinMult, int left) {
  const SpinButton& button = kSpinButtons[SpinMult - 1];
  return {"RadioButton" + std::to_string(SpinMult),
          {left, 50 * SpinMult, button.width, 20},
          button.caption,
          forms::Bold(16)};
}

forms::TrackBarLayout FieldSliderLayout(int index, const FieldSlider& slider) {
  constexpr int kTop = 38;
  // The thumb travels as many rows as there are positions, so one row of dragging is one position.
  return {.name = "TrackBar" + std::to_string(index + 1),
          .bounds = {slider.left, kTop, 45, 420},
          .orientation = forms::trVertical,
          .tick_marks = slider.tick_marks,
          .max = kFieldMax,
          .position = slider.start_position,
          .thumb_start = plot::kScaleZeroRow - kTop,
          .thumb_travel = kFieldMax};
}

double FieldAt(const FieldSlider& slider, int position) {
  // The cast comes before the division, which would otherwise drop the fraction. With direction -1
  // and zero at 200, position 150 gives a field of 1.
  return arithmetic::Stored(Extended(slider.direction * (position - slider.zero_position)) /
                            kPositionsPerUnit);
}

int RowOf(Extended energy, EnergyScale scale) {
  // Rows grow downwards, hence the minus sign. With 40 pixels per unit and the zero at row 300, an
  // energy of -2.25 lands on row 390.
  return arithmetic::Round(-energy * scale.PixPerUnit) + scale.ZeroRow;
}

}  // namespace

// The base class reads program before it is moved from; everything after that must use program_.
TForm1::TForm1(Program program)
    : TForm(program.window),
      program_(std::move(program)),
      Canvas(Widget(), plot::kFramedSize),
      PaintBox1(*this, "PaintBox1",
                {program_.paint_box.x, program_.paint_box.y, plot::PicWidth, 800},
                [this] { PaintBox1Paint(); }),
      Button2(*this, {"Button2", {971, program_.exit_top, 100, 40}, "Exit", {32}}) {
  Button2.OnClick = [this] { Button1Click(); };
  for (int index = 0; index < std::ssize(program_.sliders); ++index) {
    TrackBar.emplace_back(*this, FieldSliderLayout(index, program_.sliders[index]));
    TrackBar.back().OnChange = [this, index] { TrackBarChange(index); };
  }
  for (int SpinMult = 1; SpinMult <= std::ssize(program_.spins); ++SpinMult) {
    RadioButton.emplace_back(*this, SpinButtonLayout(SpinMult, program_.spin_buttons_left),
                             SpinMult == kStartSpinMult);
    RadioButton.back().OnClick = [this, SpinMult] { RadioButtonClick(SpinMult); };
  }
  for (const auto& layout : program_.labels) labels_.emplace_back(*this, layout);
  plot::AddScale(labels_, *this, program_.scale);

  // These pointers stay good because the controls live in deques, which do not move their elements
  // as they grow. The last slider is added only if it is not also the first.
  std::vector<const forms::TControl*> tab_order = {&Button2, &TrackBar.front()};
  for (const auto& button : RadioButton) tab_order.push_back(&button);
  if (TrackBar.size() > 1) tab_order.push_back(&TrackBar.back());
  SetTabOrder(tab_order);
}

void TForm1::Button1Click() { Close(); }

void TForm1::PaintBox1Paint() {
  if (!started_) SetStartState();
  DrawSpinPot();
}

void TForm1::SetStartState() {
  state_.SpinMult = kStartSpinMult;
  for (const FieldSlider& slider : program_.sliders) {
    state_.*slider.field = FieldAt(slider, slider.start_position);
  }
  started_ = true;
}

// A set-back that moves the slider runs this handler again, inside itself, and it is that run
// which takes the bound. So each test must read the position afresh.
void TForm1::TrackBarChange(int index) {
  forms::TTrackBar& slider = TrackBar[index];
  const FieldBand band = program_.sliders[index].bands.at(state_.SpinMult - 1);
  // Take a band from 5 to 350 and a slider dragged to 390. This test accepts 390, then the second
  // sets the slider back. The run inside that call accepts 350 here, and its own set-back moves
  // nothing, so the chain ends.
  if (slider.Position() > band.Low) {
    Accept(index);
  } else {
    slider.SetPosition(band.Low);
  }
  if (slider.Position() < band.High) {
    Accept(index);
  } else {
    slider.SetPosition(band.High);
  }
}

void TForm1::Accept(int index) {
  const FieldSlider& slider = program_.sliders[index];
  state_.*slider.field = FieldAt(slider, TrackBar[index].Position());
  DrawSpinPot();
}

// The first slider starts again from the top of the new spin's band. A second one is left alone,
// even outside its new band.
void TForm1::RadioButtonClick(int SpinMult) {
  // The spin changes before the slider moves, because the handler that the move starts looks up
  // its band by the new spin.
  state_.SpinMult = SpinMult;
  TrackBar.front().SetPosition(program_.sliders.front().bands[SpinMult - 1].Low);
  // Needed when the slider already stands at Low: then no handler runs, and nothing else would
  // redraw.
  DrawSpinPot();
}

void TForm1::DrawSpinPot() {
  plot::DrawBackground(Canvas);
  const Levels Level = program_.LevelStep(state_);
  const EnergyScale scale = program_.spins[state_.SpinMult - 1];

  plot::DrawZeroLine(Canvas, scale.ZeroRow - 1, scale.ZeroRow + 2, plot::kLevelColumns);
  // The lowest level is drawn last, so it stays visible where several fall on the same row.
  for (int slot = std::ssize(program_.spins) - 1; slot >= 0; --slot) {
    plot::DrawLevelLine(Canvas, RowOf(Level[slot], scale), plot::kLevelColors[slot]);
  }

  Canvas.Pen.Color = plot::kCurveColor;
  Canvas.Pen.Width = kCurvePenWidth;
  const auto CurveY = [&](int CurveX) {
    return RowOf(program_.SpinPot(plot::ColumnX(CurveX, kColumnsPerUnit), state_), scale);
  };
  // The curve comes in at the height at which it leaves.
  Canvas.MoveTo(kCurveStartColumn, CurveY(plot::kLastColumn));
  for (int CurveX = plot::kFirstColumn; CurveX <= plot::kLastColumn; ++CurveX) {
    Canvas.LineTo(CurveX, CurveY(CurveX));
  }
  // The frame goes on last, to cover the start of the curve at the left edge.
  plot::DrawFrame(Canvas);
}

}  // namespace spin
