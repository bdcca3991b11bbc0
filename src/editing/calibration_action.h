#pragma once
// The colour calibration window's OK: its calibrated copy becomes the
// portrait layer's picture, as one undoable step.
#include "images/picture.h"
#include "work/work_desk.h"

namespace lumena {

// Records the undo (the whole picture), puts the portrait in the calibrated
// mode, records the action, takes the copy's pixels, renders and repaints.
// False, changing nothing, when the work has no portrait layer or the copy
// is not of its picture's size.
bool ApplyCalibration(TWorkDesk& desk, const Picture& calibrated);

}  // namespace lumena
