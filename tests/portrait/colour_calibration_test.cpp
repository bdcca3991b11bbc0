// Colour calibration on its own: the sample a click takes, the factors it
// gives, and what a click does to the working copy, opaque or not.
#include "portrait/colour_calibration.h"

#include <gtest/gtest.h>

#include "editing/calibration_action.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

constexpr CalibrationColor kSkin{};  // 252, 217, 188
constexpr Pixel kSampleColour{94, 100, 126, 255};

Pixel Rgb(int r, int g, int b, int a = 255) {
  return {static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r), static_cast<uint8_t>(a)};
}

Picture Filled(int w, int h, Pixel p) {
  Picture picture(w, h);
  for (Pixel& q : picture.Pixels()) q = p;
  return picture;
}

TEST(ColourCalibration, TheDefaultReferenceIsTheSkinTone) { EXPECT_EQ(kSkin, (CalibrationColor{252, 217, 188})); }

// Reference 252, 217, 188 and a sample averaging 126, 100, 94: red and blue
// double, green is multiplied by 2.17, each clamped at 255.
TEST(ColourCalibration, AClickOnASampleOfTheExampleScalesEveryOpaquePixel) {
  struct Case {
    Pixel before, after;
  };
  const Case cases[] = {
      {Rgb(126, 100, 94), Rgb(252, 217, 188)},
      {Rgb(200, 50, 10), Rgb(255, 108, 20)},  // 400 clamped; 108.5 rounds to even
      {Rgb(0, 0, 0), Rgb(0, 0, 0)},
      {Rgb(127, 117, 127), Rgb(254, 254, 254)},
      {Rgb(64, 10, 130), Rgb(128, 22, 255)},
  };
  // The sample's nine pixels average 126, 100, 94 without being equal.
  Picture picture = Filled(12, 12, kSampleColour);
  picture.At(4, 4) = Rgb(117, 91, 85);
  picture.At(6, 6) = Rgb(135, 109, 103);
  for (size_t i = 0; i < std::size(cases); ++i) picture.At(static_cast<int>(i), 11) = cases[i].before;
  EXPECT_EQ(SampleAround(picture, {5, 5}), Rgb(126, 100, 94));

  CalibrationCopy copy;
  copy.Load(picture);
  copy.Click({5, 5}, kSkin);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(copy.GetPicture().At(static_cast<int>(i), 11), cases[i].after) << "case " << i;
  EXPECT_EQ(copy.GetPicture().At(4, 4), Rgb(234, 197, 170));
  EXPECT_EQ(picture.At(0, 0), kSampleColour) << "the portrait's own picture is untouched";
}

TEST(ColourCalibration, PositionsOutsideThePictureReadAsWhite) {
  const Picture picture = Filled(4, 3, Rgb(30, 60, 90));
  struct Case {
    Point at;
    Pixel sample;
  };
  // A corner: five white from outside, four inside; an edge: three white.
  const Case cases[] = {{{0, 0}, Rgb(155, 168, 182)},
                        {{3, 2}, Rgb(155, 168, 182)},
                        {{1, 0}, Rgb(105, 125, 145)},
                        {{1, 1}, Rgb(30, 60, 90)},
                        {{-5, 9}, Rgb(255, 255, 255)}};
  for (const Case& c : cases) EXPECT_EQ(SampleAround(picture, c.at), c.sample) << c.at.x << "," << c.at.y;
}

TEST(ColourCalibration, AChannelWhoseAverageIsZeroIsLeftAsItIs) {
  EXPECT_EQ(FactorsFor(kSkin, Rgb(126, 0, 94)), (CalibrationFactors{2.0, 1.0, 2.0}));
  EXPECT_EQ(FactorsFor(kSkin, Rgb(0, 0, 0)), (CalibrationFactors{}));
  Picture picture = Filled(5, 5, Rgb(126, 0, 94));
  picture.At(4, 4) = Rgb(10, 77, 10);
  CalibrationCopy copy;
  copy.Load(picture);
  copy.Click({1, 1}, kSkin);
  EXPECT_EQ(copy.GetPicture().At(1, 1), Rgb(252, 0, 188));
  EXPECT_EQ(copy.GetPicture().At(4, 4), Rgb(20, 77, 20)) << "green keeps its factor 1";
}

