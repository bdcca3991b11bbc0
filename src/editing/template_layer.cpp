// Laying a template's layer on the work.
#include "editing/editing_session.h"
#include "work/layer.h"

namespace lumena {

int EditingSession::InsertTemplateLayer(std::unique_ptr<TLayer> layer) {
  // No layer is active while the new one goes in; AddTemplateLayer and FinishLaying choose the
  // active one afterwards.
  desk_.SetActive(-1);
  layer->RenderDesk();
  const int index = desk_.InsertLayer(std::move(layer), -1);
  desk_.RecordAction(EditingAction::TemplateApplied);
  return index;
}

TLayer& EditingSession::AddTemplateLayer(std::unique_ptr<TLayer> layer) {
  // The reference is taken before the move, since the pointer is empty afterwards and the desk
  // owns the layer.
  TLayer& laid = *layer;
  const int index = InsertTemplateLayer(std::move(layer));
  if (desk_.DeskVisible()) laid.Repaint();
  desk_.SetActive(index);
  desk_.Observer().LayersListChanged();
  return laid;
}

void EditingSession::FinishLaying(int active) {
  // One full refresh covers all the layers laid by InsertTemplateLayer calls.
  desk_.RefreshAll();
  desk_.SetActive(active);
  desk_.Observer().LayersListChanged();
}

}  // namespace lumena
