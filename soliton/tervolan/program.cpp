/*
 * Describes the viewer with three levels, which draws into an image and uses the first three
 * entries of LevelPos.
 */
#include "soliton/potential/potential.h"
#include "soliton/programs.h"

namespace soliton {
namespace {

double SolPot(double x, const ViewerState& state) {
  // ThreeLevelDepth returns -V, so the sign is turned to give the potential that the viewer plots.
  return -ThreeLevelDepth(x, state.SolTime, std::span(state.LevelPos).first<3>());
}

}  // namespace

Program Tervolan() {
  using forms::Bold;
  // Level 3 may rest on its upper limit although the test there is strict. With level 2 at 250, a
  // drag to 250 is set back to 242; that fails the first test again, but the second, above 25,
  // accepts it.
  return {
      .window = {"Tervolan", {1131, 806}, forms::clSilver, forms::wsMaximized},
      .surface = Surface::kImage,
      .levels =
          {
              // left, room needed, tests
              {940, 0, {{kAtLeast, {kLevel2, +8}}}},
              {1000, 19, {{kGreater, {kLevel3, +8}}, {kLess, {kLevel1, -10}}}},
              {1060, 34, {{kLess, {kLevel2, -8}}, {kGreater, kFloor}}},
          },
      .time_left = 928,
      .exit_button = {971, 656},
      .labels =
          {
              {"Label3", {1004, 472}, "E", Bold(32)},
              {"Label7", {1024, 488}, "1", Bold(24)},
              {"Label4", {1064, 472}, "E", Bold(32)},
              {"Label8", {1088, 488}, "2", Bold(24)},
              {"Label19", {900, 36}, "0", Bold(24)},
              {"Label9", {912, 720}, "Tervolan: three soliton levels", Bold(15)},
          },
      .zero_line = plot::ColumnRange{10, plot::PicWidth - 10},
      .SolPot = SolPot,
  };
}

}  // namespace soliton
