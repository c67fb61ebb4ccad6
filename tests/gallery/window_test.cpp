/*
 * Drives the gallery's form through mouse and keyboard and compares screenshots of its display
 * with the expected plots. The fixture gives each test a fresh form, still without a plot, and a
 * driver bound to it; a plot appears once Command19 or an option is used.
 */
#include "gallery/form1.h"
#include "tests/gallery/expected_display.h"
#include "tests/support/form_driver.h"

namespace gallery {
namespace {

using Names = std::vector<std::string>;

std::string Option(int number) { return "Option" + std::to_string(number); }

class GalleryWindow : public testing::Test {
 protected:
  bool DisplayIsEmpty() const { return user.Screenshot().At(640, 235) == forms::clInfoBk; }

  Form1 form;
  // Must stay below form, because members are built in order of declaration and the driver takes a
  // reference to the form.
  support::FormDriver user{form};
};

TEST_F(GalleryWindow, StartsEmptyAndStartPaintsTheFirstPlot) {
  EXPECT_EQ(user.Bounds("Picture21").top, 50);
  EXPECT_TRUE(DisplayIsEmpty());
  EXPECT_EQ(user.ClippedTexts(), Names{});
  // Option1 stands for the whole group of options, and Command19 comes first, so the Space typed
  // next presses it.
  EXPECT_EQ(user.TabOrder(), (Names{"Command19", "Command20", "Option1", "Picture21", "Text1"}));
  user.Type("Space");
  EXPECT_TRUE(DisplayShows(user.Screenshot(), 1));
  user.Click("Command20");
  EXPECT_FALSE(user.IsOpen());
}

TEST_F(GalleryWindow, EachOptionPaintsItsPlot) {
  for (int number = 1; number <= kCaseCount; ++number) {  // the first is selected already
    user.Click(Option(number));
    const support::Picture picture = user.Screenshot();
    EXPECT_TRUE(DisplayShows(picture, number));
    // Comparing with the following plot, and after 16 with 1, shows that DisplayShows can tell the
    // plots apart.
    EXPECT_FALSE(DisplayShows(picture, number % kCaseCount + 1));
    EXPECT_EQ(picture.At(927, 52), forms::clWhite) << "past the edge of case " << number;
  }
  user.Type("Up");
  user.HideAndShow();
  user.Click("Command19");
  EXPECT_TRUE(DisplayShows(user.Screenshot(), 15));
}

TEST_F(GalleryWindow, SurvivesRandomInput) {
  Names controls = {"Command19", "Text1", "Picture21"};
  for (int number = 1; number <= kCaseCount; ++number) controls.push_back(Option(number));
  // The display starts empty, so without this click the first check in the loop could find no
  // plot.
  user.Click("Command19");

  support::RandomEvents random(500);
  for (int event = 0; event < random.count; ++event) {
    user.DoAnything(random, controls);
    int checked = 1;
    while (!user.IsChecked(Option(checked))) ++checked;
    ASSERT_EQ(user.error_boxes, Names{}) << "event " << event;
    ASSERT_TRUE(DisplayShows(user.Screenshot(), checked)) << " at event " << event;
  }
}

}  // namespace
}  // namespace gallery
