/*
 * Runs the session: Main starts the viewer command, turns on graphics, builds an Explorer, whose
 * constructor draws the start screen, and then hands it one key at a time until Esc. The
 * parameters are the state that keys change, and both the cursor's place and the level panel are
 * derived from them. The pixels under the cursor are kept aside, so a move has to put them back
 * before it changes k2 or k3. A FatalError or exhausted memory on the way ends in Fail.
 */
#include "explorer/explorer.h"

#include <cstdlib>
#include <iostream>
#include <new>

#include "explorer/help.h"
#include "explorer/map.h"
#include "explorer/panel.h"
#include "explorer/quarters.h"
#include "explorer/screen/fatal_error.h"

namespace explorer {
namespace {

constexpr char kViewerCommand[] = "pcxview methods7.pcx";
constexpr std::uint32_t kVeryDarkRed = 8;

// Within the cursor's image.
constexpr Point kCursorCentre = {20, 20};
// Inclusive, so the image is 34 by 48 pixels. DrawCursor saves a background of the same size,
// which must cover all that the image can change.
constexpr Point kCursorEnd = {33, 47};

// Needs a clear screen.
PlanarImage MakeCursorImage(Screen& screen) {
  for (const int radius : {12, 11, 10}) screen.DrawCircle(kCursorCentre, radius);
  screen.DrawLine({11, 20}, {29, 20});
  screen.DrawLine({20, 11}, {20, 29});
  return screen.GetImage({0, 0}, kCursorEnd);
}

// DrawParameterMap leaves the chart as the viewport and the constructor changes the palette, so a
// failure during the start-up drawing can leave both set.
void ResetScreen(Screen& screen) {
  screen.ResetViewport();
  screen.ResetPalette();
}

int Quit(Console& console) {
  ResetScreen(console.screen);
  return EXIT_SUCCESS;
}

// The report goes into a box of its own, to be legible over whatever is on the screen.
int Fail(Console& console, const FatalError& error) {
  constexpr char kPrompt[] = "Hit any key to return to system";
  constexpr Point kBoxTopLeft = {40, 200};
  constexpr Point kBoxBottomRight = {599, 279};
  constexpr int kTextColumn = 9;

  const std::string report = error.Report(kProgramName);
  // Written and flushed before graphics mode is set and a key awaited, so the report is out even
  // if the screen cannot be shown.
  std::cerr << report << '\n' << kPrompt << std::endl;

  console.SetGraphicsMode();  // the failure may have come before it
  Screen& screen = console.screen;
  ResetScreen(screen);
  screen.DrawLine(kBoxTopLeft, kBoxBottomRight, kBlack, LineKind::kFilledBox);
  screen.DrawLine(kBoxTopLeft, kBoxBottomRight, kLightRed, LineKind::kBox);
  screen.PrintAt(14, kTextColumn, report);
  screen.PrintAt(17, kTextColumn, kPrompt);
  console.WaitKey();
  return EXIT_FAILURE;
}

}  // namespace

Explorer::Explorer(Console& console) : console_(console), screen_(console.screen) {
  ratio_labels_ = MakeRatioLabels(screen_);
  const AxisLabels axis_labels = MakeAxisLabels(screen_, ratio_labels_);
  const BigDigits digits = MakeBigDigits(screen_);
  cursorImage = MakeCursorImage(screen_);

  screen_.SetPaletteEntry(kBlack, kVeryDarkRed);
  DrawParameterMap(screen_, axis_labels);
  // The chart's viewport would cut the cursor: near k3 = 3 its corner lies at y = 20, while the
  // chart's top is at 40.
  screen_.ResetViewport();
  screen_.PutImage({110, 100}, axis_labels.minimumLabel, PutAction::kXor);
  screen_.PutImage({350, 100}, axis_labels.maximumLabel, PutAction::kXor);
  // The background saved here lacks the data curve, which is drawn later. Nothing is lost at k2 =
  // 1.6 and k3 = 2.9, where the image covers x 190 to 223 and y 40 to 87, clear of dots and
  // digits. With other start values the first move could wipe some out.
  DrawCursor();
  DrawLevelPanel(screen_, ratio_labels_, parameters_);
  DrawDataCurve(screen_, digits);
  screen_.ResetPalette();
}

void Explorer::Serve(Key key) {
  if (key.scan_code == ScanCode::kNone) {
    ServeCharacter(key.character);
  } else {
    ServeExtendedKey(key.scan_code);
  }
}

void Explorer::ServeCharacter(char character) {
  switch (character) {
    case 's':
    case 'S':
      SaveScreenQuarters(screen_);
      break;
    case 'l':
    case 'L':
      LoadScreenQuarters(console_);
      break;
    case '+':
      if (parameters_.DoubleStep()) PrintStep(screen_, parameters_);
      break;
    case '-':
      if (parameters_.HalveStep()) PrintStep(screen_, parameters_);
      break;
  }
}

void Explorer::ServeExtendedKey(ScanCode scan_code) {
  switch (scan_code) {
    case ScanCode::kF1:
      ShowHelp(console_);
      return;
    case ScanCode::kRight:
      MoveCursor(&Parameters::MoveK2, +1);
      break;
    case ScanCode::kLeft:
      MoveCursor(&Parameters::MoveK2, -1);
      break;
    case ScanCode::kUp:
      MoveCursor(&Parameters::MoveK3, +1);
      break;
    case ScanCode::kDown:
      MoveCursor(&Parameters::MoveK3, -1);
      break;
    default:
      break;
  }
  // Also reached after a refused move. F1 returns earlier, as ShowHelp puts back what it covered.
  DrawLevelPanel(screen_, ratio_labels_, parameters_);
}

void Explorer::MoveCursor(void (Parameters::*move)(int), int direction) {
  // Must precede the move: CursorCorner follows the parameters, and afterwards would give the new
  // place, leaving the old cursor on the map.
  screen_.PutImage(CursorCorner(), cursorBackground, PutAction::kCopy);
  (parameters_.*move)(direction);
  DrawCursor();
}

Point Explorer::CursorCorner() const {
  // At k2 = 1.6 and k3 = 2.9 this gives 48 - 20 + 162 = 190 and 440 - 20 - 380 = 40.
  const Single cursorX = mapX0 - kCursorCentre.x + (parameters_.k2 - 1) * mapScaleX;
  const Single cursorY = mapY0 - kCursorCentre.y - (parameters_.k3 - 1) * mapScaleY;
  return NearestPixel(cursorX, cursorY);
}

void Explorer::DrawCursor() {
  const Point corner = CursorCorner();
  // The old cursor must be gone by now, or it would be saved as background. The OR then lets the
  // map show through the image's black pixels.
  cursorBackground = screen_.GetImage(corner, {corner.x + kCursorEnd.x, corner.y + kCursorEnd.y});
  screen_.PutImage(corner, cursorImage, PutAction::kOr);
}

int Main(Console& console) {
  try {
    console.RunShellCommand(kViewerCommand);
    console.SetGraphicsMode();
    Explorer explorer(console);
    for (;;) {
      const Key key = console.NextKey();
      // Esc quits only from here. Pressed during the help or after a load, it just ends their
      // wait.
      if (key.character == kEscape) return Quit(console);
      explorer.Serve(key);
    }
  } catch (const FatalError& error) {
    return Fail(console, error);
  } catch (const std::bad_alloc&) {
    return Fail(console, FatalError(kOutOfMemory));
  }
}

}  // namespace explorer
