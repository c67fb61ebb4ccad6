// The seven real programs, each in a real window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "tests/desktop/desktop.h"
#include "tests/gallery/expected_display.h"
#include "tests/support/expected_plot.h"

namespace desktop {
namespace {

using support::Contents;
using support::Picture;

constexpr forms::TSize kLaptop = {1366, 768};  // lower than the viewers' layouts
constexpr const char* kPrograms[] = {"quellarin", "tervolan", "duvessin", "brendasko",
                                     "gastorel",  "halmerik", "moravine"};

// Waits for a screenshot that satisfies the check, and gives the check's last word.
template <typename Check>
testing::AssertionResult ComesTo(const RunningProgram& program, Check check) {
  // Each try overwrites this, so after a timeout the message describes the last screenshot and not
  // the first.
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
  constexpr int kBorder = 1;  // which a pinned window keeps
  const forms::TRect bounds = program.Bounds();
  const forms::TSize screen = program.ScreenSize();
  // On 768 rows, a client area that starts at row 20 and is 748 high passes: it ends at 768,
  // within the limit of 769, and is higher than 728.
  return bounds.left <= kBorder && bounds.width == screen.width && bounds.top < kTitleBar &&
         bounds.top + bounds.height <= screen.height + kBorder &&
         bounds.height > screen.height - kTitleBar;
}

// The positions are those of the sliders, one for each. The plot is awaited before the window is
// measured, so the size is checked on a program that has finished opening.
void UseSolitonViewer(const char* name, std::vector<int> positions, bool maximized) {
  RunningProgram program(name);
  ASSERT_TRUE(ComesToShow(program, support::SolitonPlot(positions, 10)));
  EXPECT_EQ(FillsTheScreen(program), maximized);

  // Row 48 is position 0 of the slider and a row is one position, so this drags the first slider
  // from 300 to 380.
  program.Drag({966, 48 + 300}, {966, 48 + 380});
  positions[0] = 380;
  ASSERT_TRUE(ComesToShow(program, support::SolitonPlot(positions, 10)));
  // Shift+Tab goes from the dragged slider to the control before it, where End takes the value
  // from 10 to 20.
  program.Type("shift+Tab End");
  ASSERT_TRUE(ComesToShow(program, support::SolitonPlot(positions, 20)));
  // The same plot must come back after the window was hidden, so this tests repainting without any
  // input.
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

  // The button for 2S+1 = 6 starts at row 300 and is 20 high. The field restarts at the top of
  // that spin's band, position 5, which is 0.1.
  program.Click({1048, 310});
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(6, 0.1, 0)));
  // Position 390 would be a field of 7.8, but the band for this spin ends at 350, so the plot must
  // show 7.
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

  // Row 160 lies in the button for 2S+1 = 3. Dragging the second slider up by 50 rows then raises
  // Bz from 0 to 1, while Bx stays 4.
  program.Click({1072, 160});
  program.Drag({1042, 48 + 200}, {1042, 48 + 150});
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(3, 4, 1)));
  program.MinimizeAndRestore();
  // Shrinking the window must not lose the plot either, so it is compared only after both changes.
  program.Unmaximize();
  ASSERT_TRUE(ComesToShow(program, support::SpinPlot(3, 4, 1)));

  program.Click({1020, 618});
  EXPECT_EQ(program.ExitStatus(), 0);
}

