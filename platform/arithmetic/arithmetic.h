// Extended-precision arithmetic that reports a fault instead of handing on a NaN or an infinity.
//
// The processor's traps stay masked, because the window toolkit relies on that. A fault in a plain
// operator therefore travels on as a non-finite value until one of these functions meets it.
#pragma once

#include <limits>
#include <stdexcept>

namespace arithmetic {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits >= 64,
              "The formulas need a long double with a significand of at least 64 bits");

// An invalid operation, a division by zero or an overflow.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Extended Sqrt(Extended x);
Extended Exp(Extended x);
Extended Cosh(Extended x);  // exactly 1 for |x| <= 1e-16
Extended Sinh(Extended x);  // exactly 0 for |x| <= 1e-16
Extended Cos(Extended x);   // 0 from 2^63 on, where no digit of the angle is left
Extended ArcCos(Extended x);

// The nearest double.
double Stored(Extended x);

// The nearest 32-bit integer, ties to even.
int Round(Extended x);

}  // namespace arithmetic
