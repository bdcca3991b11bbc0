// The bald head's pixels: the erase view's blend over white, the eraser's
// disc both ways, the fill's order and the restore of what it left.
#include "portrait/bald_head_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace lumena {
namespace {

constexpr Pixel kSkin{120, 150, 200, 255};
// What an erased pixel becomes in the erase view: white with zero opacity.
constexpr Pixel kErased{255, 255, 255, 0};

Picture Filled(int w, int h, Pixel colour) {
  Picture p(w, h);
  std::ranges::fill(p.Pixels(), colour);
  return p;
}

// Sets each pixel from the colour function, for pictures that vary by position.
Picture Painted(int w, int h, const std::function<Pixel(int x, int y)>& colour) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.At(x, y) = colour(x, y);
  return p;
}

TEST(BaldHeadPixels, TheEraseViewBlendsOverWhiteByTheOpacityTruncated) {
  struct Case {
    uint8_t opacity;
    Pixel expected;
  };
  // Blue 100, green 0, red 255: 255 + Trunc((c - 255) * a / 255).
  const Case cases[] = {
      {0, {255, 255, 255, 0}},
      {128, {178, 127, 255, 128}},  // -155 * 128 / 255 = -77.8, -255 * 128 / 255 = -128
      {255, {100, 0, 255, 255}},
  };
  for (const Case& c : cases) {
    // The opacity argument, not the pixel's own alpha of 77, decides the blend and becomes the
    // alpha.
    EXPECT_EQ(OverWhite({100, 0, 255, 77}, c.opacity), c.expected) << int{c.opacity};
    const Picture source = Filled(2, 1, {100, 0, 255, c.opacity});
    // OpacityMapOf takes each pixel's alpha, so the view built from it matches OverWhite with that
    // opacity.
    const Picture view = EraseViewOf(source, OpacityMapOf(source));
    EXPECT_EQ(view.At(1, 0), c.expected) << int{c.opacity} << ": the view is built from the map";
  }
}

struct DiscCase {
  const char* what;
  Point pixel;
  bool erased;
};

class EraserDiscTest : public ::testing::TestWithParam<DiscCase> {};

// A disc of radius 20 about (30, 30).
TEST_P(EraserDiscTest, TakesThePixelsUpToTheRadiusExactly) {
  const Picture source = Filled(61, 61, kSkin);
  const std::vector<uint8_t> map = OpacityMapOf(source);
  // The fresh view of an opaque picture equals it, so unerased pixels read back as kSkin.
  Picture view = EraseViewOf(source, map);
  const Rect changed = RubDisc(view, source, map, {30, 30}, 20, EraserStroke::Erase);
  EXPECT_EQ(changed, (Rect{10, 10, 51, 51}));
  const DiscCase& c = GetParam();
  EXPECT_EQ(view.At(c.pixel.x, c.pixel.y), c.erased ? kErased : kSkin) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, EraserDiscTest,
                         ::testing::Values(DiscCase{"the centre", {30, 30}, true},
                                           DiscCase{"20 to the right", {50, 30}, true},
                                           DiscCase{"21 to the right", {51, 30}, false},
                                           DiscCase{"20 above", {30, 10}, true},
                                           DiscCase{"exactly 20 aslant (16, 12)", {46, 42}, true},
                                           DiscCase{"just beyond aslant (17, 12)", {47, 42}, false},
                                           DiscCase{"the square's corner", {50, 50}, false}));

TEST(BaldHeadPixels, ADiscOfRadius20ErasesItsLatticePointsAndStaysInsideThePicture) {
  const Picture source = Filled(61, 61, kSkin);
  const std::vector<uint8_t> map = OpacityMapOf(source);
  Picture view = EraseViewOf(source, map);
  RubDisc(view, source, map, {30, 30}, 20, EraserStroke::Erase);
  // 1257 is the number of lattice points within distance 20 of the centre, so exactly that many
  // pixels were erased.
  EXPECT_EQ(std::ranges::count(view.Pixels(), kErased), 1257);
  // About (2, 3) the disc would start at (-18, -17); it is clipped to (0, 0), and its right and
  // bottom are 2 + 21 = 23 and 3 + 21 = 24.
  EXPECT_EQ(RubDisc(view, source, map, {2, 3}, 20, EraserStroke::Erase), (Rect{0, 0, 23, 24})) << "clipped";
  // Reaching only to x = -10, the disc touches no pixel and reports an empty rectangle.
  EXPECT_TRUE(RubDisc(view, source, map, {-30, 5}, 20, EraserStroke::Erase).Empty()) << "wholly outside";
}