// Each case walks through the same states: maximized, restored from the taskbar, shrunk to the
// fixed size, and restored again. The window manager works at its own pace, so every state is
// waited for.
TEST(Desktop, ViewersOpenMaximizedOnAnyScreenAndRestoreToAFixedSize) {
  const struct {
    const char* name;
    forms::TSize screen;
    int width;
  } cases[] = {
      {"quellarin", kLaptop, 1144}, {"tervolan", kLaptop, 1131}, {"brendasko", kLaptop, 1131},
      {"gastorel", kLaptop, 1144},  {"gastorel", kScreen, 1144},
  };
  for (const auto& [name, screen, width] : cases) {
    SCOPED_TRACE(testing::Message() << name << " on " << screen.height << " rows");
    RunningProgram program(name, screen);
    ASSERT_TRUE(Eventually([&] { return FillsTheScreen(program); }));
    program.MinimizeAndRestore();
    ASSERT_TRUE(Eventually([&] { return FillsTheScreen(program); }));

    const auto is_fixed = [&program, width = width] {
      const forms::TRect bounds = program.Bounds();
      // The fixed window is 806 rows high and does not fit on a laptop's 768. Its client area must
      // still begin below the top edge, with room for the title bar.
      const bool title_in_sight = bounds.top > 0;
      return bounds.width == width && bounds.height == 806 && title_in_sight &&
             !program.Allows("_NET_WM_ACTION_RESIZE");
    };
    program.Unmaximize();
    ASSERT_TRUE(Eventually(is_fixed));
    program.MinimizeAndRestore();
    ASSERT_TRUE(Eventually(is_fixed));
  }
}

// The compositor ends a program whose window breaks the protocol, in place of showing its frame.
TEST(Desktop, AllStartUnderWaylandOnASmallScreen) {
  // Declared before the compositor, so the compositor is ended first and the directory it writes
  // to goes last.
  const support::ScratchDirectory directory;
  const Process compositor(
      "env XDG_RUNTIME_DIR=\"$PWD\" weston --no-config --backend=headless-backend.so --use-pixman "
      "--socket=display --log=compositor.log --width=" +
      std::to_string(kLaptop.width) + " --height=" + std::to_string(kLaptop.height));
  ASSERT_TRUE(Eventually([] { return std::filesystem::exists("display"); }))
      << Contents("compositor.log");

  for (const char* name : kPrograms) {
    const Process program(
        Command(name, "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=display WAYLAND_DEBUG=client") +
        " 2>" + name);
    const auto heard = [name](const char* event) {
      return Contents(name).find(event) != std::string::npos;
    };
    // Either event ends the wait: the window has reached an output, or the compositor has reported
    // an error. The result is not needed, as the next line tells the two apart and also fails if
    // neither came.
    Eventually([&] { return heard(".enter(wl_output") || heard(".error("); });
    EXPECT_TRUE(heard(".enter(wl_output") && !heard(".error(")) << name << ":\n" << Contents(name);
  }
}

TEST(Desktop, AllSaySoWhenThereIsNoDisplay) {
  const support::ScratchDirectory directory;
  for (const char* name : kPrograms) {
    // The redirection empties the file each time, so the checks below see only this program's
    // messages.
    EXPECT_EQ(Process(Command(name, "DISPLAY=") + " 2>errors").Wait(), 1) << name;
    const std::string errors = Contents("errors");
    SCOPED_TRACE(errors);
    EXPECT_TRUE(errors.ends_with(": no display could be opened.\n"));
    EXPECT_NE(errors.find("could not connect to display"), errors.npos);
    // Qt's own fatal message advises reinstalling the application. Its absence shows that the
    // program ended with its own message instead.
    EXPECT_EQ(errors.find("Reinstalling"), errors.npos);
  }
}

