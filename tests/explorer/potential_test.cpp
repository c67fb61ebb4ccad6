/*
 * Holds the explorer's potential and boundary branches against a closed form and the reference
 * ExactPotential, with the lowest kappa fixed at 1 throughout.
 */
#include "explorer/potential.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "tests/support/reference.h"

namespace explorer {
namespace {

TEST(ExplorerPotential, IsTheSechSquaredWellForWholeKappas) {
  const Potential potential(2, 3);
  EXPECT_EQ(potential.ComputePotential(0), -12);
  for (float x = 0; x < 4.6f; x += 0.25f) {
    EXPECT_NEAR(potential.ComputePotential(x), -12 / std::pow(std::cosh(x), 2), 5e-5) << x;
  }
}

TEST(ExplorerPotential, AgreesWithTheDeterminantDownToTheSmallestGaps) {
  const float above_one = std::nextafter(1.0f, 2.0f);
  // The last case has 1, k2 and k3 one float step apart, the closest that 1 < k2 < k3 allows.
  const std::pair<float, float> cases[] = {
      {1.6f, 2.9f}, {1.1f, 1.2f},       {2.8999991f, 2.9f},
      {2.4f, 2.7f}, {above_one, 2.99f}, {above_one, std::nextafter(above_one, 2.0f)}};
  double worst = 0;
  for (const auto& [k2, k3] : cases) {
    for (float x = 0; x < 4.6f; x += 0.09f) {
      const double U = Potential(k2, k3).ComputePotential(x);
      worst = std::max(worst, std::abs(U - support::ExactPotential({1, k2, k3}, x, 0)));
      ASSERT_LT(worst, 1e-4) << k2 << ' ' << k3 << " at " << x;
    }
  }
  std::cout << "Largest error: " << worst << '\n';
  // The exact value is -2 (2.9^2 - 1.6^2 + 1) = -13.7; the literal pins the float result together
  // with its rounding.
  EXPECT_EQ(Potential(1.6f, 2.9f).ComputePotential(0), -13.700002f);
}

TEST(ExplorerPotential, ChangesFromMinimumToMaximumAtTheBranches) {
  for (const float k2 : {1.75f, 1.9f, 2.5f}) {
    // The potential is even in x, so a higher value just beside 0 means a minimum there. The
    // centre is a minimum above the upper branch and below the lower one, and a maximum between
    // them.
    const auto is_minimum = [k2](double k3) {
      return support::ExactPotential({1, k2, k3}, 1e-3, 0) >
             support::ExactPotential({1, k2, k3}, 0, 0);
    };
    const auto [upper, lower] = ComputeBoundaryBranches(k2 * k2);
    EXPECT_TRUE(is_minimum(upper + 1e-3) && !is_minimum(upper - 1e-3)) << k2;
    EXPECT_TRUE(is_minimum(lower - 1e-3) && !is_minimum(lower + 1e-3)) << k2;
  }
}

}  // namespace
}  // namespace explorer