TEST(BaldHeadPixels, TheRightButtonRestoresColourAndOpacityFromTheMap) {
  // Opacity varies, so that restoring must take each pixel's own.
  const Picture source = Painted(40, 40, [](int x, int y) {
    return Pixel{static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 6), 90, static_cast<uint8_t>(100 + x + y)};
  });
  const std::vector<uint8_t> map = OpacityMapOf(source);
  // The view before any rub, kept to compare with after restoring.
  const Picture before = EraseViewOf(source, map);
  Picture view = before;
  RubDisc(view, source, map, {20, 20}, 15, EraserStroke::Erase);
  EXPECT_EQ(view.At(20, 20), kErased);
  // Restoring brings back each pixel's own colour and opacity, so the view equals the one before
  // the rub.
  RubDisc(view, source, map, {20, 20}, 15, EraserStroke::Restore);
  EXPECT_EQ(view, before);
}

// A dome whose box is (0, 0) to (30, 40) with the base line at y = 20: on a
// 30 x 20 picture its region holds columns 4 to 25 of rows 9 to 19 and
// spans all 30 columns in row 19, so its middle column is (0 + 29) div 2.
const Dome kWideDome{{0, 0}, {30, 40}, {0, 20}, {30, 20}};

TEST(BaldHeadFill, AnErasedPatchInEvenSkinTakesTheSkin) {
  const DomeRegion region(kWideDome);
  Picture work = Filled(30, 20, kSkin);
  for (int y = 10; y < 14; ++y)
    for (int x = 12; x < 17; ++x) work.At(x, y) = kErased;
  // Averages of equal neighbours give the same colour back, so the patch becomes exact skin.
  FillBlank(work, region);
  EXPECT_EQ(work, Filled(30, 20, kSkin));
}

TEST(BaldHeadFill, ARowIsFilledFromItsMiddleOutwards) {
  // Red grows 8 a column in rows 9 and 11; row 10 is erased from column 5
  // to 24.
  Picture work = Painted(30, 20, [](int x, int) { return Pixel{0, 0, static_cast<uint8_t>(8 * x), 255}; });
  // Erased pixels are not counted as neighbours, and each filled pixel is an average truncated to
  // a whole value.
  for (int x = 5; x < 25; ++x) work.At(x, 10) = kErased;
  FillBlank(work, DomeRegion(kWideDome));
  const auto red = [&](int x) { return int{work.At(x, 10).r}; };
  EXPECT_EQ(red(14), 112) << "the middle first: its six neighbours above and below";
  EXPECT_EQ(red(13), 105) << "(6 * 104 + 112) / 7: its right neighbour was filled";
  EXPECT_EQ(red(12), 97) << "(576 + 105) / 7";
  EXPECT_EQ(red(15), 118) << "(720 + 112) / 7: rightwards from the middle, its left neighbour filled";
  EXPECT_EQ(work.At(14, 10).a, 255);
}

TEST(BaldHeadFill, RowsAreFilledFromTheBottomUp) {
  // Red grows 10 a row; two pixels of column 14 are erased.
  Picture work = Painted(30, 20, [](int, int y) { return Pixel{0, 0, static_cast<uint8_t>(10 * y), 255}; });
  work.At(14, 10) = work.At(14, 11) = kErased;
  FillBlank(work, DomeRegion(kWideDome));
  EXPECT_EQ(work.At(14, 11).r, 111) << "(200 + 220 + 360) / 7, the pixel above still empty";
  EXPECT_EQ(work.At(14, 10).r, 100) << "(270 + 200 + 331) / 8, with the one below filled";
}