TEST(Desktop, Moravine) {
  RunningProgram program("moravine");
  ASSERT_TRUE(ComesTo(
      program, [](const Picture& picture) { return picture.At(640, 55) == forms::clInfoBk; }));
  // The window manager must forbid moving the window. That may come after the first picture, hence
  // the wait.
  EXPECT_TRUE(Eventually([&] { return !program.Allows("_NET_WM_ACTION_MOVE"); }));
  // The first pair spells out its type, which the list needs; the second takes it over. Each is a
  // button's place and the number of the case whose display it must bring up.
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

// Waits for a pixel of the explorer's screen, which is magnified and centred.
testing::AssertionResult ComesToHave(const RunningProgram& program, forms::TPoint pixel,
                                     forms::TColor color, int zoom = 2) {
  // On 1400 by 1050 at zoom 2 the margins are 60 and 45, so pixel (639, 479) begins at (1338,
  // 1003). The window must cover the whole screen for this to hold.
  const int x = (program.ScreenSize().width - zoom * 640) / 2 + zoom * pixel.x;
  const int y = (program.ScreenSize().height - zoom * 480) / 2 + zoom * pixel.y;
  return ComesTo(program, [&](const Picture& picture) {
    // Two points of the same magnified pixel are compared, so a wrong zoom or an offset by one is
    // noticed.
    return picture.At(x, y) == color && picture.At(x + 1, y + 1) == color;
  });
}

constexpr forms::TColor kFrameCyan = 0x00AAAA;

TEST(Desktop, Halmerik) {
  RunningProgram program("halmerik");
  ASSERT_TRUE(ComesToHave(program, {639, 479}, kFrameCyan));
  // One step beyond the last pixel, so the magnified screen must end exactly here and leave a
  // black margin.
  EXPECT_TRUE(ComesToHave(program, {640, 480}, forms::clBlack));

  // A modifier does not close the help box, so the first Right does. Then k2 goes to 1.8.
  program.Type("F1 Shift_L ISO_Level5_Shift ISO_Next_Group Right KP_Add plus KP_Subtract Right");
  ASSERT_TRUE(ComesToHave(program, {264 + 12, 60}, forms::clWhite));
  program.Type("s Escape");
  // The exit is awaited before the file is measured, so the program has finished writing it.
  EXPECT_EQ(program.ExitStatus(), 0);
  EXPECT_EQ(std::filesystem::file_size("12map4.dat"), 38411u);
}

TEST(Desktop, HalmerikTakesNoCharacterWithAltOrSuperButWithAltGr) {
  RunningProgram program("halmerik");
  // Keys are handled in order, so once the help box is up the four before it have been dealt with.
  // Only then does the missing file prove anything.
  program.Type("alt+s super+s alt+l super+l F1");
  ASSERT_TRUE(ComesToHave(program, {2, 2}, forms::clWhite));
  EXPECT_FALSE(std::filesystem::exists("12map1.dat"));
  program.Type("alt+s ISO_Level3_Shift+s Escape");  // the first is a key, and closes the box
  EXPECT_EQ(program.ExitStatus(), 0);
  EXPECT_TRUE(std::filesystem::exists("12map1.dat"));
}

TEST(Desktop, HalmerikTakesTheLargestMagnificationOnAScaledDesktop) {
  const struct {
    forms::TSize screen;
    const char* scale;
    int zoom;
  } cases[] = {{{2880, 1920}, "2.25", 4}, {{3840, 2400}, "1.75", 5}, {{1920, 1438}, "2", 2}};
  for (const auto& [screen, scale, zoom] : cases) {
    const RunningProgram program("halmerik", screen, scale);
    EXPECT_TRUE(ComesToHave(program, {639, 479}, kFrameCyan, zoom)) << scale;
  }
}

TEST(Desktop, HalmerikClosesWhileItWaitsInTheHelpBox) {
  RunningProgram program("halmerik");
  program.Type("F1");
  ASSERT_TRUE(ComesToHave(program, {2, 2}, forms::clWhite));
  // The close request arrives while the program waits for a key, and must end it with status 0 all
  // the same.
  program.Close();
  EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(Desktop, HalmerikReportsAMissingFile) {
  RunningProgram program("halmerik");
  // The directory is empty, so there is no file to load. The message stays until a key is pressed,
  // and the program then exits with status 1.
  program.Type("l");
  ASSERT_TRUE(ComesToHave(program, {40, 200}, 0xFF5555));
  program.Type("space");
  EXPECT_EQ(program.ExitStatus(), 1);
}

}  // namespace
}  // namespace desktop
