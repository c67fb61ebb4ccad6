/*
 * Saves the screen as four files and shows them again, both ways walking the same table of names
 * and corners.
 */
#include "explorer/quarters.h"

#include "explorer/screen/memory_image.h"

namespace explorer {
namespace {

constexpr int kQuarterWidth = Screen::kWidth / 2;
constexpr int kQuarterHeight = Screen::kHeight / 2;
constexpr std::size_t kQuarterBytes = 38404;

struct ScreenQuarterFile {
  const char* name;
  Point corner;
};
constexpr ScreenQuarterFile kQuarters[] = {
    {"12map1.dat", {0, 0}},
    {"12map2.dat", {kQuarterWidth, 0}},
    {"12map3.dat", {0, kQuarterHeight}},
    {"12map4.dat", {kQuarterWidth, kQuarterHeight}},
};

}  // namespace

void SaveScreenQuarters(const Screen& screen) {
  for (const auto& [name, corner] : kQuarters) {
    const PlanarImage quarterBuffer =
        screen.GetImage(corner, {corner.x + kQuarterWidth - 1, corner.y + kQuarterHeight - 1});
    // Quarters are written one by one, so a failure part way leaves the earlier files already
    // replaced.
    SaveMemoryImage(name, quarterBuffer.Bytes());
  }
}

void LoadScreenQuarters(Console& console) {
  // The XOR below reproduces an image only on black.
  console.screen.ClearScreen();
  for (const auto& [name, corner] : kQuarters) {
    const PlanarImage quarterBuffer(LoadMemoryImage(name, kQuarterBytes));
    console.screen.PutImage(corner, quarterBuffer, PutAction::kXor);
  }
  console.WaitKey();
}

}  // namespace explorer
