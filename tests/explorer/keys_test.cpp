/*
 * Feeds key scripts to a Session and checks that the parameters, the printed digits, the cursor
 * and the level line change together. ShowsItsState compares the picture with the state, for the
 * fixed scripts and the random ones alike. The Program tests run Main on a ScriptedConsole instead
 * and look at its log, its result and the keys left over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "tests/explorer/scripted_console.h"
#include "tests/support/random_events.h"

namespace explorer {
namespace {

std::string Times(int count, char key) { return std::string(count, key); }

// The cursor, the printed numbers and the deepest level's line all belong to the parameters.
testing::AssertionResult ShowsItsState(const Session& session) {
  const auto [k2, k3, step] = session.explorer.State();
  const Screen& screen = session.screen;
  for (const auto& [row, value] : {std::pair{11, step}, {13, k2}, {14, k3}}) {
    const std::string text = TextAt(screen, row, 65, 6);
    // Half a unit of the fourth decimal plus a little for float rounding: a step of 0.0015625
    // prints as 0.0016, which is 0.0000375 off. The negated form also fails on NaN.
    if (!(std::abs(std::atof(text.c_str()) - value) <= 0.000051)) {
      return testing::AssertionFailure() << "row " << row << " reads " << text;
    }
  }
  // This is the upper left corner of the cursor's cell, whose centre lies 20 pixels further right
  // and down. For k2 = 1.6 and k3 = 2.9 it is (190, 40), so the centre is (210, 60).
  const Point cursor = NearestPixel(28 + (k2 - 1) * 270, 420 - (k3 - 1) * 200);
  for (const Point arm : {Point{11, 20}, {20, 11}, {20, 8}, {8, 20}}) {
    if (screen.ReadPixel({cursor.x + arm.x, cursor.y + arm.y}) != kForeground) {
      return testing::AssertionFailure() << "no cursor at " << cursor.x << ", " << cursor.y;
    }
  }
  // With k3 = 2.9 this is 67.28 + 278, so row 345.
  const bool line = screen.ReadPixel(NearestPixel(340, 8 * k3 * k3 + 278)) == kLightRed;
  return testing::AssertionResult(line) << "the line of k3";
}

TEST(Keys, EndInTheirStates) {
  // The expected values include the float error of repeated steps. Thirteen presses of '>' give
  // 2.8999991, still below k3, and the fourteenth is refused. In the script with two '?', the '>'
  // between them only closes the help box and does not move k2.
  const struct {
    std::string script;
    float k2, k3, step;
  } cases[] = {
      {">", 1.7f, 2.9f, 0.1f},
      {"^", 1.6f, 2.9f, 0.1f},
      {"-^", 1.6f, 2.95f, 0.05f},
      {Times(14, '>'), 2.8999991f, 2.9f, 0.1f},
      {Times(6, '<'), 1.0999999f, 2.9f, 0.1f},
      {Times(14, 'v'), 1.6f, 1.6000009f, 0.1f},
      {"+++", 1.6f, 2.9f, 0.4f},
      {Times(7, '-'), 1.6f, 2.9f, 0.0015625f},
      {"q=\r#?>?!", 1.6f, 2.9f, 0.1f},
      // The last move of these would round onto its limit.
      {"++<-<", 1.2f, 2.9f, 0.2f},
      {"v++>>>", 2.4f, 2.8000002f, 0.4f},
  };
  for (const auto& [script, k2, k3, step] : cases) {
    SCOPED_TRACE(script);
    Session session;
    session.Type(script);
    EXPECT_EQ(float(session.explorer.State().k2), k2);
    EXPECT_EQ(float(session.explorer.State().k3), k3);
    EXPECT_EQ(float(session.explorer.State().stepSize), step);
    EXPECT_TRUE(ShowsItsState(session));
  }
}

TEST(Keys, TheCursorLeavesNoTrace) {
  Session session;
  const Screen start = session.screen;
  session.Type("vvvv<<>>>>><<<^^^^");  // over labels, dots, digits and the branch
  // The printed digits lie to the right of this area, so only the map is compared. The script's
  // moves cancel out.
  const auto map = [](const Screen& screen) { return screen.GetImage({0, 0}, {439, 249}); };
  EXPECT_TRUE(std::ranges::equal(map(session.screen).Bytes(), map(start).Bytes()));
}

TEST(Keys, TheHelpBoxIsBlackOnWhiteAndLeavesTheScreenAsItWas) {
  Session session;
  session.Type("<<<");  // puts the cursor under the box
  const Screen before = session.screen;
  session.Type("?x");
  // This copy was taken when 'x' was handed over, while the box was still open.
  const Screen& help = session.console.at_last_key;
  EXPECT_EQ(TextAt(help, 4, 4, 20, kBlack), kArrowRight + std::string("       cursor right"));
  EXPECT_EQ(TextAt(help, 9, 4, 12, kBlack), "Esc     quit");
  EXPECT_EQ(help.ReadPixel({209, 162}), kForeground);
  EXPECT_TRUE(SamePixels(session.screen, before));
}

TEST(Keys, RandomOnesKeepTheParametersInOrderAndOnTheScreen) {
  Session session;
  support::RandomEvents random(2000);
  const std::string keys[] = {"<", ">", "^", "v", "<", ">", "^",
                              "v", "+", "+", "-", "#", "x", "?v"};
  for (int event = 0; event < random.count; ++event) {
    session.Type(random.OneOf(keys));
    const Parameters& state = session.explorer.State();
    ASSERT_TRUE(1 < state.k2 && state.k2 < state.k3 && state.k3 < 3) << "event " << event;
    ASSERT_TRUE(ShowsItsState(session)) << " at event " << event;
  }
}

TEST(Program, RunsTheViewerFirstAndEndsOnEsc) {
  // The first Esc only closes the help box; the second ends the program and leaves the last '>'
  // unread.
  ScriptedConsole console("?!>!>");
  EXPECT_EQ(Main(console), 0);
  EXPECT_EQ(console.log, "pcxview methods7.pcx; graphics; ");
  EXPECT_EQ(console.keys.size(), 1u);
}

TEST(Program, ReportsAFailureThatComesBeforeTheScreenIsUp) {
  struct NoMemory : ScriptedConsole {
    NoMemory() : ScriptedConsole("x") {}
    // Throws without logging, so the expected log holds just the switch to graphics for the
    // report.
    void RunShellCommand(const std::string&) override { throw std::bad_alloc(); }
  } console;
  const std::string report = "Out of memory in module Halmerik at address 0000:0000";
  testing::internal::CaptureStderr();
  EXPECT_EQ(Main(console), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), report + "\nHit any key to return to system\n");
  EXPECT_EQ(console.log, "graphics; ");
  EXPECT_EQ(TextAt(console.at_last_key, 14, 9, report.size()), report);
}

}  // namespace
}  // namespace explorer
