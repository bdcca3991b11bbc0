// The bald head's dome: where it starts, what a press grabs, what a drag
// does, and the window's work from the first rub to the result.
#include "portrait/bald_head_dome.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "portrait/bald_head_edit.h"

namespace lumena {
namespace {

// FaceInPicture subtracts the offset, here (100, 50), from the anchor: (400, 300) becomes (300,
// 250). Without an anchor the offset is ignored and the face sits 44 left of the picture's centre:
// (445 - 44, 492) = (401, 492). A -1 in either coordinate counts as no anchor.
TEST(BaldHeadDome, StandsOnTheFaceAnchorInThePortraitsPixels) {
  struct Case {
    const char* what;
    Point anchor;
    Point expected;
  };
  const Case cases[] = {
      {"an adjusted face", {400, 300}, {300, 250}},
      {"no anchor: the eyes about the centre", {-1, -1}, {890 / 2 - 44, 984 / 2}},
      {"half an anchor counts as none", {-1, 300}, {401, 492}},
  };
  for (const Case& c : cases) EXPECT_EQ(FaceInPicture(c.anchor, {100, 50}, 890, 984), c.expected) << c.what;
}

TEST(BaldHeadDome, TheStandardDomeRisesFromAboveTheEyes) {
  // From the face (300, 250) the box runs from 47 left and 150 above to 143 right and 70 below,
  // and both handles sit on its sides 40 above the face.
  EXPECT_EQ(StandardDome({300, 250}), (Dome{{253, 100}, {443, 320}, {253, 210}, {443, 210}}));
  // Without an anchor on a 890 x 984 portrait the dome lies on the picture.
  const Dome centred = StandardDome(FaceInPicture({-1, -1}, {0, 0}, 890, 984));
  // The face (401, 492) gives 401 - 47 = 354, 492 - 150 = 342 and a base line at 452.
  EXPECT_EQ(centred, (Dome{{354, 342}, {544, 562}, {354, 452}, {544, 452}}));
  const DomeRegion region(centred);
  EXPECT_EQ(region.Bounds().top, 342);
  // Bounds are exclusive at the bottom, so 453 takes in the base line's row 452.
  EXPECT_EQ(region.Bounds().bottom, 453) << "down to the base line";
  EXPECT_GE(region.Bounds().left, 354);
  EXPECT_LE(region.Bounds().right, 544);
}

TEST(BaldHeadDome, TheRegionIsTheEllipseAboveTheBaseLine) {
  const Dome d{{100, 100}, {290, 320}, {100, 210}, {290, 210}};
  const DomeRegion region(d);
  EXPECT_TRUE(region.Contains(195, 150));
  EXPECT_TRUE(region.Contains(195, 100)) << "the ellipse's top";
  EXPECT_FALSE(region.Contains(101, 101)) << "the box's corner lies outside the ellipse";
  EXPECT_FALSE(region.Contains(195, 260)) << "below the base line";
  // A raised right handle tilts the base line.
  const DomeRegion tilted(Dome{d.p1, d.p2, d.hl, {290, 130}});
  EXPECT_TRUE(tilted.Contains(120, 200));
  EXPECT_FALSE(tilted.Contains(270, 200));
}

struct GripCase {
  const char* what;
  Point at;
  DomeGrip grip;
};

class DomeGripTest : public ::testing::TestWithParam<GripCase> {};

// Grips are tried in a fixed order, handles before sides, each reaching 4 pixels from its line and
// not 5; the corner (100, 100) belongs to none, while (101, 100) is already on the top.
TEST_P(DomeGripTest, IsFoundInOrderWithExclusiveBounds) {
  const Dome d{{100, 100}, {290, 320}, {100, 210}, {290, 210}};
  EXPECT_EQ(DomeGripAt(d, DomeRegion(d), GetParam().at), GetParam().grip) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DomeGripTest,
    ::testing::Values(GripCase{"left handle, 4 off each way", {104, 214}, DomeGrip::LeftHandle},
                      GripCase{"the handle before the side it sits on", {100, 208}, DomeGrip::LeftHandle},
                      GripCase{"right handle, 4 off each way", {286, 206}, DomeGrip::RightHandle},
                      GripCase{"left side", {104, 150}, DomeGrip::LeftSide},
                      GripCase{"5 right of the left side", {105, 150}, DomeGrip::None},
                      GripCase{"5 left of the left side", {95, 150}, DomeGrip::None},
                      GripCase{"right side", {286, 150}, DomeGrip::RightSide},
                      GripCase{"the box's corner belongs to no side", {100, 100}, DomeGrip::None},
                      GripCase{"top", {101, 100}, DomeGrip::Top}, GripCase{"top, 4 above", {195, 96}, DomeGrip::Top},
                      GripCase{"5 below the top: the region", {195, 105}, DomeGrip::Whole},
                      GripCase{"bottom", {195, 316}, DomeGrip::Bottom},
                      GripCase{"inside the region", {195, 150}, DomeGrip::Whole},
                      GripCase{"inside the box below the base line", {195, 260}, DomeGrip::None}));

TEST(BaldHeadDome, DragsMoveTheirPartAndKeepTheBoxTenPixelsEachWay) {
  const Dome d{{100, 100}, {290, 320}, {100, 210}, {290, 210}};
  struct Case {
    const char* what;
    DomeGrip grip;
    Point to;
    Dome expected;
  };
  // Every drag starts at (150, 150). Handles, sides, top and bottom take the mouse's coordinate
  // itself, so the left handle goes to y = 180, keeping its x, and the left side goes to x = 120.
  // A side, top or bottom stops 10 short of the opposite one, as at 290 - 10 = 280. Only the whole
  // dome moves by the step, (10, -5).
  const Case cases[] = {
      {"left handle, only up and down",
       DomeGrip::LeftHandle,
       {150, 180},
       {{100, 100}, {290, 320}, {100, 180}, {290, 210}}},
      {"right handle", DomeGrip::RightHandle, {10, 250}, {{100, 100}, {290, 320}, {100, 210}, {290, 250}}},
      {"left side with its handle", DomeGrip::LeftSide, {120, 0}, {{120, 100}, {290, 320}, {120, 210}, {290, 210}}},
      {"left side past the right", DomeGrip::LeftSide, {400, 0}, {{280, 100}, {290, 320}, {280, 210}, {290, 210}}},
      {"right side past the left", DomeGrip::RightSide, {0, 0}, {{100, 100}, {110, 320}, {100, 210}, {110, 210}}},
      {"top past the bottom", DomeGrip::Top, {0, 500}, {{100, 310}, {290, 320}, {100, 210}, {290, 210}}},
      {"bottom past the top", DomeGrip::Bottom, {0, 0}, {{100, 100}, {290, 110}, {100, 210}, {290, 210}}},
      {"the whole dome by the mouse's step",
       DomeGrip::Whole,
       {160, 145},
       {{110, 95}, {300, 315}, {110, 205}, {300, 205}}},
      {"nothing grabbed", DomeGrip::None, {0, 0}, d},
  };
  for (const Case& c : cases) EXPECT_EQ(DragDome(d, c.grip, {150, 150}, c.to), c.expected) << c.what;
}

TEST(BaldHeadDome, CursorsTellWhichWayAGripMoves) {
  // Grips that move up and down, the handles and the bottom, share one cursor, and the sides share
  // another.
  EXPECT_EQ(CursorOfGrip(DomeGrip::LeftHandle), DomeCursor::VerticalSplit);
  EXPECT_EQ(CursorOfGrip(DomeGrip::Bottom), DomeCursor::VerticalSplit);
  EXPECT_EQ(CursorOfGrip(DomeGrip::RightSide), DomeCursor::HorizontalSplit);
  EXPECT_EQ(CursorOfGrip(DomeGrip::Whole), DomeCursor::Drag);
  EXPECT_EQ(CursorOfGrip(DomeGrip::None), DomeCursor::Default);
}

// A 200 x 260 portrait in one skin colour, the face anchor's eye at
// (60, 170): the standard dome's box is (13, 20) to (203, 240).
class BaldHeadEditTest : public ::testing::Test {
 protected:
  static constexpr Pixel kSkin{110, 140, 190, 255};
  Picture portrait_ = [] {
    Picture p(200, 260);
    std::ranges::fill(p.Pixels(), kSkin);
    return p;
  }();
  // Declared after portrait_, so the portrait is filled before the edit is built from it.
  BaldHeadEdit edit_{portrait_, {60, 170}};
};

TEST_F(BaldHeadEditTest, OpensInTheEraserModeOnTheStandardDome) {
  EXPECT_FALSE(edit_.BaldHeadMode());
  EXPECT_EQ(edit_.GetDome(), StandardDome({60, 170}));
  // An opaque portrait over white blends to itself, so the fresh erase view equals it.
  EXPECT_EQ(edit_.EraseView(), portrait_);
}

TEST_F(BaldHeadEditTest, TheFilledDomeStaysAndEverythingErasedOutsideItReturns) {
  edit_.Rub({100, 60}, 30, EraserStroke::Erase);   // inside the dome
  edit_.Rub({100, 240}, 10, EraserStroke::Erase);  // below the base line
  edit_.EnterBaldHeadMode();
  EXPECT_EQ(edit_.Work().At(100, 60).a, 0) << "the work picture starts as the erase view";
  // The rub inside the dome is grown back from the surrounding skin; the one below the base line
  // lies outside the region and is restored from the portrait when the result is made.
  edit_.FillBlank();
  const Picture result = edit_.Result();
  EXPECT_EQ(result, portrait_) << "skin grown into skin, and the rest restored";
}

TEST_F(BaldHeadEditTest, AFastMoveLeavesAnUnbrokenTrail) {
  // Radius 6: discs 3 apart from (40, 100) to (100, 100), the start's own
  // left out.
  const Rect changed = edit_.RubAlong({40, 100}, {100, 100}, 6, EraserStroke::Erase);
  // Discs every 3 pixels from 43 to 100 reach from 43 - 6 = 37 to 100 + 6 = 106 across and from 94
  // to 106 down, hence the exclusive right and bottom of 107.
  EXPECT_EQ(changed, (Rect{37, 94, 107, 107}));
  for (int x = 37; x <= 106; ++x) EXPECT_EQ(edit_.EraseView().At(x, 100).a, 0) << x;
  EXPECT_EQ(edit_.EraseView().At(36, 100).a, 255);
  EXPECT_EQ(edit_.EraseView().At(70, 106).a, 0);
  EXPECT_EQ(edit_.EraseView().At(70, 107).a, 255);
}

TEST_F(BaldHeadEditTest, EnteringTheBaldHeadModeAgainStartsTheDomeAndTheWorkAfresh) {
  edit_.EnterBaldHeadMode();
  // (108, 100) lies inside the standard dome's region; the drag to (118, 90) is a step of (10,
  // -10), moving p1 from (13, 20) to (23, 10).
  ASSERT_EQ(edit_.Press({108, 100}), DomeGrip::Whole);
  EXPECT_TRUE(edit_.DragTo({118, 90}));
  edit_.Release();
  EXPECT_FALSE(edit_.DragTo({150, 150})) << "the release ended the drag";
  EXPECT_EQ(edit_.GetDome().p1, (Point{23, 10}));
  EXPECT_TRUE(edit_.Region().Contains(118, 30));
  edit_.EnterEraserMode();
  edit_.Rub({100, 100}, 5, EraserStroke::Erase);
  edit_.EnterBaldHeadMode();
  // Re-entering resets the dome to the standard one and rebuilds the work from the erase view.
  EXPECT_EQ(edit_.GetDome(), StandardDome({60, 170}));
  EXPECT_EQ(edit_.Work().At(100, 100).a, 0) << "the erase view kept its rub";
}

TEST_F(BaldHeadEditTest, TheShownPictureIsTheEraseViewOrTheWorkWithItsDome) {
  Picture shown;
  edit_.Rub({100, 60}, 5, EraserStroke::Erase);
  // DrawShown fills the picture passed in, here an empty one.
  edit_.DrawShown(shown);
  EXPECT_EQ(shown.At(100, 60), kOpaqueWhite) << "erased pixels show white";
  EXPECT_EQ(shown.At(20, 60), kSkin);
  edit_.EnterBaldHeadMode();
  edit_.DrawShown(shown);
  // The base line lies at the handles' height, 170 - 40 = 130.
  EXPECT_EQ(shown.At(108, 130), kOpaqueBlack) << "the base line";
}

}  // namespace
}  // namespace lumena
