/*
 * A failed size check returns before anything is touched, so false means an unchanged work. The
 * undo record is pushed while the old picture is still in the layer.
 */
#include "editing/calibration_action.h"

namespace lumena {

bool ApplyCalibration(TWorkDesk& desk, const Picture& calibrated) {
  TLayer* portrait = desk.PortraitLayer();
  if (!portrait || portrait->WorkPicture().Width() != calibrated.Width() ||
      portrait->WorkPicture().Height() != calibrated.Height())
    return false;
  portrait->PushUndo(UndoKind::Calibration);
  if (portrait->TransformMode() != kModeCalibrated) portrait->SetTransformMode(kModeCalibrated);
  desk.RecordAction(EditingAction::ParametersChanged);
  portrait->WorkPicture() = calibrated;
  portrait->RenderDesk();
  portrait->Repaint();
  return true;
}

}  // namespace lumena
