/*
 * Describes the spin viewer with one field. Its two functions pass SpinMult and FieldB from the
 * viewer's state to the one-field formulas, so levels and potential come from the same values.
 */
#include "spin/programs.h"

namespace spin {
namespace {

Levels LevelStep(const ViewerState& state) { return OneFieldLevels(state.SpinMult, state.FieldB); }

double SpinPot(double x, const ViewerState& state) {
  return OneFieldPotential(x, state.SpinMult, state.FieldB);
}

}  // namespace

Program Brendasko() {
  // The slider is tied to FieldB, the member that both functions read. It has eight bands, as many
  // as there are entries in spins.
  const FieldSlider field_b = {
      .left = 968,
      .tick_marks = forms::tmTopLeft,
      .start_position = 200,
      .zero_position = 0,
      .direction = +1,
      .field = &ViewerState::FieldB,
      .bands = {{2, 250}, {3, 250}, {3, 250}, {3, 250}, {4, 300}, {5, 350}, {5, 380}, {6, 400}},
  };
  // The top caption, a bare 0, is shorter than the others and starts 10 pixels further right.
  return {
      .window = {"Brendasko", {1131, 806}, forms::clBtnFace, forms::wsMaximized},
      .paint_box = {-8, 24},
      .sliders = {field_b},
      .spin_buttons_left = 1040,
      .exit_top = 566,
      .scale = {946, 936, plot::kZeroToMinusEight},
      .labels =
          {
              {"Label2", {980, 480}, "B", forms::Bold(32)},
              {"Label9", {938, 696}, "Brendasko: spin, one field", {16}},
          },
      .spins =
          {{250, 50}, {250, 50}, {250, 50}, {250, 50}, {150, 40}, {150, 28}, {150, 22}, {40, 20}},
      .LevelStep = LevelStep,
      .SpinPot = SpinPot,
  };
}

}  // namespace spin
