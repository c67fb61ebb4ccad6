// The mathematics of the explorer: the reflectionless potential with the levels -1, -k2^2 and
// -k3^2 at the time 0, and the places in the (k2, k3) plane where it changes shape.
#pragma once

#include <array>

#include "explorer/parameters.h"

namespace explorer {

// U = -2 (ln D)'', where D is a sum of four hyperbolic cosines. Needs 1 < k2 < k3 <= 3; for
// |x| <= 4.6 it is then within 1e-4 of the exact potential, a thousandth of a pixel.
class Potential {
 public:
  Potential(Single k2, Single k3);

  Single ComputePotential(Single x) const;

 private:
  Single k2_, k3_;
  std::array<Single, 4> c, d, e;  // the weights of the terms of D, D' and D''
};

// The two values of k3 at which U''(0) vanishes. Between them x = 0 is a maximum.
struct BoundaryBranches {
  Single upperBranch;
  Single lowerBranch;
};

// Needs k2Sq >= 3.
BoundaryBranches ComputeBoundaryBranches(Single k2Sq);

}  // namespace explorer
