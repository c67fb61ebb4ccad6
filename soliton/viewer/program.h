// What one soliton viewer differs by from the others.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/forms/form.h"
#include "platform/plot/plot.h"

namespace soliton {

// Levels are counted from the deepest, which has the largest slider position.
enum Level { kLevel1, kLevel2, kLevel3, kLevel4, kMaxLevels };

struct ViewerState {
  std::array<int, kMaxLevels> LevelPos{};
  double SolTime = 0;
  std::array<forms::TColor, kMaxLevels> LevelColor{};
  forms::TColor CurveColor{};
};

// A slider position: an offset from another level's position, or from the slider's top.
struct Limit {
  std::optional<Level> from;
  int offset;
};
inline constexpr Limit kFloor = {std::nullopt, 25};

enum Comparison { kGreater, kLess, kAtLeast, kAtMost };

// A position that compares so with the limit passes, and is taken as the level. Any other position
// is answered by setting the slider back.
struct SliderTest {
  Comparison comparison;
  Limit limit;
  std::optional<Limit> set_back = std::nullopt;  // where it is not the limit itself
  bool accepts = true;                           // or else passing has no effect
};

struct LevelSlider {
  int left;
  // How far apart the level's two neighbours must be for its tests to agree on a position. The
  // shallowest level has the slider's top for a neighbour; the deepest needs no room.
  int room_needed;
  std::vector<SliderTest> tests;
};

enum class Surface {
  kImage,   // Image1, first drawn when the window is activated
  kWindow,  // the window's own canvas, drawn whenever PaintBox1 is painted
};

struct Program {
  forms::FormLayout window;
  Surface surface;
  std::vector<LevelSlider> levels;
  int time_left;  // of the time slider, its scale and its symbol
  forms::TPoint exit_button;
  std::vector<forms::LabelLayout> labels;  // beyond those that all three have

  std::optional<plot::ColumnRange> zero_line;
  int frame_inset = plot::kFrameInset;
  std::function<double(double x, const ViewerState&)> SolPot;  // the potential V(x, t)
};

}  // namespace soliton
