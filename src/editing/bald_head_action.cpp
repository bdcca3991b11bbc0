/*
 * Lays the bald head result on the portrait layer: size is checked first, the undo record is
 * pushed before the picture is replaced, the layer is switched to the bald mode, then it is
 * rendered and repainted.
 */
#include "editing/bald_head_action.h"

#include <utility>

namespace lumena {

bool ApplyBaldHead(TWorkDesk& desk, Picture result) {
  TLayer* layer = desk.PortraitLayer();
  if (!layer || layer->WorkPicture().Width() != result.Width() || layer->WorkPicture().Height() != result.Height())
    return false;
  layer->PushUndo(UndoKind::BaldHead);
  if (layer->TransformMode() != kModeBald) layer->SetTransformMode(kModeBald);
  desk.RecordAction(EditingAction::ParametersChanged);
  layer->WorkPicture() = std::move(result);
  layer->RenderDesk();
  layer->Repaint();
  return true;
}

}  // namespace lumena
