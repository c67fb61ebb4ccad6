/*
 * Computes the levels and the potential for a field with two components. TwoFieldLevels picks the
 * closed form by SpinMult: a constant, a square root, a cubic, or a cubic whose highest root then
 * feeds a quartic. Slots pads each result to the full array, so callers get the same shape for
 * every spin. The potential does not go through that choice, and the one-field potential is
 * computed here too, with Bz = 0. Nothing is kept between calls.
 */
#include <stdexcept>

#include "spin/physics/roots.h"

namespace spin {
namespace {

// The cubics and the quartic work with powers of this stored root, not with the sum of squares
// itself.
Extended FieldR(Extended Bx, Extended Bz) { return arithmetic::Stored(Sqrt(Bx * Bx + Bz * Bz)); }

Levels SpinHalf(Extended Bx, Extended Bz) {
  const Extended half_split = 0.5L * Sqrt(Bx * Bx + Bz * Bz);
  return Slots({-0.25L - half_split, half_split - 0.25L});
}

Levels SpinOne(Extended Bx, Extended Bz) {
  const Extended r = FieldR(Bx, Bz);
  // Without a field, N / Q^(3/2) is exactly 1, the limit of the arc cosine, and the levels are -1,
  // -1 and 0.
  const Cubic cubic(3 * r * r + 1, 4.5L * Bx * Bx + 1 - 9 * Bz * Bz, kTwoThirds, -kTwoThirds);
  return Slots({cubic.Lowest(), cubic.Middle(), cubic.Highest()});
}

Levels SpinThreeHalves(Extended Bx, Extended Bz) {
  const Extended r = FieldR(Bx, Bz);
  const Extended P = 1.5L * Bx * Bx + 1 + 1.59375L * Bx * Bx * Bx * Bx +
                     0.546875L * r * r * r * r * r * r - 1.875L * Bz * Bz -
                     6.09375L * Bx * Bx * Bz * Bz - 0.09375L * Bz * Bz * Bz * Bz;
  const Extended Q = Bx * Bx + 1 - 1.25L * Bz * Bz + 0.8125L * r * r * r * r;
  const Extended A = 1.25L * r * r + 1;
  // Without a field, Q, P and A are all 1, so Y is 1 and the levels come out as -2.25 and -0.25,
  // twice each.
  const Extended Y = Cubic(Q, P, kTwoThirds, A * kThird).Highest();
  const auto roots = Quartic(Y, A, Bz * Bz - 0.5L * Bx * Bx, -1.25L);
  return Slots({roots[0], roots[1], roots[2], roots[3]});
}

}  // namespace

Levels TwoFieldLevels(int SpinMult, double Bx, double Bz) {
  switch (SpinMult) {
    case 1:
      return Slots({0});
    case 2:
      return SpinHalf(Bx, Bz);
    case 3:
      return SpinOne(Bx, Bz);
    case 4:
      return SpinThreeHalves(Bx, Bz);
  }
  throw std::out_of_range("No closed form for this spin");
}

double TwoFieldPotential(double x, int SpinMult, double Bx, double Bz) {
  const Extended sinh = arithmetic::Sinh(x);
  // The square is multiplied out, so with Bz = 0 the last two terms vanish. For SpinMult 4, Bx = 4
  // and x = 0 the result is then -8.
  const Extended square =
      sinh * (sinh * (0.25L * Bx * Bx)) - sinh * (0.5L * Bz * Bx) + 0.25L * Bz * Bz;
  return arithmetic::Stored(square - arithmetic::Cosh(x) * (Bx / 2.0L * SpinMult));
}

}  // namespace spin
