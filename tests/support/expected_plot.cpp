#include "tests/support/expected_plot.h"

#include <algorithm>
#include <cmath>

#include "tests/support/reference.h"

namespace support {
namespace {

constexpr forms::TColor kLevelColors[] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFF00FF,
                                          0xFFFF00, 0xA6CAF0, 0x00FFFF, 0x808000};
constexpr forms::TColor kCurveColor = 0x008000;

// Inside the frame, and inside the lowest window.
constexpr int kFirstRow = 10;
constexpr int kLastRow = 745;

// The level colour that a row shows where the curve leaves it free, or 0.
forms::TColor LevelColorOf(const Picture& picture, int row) {
  for (int column = 20; column < 890; column += 10) {
    if (std::ranges::count(kLevelColors, picture.At(column, row)) != 0)
      return picture.At(column, row);
  }
  return 0;
}

}  // namespace

ExpectedPlot SolitonPlot(const std::vector<int>& positions, int time_position, int stride) {
  ExpectedPlot plot;
  std::vector<double> kappas;
  for (const int position : positions) {
    plot.level_rows.push_back(position + 50);
    kappas.push_back(std::sqrt(position / 50.0));
  }
  for (int column = 10; column <= 890; column += stride) {
    const double V = ExactPotential(kappas, (column - 450) / 100.0, (time_position - 10) / 100.0);
    plot.curve_rows[column] = 50 - std::lrint(50 * V);
  }
  return plot;
}

ExpectedPlot SpinPlot(int states, double Bx, double Bz) {
  constexpr int kZeroRows[] = {250, 250, 250, 250, 150, 150, 150, 40};
  constexpr int kScales[] = {50, 50, 50, 50, 40, 28, 22, 20};
  const auto row = [&](double E) {
    return kZeroRows[states - 1] - std::lrint(E * kScales[states - 1]);
  };
  ExpectedPlot plot;
  for (const double level : SpinEigenvalues(states, Bx, Bz)) plot.level_rows.push_back(row(level));
  for (int column = 10; column <= 890; ++column) {
    const double x = (column - 450) / 75.0;
    plot.curve_rows[column] =
        row(std::pow(Bx * std::sinh(x) - Bz, 2) / 4 - Bx * states / 2 * std::cosh(x));
  }
  return plot;
}

testing::AssertionResult Shows(const Picture& picture, const ExpectedPlot& plot) {
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    // A line is three rows thick, and the deepest lies on top. A level that falls exactly between
    // two rows may go to either, so the rows at a line's edges are not judged.
    const auto distance = [row](int level_row) { return std::abs(level_row - row); };
    const auto nearest = std::ranges::find_if(
        plot.level_rows, [&](int level_row) { return distance(level_row) <= 2; });
    const bool free = nearest == plot.level_rows.end();
    if (!free && distance(*nearest) != 0) continue;
    const forms::TColor expected = free ? 0 : kLevelColors[nearest - plot.level_rows.begin()];
    if (LevelColorOf(picture, row) != expected) {
      return testing::AssertionFailure() << "row " << row << " has the wrong level line, or none";
    }
  }

  int points = 0;
  for (const auto& [column, row] : plot.curve_rows) {
    if (row < kFirstRow || row > kLastRow) continue;
    if (picture.At(column, row) != kCurveColor) {
      return testing::AssertionFailure() << "the curve misses column " << column << ", row " << row;
    }
    ++points;
  }
  return points > 0 ? testing::AssertionSuccess()
                    : testing::AssertionFailure() << "no point of the curve is in sight";
}

}  // namespace support
