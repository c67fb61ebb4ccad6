/*
 * Runs the one-field and the two-field spin viewer through simulated input and checks buttons,
 * sliders, state and pictures. A Session wraps the program's LevelStep so that each drawing leaves
 * a copy of its state, then builds the form and its driver. Tests empty that list, act, and read
 * back the fields that were drawn, while a second check derives the expected plot from the
 * controls alone. Each spin has its own band of slider positions, and much of the testing happens
 * at the ends of those bands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "spin/programs.h"
#include "spin/viewer/unit1.h"
#include "tests/support/expected_plot.h"
#include "tests/support/form_driver.h"

namespace spin {
namespace {

using Fields = std::vector<double>;
using Names = std::vector<std::string>;

constexpr char kFirst[] = "TrackBar1";
constexpr char kSecond[] = "TrackBar2";

std::string Button(int SpinMult) { return "RadioButton" + std::to_string(SpinMult); }

// A viewer with its user, and a note of the state that each drawing was made in.
struct Session {
  // Takes the function instead of a finished program, because comparing it with Gastorel tells
  // which viewer this is. The list of drawings is declared before the form, so it exists when the
  // form starts to draw.
  explicit Session(Program (*make)())
      : two_fields(make == Gastorel), form(Watched(make())), user(form) {}

  Program Watched(Program program) {
    // The lambda holds a pointer to this session, which therefore must not be moved.
    program.LevelStep = [this, LevelStep = program.LevelStep](const ViewerState& state) {
      drawings.push_back(state);
      return LevelStep(state);
    };
    return program;
  }

  // The field of that slider in each drawing since the last call.
  Fields Drawn(std::string_view slider) {
    Fields fields;
    // The exchange empties the list while reading it, so a second call without new drawings
    // returns nothing.
    for (const ViewerState& state : std::exchange(drawings, {})) {
      fields.push_back(slider == kSecond ? state.FieldBz
                       : two_fields      ? state.FieldBx
                                         : state.FieldB);
    }
    return fields;
  }

  testing::AssertionResult ShowsItsControls() const {
    int SpinMult = 1;
    while (!user.IsChecked(Button(SpinMult))) ++SpinMult;
    // With one field, position 100 means 2. With two, the scale runs downwards from 4 at position
    // 0 through 0 at 200 to -4 at 400.
    const double Bx = (two_fields ? 200 - user.Position(kFirst) : user.Position(kFirst)) / 50.0;
    const double Bz = two_fields ? (200 - user.Position(kSecond)) / 50.0 : 0;
    return Shows(user.Screenshot(), support::SpinPlot(SpinMult, Bx, Bz))
           << " for 2S+1 " << SpinMult << ", fields " << Bx << ", " << Bz;
  }

  const bool two_fields;
  std::vector<ViewerState> drawings;
  TForm1 form;
  support::FormDriver user;
};

class EachViewer : public testing::TestWithParam<Program (*)()> {
 protected:
  Session session{GetParam()};
  support::FormDriver& user = session.user;
};

INSTANTIATE_TEST_SUITE_P(, EachViewer, testing::Values(Brendasko, Gastorel),
                         [](const auto& viewer) { return viewer.param().window.caption; });

TEST_P(EachViewer, StartsWithItsPicture) {
  const support::Picture picture = user.Screenshot();
  EXPECT_TRUE(Shows(picture, {{593, 442, 232}, {{450, 650}, {324, 19}, {576, 19}}}));
  for (const int row : {592, 594}) EXPECT_EQ(picture.At(100, row), forms::clRed);
  // The border is exactly four pixels thick here, rows 249 to 252, with white on both sides.
  for (int row = 248; row <= 253; ++row) {
    EXPECT_EQ(picture.At(15, row), row == 248 || row == 253 ? forms::clWhite : forms::clBlack)
        << row;
  }
  EXPECT_EQ(picture.At(904, 400), forms::clSilver);
}

TEST_P(EachViewer, IsLaidOutForMouseAndKeyboard) {
  Names order = {"Button2", kFirst, Button(4)};
  if (session.two_fields) order.push_back(kSecond);
  EXPECT_EQ(user.TabOrder(), order);
  const forms::TRect label = user.Bounds("Label12");
  EXPECT_NEAR(user.Thumb(session.two_fields ? kSecond : kFirst).y, label.top + label.height / 2, 3);

  user.Click("Button2");
  EXPECT_FALSE(user.IsOpen());
}

TEST_P(EachViewer, ArrowKeysStepThroughTheSpinsAndStopAtTheEnds) {
  const int spins = GetParam()().spins.size();
  // Button2 has the focus at first; two tabs pass the slider and reach the checked radio button.
  for (const char* key : {"Tab", "Tab"}) user.Type(key);
  int expected = 4;
  for (const auto& [key, step] : {std::pair{"Right", +1}, {"Left", -1}, {"Down", +1}, {"Up", -1}}) {
    // As many presses as there are spins are enough to run into the end from anywhere, and the
    // clamp expects the selection to stop there without wrapping round.
    for (int press = 0; press < spins; ++press) {
      user.Type(key);
      expected = std::clamp(expected + step, 1, spins);
      ASSERT_EQ(session.form.State().SpinMult, expected) << key;
    }
  }
}

TEST_P(EachViewer, OnlyTheCheckedButtonIsATabStopWhateverTheMouseDid) {
  // A right click may touch a button without checking it. Leaving the group and coming back must
  // still land on the checked button 4.
  user.RightClick(Button(1));
  for (const char* key : {"Backtab", "Tab"}) user.Type(key);
  const Names order = user.TabOrder();
  EXPECT_EQ(order.front(), Button(4));
  EXPECT_EQ(std::ranges::count(order, Button(1)), 0);

  user.RightClick(Button(1));
  user.Type("Up");
  // Up goes from the checked 4 to 3. Counted from the button just clicked, it would have stayed at
  // 1.
  EXPECT_EQ(session.form.State().SpinMult, 3);
}

TEST_P(EachViewer, ARepaintDrawsTheCurrentSettings) {
  user.Click(Button(2));
  user.Scroll(kFirst, 120);
  session.drawings.clear();
  user.HideAndShow();
  EXPECT_FALSE(session.drawings.empty());
  EXPECT_TRUE(session.ShowsItsControls());
}

TEST_P(EachViewer, SurvivesRandomInput) {
  // Each slider is listed three times so that it is picked more often than a single button.
  // Button2 is missing because it closes the form.
  Names controls = {kFirst, kFirst, kFirst};
  if (session.two_fields) controls.insert(controls.end(), 3, kSecond);
  for (int n = 1; n <= (session.two_fields ? 4 : 8); ++n) controls.push_back(Button(n));

  support::RandomEvents random(300);
  for (int event = 0; event < random.count; ++event) {
    user.DoAnything(random, controls);
    ASSERT_EQ(user.error_boxes, Names{}) << "event " << event;
    ASSERT_TRUE(session.ShowsItsControls()) << " at event " << event;
    session.drawings.clear();
  }
}

TEST(SpinControls, MovesAreDrawnAndEndAsTheyShould) {
  // The low end is corrected before anything is drawn: from 1 to 3, both drawings show 3 / 50 =
  // 0.06. The high end is corrected afterwards: 260 is drawn as 5.2, then 250 as 5. In Gastorel
  // position 70 is (200 - 70) / 50 = 2.6.
  const struct {
    Program (*program)();
    const char* slider;
    int to, end;
    Fields drawn;
  } cases[] = {
      {Brendasko, kFirst, 1, 3, {0.06, 0.06}},   {Brendasko, kFirst, 3, 3, {0.06}},
      {Brendasko, kFirst, 100, 100, {2, 2}},     {Brendasko, kFirst, 250, 250, {5}},
      {Brendasko, kFirst, 260, 250, {5.2, 5}},   {Gastorel, kFirst, 0, 0, {4}},
      {Gastorel, kFirst, 200, 197, {0, 0.06}},   {Gastorel, kSecond, 20, 70, {2.6, 2.6}},
      {Gastorel, kSecond, 300, 270, {-2, -1.4}},
  };
  for (const auto& [program, slider, to, end, drawn] : cases) {
    SCOPED_TRACE(testing::Message() << program().window.caption << ' ' << slider << " to " << to);
    Session session(program);
    // Drops the drawings made while the form opened.
    session.drawings.clear();
    session.user.Scroll(slider, to);
    EXPECT_EQ(session.Drawn(slider), drawn);
    EXPECT_EQ(session.user.Position(slider), end);
    EXPECT_TRUE(session.ShowsItsControls());
  }
}

TEST(SpinControls, DrawingsPastTheBandLeaveNoTrace) {
  const struct {
    Program (*program)();
    const char* slider;
    int high, dragged_to;
  } cases[] = {
      {Brendasko, kFirst, 250, 400},
      {Gastorel, kFirst, 197, 200},  // without Bx the curve ends in sight
      {Gastorel, kSecond, 270, 400},
  };
  for (const auto& [program, slider, high, dragged_to] : cases) {
    Session session(program);
    session.user.Scroll(slider, high);
    const support::Picture at_the_bound = session.user.Screenshot();
    // Goes on position by position, because each one draws a slightly different curve that has to
    // be erased again.
    for (int to = high + 1; to <= dragged_to; ++to) {
      session.user.Scroll(slider, to);
      ASSERT_TRUE(session.user.Screenshot() == at_the_bound)
          << program().window.caption << ' ' << slider << " to " << to;
    }
  }
}

TEST(SpinControls, EachSpinHasItsBands) {
  // Entry i belongs to 2S = i and so to button i + 1. For button 8 in Brendasko the band is 6 to
  // 400, fields 0.12 to 8.
  const struct {
    Program (*program)();
    const char* slider;
    std::vector<int> lows, highs;
  } cases[] = {
      {Brendasko, kFirst, {2, 3, 3, 3, 4, 5, 5, 6}, {250, 250, 250, 250, 300, 350, 380, 400}},
      {Gastorel, kFirst, {0, 0, 0, 0}, {198, 198, 197, 197}},
      {Gastorel, kSecond, {2, 2, 2, 70}, {250, 250, 250, 270}},
  };
  for (const auto& [program, slider, lows, highs] : cases) {
    Session session(program);
    for (std::size_t i = 0; i < lows.size(); ++i) {
      SCOPED_TRACE(testing::Message() << program().window.caption << ' ' << slider << " 2S " << i);
      session.user.Click(Button(i + 1));
      // Position 0 lies at or below each low bound and 400 at or above each high one, so the
      // slider must come to rest on the bound.
      for (const auto& [to, end] : {std::pair{0, lows[i]}, {400, highs[i]}}) {
        session.user.Scroll(slider, to);
        EXPECT_EQ(session.user.Position(slider), end);
        EXPECT_TRUE(session.ShowsItsControls());
      }
    }
  }
}

TEST(SpinControls, ANewSpinStartsFromItsWeakestField) {
  Session session(Brendasko);
  session.drawings.clear();
  session.user.Click(Button(6));
  // Button 6 has its low bound at 5, a field of 0.1. The slider has to move there, and the field
  // is drawn twice; button 7 has the same bound, so one drawing is enough.
  EXPECT_EQ(session.Drawn(kFirst), (Fields{0.1, 0.1}));
  session.user.Click(Button(7));  // the slider is there already
  EXPECT_EQ(session.Drawn(kFirst), Fields{0.1});
  session.user.Click(Button(7));
  // A button that is checked already does not react to a click, so nothing is drawn.
  EXPECT_EQ(session.Drawn(kFirst), Fields{});
}

TEST(SpinControls, ANewSpinLeavesBzOutsideItsBandUntilItIsTouched) {
  Session session(Gastorel);
  session.user.Click(Button(3));
  session.user.Scroll(kFirst, 100);
  // Position 2 is inside the band of button 3 and gives Bz = (200 - 2) / 50 = 3.96, but the band
  // of button 4 begins at 70.
  session.user.Scroll(kSecond, 2);
  session.user.Click(Button(4));
  // The new spin sends only the first slider to its low bound, position 0, which is Bx = 4.
  EXPECT_EQ(session.form.State().FieldBx, 4);
  EXPECT_EQ(session.form.State().FieldBz, 3.96);
  // Touching the second slider applies the band at last, so 3 ends at 70.
  session.user.Scroll(kSecond, 3);
  EXPECT_EQ(session.user.Position(kSecond), 70);
}

}  // namespace
}  // namespace spin
