// The seven real programs, each in a real window.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/desktop/desktop.h"
#include "tests/gallery/expected_display.h"
#include "tests/support/expected_plot.h"

namespace desktop {
namespace {

using support::Picture;

// Waits for a screenshot that satisfies the check, and gives the check's last word.
template <typename Check>
testing::AssertionResult ComesTo(const RunningProgram& program, Check check) {
  auto result = testing::AssertionFailure();
  Eventually([&] { return bool(result = testing::AssertionResult(check(program.Screenshot()))); });
  return result;
}

testing::AssertionResult ComesToShow(const RunningProgram& program,
                                     const support::ExpectedPlot& plot) {
  return ComesTo(program, [&](const Picture& picture) { return Shows(picture, plot); });
}

bool FillsTheScreen(const RunningProgram& program) {
  constexpr int kTitleBar = 40;
  const forms::TRect bounds = program.Bounds();
  return bounds.width == kScreen.width && bounds.height > kScreen.height - kTitleBar;
}

void UseSolitonViewer(const char* name, std::vector<int> positions, bool maximized) {
  RunningProgram program(name);
  ASSERT_TRUE(ComesToShow(program, support::SolitonPlot(positions, 10)));
  EXPECT_EQ(FillsTheScreen(program), maximized);

  program.Drag({966, 48 + 300}, {966, 48 + 380});
  positions[0] = 380;
  ASSERT_TRUE(ComesToShow(program, support::SolitonPlot(positions, 10)));
  program.Type("shift+Tab End");
  ASSERT_TRUE(ComesToShow(program, support::SolitonPlot(positions, 20)));
  program.MinimizeAndRestore();
  ASSERT_TRUE(ComesToShow(program, support::SolitonPlot(positions, 20)));

  program.Click({1020, 670});
  EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(Desktop, Quellarin) { UseSolitonViewer("quellarin", {300, 250, 200, 150}, true); }
TEST(Desktop, Tervolan) { UseSolitonViewer("tervolan", {300, 250, 200}, true); }
TEST(Desktop, Duvessin) { UseSolitonViewer("duvessin", {300, 250}, false); }

TEST(Desktop, Brendasko) {
  RunningProgram program("brendasko");
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(4, 4, 0)));
  EXPECT_TRUE(FillsTheScreen(program));

  program.Click({1048, 310});
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(6, 0.1, 0)));
  program.Drag({994, 48 + 5}, {994, 48 + 390});  // past the end of the band
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(6, 7, 0)));
  program.MinimizeAndRestore();
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(6, 7, 0)));

  program.Close();
  EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(Desktop, Gastorel) {
  RunningProgram program("gastorel");
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(4, 4, 0)));
  EXPECT_TRUE(FillsTheScreen(program));

  program.Click({1072, 160});
  program.Drag({1042, 48 + 200}, {1042, 48 + 150});
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(3, 4, 1)));
  program.MinimizeAndRestore();
  program.Unmaximize();
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(3, 4, 1)));
  EXPECT_EQ(program.Bounds().width, 1144);
  EXPECT_EQ(program.Bounds().height, 806);

  program.Click({1020, 618});
  EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(Desktop, Moravine) {
  RunningProgram program("moravine");
  ASSERT_TRUE(ComesTo(
      program, [](const Picture& picture) { return picture.At(640, 55) == forms::clInfoBk; }));
  EXPECT_TRUE(Eventually([&] { return !program.MayBeMoved(); }));
  for (const auto& [button, case_number] :
       {std::pair{forms::TPoint{88, 516}, 1}, {{250, 316}, 14}}) {
    program.Click(button);
    ASSERT_TRUE(
        ComesTo(program, std::bind(gallery::DisplayShows, std::placeholders::_1, case_number)));
  }
  EXPECT_TRUE(FillsTheScreen(program));
  program.Click({88, 572});
  EXPECT_EQ(program.ExitStatus(), 0);
}

// Waits for a pixel of the explorer's screen, which is doubled and centred.
testing::AssertionResult ComesToHave(const RunningProgram& program, forms::TPoint pixel,
                                     forms::TColor color) {
  const int x = (kScreen.width - 2 * 640) / 2 + 2 * pixel.x;
  const int y = (kScreen.height - 2 * 480) / 2 + 2 * pixel.y;
  return ComesTo(program, [&](const Picture& picture) {
    return picture.At(x, y) == color && picture.At(x + 1, y + 1) == color;
  });
}

constexpr forms::TColor kFrameCyan = 0x00AAAA;

TEST(Desktop, Halmerik) {
  RunningProgram program("halmerik");
  ASSERT_TRUE(ComesToHave(program, {639, 479}, kFrameCyan));
  EXPECT_TRUE(ComesToHave(program, {640, 480}, forms::clBlack));

  // A modifier does not close the help box, so the first Right does. Then k2 goes to 1.8.
  program.Type("F1 Shift_L Right KP_Add plus KP_Subtract Right");
  ASSERT_TRUE(ComesToHave(program, {264 + 12, 60}, forms::clWhite));
  program.Type("s Escape");
  EXPECT_EQ(program.ExitStatus(), 0);
  EXPECT_EQ(std::filesystem::file_size("12map4.dat"), 38411u);
}

TEST(Desktop, HalmerikClosesWhileItWaitsInTheHelpBox) {
  RunningProgram program("halmerik");
  program.Type("F1");
  ASSERT_TRUE(ComesToHave(program, {2, 2}, forms::clWhite));
  program.Close();
  EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(Desktop, HalmerikReportsAMissingFile) {
  RunningProgram program("halmerik");
  program.Type("l");
  ASSERT_TRUE(ComesToHave(program, {40, 200}, 0xFF5555));
  program.Type("space");
  EXPECT_EQ(program.ExitStatus(), 1);
}

}  // namespace
}  // namespace desktop
