#pragma once
// The colour calibration window: the portrait at full size, where a click
// scales every colour of a working copy so that the clicked point takes the
// reference colour. Nothing reaches the portrait before OK; the reference
// colour changes in memory alone.
#include <QCursor>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "interface/ui/scroll_box.h"
#include "interface/ui/skinned_form.h"
#include "portrait/colour_calibration.h"
#include "work/work_desk.h"

class QLabel;

namespace lumena {

class TGraphicButton;
class TGraphicSlider;

struct ColorCalibrationServices {
  TWorkDesk& desk;
  // The run's reference colour, which the setup window shares.
  CalibrationColor& reference;
  std::function<QCursor(int number)> cursors;
  // Shows a notice by its text key.
  std::function<void(std::string_view key)> tell;
};

class TFormColorCalibration : public TSkinnedForm {
  Q_OBJECT

 public:
  static constexpr int kResultOK = 1, kResultCancel = 2;

  TFormColorCalibration(ColorCalibrationServices services, const TGraphicButton& mainExit);

  const CalibrationCopy& Copy() const { return copy_; }
  // The picture point shown at a point of ImageLayer.
  Point PicturePoint(QPoint p) const { return box_->PictureAt(p); }

  void ButtonOKClick() { SetModalResult(kResultOK); }
  void ButtonCancelClick() { SetModalResult(kResultCancel); }
  void ButtonUndoCalibrationClick();
  void ButtonCalibrationColorClick();
  void ButtonDefaultColorClick();

 protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadCopy();
  void Redraw();
  void ShowReference();
  void ShowCurrent(Pixel colour);
  void ImageLayerClick(QPoint at);

  ColorCalibrationServices services_;
  CalibrationCopy copy_;
  Picture shown_;
  TPictureControl* image_;
  std::optional<ScrollBox> box_;
  TGraphicButton* referenceButton_;
  TGraphicButton* currentButton_;
  std::array<QLabel*, 3> referenceNumbers_;
  std::array<QLabel*, 3> currentNumbers_;
};

// The main window's colour calibration button: "MessagePortraitIsEmpty"
// when the work has no portrait picture; otherwise the window runs, and
// OK writes its copy into the portrait under the hourglass.
void ButtonColorCalibrationClick(const ColorCalibrationServices& services, const TGraphicButton& mainExit);

}  // namespace lumena
