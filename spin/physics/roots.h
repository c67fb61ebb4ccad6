// The tools that the closed forms of the levels share.
//
// Where two levels nearly meet, the arguments of these roots come within a few units in the last
// place of their limits. The order of the operations in the closed forms keeps them inside, so
// change it only with the tests that sweep every field at hand.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "spin/physics/spin.h"

namespace spin {

using arithmetic::Sqrt;

inline constexpr Extended kThird = 1.0L / 3;
inline constexpr Extended kTwoThirds = 2.0L / 3;
inline constexpr Extended kThirdOfATurn = 2.0943951023931954925L;

inline Levels Slots(std::initializer_list<Extended> ascending) {
  Levels Level;
  Level.fill(kSpareLevel);
  std::ranges::copy(ascending, Level.begin());
  return Level;
}

// The three real roots of a cubic, in the trigonometric form
// sqrt(Q) * scale * cos(arccos(N / Q^(3/2)) / 3 + 2 pi k / 3) + centre.
class Cubic {
 public:
  Cubic(Extended Q, Extended N, Extended scale, Extended centre)
      : radius_(Sqrt(Q) * scale),
        phi_(arithmetic::ArcCos(N / Sqrt(Q * Q * Q)) * kThird),
        centre_(centre) {}

  Extended Lowest() const { return Root(phi_ + kThirdOfATurn); }
  Extended Middle() const { return Root(phi_ - kThirdOfATurn); }
  Extended Highest() const { return Root(phi_); }

 private:
  Extended Root(Extended angle) const { return radius_ * arithmetic::Cos(angle) + centre_; }

  Extended radius_;
  Extended phi_;
  Extended centre_;
};

// The four real roots of a quartic, ascending: centre -+ sqrt(y) -+ sqrt(K - y +- M / sqrt(y)).
// Here y is the highest root of its resolvent cubic, and K the sum of that cubic's roots.
inline std::array<Extended, 4> Quartic(Extended y, Extended K, Extended M, Extended centre) {
  const Extended D = M / Sqrt(y);
  const Extended low = centre - Sqrt(y);
  const Extended high = centre + Sqrt(y);
  const Extended Wp = Sqrt(K - y + D);
  const Extended Wm = Sqrt(K - y - D);
  return {low - Wp, low + Wp, high - Wm, high + Wm};
}

}  // namespace spin
