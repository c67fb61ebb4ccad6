/*
 * Tests the sixteen gallery cases against a table of shifts and levels and against independent
 * numerical checks. One test solves the Schroedinger equation in each potential built from the
 * levels, and another measures the action across the semiclassical wells at the table's energies.
 * Two power laws check the quadrature behind HalfWidth.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

#include "gallery/plots/cases.h"
#include "tests/support/reference.h"

namespace gallery {
namespace {

// Each row has the shift, then the levels from the deepest up. A level plus the shift is the
// energy that the semiclassical test uses: in the third row 4.75 - 4.25 = 0.5, then 1.5, 2.5 and
// so on.
constexpr ShiftedLevels kTable[kCaseCount] = {
    {2.3713, {-1.6642, -1.1466, -0.7902, -0.5005, -0.2500}},
    {2.9757, {-2.3457, -1.6653, -1.1337, -0.6705, -0.2500}},
    {4.7500, {-4.2500, -3.2500, -2.2500, -1.2500, -0.2500}},
    {7.6793, {-7.2825, -5.9623, -4.2863, -2.3653, -0.2500}},
    {9.7959, {-9.4424, -7.9588, -5.8431, -3.2480, -0.2500}},
    {25.2500, {-24.2500, -21.2500, -16.2500, -9.2500, -0.2500}},
    {2.4593, {-1.9781, -1.2646, -0.8121, -0.4936, -0.2500}},
    {1.7466, {-1.0881, -0.7149, -0.5077, -0.3623, -0.2500}},
    {2.6395, {-1.6771, -1.0727, -0.7147, -0.4549, -0.2500}},
    {1.9547, {-1.5493, -1.0385, -0.7020, -0.4507, -0.2500}},
    {3.6595, {-2.8486, -1.8269, -1.1540, -0.6513, -0.2500}},
    {852.6240, {-649.8915, -394.4787, -226.2426, -100.5853, -0.2500}},
    {1.5557, {-0.9189, -0.5984, -0.4364, -0.3293, -0.2500}},
    {1.4559, {-5.5293, -5.5256, -2.8385, -2.3862, -1.0000}},
    {10.1245, {-21.3094, -17.8446, -13.0640, -7.4043, -1.0000}},
    {40.0357, {-81.0752, -62.5919, -43.0319, -22.4795, -1.0000}},
};

TEST(GalleryPhysics, ShiftsAndLevelsMatchTheirTable) {
  for (int i = 0; i < kCaseCount; ++i) {
    const auto [shift, levels] = LevelsOf(kCases[i].system);
    // The tolerance is half a unit of the table's fourth decimal, plus a margin.
    EXPECT_NEAR(shift, kTable[i].shift, 6e-5) << "case " << i + 1;
    for (int n = 0; n < kLevelCount; ++n) {
      EXPECT_NEAR(levels[n], kTable[i].levels[n], 6e-5) << "case " << i + 1;
    }
  }
}

TEST(GalleryPhysics, EachGreenCurveBindsItsFiveLevelsAndNoMore) {
  double worst = 0;
  for (int i = 0; i < kCaseCount; ++i) {
    const Levels levels = LevelsOf(kCases[i].system).levels;
    const auto potential = [&](double x) { return ReflectionlessPotential(levels, x); };
    const double X = kCases[i].axes.X;
    // One level more than the five is requested; it must come out above zero, where nothing is
    // bound.
    const auto found = support::SchroedingerLevels(potential, X / 2, X + 20, kLevelCount + 1);
    for (int n = 0; n < kLevelCount; ++n) {
      worst = std::max(worst, std::abs((found[n] - levels[n]) / levels[0]));
      ASSERT_LT(worst, 1e-4) << "case " << i + 1 << ", level " << n + 1;
    }
    EXPECT_GT(found.back(), 0) << "case " << i + 1;
  }
  std::cout << "Largest error, relative to the deepest level: " << worst << '\n';
}

TEST(GalleryPhysics, TheQuadratureAgreesWithThePowerLaws) {
  // The second function is the density of levels: n = E^2 gives 2E, which belongs to E growing as
  // n^0.5, and n = E gives 1.
  const SmoothSpectrum root = {nullptr, [](double E) { return 2 * E; }};
  const SmoothSpectrum linear = {nullptr, [](double) { return 1.0; }};
  for (const double E : {0.0, 0.1, 2.5}) {
    EXPECT_NEAR(HalfWidth(root, E), HalfWidth(PowerLaw{0.5}, E), 1e-9);
    EXPECT_NEAR(HalfWidth(linear, E), HalfWidth(PowerLaw{1}, E), 1e-9);
  }
}

// The action across the well at a level's height must be pi (n + 1/2).
TEST(GalleryPhysics, EachSemiclassicalWellHasItsSpectrum) {
  int wells = 0;
  for (int i = 0; i < kCaseCount; ++i) {
    const System& system = kCases[i].system;
    if (std::holds_alternative<SquareWell>(system) || std::holds_alternative<SpinTwo>(system))
      continue;
    ++wells;
    for (int n = 0; n < kLevelCount; ++n) {
      const double E = kTable[i].levels[n] + kTable[i].shift;
      const Polyline curve = ReferenceCurve(system, 0, E).front();
      double action = 0;
      for (std::size_t j = 1; j < curve.size(); ++j) {
        // Each piece of the curve adds its width times the square root of E minus its mean height.
        // The factor 2 covers the mirror half of the well.
        action +=
            2 * (curve[j].x - curve[j - 1].x) * std::sqrt(E - (curve[j].y + curve[j - 1].y) / 2);
      }
      EXPECT_NEAR(action / std::numbers::pi, n + 0.5, 3e-3) << "case " << i + 1;
    }
  }
  // Sixteen cases less the four skipped, so a change to the cases cannot silently empty this test.
  EXPECT_EQ(wells, 12);
}

}  // namespace
}  // namespace gallery