TEST(BaldHeadFill, PixelsWithOnlyTransparentNeighboursStayAndOkTakesThemFromThePortrait) {
  const Picture source = Painted(30, 20, [](int x, int y) {
    // Column 3 is half transparent, so the erase view blends it over white and only the restore
    // can return its colour.
    return Pixel{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77, static_cast<uint8_t>(x == 3 ? 128 : 255)};
  });
  // Rows 2 to 17 erased: the dome inside them finds no opaque neighbour.
  Picture work = EraseViewOf(source, OpacityMapOf(source));
  for (int y = 2; y < 18; ++y)
    for (int x = 0; x < 30; ++x) work.At(x, y) = kErased;
  // A small dome lying wholly inside the erased rows.
  const DomeRegion region(Dome{{10, 5}, {20, 15}, {10, 10}, {20, 10}});
  ASSERT_TRUE(region.Contains(15, 8));
  FillBlank(work, region);
  EXPECT_EQ(work.At(15, 8), kErased);
  // RestoreUnfilled takes from the portrait every work pixel that is not fully opaque.
  RestoreUnfilled(work, source);
  EXPECT_EQ(work, source) << "every pixel short of opaque comes back, the half-transparent column too";
}

TEST(BaldHeadFill, AnUnerasedDomeIsLeftAsItWas) {
  const Picture source = Painted(30, 20, [](int x, int y) {
    return Pixel{static_cast<uint8_t>(7 * x), static_cast<uint8_t>(9 * y), 40, 255};
  });
  Picture work = EraseViewOf(source, OpacityMapOf(source));
  // With nothing erased there is nothing to fill, and an opaque portrait's view already equals it.
  FillBlank(work, DomeRegion(kWideDome));
  EXPECT_EQ(work, source);
  RestoreUnfilled(work, source);
  EXPECT_EQ(work, source);
}

TEST(BaldHeadFill, RowZeroAndRowsOutsideThePictureAreLeftOut) {
  Picture work = Filled(30, 3, kSkin);
  work.At(14, 0) = kErased;
  work.At(14, 2) = kErased;
  // The dome's box reaches above the picture; the fill leaves row 0 alone but fills row 2 from its
  // skin neighbours.
  FillBlank(work, DomeRegion(Dome{{0, -10}, {30, 30}, {0, 10}, {30, 10}}));
  EXPECT_EQ(work.At(14, 0), kErased);
  EXPECT_EQ(work.At(14, 2), kSkin);
}

TEST(BaldHeadShown, TheDomeIsDrawnOverAnOpaqueCopy) {
  const Picture source = Filled(60, 60, {10, 20, 30, 0});
  Picture shown(60, 60);
  // ShowArea copies the colour and sets full opacity rather than blending over white, as the
  // transparent source shows.
  ShowArea(source, shown, {0, 0, 60, 60});
  EXPECT_EQ(shown.At(5, 5), (Pixel{10, 20, 30, 255}));
  const Dome dome{{10, 10}, {50, 50}, {10, 30}, {50, 30}};
  DrawDome(shown, dome, DomeRegion(dome));
  EXPECT_EQ(shown.At(30, 49), (Pixel{192, 192, 192, 255})) << "the box's bottom edge, in silver";
  EXPECT_EQ(shown.At(30, 10), (Pixel{255, 0, 0, 255})) << "the region's top edge, in blue over the box";
  EXPECT_EQ(shown.At(30, 30), kOpaqueBlack) << "the base line over the region's lower edge";
  EXPECT_EQ(shown.At(30, 20), (Pixel{10, 20, 30, 255})) << "inside the region";
  EXPECT_EQ(shown.At(51, 29), (Pixel{10, 20, 30 ^ 0xFF, 255})) << "the right handle turns the red over";
  EXPECT_EQ(shown.At(52, 29), (Pixel{10, 20, 30, 255})) << "the handle is 4 pixels wide, from x - 2";
}

}  // namespace
}  // namespace lumena
