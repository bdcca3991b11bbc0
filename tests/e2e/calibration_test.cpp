// Colour calibration as a user works it: the main window's button opens the
// window over the laid sample, a click on the forehead gives the working
// copy the reference colour there, OK brings it to the desk and Ctrl+Z takes
// it back; without a portrait the button only says so.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/support/looks.h"
#include "portrait/calibration_window_layout.h"

namespace lumena::e2e {
namespace {

// The forehead between the eyes, on the table, and the corner of the laid
// portrait (the adjustment's view, centred on the 890 x 984 table).
constexpr Point kForehead{kSampleEye.x + 44, kSampleEye.y - 25};
constexpr Point kPortraitCorner{(890 - kAdjustViewWidth) / 2, (984 - kAdjustViewHeight) / 2};
constexpr QRgb kReference = 0xFCD9BC;  // 252, 217, 188

// Skin, unlike the window's purple, the white and the black around it.
bool IsSkin(QRgb c) { return qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) && qRed(c) < 250; }

// Within 3 in each channel.
bool Close(QRgb shown, QRgb expected) {
  return std::abs(qRed(shown) - qRed(expected)) <= 3 && std::abs(qGreen(shown) - qGreen(expected)) <= 3 &&
         std::abs(qBlue(shown) - qBlue(expected)) <= 3;
}

class CalibrationTest : public LooksTest {
 protected:
  ScreenRect OpenCalibration() {
    ClickWhenShown("ButtonColorCalibration");
    std::optional<ShownWindow> shown;
    EXPECT_TRUE(WaitUntil([&] { return (shown = screen_.Window(kCalibrationWindowLayout)).has_value(); }))
        << "the calibration window never showed";
    return shown ? shown->rect : ScreenRect{};
  }
  // A portrait point in the window's picture: centred across the box, and
  // from the top, as the portrait is higher than the box.
  static QPoint InPicture(const ScreenRect& window, Point table) {
    const ScreenRect box = LumenaScreen::Control(window, kCalibrationWindowLayout, "ScrollBox");
    return {box.left + (kCalibrationBoxWidth - kAdjustViewWidth) / 2 + table.x - kPortraitCorner.x,
            box.top + table.y - kPortraitCorner.y};
  }
  // The rounded mean of the nine screen pixels around a point.
  QRgb MeanAround(QPoint p) const {
    const QImage shown = x_.GrabScreen().copy(p.x() - 1, p.y() - 1, 3, 3);
    int r = 0, g = 0, b = 0;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) {
        const QRgb c = shown.pixel(x, y);
        r += qRed(c), g += qGreen(c), b += qBlue(c);
      }
    return qRgb((r + 4) / 9, (g + 4) / 9, (b + 4) / 9);
  }
};

// The desk shows the portrait at 1:1 as the window does, both over white.
TEST_F(CalibrationTest, AClickOnTheForeheadGivesTheDeskTheReferenceColourUntilCtrlZ) {
  LayTheSampleFace();
  const QPoint onDesk = OnScreen(kForehead);
  QRgb before = 0;
  ASSERT_TRUE(WaitUntil([&] { return IsSkin(before = MeanAround(onDesk)); })) << "the desk shows no forehead";
  ASSERT_FALSE(Close(before, kReference)) << "the sample's forehead has the reference colour already";
  const ScreenRect window = OpenCalibration();
  const QPoint point = InPicture(window, kForehead);
  ASSERT_TRUE(WaitUntil([&] { return MeanAround(point) == before; }))
      << "the window does not show the portrait at 1:1 as the desk does";
  x_.MoveTo(point.x(), point.y());
  x_.Click(point.x(), point.y());
  ASSERT_TRUE(WaitUntil([&] { return Close(MeanAround(point), kReference); }))
      << "the click did not give the forehead the reference colour";
  screen_.Screenshot("calibration-window");
  screen_.ClickControl(window, kCalibrationWindowLayout, "ButtonOK");
  ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kCalibrationWindowLayout); })) << "the window stayed";
  ASSERT_TRUE(WaitUntil([&] { return Close(MeanAround(onDesk), kReference); }))
      << "the desk does not show the reference colour";
  screen_.Screenshot("calibration-applied");
  x_.Key("z", {"Control_L"});
  EXPECT_TRUE(WaitUntil([&] { return MeanAround(onDesk) == before; })) << "Ctrl+Z did not restore the portrait";
}

TEST_F(CalibrationTest, WithoutAPortraitTheButtonSaysSo) {
  StartOnTwoLayers();
  ClickWhenShown("ButtonColorCalibration");
  screen_.ClickControl(WaitForMessage(), kMessageWindowLayout, "ButtonYes");
  EXPECT_TRUE(WaitUntil([&] { return MessageGone(); }));
  EXPECT_FALSE(screen_.Window(kCalibrationWindowLayout)) << "the window opened without a portrait";
}

}  // namespace
}  // namespace lumena::e2e
