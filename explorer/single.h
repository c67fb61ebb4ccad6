#pragma once

#include "platform/arithmetic/arithmetic.h"

namespace explorer {

using arithmetic::Extended;

// A variable of the explorer: held in single precision, but read as an extended value. Thus every
// statement is evaluated in extended precision and rounded once, when its result is stored.
class Single {
 public:
  constexpr Single() = default;
  constexpr Single(Extended value) : value_(static_cast<float>(value)) {}

  constexpr operator Extended() const { return value_; }

 private:
  float value_ = 0;
};

}  // namespace explorer
