/*
 * Pins the rounding, the edge values and the faults of the Extended arithmetic, with arguments
 * chosen right beside each limit. Several of them differ from a round number by less than a double
 * can hold, so they need the L suffix.
 */
#include "platform/arithmetic/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace arithmetic {
namespace {

TEST(Arithmetic, RoundsTiesToEven) {
  // 2.5 is a tie and goes to the even 2, but 2.5 + 2^-60 lies above the tie and goes to 3; as a
  // double it would collapse to 2.5.
  const std::pair<Extended, int> cases[] = {{0.5L, 0},
                                            {1.5L, 2},
                                            {2.5L, 2},
                                            {-2.5L, -2},
                                            {2.5L + 0x1p-60L, 3},
                                            {-2147483648.4L, -2147483648}};
  for (const auto& [x, nearest] : cases) EXPECT_EQ(Round(x), nearest) << x;
}

TEST(Arithmetic, HasExactValuesAtTheEdges) {
  EXPECT_EQ(Sinh(-1e-16L), 0);
  EXPECT_GT(Sinh(2e-16L), 0);
  EXPECT_EQ(Cosh(1e-16L), 1);
  EXPECT_EQ(Cos(1e19L), 0);
  EXPECT_EQ(ArcCos(1), 0);
  EXPECT_EQ(ArcCos(-1), std::numbers::pi_v<Extended>);
}

TEST(Arithmetic, ReportsFaults) {
  EXPECT_THROW(Sqrt(-1e-30L), Fault);
  EXPECT_THROW(ArcCos(1 + 1e-18L), Fault);
  EXPECT_THROW(Exp(12000), Fault);
  // 1e309 fits an Extended but exceeds the largest double, about 1.8e308.
  EXPECT_THROW(Stored(1e309L), Fault);
  // A tie between 2147483647 and 2147483648 goes to the even one, which no longer fits an int.
  EXPECT_THROW(Round(2147483647.5L), Fault);
  EXPECT_THROW(Round(NAN), Fault);
}

}  // namespace
}  // namespace arithmetic
