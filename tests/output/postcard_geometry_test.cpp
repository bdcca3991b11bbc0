#include "output/postcard_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumena {
namespace {

// A 200 x 100 image centred on the card: P0 (141, 190) to P4 (341, 290).
FramePoints Start() { return CentredFrame(200, 100, 482, 481); }

void ExpectNear(const FramePoints& actual, const FramePoints& expected) {
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "P" << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "P" << i;
  }
}

FramePoints Rectangle(double left, double top, double right, double bottom) {
  const double mx = (left + right) / 2, my = (top + bottom) / 2;
  return {
      {{left, top}, {mx, top}, {right, top}, {right, my}, {right, bottom}, {mx, bottom}, {left, bottom}, {left, my}}};
}

TEST(PostcardFrame, StartsAtTheImagesOwnSizeCentredWithDivTruncating) {
  ExpectNear(Start(), Rectangle(141, 190, 341, 290));
  // Larger than the card: overlapping its edges.
  ExpectNear(CentredFrame(1024, 1024, 482, 481), Rectangle(-271, -271, 753, 753));
}

TEST(PostcardFrame, HitsHandlesWithinTwoPixelsThenInsideThenRotate) {
  struct Case {
    PointF at;
    FrameOperation operation;
    int handle;
    CardCursor cursor;
  };
  const Case cases[] = {
      {{143, 192}, FrameOperation::Handle, 0, CardCursor::SizeNwse},
      {{239, 188}, FrameOperation::Handle, 1, CardCursor::SizeVertical},
      {{339, 188}, FrameOperation::Handle, 2, CardCursor::SizeNesw},
      {{343, 242}, FrameOperation::Handle, 3, CardCursor::SizeHorizontal},
      {{341, 290}, FrameOperation::Handle, 4, CardCursor::SizeNwse},
      {{241, 292}, FrameOperation::Handle, 5, CardCursor::SizeVertical},
      {{139, 292}, FrameOperation::Handle, 6, CardCursor::SizeNesw},
      {{139, 238}, FrameOperation::Handle, 7, CardCursor::SizeHorizontal},
      {{144, 193}, FrameOperation::Move, -1, CardCursor::HandFlat},  // 3 pixels off P0
      {{300, 250}, FrameOperation::Move, -1, CardCursor::HandFlat},
      {{138, 190}, FrameOperation::Rotate, -1, CardCursor::Rotate},
      {{20, 20}, FrameOperation::Rotate, -1, CardCursor::Rotate},
  };
  for (const Case& c : cases) {
    const FrameHit hit = HitFrame(Start(), c.at);
    EXPECT_EQ(hit.operation, c.operation) << c.at.x << "," << c.at.y;
    EXPECT_EQ(hit.handle, c.handle) << c.at.x << "," << c.at.y;
    EXPECT_EQ(hit.cursor, c.cursor) << c.at.x << "," << c.at.y;
  }
}

TEST(PostcardFrame, HandlesAreTriedFromP0ToP7) {
  const FramePoints tiny = Rectangle(10, 10, 12, 12);
  EXPECT_EQ(HitFrame(tiny, {11, 11}).handle, 0);
  EXPECT_EQ(HitFrame(tiny, {13.5, 11}).handle, 2);
}

