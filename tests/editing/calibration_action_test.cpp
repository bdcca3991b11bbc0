// The calibration window's OK as an action: one undo record of the whole
// picture, the calibrated mode, the action recorded and the desk repainted.
#include "editing/calibration_action.h"

#include <gtest/gtest.h>

#include "work/undo.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

constexpr Pixel kSkinBefore{70, 90, 120, 255}, kSkinAfter{140, 195, 240, 255};

struct PortraitOnDesk : testing::DeskFixture {
  // A 16 x 12 portrait; the third test's 15 x 12 picture is one column narrower.
  TLayer& portrait = Add(300, 400, 16, 12, kSkinBefore);  // in the centred view
  PortraitOnDesk() { desk.SetPortraitLayer(&portrait); }
};

// Takes a copy of the layer's work picture only for its size and overwrites every pixel, so the
// result is the same whatever the layer currently holds; pixel (0, 0) gets alpha 0, so the
// equality checks also require that pixel's alpha to come through as given.
Picture Calibrated(const TLayer& layer) {
  Picture picture = layer.WorkPicture();
  for (Pixel& p : picture.Pixels()) p = kSkinAfter;
  picture.At(0, 0) = {1, 2, 3, 0};
  return picture;
}

TEST(CalibrationAction, TheCopyBecomesThePortraitsPictureAndUndoBringsItBack) {
  PortraitOnDesk f;
  const Picture before = f.portrait.WorkPicture();
  const Picture after = Calibrated(f.portrait);
  // Cleared so that only repaints caused by the calibration are counted.
  f.observer.painted.clear();
  ASSERT_TRUE(ApplyCalibration(f.desk, after));
  EXPECT_EQ(f.portrait.WorkPicture(), after);
  ASSERT_EQ(f.portrait.UndoList().Size(), 1u);
  EXPECT_EQ(f.portrait.UndoList().Newest().Kind, UndoKind::Calibration);
  EXPECT_EQ(f.portrait.TransformMode(), kModeCalibrated);
  EXPECT_EQ(f.portrait.BasePicture(), before) << "the calibrated mode starts from the picture before";
  EXPECT_EQ(f.desk.LastAction(), EditingAction::ParametersChanged);
  EXPECT_FALSE(f.observer.painted.empty()) << "the desk shows the calibrated portrait";

  f.portrait.Undo();
  EXPECT_EQ(f.portrait.WorkPicture(), before);
}

TEST(CalibrationAction, ASecondCalibrationStaysInItsModeAndMakesASecondRecord) {
  PortraitOnDesk f;
  ASSERT_TRUE(ApplyCalibration(f.desk, Calibrated(f.portrait)));
  // Taken after the first calibration; it must still match after the second, which shows the
  // snapshot is not taken again.
  const Picture base = f.portrait.BasePicture();
  // A copy of the calibrated picture with one pixel changed: the same size, so the second call is
  // accepted, and a real change from the current picture.
  Picture again = f.portrait.WorkPicture();
  again.At(3, 3) = {9, 9, 9, 255};
  ASSERT_TRUE(ApplyCalibration(f.desk, again));
  EXPECT_EQ(f.portrait.BasePicture(), base) << "mode 7 is not entered again";
  EXPECT_EQ(f.portrait.UndoList().Size(), 2u);
  f.portrait.Undo();
  // Undoing the second record goes back to the first calibration's picture, which Calibrated
  // rebuilds exactly since it ignores the current pixels.
  EXPECT_EQ(f.portrait.WorkPicture(), Calibrated(f.portrait));
}

TEST(CalibrationAction, WithoutAPortraitOrWithAnotherSizeNothingHappens) {
  PortraitOnDesk f;
  const Picture before = f.portrait.WorkPicture();
  // One column short, so refused; then, with no portrait, even a picture of the right size is
  // refused, and the mode stays normal.
  EXPECT_FALSE(ApplyCalibration(f.desk, Picture(15, 12)));
  f.desk.SetPortraitLayer(nullptr);
  EXPECT_FALSE(ApplyCalibration(f.desk, Calibrated(f.portrait)));
  EXPECT_EQ(f.portrait.WorkPicture(), before);
  EXPECT_TRUE(f.portrait.UndoList().Empty());
  EXPECT_EQ(f.portrait.TransformMode(), kModeNormal);
}

}  // namespace
}  // namespace lumena
