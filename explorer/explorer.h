#pragma once

#include "explorer/labels.h"
#include "explorer/parameters.h"
#include "explorer/screen/console.h"

namespace explorer {

inline constexpr char kProgramName[] = "Halmerik";

// The map with its cursor and the level panel, and what each key does to them.
class Explorer {
 public:
  // Draws the start screen.
  explicit Explorer(Console& console);

  // Serves any key but Esc. F1 and a load wait for one more key.
  void Serve(Key key);

  const Parameters& State() const { return parameters_; }

 private:
  void ServeCharacter(char character);
  void ServeExtendedKey(ScanCode scan_code);
  void MoveCursor(void (Parameters::*move)(int), int direction);
  Point CursorCorner() const;
  void DrawCursor();

  Console& console_;
  Screen& screen_;
  Parameters parameters_;
  RatioLabels ratio_labels_;
  PlanarImage cursorImage;
  PlanarImage cursorBackground;
};

// The whole program. Returns its exit status: 0 after Esc, 1 after the report of a fatal error.
int Main(Console& console);

}  // namespace explorer