TEST(PostcardFrame, DragsCornersAndMiddlesFromThePressFrame) {
  struct Case {
    int handle;
    PointF mouse;
    FramePoints expected;
  };
  const Case cases[] = {
      // Corners scale about the opposite corner by the mouse's place along the diagonal.
      {4, {441, 340}, Rectangle(141, 190, 441, 340)},
      {4, {441, 300}, Rectangle(141, 190, 141 + 200 * 1.42, 190 + 100 * 1.42)},
      {0, {241, 240}, Rectangle(241, 240, 341, 290)},
      {2, {441, 140}, Rectangle(141, 140, 441, 290)},
      // Middles move their side across along the line from the opposite middle.
      {3, {400, 250}, Rectangle(141, 190, 400, 290)},
      {1, {250, 100}, Rectangle(141, 100, 341, 290)},
      {7, {100, 0}, Rectangle(100, 190, 341, 290)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    ExpectNear(DraggedHandle(Start(), c.handle, c.mouse), c.expected);
  }
}

TEST(PostcardFrame, AcceptsOnlyLinesLongerThanFiftyWithoutCrossing) {
  struct Case {
    int handle;
    PointF mouse;
    bool accepted;
  };
  const Case cases[] = {
      {0, {239, 239}, true},   // 102 x 51
      {0, {241, 240}, false},  // 100 x 50: the short sides are not longer than 50
      {0, {500, 400}, false},  // scaled through the opposite corner
      {3, {192, 240}, true},   // 51 wide
      {3, {191, 240}, false},  // 50 wide
      {1, {241, 400}, false},  // every line long enough, but P1 crossed P5
      {5, {241, 120}, false},  // P5 crossed P1
      {5, {241, 600}, true},
  };
  for (const Case& c : cases) {
    const FramePoints dragged = DraggedHandle(Start(), c.handle, c.mouse);
    EXPECT_EQ(AcceptableHandleDrag(Start(), dragged, c.handle), c.accepted)
        << "P" << c.handle << " to " << c.mouse.x << "," << c.mouse.y;
  }
}

TEST(PostcardFrame, StretchesAFrameTurnedAQuarter) {
  // Turned 90 degrees, P3 lies above P7 up to rounding noise: that hair of
  // difference has no side to keep.
  const FramePoints turned = RotatedFrame(Start(), 90);
  ASSERT_NEAR(turned[3].x, 241, 1e-9);
  ASSERT_NEAR(turned[3].y, 140, 1e-9);
  const FramePoints dragged = DraggedHandle(turned, 3, {241, 100});
  EXPECT_NEAR(dragged[3].y, 100, 1e-9);
  EXPECT_TRUE(AcceptableHandleDrag(turned, dragged, 3));
}

TEST(PostcardFrame, TurnsCounterClockwiseAboutTheBoundingBoxCentre) {
  const FramePoints turned = RotatedFrame(Start(), 90);
  // The centre (241, 240) stays; the top-left corner goes to the bottom-left.
  EXPECT_NEAR(turned[0].x, 191, 1e-9);
  EXPECT_NEAR(turned[0].y, 340, 1e-9);
  EXPECT_NEAR(FrameCentre(turned).x, 241, 1e-9);
  EXPECT_NEAR(FrameCentre(turned).y, 240, 1e-9);
}

TEST(PostcardFrame, MovesKeepTwentyPixelsOfTheImageOnTheCard) {
  struct Case {
    double dx, dy;
    double left, top;  // of P0 afterwards
  };
  const Case cases[] = {
      {-1000, 0, 20 - 200, 190}, {1000, 0, 462, 190}, {0, -1000, 141, 20 - 100},
      {0, 1000, 141, 461},       {-50, 30, 91, 220},
  };
  for (const Case& c : cases) {
    const FramePoints moved = MovedFrame(Start(), c.dx, c.dy, 482, 481);
    EXPECT_NEAR(moved[0].x, c.left, 0.01) << c.dx << "," << c.dy;
    EXPECT_NEAR(moved[0].y, c.top, 0.01) << c.dx << "," << c.dy;
  }
  // A frame turned to a diamond keeps its tip on the card, not its box's corner.
  const FramePoints diamond = RotatedFrame(CentredFrame(100, 100, 482, 481), 45);
  const FramePoints moved = MovedFrame(diamond, -1000, -1000, 482, 481);
  const double rightTip = std::max({moved[0].x, moved[2].x, moved[4].x, moved[6].x});
  const double bottomTip = std::max({moved[0].y, moved[2].y, moved[4].y, moved[6].y});
  EXPECT_GT(rightTip + bottomTip, 2 * 20 + 70);
}

}  // namespace
}  // namespace lumena
