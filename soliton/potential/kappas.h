// The steps that the three forms of the potential share.
#pragma once

#include <array>
#include <cmath>
#include <span>

#include "platform/arithmetic/arithmetic.h"
#include "soliton/potential/potential.h"

namespace soliton {

using arithmetic::Extended;

// Rounded to a double, and widened again so that every operation on it is an extended one.
inline Extended AsDouble(Extended value) { return arithmetic::Stored(value); }

template <std::size_t N>
std::array<Extended, N> Kappas(std::span<const int, N> positions) {
  std::array<Extended, N> Kappa;
  for (std::size_t n = 0; n < N; ++n) {
    Kappa[n] = AsDouble(arithmetic::Sqrt(Extended(positions[n]) / kPositionsPerUnit));
  }
  return Kappa;
}

// The forms divide by the differences of the kappas.
inline bool AnyTooClose(std::span<const Extended> Kappa) {
  constexpr Extended kSmallestDifference = 0.01L;
  for (std::size_t n = 0; n < Kappa.size(); ++n) {
    for (std::size_t m = 0; m < n; ++m) {
      if (std::abs(Kappa[m] - Kappa[n]) < kSmallestDifference) return true;
    }
  }
  return false;
}

// How far a level's phase has fallen behind at the time t.
inline Extended Lag(Extended kappa, double t) { return 4 * kappa * kappa * kappa * t; }

inline Extended Phase(Extended kappa, double x, double t) { return kappa * x - Lag(kappa, t); }

// (ln f)'' from f and its first two derivatives.
inline Extended LogCurvature(Extended f, Extended f1, Extended f2) {
  return (f2 * f - f1 * f1) / f / f;
}

}  // namespace soliton
