/*
 * Exercises the form controls through a small form with a slider and an image, partly by direct
 * calls and partly through a FormDriver that acts as the user. Handlers append to a shared list of
 * numbers, so one comparison at the end checks how often they ran, in what order and with which
 * values. Most tests attach their handlers first and build the driver afterwards, since building
 * it shows the form.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "platform/forms/buttons.h"
#include "platform/forms/pictures.h"
#include "platform/forms/track_bar.h"
#include "tests/support/form_driver.h"

namespace forms {
namespace {

using Numbers = std::vector<int>;

class Forms : public testing::Test {
 protected:
  TForm form{{"Form", {400, 500}, clSilver, wsNormal}};
  // The slider starts at 200 and its thumb moves one pixel per position, with position 0 at y =
  // 30. The drag tests count on this.
  TTrackBar slider{form, {"Slider", {300, 20, 45, 420}, trVertical, tmTopLeft, 400, 200, 10, 400}};
  TImage image{form, "Image", {0, 0, 200, 200}};
  Numbers seen;

  void RecordPositions() {
    slider.OnChange = [this] { seen.push_back(slider.Position()); };
  }
};

TEST_F(Forms, WritingAPositionRunsTheHandlerInsideTheWriteIfItChanges) {
  RecordPositions();
  for (const int position : {200, 7, 7, 999, 400, -5}) {
    slider.SetPosition(position);
    // The -1 marks the return of each write, so a position in front of it proves that the handler
    // ran inside the write. Writing 999 is limited to 400 and notifies once; the next write of 400
    // changes nothing and leaves only its mark.
    seen.push_back(-1);
  }
  EXPECT_EQ(seen, (Numbers{-1, 7, -1, -1, 400, -1, -1, 0, -1}));
}

TEST_F(Forms, EveryKeyAndClickNotifiesMovedOrNot) {
  RecordPositions();
  support::FormDriver user(form);
  const TPoint thumb = user.Thumb("Slider");
  user.ClickAt({thumb.x, thumb.y + 100});
  user.ClickAt({thumb.x, thumb.y - 100});
  // A page step is 2 and an arrow step 1. Up at 0 and the second End at 400 cannot move the thumb,
  // yet each adds an entry.
  for (const char* key : {"Down", "Up", "PgDown", "PgUp", "Home", "Up", "End", "End"})
    user.Type(key);
  EXPECT_EQ(seen, (Numbers{202, 200, 201, 200, 202, 200, 0, 0, 400, 400}));
}

TEST_F(Forms, ADragReachesEveryPositionAndItsReleaseNotifiesAgain) {
  support::FormDriver user(form);
  user.MouseDown(user.Thumb("Slider"));
  // Attached after the press, so that the list holds only what the moves and the release report.
  RecordPositions();
  Numbers expected;
  for (int position = 0; position <= 400; ++position) {
    user.MouseMove({330, 30 + position});
    expected.push_back(position);
  }
  user.MouseUp();
  expected.push_back(400);
  EXPECT_EQ(seen, expected);
}

TEST_F(Forms, ASetBackHoldsInTheMiddleOfADrag) {
  slider.OnChange = [this] {
    seen.push_back(slider.Position());
    // The inner write runs the handler again with 250, which is not above 250, so the recursion
    // ends there. The list gets 300, then 250, and the release adds the last 250.
    if (slider.Position() > 250) slider.SetPosition(250);
  };
  support::FormDriver user(form);
  user.MouseDown(user.Thumb("Slider"));
  user.MouseMove({330, 30 + 300});
  EXPECT_EQ(user.Thumb("Slider").y, 30 + 250);
  user.MouseUp();
  EXPECT_EQ(seen, (Numbers{300, 250, 250}));
}

TEST_F(Forms, ActivatesOnceButPaintsEveryTimeItIsShown) {
  form.OnActivate = [this] { seen.push_back(0); };
  const TPaintBox box(form, "Box", {0, 0, 200, 200}, [this] {
    seen.push_back(1);
    image.Canvas.Rectangle(0, 0, 50, 50);  // must not bring on another paint
  });
  EXPECT_EQ(seen, Numbers{});
  support::FormDriver user(form);
  // Activation has to come before the first paint; how many paints follow on the first showing is
  // left open.
  EXPECT_EQ(seen.front(), 0);
  seen.clear();
  user.Type("Down");
  EXPECT_EQ(seen, Numbers{});
  user.HideAndShow();
  EXPECT_EQ(seen, Numbers{1});
}

TEST_F(Forms, AnExceptionEndsAllNestedRunsAndIsShownOnce) {
  slider.OnChange = [this] {
    // Scrolling to 3 makes the handler write 10, and the nested run throws. The exception also
    // leaves the outer run, so neither 10 nor 3 is recorded, while the later move to 50 works as
    // usual.
    if (slider.Position() == 10) throw std::runtime_error("Out of range");
    if (slider.Position() < 10) slider.SetPosition(10);
    seen.push_back(slider.Position());
  };
  support::FormDriver user(form);
  user.Scroll("Slider", 3);
  user.Scroll("Slider", 50);
  EXPECT_EQ(user.error_boxes, std::vector<std::string>{"Test: Out of range."});
  EXPECT_EQ(seen, Numbers{50});
}

TEST_F(Forms, OnlyAnOptionButtonAnswersAClickWhileChecked) {
  TRadioButton radio(form, {"Radio", {10, 300, 80, 20}, "Radio", {}}, true);
  TOptionButton option(form, {"Option", {10, 350, 80, 20}, "Option", {}}, false);
  radio.OnClick = [this] { seen.push_back(1); };
  option.OnClick = [this] { seen.push_back(2); };
  support::FormDriver user(form);
  // Radio is checked at first and stays silent; Option answers twice, Radio once on being checked
  // again. Down then moves the check to Option, which gives the last 2.
  for (const char* button : {"Radio", "Option", "Option", "Radio", "Radio"}) user.Click(button);
  user.Type("Down");
  EXPECT_EQ(seen, (Numbers{2, 2, 1, 2}));
}

TEST_F(Forms, ThePenPersistsAndOnlyAThinOneIsDashed) {
  TCanvas& canvas = image.Canvas;
  canvas.Rectangle(0, 0, 200, 200);
  for (const int width : {1, 3}) {
    canvas.Pen = {clRed, width, psDash};
    canvas.MoveTo(5, 10 * width);
    canvas.LineTo(115, 10 * width);
  }
  // Drawn without setting the pen again: its upper edge, three pixels wide around row 100, must be
  // red in row 99.
  canvas.Rectangle(50, 100, 150, 150);

  const support::Picture picture = support::FormDriver(form).Screenshot();
  const auto red_pixels = [&](int row) {
    int count = 0;
    for (int x = 10; x < 110; ++x) count += picture.At(x, row) == clRed;
    return count;
  };
  EXPECT_EQ(picture.At(199, 100), clBlack);
  EXPECT_GT(red_pixels(10), 50);
  EXPECT_LT(red_pixels(10), 90);
  EXPECT_EQ((Numbers{red_pixels(28), red_pixels(29), red_pixels(31), red_pixels(32)}),
            (Numbers{0, 100, 100, 0}));
  EXPECT_EQ(picture.At(100, 99), clRed);
}

TEST_F(Forms, OnlyTheLastDrawingOfAHandlerIsShown) {
  TCanvas canvas(form.Widget(), {280, 280});
  support::FormDriver user(form);
  slider.OnChange = [&] {
    for (const TColor color : {clRed, clBlue}) {
      canvas.Brush.Color = color;
      canvas.Rectangle(210, 210, 270, 270);
      // Taken while the handler still runs, so both entries must be the form's own silver. The
      // blue rectangle shows only after the handler has returned.
      seen.push_back(user.Screenshot().At(240, 240));
    }
  };
  user.Scroll("Slider", 100);
  EXPECT_EQ(seen, (Numbers{clSilver, clSilver}));
  EXPECT_EQ(user.Screenshot().At(240, 240), clBlue);
}

TEST_F(Forms, LinesToFarPointsKeepTheirDirection) {
  TCanvas& canvas = image.Canvas;
  canvas.Pen = {clBlue, 5};
  // This line has a slope of exactly 2 and so passes (10, 20). Limiting each coordinate to 16 bits
  // on its own would bend it to a slope of about 1 and miss that point.
  canvas.MoveTo(-4'000'000, -8'000'000);
  canvas.LineTo(50, 100);
  canvas.LineTo(51, INT_MAX);
  canvas.LineTo(150, INT_MIN);  // crosses the picture at x = 100.5

  const support::Picture picture = support::FormDriver(form).Screenshot();
  for (const auto [x, y] : {TPoint{10, 20}, {50, 199}, {100, 0}, {100, 199}}) {
    EXPECT_EQ(picture.At(x, y), clBlue) << x << ", " << y;
  }
  EXPECT_EQ(picture.At(75, 199), clSilver);
}

}  // namespace
}  // namespace forms
