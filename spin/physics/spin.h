// A spin S in a field: its energy levels in closed form, and the potential of the particle that has
// the same levels. SpinMult is 2S+1, the number of levels.
#pragma once

#include <array>

#include "platform/arithmetic/arithmetic.h"

namespace spin {

using arithmetic::Extended;

inline constexpr int kMaxLevels = 8;

// Fills the slots that a spin does not use; its line lies far above the plot.
inline constexpr Extended kSpareLevel = 100;

// The levels in ascending order, then spare slots.
using Levels = std::array<Extended, kMaxLevels>;

// The eigenvalues of -Sz^2 - B Sx, within 1e-13 for SpinMult from 1 to 8 and 0 <= B <= 8.
Levels OneFieldLevels(int SpinMult, double B);

// U(x) = (B^2/4) sinh^2 x - B (S + 1/2) cosh x.
double OneFieldPotential(double x, int SpinMult, double B);

// The eigenvalues of -Sz^2 - Bx Sx - Bz Sz, within 2e-13 for SpinMult from 1 to 4 and fields from
// -4 to 4 in steps of 0.02. Between those steps, close to Bx = 0, rounding may take an arc cosine's
// argument past 1.
Levels TwoFieldLevels(int SpinMult, double Bx, double Bz);

// U(x) = (Bx sinh x - Bz)^2 / 4 - Bx (S + 1/2) cosh x.
double TwoFieldPotential(double x, int SpinMult, double Bx, double Bz);

}  // namespace spin
