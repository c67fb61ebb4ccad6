#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "gallery/plots/cases.h"
#include "tests/support/picture.h"

namespace gallery {

// In the stored plot, counted from its edges: the middle of pixel 0 is at 0.5.
inline double ColumnOf(const Case& plot, double x) {
  return plot.frame.left + 0.5 + (x / plot.axes.X + 1) / 2 * (plot.frame.right - plot.frame.left);
}

inline double RowOf(const Case& plot, double y) {
  const double share = (plot.axes.y_top - y) / (plot.axes.y_top - plot.axes.y_bottom);
  return plot.frame.top + 0.5 + share * (plot.frame.bottom - plot.frame.top);
}

inline bool IsNear(forms::TColor a, forms::TColor b, int tolerance) {
  for (const int shift : {0, 8, 16}) {
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
  }
  return true;
}

// Whether a screenshot of the window has that case's green curve, stretched into the display.
inline testing::AssertionResult DisplayShows(const support::Picture& window, int case_number) {
  const Case& plot = kCases[case_number - 1];
  const forms::TRect source = kSourceRectangles[case_number - 1];
  const Levels levels = LevelsOf(plot.system).levels;
  for (double share = -0.95; share < 1; share += 0.1) {
    const double x = share * plot.axes.X;
    const int column = 352 + (ColumnOf(plot, x) - source.left) * 580 / source.width;
    const int row =
        52 + (RowOf(plot, ReflectionlessPotential(levels, x)) - source.top) * 370 / source.height;
    if (!IsNear(window.At(column, row), forms::clGreen, 60)) {
      return testing::AssertionFailure() << "no curve of case " << case_number << " at x = " << x;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace gallery
