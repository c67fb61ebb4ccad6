/*
 * Evaluates the potential from a sum of four hyperbolic cosines and finds where its shape at x = 0
 * changes. The constructor prepares weights that depend only on k2 and k3, so that each point of a
 * plot costs just one pass over the four terms.
 */
#include "explorer/potential.h"

namespace explorer {
namespace {

using arithmetic::Exp;
using arithmetic::Sqrt;

Extended FnCosh(Single u) { return (Exp(u) + Exp(-u)) / 2; }

Extended FnSinh(Single v) { return (Exp(v) - Exp(-v)) / 2; }

}  // namespace

Potential::Potential(Single k2, Single k3) : k2_(k2), k3_(k3) {
  const Single A12 = (k2 + k1) / (k2 - k1);
  const Single A13 = (k3 + k1) / (k3 - k1);
  const Single A23 = (k3 + k2) / (k3 - k2);
  c = {1, A12 * A13, A12 * A23, A13 * A23};

  // The order must match that of g in ComputePotential: g[i] is s[i] * x, so each derivative
  // multiplies a term by s[i] once more.
  const Extended s[] = {k1 + k2 + k3, k3 - k1 + k2, k3 - k2 + k1, k2 - k3 + k1};
  for (std::size_t i = 0; i < c.size(); ++i) {
    d[i] = s[i] * c[i];
    e[i] = s[i] * d[i];
  }
}

Single Potential::ComputePotential(Single x) const {
  const Single theta1 = k1 * x;
  const Single theta2 = k2_ * x;
  const Single theta3 = k3_ * x;
  const Single g[] = {theta1 + theta2 + theta3, theta3 - theta1 + theta2, theta1 - theta2 + theta3,
                      theta2 - theta3 + theta1};

  Extended sum = 0, sum1 = 0, sum2 = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Single C = FnCosh(g[i]);
    const Single S = FnSinh(g[i]);
    sum += c[i] * C;
    sum1 += d[i] * S;
    sum2 += e[i] * C;
  }
  const Single D = sum, D1 = sum1, D2 = sum2;
  return (D2 / D - D1 / (D * D) * D1) * -2;
}

BoundaryBranches ComputeBoundaryBranches(Single k2Sq) {
  constexpr Single k1Sq = k1 * k1;
  const Extended q = k2Sq - k1Sq;
  const Extended root = Sqrt(q * (k2Sq - 3 * k1Sq));
  // For k2Sq = 3 the root is 0 and both branches start at k3 = 2. For k2Sq = 4, q is 3 and they
  // are about 2.78 and 2.07.
  return {Sqrt(Single(2 * q + root)), Sqrt(Single(2 * q - root))};
}

}  // namespace explorer
