/*
 * Checks how BuildBackgroundPicture fills a 482 x 481 card from a TPostcardBackground: the colour
 * alone, or a picture tiled, centred or stretched over that colour. Placed builds every background
 * with the same blue colour and the picture switched on. Marked paints a red first column so the
 * left edge of each copy can be found. Pixels list blue, green, red, then alpha, as kBlue matching
 * ColorValue(0, 0, 200) shows.
 */
#include "output/postcard_background.h"

#include <gtest/gtest.h>

namespace lumena {
namespace {

constexpr Pixel kBlue{200, 0, 0, 255};
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

// Green, with a red first column to find where each copy starts.
Picture Marked(int width, int height) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x, y) = x == 0 ? kRed : kGreen;
  }
  return picture;
}

TPostcardBackground Placed(PlaceMode mode, Picture picture) {
  TPostcardBackground background;
  background.backgroundColor = ColorValue(0, 0, 200);
  background.backgroundFromPicture = true;
  background.placeMode = mode;
  background.picture = std::move(picture);
  return background;
}

TEST(PostcardBackground, TheColourAloneUnlessThePictureIsChosen) {
  TPostcardBackground background = Placed(PlaceMode::Centre, Marked(50, 50));
  background.backgroundFromPicture = false;
  // With the picture switched off the picture is ignored entirely, even though a centred one would
  // fit on the card.
  const Picture card = BuildBackgroundPicture(background, 482, 481);
  ASSERT_EQ(card.Width(), 482);
  ASSERT_EQ(card.Height(), 481);
  for (const Pixel& p : card.Pixels()) ASSERT_EQ(p, kBlue);
}

TEST(PostcardBackground, TilesFromTheTopLeftWhileACopyStartsOnTheCard) {
  // Copies start every 200 px across and every 100 px down; the copy at x = 400 still starts on
  // the card, so columns 400 to 481 show its left 82 columns.
  const Picture card = BuildBackgroundPicture(Placed(PlaceMode::Tile, Marked(200, 100)), 482, 481);
  std::vector<int> starts;
  for (int x = 0; x < card.Width(); ++x)
    if (card.At(x, 0) == kRed) starts.push_back(x);
  EXPECT_EQ(starts, (std::vector<int>{0, 200, 400}));
  // Rows of copies down to the last that starts on the card, nothing of the colour left.
  for (int y : {0, 99, 100, 400, 480}) EXPECT_EQ(card.At(400, y), kRed) << y;
  // The card's last pixel lies 81 columns into the copy starting at 400, past its red first
  // column, and in the row copy starting at y = 400.
  EXPECT_EQ(card.At(481, 480), kGreen);
}

TEST(PostcardBackground, CentresAtItsOwnSizeWithDivTruncating) {
  const Picture card = BuildBackgroundPicture(Placed(PlaceMode::Centre, Marked(100, 50)), 482, 481);
  // (482 - 100) div 2 = 191, (481 - 50) div 2 = 215.
  EXPECT_EQ(card.At(190, 215), kBlue);
  EXPECT_EQ(card.At(191, 215), kRed);
  EXPECT_EQ(card.At(191, 214), kBlue);
  EXPECT_EQ(card.At(290, 264), kGreen);
  EXPECT_EQ(card.At(291, 264), kBlue);
  EXPECT_EQ(card.At(290, 265), kBlue);
}

TEST(PostcardBackground, StretchesKeepingProportionsCentred) {
  struct Case {
    int width, height;
    int left, top, right, bottom;  // the picture's place, edges exclusive
  };
  // For 200 x 100 the scale is min(482 / 200, 481 / 100) = 2.41, giving 482 x 241 placed (481 -
  // 241) / 2 = 120 down. For 100 x 200 the scale 2.405 gives 240.5 wide, rounded to 240, and (482
  // - 240) / 2 = 121 across. For 10 x 10 the scale 48.1 gives 481, and (482 - 481) / 2 truncates
  // to 0.
  const Case cases[] = {
      {200, 100, 0, 120, 482, 361},  // 482 x 241
      {100, 200, 121, 0, 361, 481},  // 240 x 481 (240.5 to even)
      {10, 10, 0, 0, 481, 481},      // 481 x 481, the card is one wider
  };
  for (const Case& c : cases) {
    Picture plain(c.width, c.height);
    for (Pixel& p : plain.Pixels()) p = kGreen;
    const Picture card = BuildBackgroundPicture(Placed(PlaceMode::Stretch, plain), 482, 481);
    SCOPED_TRACE(c.width);
    // Each case checks the first and last pixel of the placed picture, then the colour just beyond
    // each edge that is not the card's own edge.
    EXPECT_EQ(card.At(c.left, c.top), kGreen);
    EXPECT_EQ(card.At(c.right - 1, c.bottom - 1), kGreen);
    if (c.left > 0) {
      EXPECT_EQ(card.At(c.left - 1, c.top), kBlue);
    }
    if (c.top > 0) {
      EXPECT_EQ(card.At(c.left, c.top - 1), kBlue);
    }
    if (c.right < 482) {
      EXPECT_EQ(card.At(c.right, c.top), kBlue);
    }
    if (c.bottom < 481) {
      EXPECT_EQ(card.At(c.left, c.bottom), kBlue);
    }
  }
}

TEST(PostcardBackground, APictureWithOpacityIsLaidOnTheColourOpaque) {
  Picture half(482, 481);
  for (Pixel& p : half.Pixels()) p = {0, 255, 0, 128};
  const Picture card = BuildBackgroundPicture(Placed(PlaceMode::Centre, half), 482, 481);
  // Blended at alpha 128, blue 200 * 127 / 255 rounds to 100 and green 255 * 128 / 255 is 128, and
  // the result is made opaque.
  EXPECT_EQ(card.At(10, 10), (Pixel{100, 128, 0, 255}));
}

}  // namespace
}  // namespace lumena
