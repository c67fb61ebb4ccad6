// The reflectionless potential V(x, t) with given bound states, in three written forms.
//
// A level is given by its slider position P, from 0 to 400: its energy is -P/50 and its decay
// constant kappa is sqrt(P/50). The deepest level comes first. Each form returns 0 if two kappas
// lie closer than 0.01, which only happens in drawings that are never shown.
//
// For |x| <= 4.4, |t| <= 0.1 and positions at least 8 apart, each is within 1e-9 of the exact
// potential; see docs/physics.md.
#pragma once

#include <span>

namespace soliton {

inline constexpr int kPositionsPerUnit = 50;

// V. Also returns 0 unless the levels are in order.
double FourLevelPotential(double x, double t, std::span<const int, 4> positions);

// The depth -V. The levels may come in any order.
double ThreeLevelDepth(double x, double t, std::span<const int, 3> positions);

// V while the levels are in order. Otherwise the result is finite, but has two poles.
double TwoLevelPotential(double x, double t, std::span<const int, 2> positions);

}  // namespace soliton
