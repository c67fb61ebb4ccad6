// The characteristic polynomial splits into two factors under m -> -m. Their roots alternate, so
// each factor feeds every second slot. For half-integer spins one factor is the other at -B.
#include <stdexcept>

#include "spin/physics/roots.h"

namespace spin {
namespace {

// The roots are -1 and -1/2 -+ root. Since root is at least 1/2, the first stays at or below -1
// and the last at or above 0, so the order holds for any B. At B = 0 the levels are -1, -1, 0.
Levels SpinOne(Extended B) {
  const Extended root = Sqrt(B * B + 0.25L);
  return Slots({-0.5L - root, -1, root - 0.5L});
}

// Two quadratics, b -+ m and a -+ p, which change places when B changes sign. So the slots ascend
// only for B >= 0: at B = 4 they hold about -6.86, -3.83, 0.36 and 5.33.
Levels SpinThreeHalves(Extended B) {
  const Extended a = B / 2 - 1.25L;
  const Extended b = -1.25L - B / 2;
  const Extended p = Sqrt(1 + B + B * B);
  const Extended m = Sqrt(1 - B + B * B);
  return Slots({b - m, a - p, m + b, p + a});
}

Levels SpinTwo(Extended B) {
  const Cubic cubic(12 * B * B + 13, 72 * B * B - 35, kTwoThirds, -5.0L / 3);
  // The quadratic factor has the roots -2.5 -+ r. At B = 0, r is 1.5 and gives -4 and -1, which
  // the cubic gives too, beside its third root 0.
  const Extended r = Sqrt(4 * B * B + 9) * 0.5L;
  return Slots({cubic.Lowest(), -2.5L - r, cubic.Middle(), r - 2.5L, cubic.Highest()});
}

Cubic FiveHalvesFactor(Extended B) {
  return {3 * B + 7 + 3 * B * B, (36 * B * B + 9 * B - 40) / 4, 4.0L / 3, -(35 - 6 * B) / 12};
}

Levels SpinFiveHalves(Extended B) {
  const Cubic plus = FiveHalvesFactor(B);
  const Cubic minus = FiveHalvesFactor(-B);
  // The factor at -B leads each pair, as its roots are the lower ones for B > 0. At B = 0 the
  // pairs coincide at -6.25, -2.25 and -0.25.
  return Slots({minus.Lowest(), plus.Lowest(), minus.Middle(), plus.Middle(), minus.Highest(),
                plus.Highest()});
}

Levels SpinThree(Extended B) {
  const Extended P = 712 * B * B + 889 + 208 * B * B * B * B;
  const Extended N = 24013 - 24132 * B * B + 21072 * B * B * B * B + 2240 * B * B * B * B * B * B;
  // Quartic needs this root first. At B = 0 it is 9, so sqrt(y) is 3 and the quartic gives -9, -4,
  // -1 and 0.
  const Extended y = Cubic(P, N, 1.0L / 6, (20 * B * B + 49) * (1.0L / 12)).Highest();
  const auto quartic = Quartic(y, 5 * B * B + 12.25L, 9 - 8 * B * B, -3.5L);
  const Cubic cubic(12 * B * B + 49, 72 * B * B - 143, kTwoThirds, -14.0L / 3);
  return Slots({quartic[0], cubic.Lowest(), quartic[1], cubic.Middle(), quartic[2], cubic.Highest(),
                quartic[3]});
}

std::array<Extended, 4> SevenHalvesFactor(Extended B) {
  const Extended P = 108 * B + 189 + 103 * B * B + 26 * B * B * B + 13 * B * B * B * B;
  const Extended N = 2592 * B + 4374 + 1053 * B * B + 1744 * B * B * B + 1236 * B * B * B * B +
                     210 * B * B * B * B * B + 70 * B * B * B * B * B * B;
  const Extended K = 5 * B + 21 + 5 * B * B;
  // N holds twice the value that Cubic takes. At B = 0, y is 16 and the four roots are -12.25,
  // -6.25, -2.25 and -0.25.
  const Extended y = Cubic(P, N / 2, kTwoThirds, K * kThird).Highest();
  return Quartic(y, K, 16 - 2 * B - 8 * B * B, (21 - 2 * B) * -0.25L);
}

Levels SpinSevenHalves(Extended B) {
  const auto plus = SevenHalvesFactor(B);
  const auto minus = SevenHalvesFactor(-B);
  // All eight slots are in use, so there is nothing for Slots to pad.
  return {minus[0], plus[0], minus[1], plus[1], minus[2], plus[2], minus[3], plus[3]};
}

}  // namespace

Levels OneFieldLevels(int SpinMult, double B) {
  switch (SpinMult) {
    case 1:
      return Slots({0});
    case 2:
      return Slots({-0.25L - B / 2.0L, B / 2.0L - 0.25L});
    case 3:
      return SpinOne(B);
    case 4:
      return SpinThreeHalves(B);
    case 5:
      return SpinTwo(B);
    case 6:
      return SpinFiveHalves(B);
    case 7:
      return SpinThree(B);
    case 8:
      return SpinSevenHalves(B);
  }
  throw std::out_of_range("No closed form for this spin");
}

double OneFieldPotential(double x, int SpinMult, double B) {
  return TwoFieldPotential(x, SpinMult, B, 0);  // the terms in Bz are exactly 0
}

}  // namespace spin
