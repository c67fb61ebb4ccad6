/*
 * Runs an Explorer from a string of key signs, without a display or a user, and reads its picture
 * back. Session's Type fills the queue of a ScriptedConsole, whose PollKey turns each sign into a
 * Key for the explorer. SamePixels and TextAt then compare the console's screen with what a test
 * expects.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "explorer/explorer.h"
#include "explorer/screen/glyphs.h"

namespace explorer {

// In a script "<", ">", "^" and "v" are the arrows, "?" is F1, "#" another extended key and "!"
// Esc.
inline Key KeyOf(char letter) {
  constexpr std::pair<char, ScanCode> kExtended[] = {
      {'<', ScanCode::kLeft}, {'>', ScanCode::kRight}, {'^', ScanCode::kUp},
      {'v', ScanCode::kDown}, {'?', ScanCode::kF1},    {'#', ScanCode::kOther}};
  for (const auto& [sign, scan_code] : kExtended) {
    if (letter == sign) return {.scan_code = scan_code};
  }
  return {letter == '!' ? kEscape : letter};
}

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::string_view script = "") : keys(script.begin(), script.end()) {}

  void RunShellCommand(const std::string& command_line) override { log += command_line + "; "; }
  void SetGraphicsMode() override { log += "graphics; "; }

  std::optional<Key> PollKey() override {
    if (keys.empty()) return std::nullopt;
    // Copied before the key is handed over, this is the screen on which the last key was pressed.
    at_last_key = screen;
    const Key key = KeyOf(keys.front());
    keys.pop_front();
    return key;
  }

  std::deque<char> keys;
  std::string log;
  Screen at_last_key;

 private:
  void Idle() override {
    // A script that runs out fails at once instead of waiting forever.
    throw std::logic_error("Waiting for a key that the script does not have");
  }
};

// An explorer that has drawn its start screen.
struct Session {
  void Type(std::string_view script) {
    // Assigning drops keys left by a script that ended in an exception. Serve can take further
    // keys itself, as the help box does, so the loop asks the queue each time.
    console.keys.assign(script.begin(), script.end());
    while (!console.keys.empty()) explorer.Serve(console.NextKey());
  }

  ScriptedConsole console;
  Screen& screen = console.screen;
  Explorer explorer{console};
};

inline bool SamePixels(const Screen& a, const Screen& b) {
  return std::ranges::equal(a.Pixels(), b.Pixels());
}

// Reads text back from the pixels; a cell that holds no character reads "~".
inline std::string TextAt(const Screen& screen, int row, int column, int length,
                          Colour ink = kForeground) {
  std::string text;
  for (int cell = column - 1; cell < column - 1 + length; ++cell) {
    std::uint8_t rows[kCellHeight] = {};
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        const Point point = {cell * kCellWidth + x, (row - 1) * kCellHeight + y};
        // The leftmost pixel ends up in the high bit, as in kGlyphs. A colour other than ink
        // counts as background.
        rows[y] = rows[y] << 1 | (screen.ReadPixel(point) == ink);
      }
    }
    char found = '~';
    for (char character = kArrowUp; character < '~'; ++character) {
      if (std::ranges::equal(rows, kGlyphs[int(character)])) found = character;
    }
    text += found;
  }
  return text;
}

}  // namespace explorer