TEST(ColourCalibration, ASecondClickOnAnEvenPatchChangesNothing) {
  Picture picture = Filled(20, 20, Rgb(140, 90, 70));
  for (int x = 0; x < 20; ++x) picture.At(x, 19) = Rgb(x * 12, 200 - x * 5, 33);
  CalibrationCopy copy;
  copy.Load(picture);
  copy.Click({8, 8}, kSkin);
  const Picture once = copy.GetPicture();
  EXPECT_EQ(once.At(8, 8), Rgb(252, 217, 188));
  copy.Click({8, 8}, kSkin);
  EXPECT_EQ(copy.GetPicture(), once);
}

// Colours stay unmultiplied: a half-transparent pixel is sampled as it
// shows over white, and a click scales only its colour.
TEST(ColourCalibration, AHalfTransparentPixelIsSampledOverWhiteAndKeepsItsOpacity) {
  EXPECT_EQ(OverWhite(Rgb(100, 100, 100, 128)), Rgb(177, 177, 177));
  EXPECT_EQ(OverWhite(Rgb(0, 255, 60, 0)), Rgb(255, 255, 255));
  EXPECT_EQ(OverWhite(Rgb(12, 34, 56)), Rgb(12, 34, 56));
  Picture picture = Filled(6, 6, Rgb(100, 100, 100, 128));
  picture.At(5, 5) = Rgb(100, 100, 100, 0);
  CalibrationCopy copy;
  copy.Load(picture);
  EXPECT_EQ(copy.ColourAt({2, 2}), Rgb(177, 177, 177));
  EXPECT_EQ(copy.ColourAt({6, 0}), kOpaqueWhite);
  copy.Click({2, 2}, kSkin);
  // 100 x 252 / 177, 100 x 217 / 177, 100 x 188 / 177.
  EXPECT_EQ(copy.GetPicture().At(2, 2), Rgb(142, 123, 106, 128));
  EXPECT_EQ(copy.GetPicture().At(5, 5), Rgb(100, 100, 100, 0)) << "a transparent pixel is not touched";
}

TEST(ColourCalibration, TheShownPartIsTheCopyOverWhite) {
  Picture picture = Filled(4, 4, Rgb(10, 20, 30));
  picture.At(1, 1) = Rgb(100, 100, 100, 128);
  CalibrationCopy copy;
  copy.Load(picture);
  Picture shown;
  copy.DrawShown(shown, {1, 1, 6, 3});
  ASSERT_EQ(shown.Width(), 5);
  ASSERT_EQ(shown.Height(), 2);
  EXPECT_EQ(shown.At(0, 0), Rgb(177, 177, 177));
  EXPECT_EQ(shown.At(1, 1), Rgb(10, 20, 30));
  EXPECT_EQ(shown.At(3, 0), kOpaqueWhite) << "beyond the picture's right edge";
}

// OK takes the copy's pixels as they are: without a click the portrait
// stays bit for bit, transparent and half-transparent pixels included.
TEST(ColourCalibration, OkWithoutAClickLeavesThePortraitBitIdentical) {
  testing::DeskFixture f;
  TLayer& portrait = f.Add(5, 5, 7, 6, Rgb(120, 80, 60));
  portrait.WorkPicture().At(0, 0) = Rgb(33, 44, 55, 0);
  portrait.WorkPicture().At(1, 0) = Rgb(200, 100, 50, 77);
  f.desk.SetPortraitLayer(&portrait);
  const Picture before = portrait.WorkPicture();
  CalibrationCopy copy;
  copy.Load(portrait.WorkPicture());
  ASSERT_TRUE(ApplyCalibration(f.desk, copy.GetPicture()));
  EXPECT_EQ(portrait.WorkPicture(), before);
}

}  // namespace
}  // namespace lumena
