/*
 * Describes the viewer with two levels, which draws on the window's own canvas and has no zero
 * line. Its potential takes the first two entries of LevelPos and ignores the rest.
 */
#include "soliton/potential/potential.h"
#include "soliton/programs.h"

namespace soliton {
namespace {

double SolPot(double x, const ViewerState& state) {
  return TwoLevelPotential(x, state.SolTime, std::span(state.LevelPos).first<2>());
}

}  // namespace

Program Duvessin() {
  using forms::Bold;
  // Level 2 needs 36 positions of room. With level 1 at 36 its limits are 25 and 26, and each
  // passes the other's test. At 35 both would be 25, which passes neither.
  return {
      .window = {"Duvessin", {1131, 746}, forms::clSilver, forms::wsNormal},
      .surface = Surface::kWindow,
      .levels =
          {
              // left, room needed, tests
              {940, 0, {{kAtLeast, {kLevel2, +8}}}},
              {1000, 36, {{kGreater, kFloor}, {kLess, {kLevel1, -10}}}},
          },
      .time_left = 928,
      .exit_button = {971, 646},
      .labels =
          {
              {"Label3", {1004, 472}, "E", Bold(32)},
              {"Label7", {1024, 488}, "1", Bold(24)},
              {"Label9", {912, 696}, "Duvessin: two soliton levels", Bold(15)},
          },
      .zero_line = std::nullopt,
      .frame_inset = 38,
      .SolPot = SolPot,
  };
}

}  // namespace soliton
