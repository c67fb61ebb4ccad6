/*
 * Runs the three soliton viewers through simulated input and checks their sliders, their stored
 * state and their pictures. A Session wraps the program's potential function so that each drawing
 * leaves a copy of its state, then builds the form and a driver on top. Tests clear that list
 * before the move they study, scroll, and compare what was drawn with where the sliders ended. The
 * parameterized tests run for every viewer; the plain ones name the viewers they need.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "soliton/programs.h"
#include "soliton/viewer/unit1.h"
#include "tests/support/expected_plot.h"
#include "tests/support/form_driver.h"

namespace soliton {
namespace {

using Positions = std::vector<int>;
using Names = std::vector<std::string>;

std::string Slider(int number) { return "TrackBar" + std::to_string(number); }

// A viewer with its user, and a note of the state that each drawing was made in.
struct Session {
  // The members are built in order of declaration, and that order matters: levels is read before
  // the program is moved away, and the list and the flag exist before the form, whose drawings use
  // them.
  explicit Session(Program program)
      : levels(program.levels.size()), form(Watched(std::move(program))), user(form) {}

  Program Watched(Program program) {
    // The wrapper keeps a pointer to this session, so a Session must stay where it was built.
    program.SolPot = [this, SolPot = program.SolPot](double x, const ViewerState& state) {
      // A drawing asks for many values of x but passes 0 once, which makes this one entry per
      // drawing.
      if (x == 0) drawings.push_back(state);
      // NaN stands in for a failed calculation; the drawing has been noted by then.
      return faulty ? std::nan("") : SolPot(x, state);
    };
    return program;
  }

  Positions Sliders() const {
    Positions positions;
    for (int number = 1; number <= levels; ++number)
      positions.push_back(user.Position(Slider(number)));
    return positions;
  }

  testing::AssertionResult IsSound() const {
    const Positions positions = Sliders();
    // Sound means that the lowest level is at 25 or above, neighbours are at least 8 apart in
    // falling order, the form's state agrees with the sliders and no error box was shown.
    bool sound = positions.back() >= 25 && user.error_boxes.empty();
    for (int level = 0; level < levels; ++level) {
      sound &= positions[level] == form.State().LevelPos[level];
      sound &= level == 0 || positions[level - 1] - positions[level] >= 8;
    }
    return testing::AssertionResult(sound)
           << "sliders " << testing::PrintToString(positions) << ", levels "
           << testing::PrintToString(form.State().LevelPos) << ", errors "
           << user.error_boxes.size();
  }

  testing::AssertionResult ShowsItsSliders(int stride = 20) const {
    // Slider 6 sets the time and is not a level, so it is passed apart from the positions.
    return Shows(user.Screenshot(),
                 support::SolitonPlot(Sliders(), user.Position(Slider(6)), stride));
  }

  const int levels;
  std::vector<ViewerState> drawings;
  bool faulty = false;
  TForm1 form;
  support::FormDriver user;
};

struct Viewer {
  Program (*program)();
  int middle_row;  // of the start picture's curve
  bool zero_line;
  Names tab_order;
};

class EachViewer : public testing::TestWithParam<Viewer> {
 protected:
  Session session{GetParam().program()};
  support::FormDriver& user = session.user;
};

INSTANTIATE_TEST_SUITE_P(
    , EachViewer,
    testing::Values(
        Viewer{Quellarin,
               250,
               true,
               {"Button2", Slider(2), Slider(3), Slider(6), Slider(1), Slider(4)}},
        Viewer{Tervolan, 550, true, {"Button2", Slider(2), Slider(3), Slider(6), Slider(1)}},
        Viewer{Duvessin, 150, false, {"Button2", Slider(2), Slider(6), Slider(1)}}),
    [](const auto& viewer) { return viewer.param.program().window.caption; });

TEST_P(EachViewer, StartsWithItsPicture) {
  Positions start = {300, 250, 200, 150};
  // Viewers with fewer levels start with the same upper ones.
  start.resize(session.levels);
  EXPECT_EQ(session.Sliders(), start);
  EXPECT_TRUE(session.ShowsItsSliders(1));

  // The pen is nine pixels wide.
  const support::Picture picture = user.Screenshot();
  for (const auto [x, y] : {forms::TPoint{450, GetParam().middle_row}, {10, 50}, {885, 50}}) {
    for (const int side : {-1, +1}) {
      EXPECT_EQ(picture.At(x, y + 3 * side), forms::clGreen) << x;
      EXPECT_NE(picture.At(x, y + 7 * side), forms::clGreen) << x;
    }
  }
  int dashes = 0;
  // The sum is 0, and so black, only if both rows are black. A count strictly between 0 and 100
  // means a line that is there but broken into dashes.
  for (int x = 400; x < 500; ++x) dashes += picture.At(x, 50) + picture.At(x, 51) == forms::clBlack;
  EXPECT_EQ(dashes > 0 && dashes < 100, GetParam().zero_line);
}

TEST_P(EachViewer, IsLaidOutForMouseAndKeyboard) {
  EXPECT_EQ(user.TabOrder(), GetParam().tab_order);
  for (const auto& [slider, label] : {std::pair{1, "Label10"}, {2, "Label11"}}) {  // - 6 and - 5
    const forms::TRect bounds = user.Bounds(label);
    // The sliders start at 300 and 250, which at 50 positions per unit are the labelled energies;
    // the thumb has to sit beside its label.
    EXPECT_NEAR(user.Thumb(Slider(slider)).y, bounds.top + bounds.height / 2, 3);
  }
  user.Type("Return");
  EXPECT_FALSE(user.IsOpen());
}

TEST_P(EachViewer, KeepsItsSettingsThroughARepaint) {
  user.Scroll(Slider(1), 380);
  session.drawings.clear();
  user.Scroll(Slider(6), 20);
  // A change is made in two drawings: the old curve in white to erase it, still at time 0, then
  // the new one at time 0.1. Erasing with the new time would leave the old curve standing.
  ASSERT_EQ(session.drawings.size(), 2u);
  EXPECT_EQ(session.drawings[0].CurveColor, forms::clWhite);
  EXPECT_EQ(session.drawings[0].SolTime, 0);
  EXPECT_EQ(session.drawings[1].SolTime, 0.1);
  user.HideAndShow();
  EXPECT_TRUE(session.ShowsItsSliders());
}

TEST_P(EachViewer, DrawingsPastANeighbourLeaveNoTrace) {
  // 290 is the highest place for slider 2 while slider 1 is at 300. Positions beyond it are drawn
  // before the slider is set back, and that drawing must be erased completely.
  user.Scroll(Slider(2), 290);
  const support::Picture at_the_limit = user.Screenshot();
  for (int to = 295; to <= 400; to += 15) {
    user.Scroll(Slider(2), to);
    ASSERT_TRUE(user.Screenshot() == at_the_limit) << to;
  }
}

// Crowds the levels on purpose: that is where the handlers' tests meet.
TEST_P(EachViewer, KeepsItsGapsOnALongWalk) {
  support::RandomEvents random(1000);
  for (int step = 0; step < random.count; ++step) {
    // One time in four the target is near the bottom limit of 25, otherwise near one of the
    // levels. One target in ten is then replaced by any position at all.
    const int near = random.Between(0, 3) == 0 ? 25 : random.OneOf(session.Sliders());
    const int target = random.Between(0, 9) == 0
                           ? random.Between(0, 400)
                           : std::clamp(near + random.Between(-12, 12), 0, 400);
    user.Scroll(Slider(random.Between(1, session.levels)), target);
    ASSERT_TRUE(session.IsSound()) << "step " << step;
    session.drawings.clear();
  }
}

TEST_P(EachViewer, SurvivesRandomInput) {
  support::RandomEvents random(300);
  // Leaves out Button2, the first in the tab order, because pressing it closes the form.
  const Names sliders(GetParam().tab_order.begin() + 1, GetParam().tab_order.end());
  for (int event = 0; event < random.count; ++event) {
    user.DoAnything(random, sliders);
    ASSERT_TRUE(session.IsSound()) << "event " << event;
    ASSERT_TRUE(session.ShowsItsSliders(110)) << "event " << event;
    session.drawings.clear();
  }
}

struct Move {
  int slider, to;
};

TEST(SolitonSliders, MovesEndWhereTheyShould) {
  // The limits lie 8 or 10 from a neighbour. In Quellarin slider 1 stops at 250 + 8 = 258, slider
  // 2 between 200 + 10 and 300 - 10. Going to 350, slider 2 is drawn there and then at 290, hence
  // two entries. With slider 3 at 242 and slider 1 at 262 both its limits are 252, so it stays at
  // 250 and nothing is drawn; slider 1 at 263 lets it reach 253.
  const struct {
    Program (*program)();
    std::vector<Move> moves;
    int end;          // of the last move
    Positions taken;  // on its way, each with two drawings
  } cases[] = {
      {Quellarin, {{1, 259}}, 259, {259}},
      {Quellarin, {{1, 200}}, 258, {258}},
      {Quellarin, {{2, 205}}, 210, {210, 210}},
      {Quellarin, {{2, 211}}, 211, {211, 211}},
      {Quellarin, {{2, 250}}, 250, {250, 250}},
      {Quellarin, {{2, 290}}, 290, {290}},
      {Quellarin, {{2, 350}}, 290, {350, 290}},
      {Quellarin, {{3, 239}}, 239, {239, 239}},
      {Quellarin, {{3, 240}}, 242, {240, 242}},
      {Quellarin, {{3, 100}}, 158, {158, 158}},
      {Quellarin, {{4, 10}}, 25, {10, 25}},
      {Quellarin, {{4, 191}}, 191, {191}},
      {Quellarin, {{4, 300}}, 192, {192}},
      {Tervolan, {{1, 0}}, 258, {258}},
      {Tervolan, {{2, 100}}, 208, {208, 208}},
      {Tervolan, {{2, 300}}, 290, {300, 290}},
      {Tervolan, {{3, 10}}, 25, {10, 25}},
      {Tervolan, {{3, 300}}, 242, {242, 242}},
      {Duvessin, {{1, 0}}, 258, {258}},
      {Duvessin, {{2, 10}}, 25, {25, 25}},
      {Duvessin, {{2, 350}}, 290, {350, 290}},
      // Just no room, and just enough.
      {Quellarin, {{3, 242}, {1, 259}, {2, 250}}, 250, {}},
      {Quellarin, {{3, 242}, {1, 262}, {2, 400}}, 250, {}},
      {Quellarin, {{3, 242}, {1, 263}, {2, 400}}, 253, {400, 253}},
      {Quellarin, {{3, 242}, {4, 234}, {3, 400}}, 242, {}},
      {Quellarin, {{3, 242}, {4, 233}, {3, 0}}, 242, {242}},
      {Quellarin, {{4, 25}, {3, 0}, {4, 0}}, 25, {}},
      {Quellarin, {{4, 25}, {3, 34}, {4, 400}}, 26, {26}},
      {Tervolan, {{3, 242}, {1, 260}, {2, 400}}, 250, {}},
      {Tervolan, {{3, 242}, {1, 261}, {2, 400}}, 251, {400, 251}},
      {Tervolan, {{3, 25}, {2, 33}, {3, 0}}, 25, {}},
      {Tervolan, {{3, 25}, {2, 34}, {3, 400}}, 26, {26, 26}},
      {Duvessin, {{2, 25}, {1, 35}, {2, 400}}, 25, {}},
      {Duvessin, {{2, 25}, {1, 36}, {2, 400}}, 26, {400, 26}},
  };
  for (const auto& [program, moves, end, taken] : cases) {
    const auto [slider, to] = moves.back();
    SCOPED_TRACE(testing::Message() << program().window.caption << ' ' << Slider(slider) << " to "
                                    << to << " as move " << moves.size());
    Session session(program());
    for (const Move& move : moves) {
      // Cleared before each move, so that only the last move's drawings are left to compare.
      session.drawings.clear();
      session.user.Scroll(Slider(move.slider), move.to);
    }
    EXPECT_EQ(session.user.Position(Slider(slider)), end);
    EXPECT_TRUE(session.IsSound());
    ASSERT_EQ(session.drawings.size(), 2 * taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
      // Drawings come in pairs: the even one erases the level in white, the odd one shows it at
      // the position taken.
      EXPECT_EQ(session.drawings[2 * i].LevelColor[slider - 1], forms::clWhite);
      EXPECT_EQ(session.drawings[2 * i + 1].LevelPos[slider - 1], taken[i]);
    }
  }
}

TEST(SolitonViewer, DrawsPastThePolesOfLevelsOutOfOrder) {
  Program program = Duvessin();
  // The original function is copied into the lambda before the member is overwritten, so the
  // wrapper does not call itself.
  program.SolPot = [SolPot = program.SolPot](double x, const ViewerState& state) {
    const bool out_of_order = state.LevelPos[kLevel2] > state.LevelPos[kLevel1];
    // Only the passing drawing at 350, above level 1 at 300, meets the huge value. It fits a
    // double but no int coordinate, and the picture must still come out right once the slider is
    // back.
    return out_of_order && x == 0.78 ? 1e40 : SolPot(x, state);  // a pole right on a column
  };
  Session session(program);
  session.user.Scroll(Slider(2), 350);
  EXPECT_TRUE(session.IsSound());
  EXPECT_TRUE(session.ShowsItsSliders());
}

TEST(SolitonViewer, GoesOnAfterAnArithmeticFault) {
  Session session(Tervolan());
  // Set only now, because the form has to open with a working potential.
  session.faulty = true;
  session.user.Scroll(Slider(1), 350);
  EXPECT_EQ(session.user.error_boxes, Names{"Test: Invalid floating point operation."});
  // The failed move must not change the stored level, so the next move starts from a consistent
  // state.
  EXPECT_EQ(session.form.State().LevelPos[kLevel1], 300);
  session.faulty = false;
  session.user.Scroll(Slider(1), 360);
  EXPECT_TRUE(session.ShowsItsSliders());
}

}  // namespace
}  // namespace soliton
