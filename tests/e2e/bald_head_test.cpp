// The bald head as a user makes it on the adjusted sample portrait: the
// hair rubbed off with the mouse, the dome's top dragged up to the crown,
// the blank filled and OK; Ctrl+Z brings the hair back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "e2e/support/looks.h"
#include "portrait/bald_head_window_layout.h"

namespace lumena::e2e {
namespace {

// The laid portrait is the adjustment's view, centred on the 890 x 984
// table; its left eye, the face anchor, lies at (178, 225) of its picture,
// so the standard dome's box is (131, 75) to (321, 295), its base line at
// y = 185.
constexpr Point kPortraitCorner{(890 - kAdjustViewWidth) / 2, (984 - kAdjustViewHeight) / 2};
constexpr Point kEye{kSampleEye.x - kPortraitCorner.x, kSampleEye.y - kPortraitCorner.y};
constexpr int kDomeTop = kEye.y - 150, kBaseLine = kEye.y - 40, kDomeMiddle = kEye.x + 48;
// The sample's fringe reaches below the standard base line: the handles
// are dragged down to the forehead's skin above the brows.
constexpr int kForeheadLine = kBaseLine + 15;
// Hair above the fringe, in the portrait's picture, over the forehead.
constexpr Point kHairPoints[] = {
    {kDomeMiddle, kBaseLine - 70}, {kDomeMiddle - 15, kBaseLine - 55}, {kDomeMiddle + 15, kBaseLine - 55}};

// The forehead between the brows, where the fill grows from.
constexpr Point kForehead{kDomeMiddle, kForeheadLine + 3};

bool IsWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }
int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}
// Nearer the forehead's colour than the hair's, and far from the hair's.
bool SkinLike(QRgb shown, QRgb forehead, QRgb hair) {
  return Distance(shown, forehead) < Distance(shown, hair) && Distance(shown, hair) > 60;
}

class BaldHeadTest : public LooksTest {
 protected:
  ScreenRect OpenBaldHead() {
    ChooseMode("ButtonActions");
    ClickWhenShown("ButtonBaldHead");
    std::optional<ShownWindow> shown;
    EXPECT_TRUE(WaitUntil([&] { return (shown = screen_.Window(kBaldHeadWindowLayout)).has_value(); }))
        << "the bald-head window never showed";
    return shown ? shown->rect : ScreenRect{};
  }
  // A point of the portrait's picture in the window: centred across the
  // box, from the top, as the portrait is higher than the box.
  static QPoint InWindow(const ScreenRect& window, Point picture) {
    const ScreenRect box = LumenaScreen::Control(window, kBaldHeadWindowLayout, "ScrollBox");
    return {box.left + (kBaldHeadBoxWidth - kAdjustViewWidth) / 2 + picture.x, box.top + picture.y};
  }
  QRgb InWindowAt(const ScreenRect& window, Point picture) const {
    const QPoint p = InWindow(window, picture);
    return screen_.PixelAt(p.x(), p.y());
  }
  static Point OnTable(Point picture) { return {picture.x + kPortraitCorner.x, picture.y + kPortraitCorner.y}; }
  std::vector<QRgb> HairOnDesk() const {
    std::vector<QRgb> shown;
    for (const Point p : kHairPoints) shown.push_back(ShownAt(OnTable(p)));
    return shown;
  }
  // Rubs along rows 10 pixels apart, moving 8 pixels at a time.
  void RubRows(const ScreenRect& window, int left, int right, int top, int bottom) {
    for (int y = top; y <= bottom; y += 10) {
      const QPoint start = InWindow(window, {left, y});
      x_.MoveTo(start.x(), start.y());
      x_.Press(1);
      for (int x = left; x <= right; x += 8) {
        const QPoint p = InWindow(window, {x, y});
        x_.MoveTo(p.x(), p.y());
      }
      x_.Release(1);
    }
  }
};

TEST_F(BaldHeadTest, TheHairRubbedOffAndFilledLeavesABaldHeadUntilCtrlZ) {
  LayTheSampleFace();
  std::vector<QRgb> hair;
  ASSERT_TRUE(WaitUntil([&] { return !IsWhite((hair = HairOnDesk())[0]); })) << "the desk shows no portrait";
  const QRgb forehead = ShownAt(OnTable(kForehead));
  for (const QRgb c : hair)
    ASSERT_GT(Distance(c, forehead), 100) << "the sample shows hair there: " << std::hex << c << " " << forehead;
  const ScreenRect window = OpenBaldHead();
  ASSERT_TRUE(WaitUntil([&] { return InWindowAt(window, kHairPoints[0]) == hair[0]; }))
      << "the window shows the portrait as the desk does";

  // The eraser: the hair goes white down to the fringe's end; the disc of
  // radius 20 stops there, so the forehead under it stays to grow from.
  RubRows(window, kDomeMiddle - 90, kDomeMiddle + 90, kDomeTop - 20, kForeheadLine - 20);
  const bool rubbed = WaitUntil([&] { return IsWhite(InWindowAt(window, kHairPoints[0])); });
  screen_.Screenshot("bald-head-eraser");
  ASSERT_TRUE(rubbed) << "the rub erased nothing";

  // The bald-head mode: the dome over the erased area, its top dragged up.
  screen_.ClickControl(window, kBaldHeadWindowLayout, "ButtonEraserMode");
  ASSERT_TRUE(WaitUntil([&] {
    return (InWindowAt(window, {kDomeMiddle, kBaseLine}) & 0xFFFFFFu) == 0;
  })) << "the dome's base line is not drawn";
  Drag(InWindow(window, {kDomeMiddle - 50, kDomeTop}), InWindow(window, {kDomeMiddle - 50, kDomeTop - 25}));
  ASSERT_TRUE(WaitUntil([&] {
    return InWindowAt(window, {kDomeMiddle - 80, kDomeTop - 25}) == 0xC0C0C0u;
  })) << "the dome's top did not follow the mouse";
  // Both handles down to the forehead.
  for (const int side : {kEye.x - 47, kEye.x + 143})
    Drag(InWindow(window, {side, kBaseLine}), InWindow(window, {side, kForeheadLine}));
  ASSERT_TRUE(WaitUntil([&] {
    return (InWindowAt(window, {kDomeMiddle, kForeheadLine}) & 0xFFFFFFu) == 0;
  })) << "the base line did not follow the handles";
  screen_.Screenshot("bald-head-dome");

  // Fill blank grows the forehead's skin up into the dome, then OK.
  screen_.ClickControl(window, kBaldHeadWindowLayout, "ButtonFillBlank");
  ASSERT_TRUE(WaitUntil([&] { return SkinLike(InWindowAt(window, kHairPoints[0]), forehead, hair[0]); }))
      << "the blank was not filled";
  screen_.Screenshot("bald-head-filled");
  screen_.ClickControl(window, kBaldHeadWindowLayout, "ButtonOk");
  ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kBaldHeadWindowLayout); })) << "the window stayed";
  std::vector<QRgb> bald;
  ASSERT_TRUE(WaitUntil([&] {
    bald = HairOnDesk();
    for (size_t i = 0; i < bald.size(); ++i)
      if (!SkinLike(bald[i], forehead, hair[i])) return false;
    return true;
  })) << "the desk does not show the bald head: "
      << std::hex << bald[0] << " " << bald[1] << " " << bald[2];
  screen_.Screenshot("bald-head-applied");

  x_.Key("z", {"Control_L"});
  EXPECT_TRUE(WaitUntil([&] { return HairOnDesk() == hair; })) << "Ctrl+Z did not bring the hair back";
}

}  // namespace
}  // namespace lumena::e2e
