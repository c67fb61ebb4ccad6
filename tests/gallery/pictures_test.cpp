/*
 * Decodes the stored plot pictures and the banner from PNG and compares their pixels with the
 * geometry in the expected-display tables. For the plots it checks size, black frame, mirror
 * symmetry, level lines and the margin outside the source rectangle. Each test decodes what it
 * needs and shares no state with the others, so they can run in any order.
 */
#include <utility>

#include "tests/gallery/expected_display.h"
#include "tests/support/form_driver.h"

namespace gallery {
namespace {

using support::Picture;

int CountInRow(const Picture& picture, int row, forms::TColor color) {
  int count = 0;
  for (int x = 0; x < picture.width; ++x) count += IsNear(picture.At(x, row), color, 2);
  return count;
}

TEST(StoredPlots, HaveTheirSizesFramesAndLevelLines) {
  constexpr forms::TSize kSizes[] = {{634, 420}, {632, 427}, {659, 446}, {654, 455},
                                     {636, 429}, {639, 441}, {633, 420}, {639, 431},
                                     {637, 410}, {636, 418}, {630, 421}, {628, 413},
                                     {639, 436}, {639, 424}, {635, 423}, {616, 412}};
  constexpr forms::TColor kColors[] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFF00FF, 0x00FFFF};
  for (int i = 0; i < kCaseCount; ++i) {
    SCOPED_TRACE(i + 1);
    const Picture picture = support::DecodePng(kPlotPictures[i]);
    EXPECT_EQ(picture.width, kSizes[i].width);
    EXPECT_EQ(picture.height, kSizes[i].height);

    const auto [left, right, top, bottom] = kCases[i].frame;
    // Black is 0, so the OR of two opposite border pixels is 0 only when both are black.
    for (int x = left; x <= right; ++x)
      ASSERT_EQ(picture.At(x, top) | picture.At(x, bottom), 0u) << x;
    for (int y = top; y <= bottom; ++y) {
      ASSERT_EQ(picture.At(left, y) | picture.At(right, y), 0u) << y;
      // White right beside the border pins the frame's right edge; a frame one column wider would
      // fail here.
      ASSERT_EQ(picture.At(right + 1, y), forms::clWhite) << y;
      // The partner of x is its mirror image in the frame: with left 50 and right 550, column 53
      // is compared with column 547.
      for (int x = left; x <= right; x += 3) {
        ASSERT_TRUE(IsNear(picture.At(x, y), picture.At(left + right - x, y), 32))
            << x << ", " << y;
      }
    }

    const Levels levels = LevelsOf(kCases[i].system).levels;
    for (int n = i + 1 == 14 ? 1 : 0; n < kLevelCount; ++n) {  // in case 14 blue covers red
      EXPECT_GT(CountInRow(picture, RowOf(kCases[i], levels[n]), kColors[n]), 300)
          << "level " << n + 1;
    }
  }
}

TEST(StoredPlots, LoseNoLabelToTheDisplaysEdge) {
  for (int i = 0; i < kCaseCount; ++i) {
    const Picture picture = support::DecodePng(kPlotPictures[i]);
    const auto [left, top, width, height] = kSourceRectangles[i];
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // A source rectangle 580 wide and 370 high may hold ink in 576 columns and down to 366
        // rows below its top. Pixels above top in those columns are passed over too.
        if (x >= left && x < left + width * 576 / 580.0 && y < top + height * 366 / 370.0) continue;
        ASSERT_EQ(picture.At(x, y), forms::clWhite) << "case " << i + 1 << " at " << x << ", " << y;
      }
    }
  }
}

TEST(StoredPlots, LabelTheTickJustBelowTheFrame) {
  const Picture picture = support::DecodePng(kPlotPictures[15]);
  // Fewer than width - 5 white pixels means that at least six pixels of this row belong to the
  // label.
  EXPECT_LT(CountInRow(picture, kCases[15].frame.bottom + 4, forms::clWhite), picture.width - 5);
}

TEST(Banner, HasItsGradientAndItsTwoLines) {
  const Picture banner = support::DecodePng(kBannerPicture);
  ASSERT_EQ(banner.width, 769);
  ASSERT_EQ(banner.height, 145);
  for (const auto& [row, color] :
       {std::pair{0, 0x860080}, {42, 0x63008F}, {130, 0x000082}, {144, 0x100084}}) {
    EXPECT_TRUE(IsNear(banner.At(2, row), color, 1)) << row;
  }
  // Together with the next loop this brackets the text: the first line reaches row 15 but not 13,
  // and 54 but not 56; the second reaches 77 but not 75, and 137 but not 139.
  for (const int row : {15, 54, 77, 137}) EXPECT_GT(CountInRow(banner, row, 0x008080), 0) << row;
  for (const int row : {13, 56, 75, 139}) EXPECT_EQ(CountInRow(banner, row, 0x008080), 0) << row;
  EXPECT_GT(CountInRow(banner, 140, 0xC0C0C0), 0);
}

}  // namespace
}  // namespace gallery
