/*
 * Checks the spin's energy levels against reference eigenvalues over a dense grid of fields, and
 * then checks that the potentials bind a particle at those same levels. The two grid tests share
 * one error measure and print the largest error they met; the last test compares two reference
 * calculations, one of which is fed with the potential under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "spin/physics/spin.h"
#include "tests/support/reference.h"

namespace spin {
namespace {

// Over all slots, the spare ones too.
double Error(const Levels& levels, int SpinMult, double Bx, double Bz) {
  std::vector<double> expected = support::SpinEigenvalues(SpinMult, Bx, Bz);
  // Slots past the spin's own levels must hold 100. Levels are compared slot by slot, so their
  // order counts as well.
  expected.resize(kMaxLevels, 100);
  Extended error = 0;
  for (int slot = 0; slot < kMaxLevels; ++slot) {
    error = std::max(error, std::abs(levels[slot] - expected[slot]));
  }
  return error;
}

TEST(SpinLevels, AreTheEigenvaluesInOneField) {
  double worst = 0;
  for (int SpinMult = 1; SpinMult <= 8; ++SpinMult) {
    for (int position = 0; position <= 400; ++position) {
      const double B = position / 50.0;
      // The maximum is carried along, so the assertion stops at the first field that exceeds the
      // limit and names it.
      worst = std::max(worst, Error(OneFieldLevels(SpinMult, B), SpinMult, B, 0));
      ASSERT_LT(worst, 1e-13) << "2S+1 " << SpinMult << ", B " << B;
    }
  }
  std::cout << "Largest error: " << worst << '\n';
}

TEST(SpinLevels, AreTheEigenvaluesInTwoFields) {
  double worst = 0;
  for (int SpinMult = 1; SpinMult <= 4; ++SpinMult) {
    for (int x = -200; x <= 200; ++x) {
      for (int z = -200; z <= 200; ++z) {
        // Both fields run from -4 to 4 in steps of 0.02, zero included. The rounded doubles go to
        // both sides, so rounding the field itself adds no error.
        const double Bx = x / 50.0L, Bz = z / 50.0L;
        worst = std::max(worst, Error(TwoFieldLevels(SpinMult, Bx, Bz), SpinMult, Bx, Bz));
        ASSERT_LT(worst, 2e-13) << "2S+1 " << SpinMult << ", Bx " << Bx << ", Bz " << Bz;
      }
    }
  }
  std::cout << "Largest error: " << worst << '\n';
}

// The very point of the potential: a particle in it has the spin's levels as its lowest.
TEST(SpinPotential, BindsTheLevelsOfItsSpin) {
  const struct {
    int SpinMult;
    double Bx, Bz;
  } cases[] = {{1, 2, 0}, {4, 4, 0}, {8, 0.5, 0}, {3, 2, 1}, {4, 1, -1.4}};
  for (const auto& field : cases) {
    const auto potential = [&](double x) {
      // Cases without Bz use the one-field potential, so this table covers both functions.
      return field.Bz == 0 ? OneFieldPotential(x, field.SpinMult, field.Bx)
                           : TwoFieldPotential(x, field.SpinMult, field.Bx, field.Bz);
    };
    const auto particle = support::SchroedingerLevels(potential, 6, 6, field.SpinMult);
    const auto spin = support::SpinEigenvalues(field.SpinMult, field.Bx, field.Bz);
    // Only as many levels are compared as the spin has: 2S+1 of 4 gives four.
    for (int n = 0; n < field.SpinMult; ++n) {
      EXPECT_NEAR(particle[n], spin[n], 2e-3) << "2S+1 " << field.SpinMult << ", level " << n;
    }
  }
}

}  // namespace
}  // namespace spin
