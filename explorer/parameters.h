#pragma once

#include "explorer/single.h"

namespace explorer {

// The decay constant of the shallowest level, which is fixed, and the limit of the other two.
inline constexpr Single k1 = 1;
inline constexpr Single kLargestKappa = 3;

// What the user steers: the decay constants of the middle and the deepest level, and the step that
// a key moves them by. Always 1 < k2 < k3 < 3; a move that would break this is refused.
struct Parameters {
  Single k2 = 1.6f;
  Single k3 = 2.9f;
  Single stepSize = 0.1f;

  // The direction is +1 or -1.
  void MoveK2(int direction);
  void MoveK3(int direction);

  // The step stays between 0.1 / 64 and 0.4. These tell whether it changed.
  bool DoubleStep();
  bool HalveStep();
};

}  // namespace explorer
