/*
 * Describes the spin viewer with two fields, each with its own slider. The level and potential
 * functions both read SpinMult, FieldBx and FieldBz from the state, so the two results belong to
 * the same fields.
 */
#include "spin/programs.h"

namespace spin {
namespace {

Levels LevelStep(const ViewerState& state) {
  return TwoFieldLevels(state.SpinMult, state.FieldBx, state.FieldBz);
}

double SpinPot(double x, const ViewerState& state) {
  return TwoFieldPotential(x, state.SpinMult, state.FieldBx, state.FieldBz);
}

}  // namespace

Program Gastorel() {
  using forms::Bold;
  // This slider starts at 0, which is 200 positions away from its zero, while the one for FieldBz
  // starts right on its zero.
  const FieldSlider field_bx = {
      .left = 930,
      .tick_marks = forms::tmBottomRight,
      .start_position = 0,
      .zero_position = 200,
      .direction = -1,
      .field = &ViewerState::FieldBx,
      .bands = {{0, 198}, {0, 198}, {0, 197}, {0, 197}},
  };
  const FieldSlider field_bz = {
      .left = 1016,
      .tick_marks = forms::tmTopLeft,
      .start_position = 200,
      .zero_position = 200,
      .direction = -1,
      .field = &ViewerState::FieldBz,
      .bands = {{2, 250}, {2, 250}, {2, 250}, {70, 270}},
  };
  // Both sliders have their zero at position 200, and the scale agrees: at 50 positions per
  // caption, the fifth one, 0, stands at 4 * 50 = 200. Both lists of bands have four entries, like
  // spins.
  return {
      .window = {"Gastorel", {1144, 806}, forms::clBtnFace, forms::wsMaximized},
      .paint_box = {-16, 0},
      .sliders = {field_bx, field_bz},
      .spin_buttons_left = 1064,
      .exit_top = 598,
      .scale = {976, 976, {"+ 4", "+ 3", "+ 2", "+ 1", "   0", " - 1", " - 2", " - 3", " - 4"}},
      .labels =
          {
              {"Label2", {932, 480}, "B", Bold(32)},
              {"Label3", {956, 496}, "x", Bold(24)},
              {"Label1", {1026, 480}, "B", Bold(32)},
              {"Label4", {1050, 496}, "z", Bold(24)},
              {"Label9", {938, 696}, "Gastorel: spin, two fields", {16}},
          },
      .spins = {{250, 50}, {250, 50}, {250, 50}, {250, 50}},
      .LevelStep = LevelStep,
      .SpinPot = SpinPot,
  };
}

}  // namespace spin
