/*
 * Lays a box with the list of keys over the screen's top-left corner, waits for a key and puts the
 * covered pixels back. The box is drawn in the ordinary text colours and inverted as a whole at
 * the end.
 */
#include "explorer/help.h"

#include "explorer/screen/glyphs.h"

namespace explorer {
namespace {

constexpr Point kTopLeft = {0, 0};
constexpr Point kBottomRight = {209, 162};

struct ArrowLine {
  char arrow;
  const char* action;
};
constexpr ArrowLine kArrowLines[] = {
    {kArrowRight, "       cursor right   "},
    {kArrowLeft, "       cursor left    "},
    {kArrowUp, "       cursor up      "},
    {kArrowDown, "       cursor down    "},
};

void DrawHelpBox(Screen& screen) {
  screen.DrawLine(kTopLeft, kBottomRight, kBlack, LineKind::kFilledBox);
  screen.PrintAt(2, 1, "   KEY        ACTION      ");
  screen.DrawLine({6, 32}, {202, 32});
  screen.LocateText(4, 1);
  for (const auto& [arrow, action] : kArrowLines) {
    screen.PrintText(std::string("   ") + arrow + action);
  }
  screen.PrintText("   - +     accelerate ");
  screen.PrintText("   Esc     quit           ");
  screen.DrawLine({6, 6}, {203, 156}, kForeground, LineKind::kBox);

  // Text is only ever printed white on black.
  const PlanarImage helpImage = screen.GetImage(kTopLeft, kBottomRight);
  // Everything in the box, its frame included, has to be drawn before this, or it would miss the
  // inversion.
  screen.PutImage(kTopLeft, helpImage, PutAction::kInvertedCopy);
}

}  // namespace

void ShowHelp(Console& console) {
  // Must be taken before the box is drawn, with the same corners, since this copy is all that can
  // restore the screen.
  const PlanarImage helpBackground = console.screen.GetImage(kTopLeft, kBottomRight);
  DrawHelpBox(console.screen);
  console.WaitKey();
  console.screen.PutImage(kTopLeft, helpBackground, PutAction::kCopy);
}

}  // namespace explorer
