/*
 * Describes the viewer with four levels, which draws into an image and passes the whole of
 * LevelPos to the potential.
 */
#include "soliton/potential/potential.h"
#include "soliton/programs.h"

namespace soliton {
namespace {

double SolPot(double x, const ViewerState& state) {
  return FourLevelPotential(x, state.SolTime, state.LevelPos);
}

}  // namespace

Program Quellarin() {
  using forms::Bold;
  // Two sliders have special tests. Level 3 must stay below level 2 by more than 10, but is set
  // back to 8 below: with level 2 at 250, a drag to 245 ends at 242. For level 4, a drag to 10
  // passes the first test and is taken; the second then sets the slider to 25, and the nested run
  // takes that.
  return {
      .window = {"Quellarin", {1144, 806}, forms::clSilver, forms::wsMaximized},
      .surface = Surface::kImage,
      .levels =
          {
              // left, room needed, tests
              {940, 0, {{kAtLeast, {kLevel2, +8}}}},
              {990, 21, {{kGreater, {kLevel3, +10}}, {kLess, {kLevel1, -10}}}},
              {1040, 17, {{kGreater, {kLevel4, +8}}, {kLess, {kLevel2, -10}, Limit{kLevel2, -8}}}},
              {1090,
               34,
               {{kAtMost, {kLevel3, -8}},
                {.comparison = kAtLeast, .limit = kFloor, .accepts = false}}},
          },
      .time_left = 936,
      .exit_button = {979, 656},
      .labels =
          {
              {"Label3", {996, 472}, "E", Bold(32)},
              {"Label7", {1016, 488}, "1", Bold(24)},
              {"Label4", {1048, 472}, "E", Bold(32)},
              {"Label8", {1072, 488}, "2", Bold(24)},
              {"Label19", {1100, 472}, "E", Bold(32)},
              {"Label20", {1126, 488}, "3", Bold(24)},
              {"Label21", {900, 36}, "0", Bold(24)},
              {"Label9", {912, 740}, "Quellarin: four soliton levels", Bold(15)},
          },
      .zero_line = plot::ColumnRange{5, plot::PicWidth - 5},
      .SolPot = SolPot,
  };
}

}  // namespace soliton
