/*
 * Compares the two-, three- and four-level potentials with a determinant formula, with closed
 * special cases and with the inputs at which they give 0. Levels are given as slider positions, 50
 * to a unit of energy, and one helper picks the function by the number of levels, so each test can
 * treat all three alike.
 */
#include "soliton/potential/potential.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <utility>

#include "tests/support/random_events.h"
#include "tests/support/reference.h"

namespace soliton {
namespace {

using Positions = std::vector<int>;

double Potential(const Positions& positions, double x, double t) {
  const std::span all(positions);
  if (all.size() == 4) return FourLevelPotential(x, t, all.first<4>());
  // The three-level function returns a depth, so its sign is turned to match the other two.
  if (all.size() == 3) return -ThreeLevelDepth(x, t, all.first<3>());
  return TwoLevelPotential(x, t, all.first<2>());
}

double Exact(const Positions& positions, double x, double t) {
  std::vector<double> kappas;
  // Position 200 is an energy of 4 below zero and gives kappa 2.
  for (const int position : positions) kappas.push_back(std::sqrt(position / 50.0));
  return support::ExactPotential(kappas, x, t);
}

TEST(SolitonPotential, AgreesWithTheDeterminant) {
  std::vector<Positions> states = {{300, 250, 200, 150}, {400, 380, 360, 340}, {400, 392, 384, 376},
                                   {49, 41, 33, 25},     {400, 392, 33, 25},   {400, 41, 33, 25}};
  support::RandomEvents random(10);
  for (int i = 0; i < random.count; ++i) {
    Positions state = {random.Between(49, 400)};
    // The lower bounds fall by 8 like the gaps, so the range is never empty: from 49 the next
    // levels can still be 41, 33 and 25.
    for (const int lowest : {41, 33, 25}) state.push_back(random.Between(lowest, state.back() - 8));
    states.push_back(state);
  }

  double worst[5] = {};
  for (Positions positions : states) {
    // Dropping the last level each time tests one state as four, three and two levels.
    for (; positions.size() >= 2; positions.pop_back()) {
      for (const double t : {-0.1, 0.0, 0.1}) {
        for (int column = -440; column <= 440; column += 40) {
          const double x = column / 100.0;
          const double error = std::abs(Potential(positions, x, t) - Exact(positions, x, t));
          ASSERT_LT(error, 1e-9) << testing::PrintToString(positions) << " x " << x << " t " << t;
          worst[positions.size()] = std::max(worst[positions.size()], error);
        }
      }
    }
  }
  std::cout << "Largest errors for 2, 3, 4 levels: " << worst[2] << ' ' << worst[3] << ' '
            << worst[4] << '\n';
}

TEST(SolitonPotential, HasItsExactSpecialCases) {
  for (const double x : {0.0, 0.3, -1.7, 4.4}) {
    SCOPED_TRACE(x);
    const double sech2 = std::pow(std::cosh(x), -2);
    // Kappas 1 to N at time 0 give -N(N + 1) / cosh² x. Positions 200 and 50 are kappas 2 and 1,
    // hence the 6; three and four levels give 12 and 20.
    EXPECT_NEAR(Potential({200, 50}, x, 0), -6 * sech2, 1e-13);
    EXPECT_NEAR(Potential({450, 200, 50}, x, 0), -12 * sech2, 1e-12);
    EXPECT_NEAR(Potential({800, 450, 200, 50}, x, 0), -20 * sech2, 1e-12);
    // A level at energy 0 adds nothing, and three levels may come in any order.
    EXPECT_NEAR(Potential({300, 250, 200, 0}, x, 0.05), Potential({200, 300, 250}, x, 0.05), 1e-12);
    EXPECT_NEAR(Potential({300, 250, 0}, x, 0.05), Potential({300, 250}, x, 0.05), 1e-12);
  }
}

TEST(SolitonPotential, GuardsStopWithZero) {
  // The ordered pairs bracket a difference of about 0.01 between kappas: 50 and 49 differ by
  // 0.01005 and pass, 51 and 50 by 0.00995 and stop. Two levels may be out of order, four may not.
  const std::pair<Positions, bool> cases[] = {
      {{50, 49}, false},
      {{51, 50}, true},
      {{201, 199}, false},
      {{202, 200}, true},
      {{400, 397}, false},
      {{250, 300}, false},
      {{300, 100, 300}, true},
      {{300, 250, 249}, true},
      {{300, 250, 151, 150}, true},
      {{300, 350, 200, 150}, true},
      {{300, 250, 100, 150}, true},
  };
  for (const auto& [positions, stops] : cases) {
    EXPECT_EQ(Potential(positions, 0.5, 0) == 0, stops) << testing::PrintToString(positions);
  }
}

}  // namespace
}  // namespace soliton
