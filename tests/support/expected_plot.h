// What a viewer's plot should show, worked out without the viewer's code.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/support/picture.h"

namespace support {

struct ExpectedPlot {
  std::vector<int> level_rows;    // from the deepest level up
  std::map<int, int> curve_rows;  // by column
};

// The exact potential is slow, so it is taken at every `stride`th column.
ExpectedPlot SolitonPlot(const std::vector<int>& positions, int time_position, int stride = 20);

ExpectedPlot SpinPlot(int states, double Bx, double Bz);

// Whether the picture has these level lines and no others, and the curve through these points.
testing::AssertionResult Shows(const Picture& picture, const ExpectedPlot& plot);

}  // namespace support
