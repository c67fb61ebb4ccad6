/*
 * Wraps the standard mathematical functions so that a NaN or an infinity raises a Fault instead of
 * spreading through a calculation.
 */
#include "platform/arithmetic/arithmetic.h"

#include <cmath>

namespace arithmetic {
namespace {

constexpr Extended kNegligibleArgument = 1e-16L;
constexpr Extended kLargestAngle = 0x1p63L;
constexpr char kInvalidOperation[] = "Invalid floating point operation";

template <typename Real>
Real Finite(Real x) {
  if (std::isnan(x)) throw Fault(kInvalidOperation);
  if (std::isinf(x)) throw Fault("Floating point overflow or division by zero");
  return x;
}

}  // namespace

Extended Sqrt(Extended x) { return Finite(std::sqrt(x)); }

Extended Exp(Extended x) { return Finite(std::exp(x)); }

Extended Cosh(Extended x) { return std::abs(x) <= kNegligibleArgument ? 1 : Finite(std::cosh(x)); }

Extended Sinh(Extended x) { return std::abs(x) <= kNegligibleArgument ? 0 : Finite(std::sinh(x)); }

Extended Cos(Extended x) { return std::abs(Finite(x)) >= kLargestAngle ? 0 : std::cos(x); }

// Beyond -1 to 1 the root's argument is negative, so Sqrt throws.
Extended ArcCos(Extended x) { return std::atan2(Sqrt(1 - x * x), x); }

// A finite Extended can still overflow here, as double has the smaller range or the same one.
double Stored(Extended x) { return Finite(static_cast<double>(x)); }

int Round(Extended x) {
  // Ties go to the even neighbour in the default rounding mode: 2.5 gives 2. The range check must
  // precede the cast, which is undefined outside int.
  const Extended nearest = std::rint(Finite(x));
  if (nearest < std::numeric_limits<int>::min() || nearest > std::numeric_limits<int>::max()) {
    throw Fault(kInvalidOperation);
  }
  return static_cast<int>(nearest);
}

}  // namespace arithmetic
