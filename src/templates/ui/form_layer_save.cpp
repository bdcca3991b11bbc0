/*
 * Implements the layer-save window. The constructor places a type list and a name edit among the
 * skinned controls, and FormShow fills them from the desk's active layer. OK or Enter cleans the
 * typed name and saves through the template-save functions: the cut region when one was given, the
 * whole layer otherwise. A failed save is turned into a message by the step where it stopped and
 * leaves the window open. A successful one notifies the added callback and closes the window.
 */
#include "templates/ui/form_layer_save.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"
#include "templates/layer_save_window_layout.h"
#include "work/work_desk.h"

namespace lumena {

// region_ is only stored, so the cut region must outlive the window; RunLayerSave keeps both
// within one call.
TFormLayerSave::TFormLayerSave(LayerSaveServices services, const TGraphicButton& mainExit, const RegionCut* region)
    : TSkinnedForm(ToQString(kLayerSaveWindowLayout.name)),
      services_(std::move(services)),
      region_(region),
      typeList_(new QComboBox(this)),
      nameEdit_(new QLineEdit(this)) {
  resize(kLayerSaveWindowLayout.width, kLayerSaveWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kLayerSaveWindowLayout, [buttons](std::string_view) { return buttons; });
  typeList_->setObjectName("ComboBoxTemplateType");
  PlaceControl(*typeList_, kTemplateTypeBox);
  nameEdit_->setObjectName("EditTemplateName");
  PlaceControl(*nameEdit_, kTemplateNameBox);
  ChildByName<TGraphicButton>(*this, "ButtonOK")->OnClick = [this] { ButtonOKClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonCancel")->OnClick = [this] { close(); };
  CopyExitButton(mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(120, 85)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(RegionMode() ? GetTermin("FormLayerSaveRegionCaption", "Save the region")
                                                  : GetTermin("FormLayerSaveLayerCaption", "Save the layer")));
  // Each label's text key is built from its name, for example "FormLayerSave" +
  // "LabelTemplateType" + "Caption".
  for (const char* name : {"LabelTemplateType", "LabelTemplateName"}) {
    auto* label = ChildByName<QLabel>(*this, name);
    ShowInCaptionStyle(*label, 12);
    label->setText(ToQString(GetTermin(std::string("FormLayerSave") + name + "Caption", "")));
  }
}

std::optional<int32_t> TFormLayerSave::ChosenType() const {
  // The index is -1 when FillTypes found the layer's type missing from the list, so no type counts
  // as chosen.
  if (typeList_->currentIndex() < 0) return std::nullopt;
  // Each item's data holds the type's Number.
  return typeList_->currentData().toInt();
}

void TFormLayerSave::FormShow() {
  LoadSkin("FormLayerSave.Skin", kLayerSaveWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kLayerSaveSheet.key, kLayerSaveSheet.file, true);
  // The active layer is taken once, at show time, and is needed in region mode as well.
  sourceLayer_ = services_.desk.ActiveLayer();
  if (!sourceLayer_) {
    // Nothing to save: the run ends at once.
    SetModalResult(kModalCancelled);
    return;
  }
  FillTypes(sourceLayer_->TemplateType());
  // The proposed name is the prefix term, then the layer's display name, then the postfix term.
  nameEdit_->setText(ToQString(GetTermin("FormLayerSaveTemplateNamePrefix", "") + sourceLayer_->DisplayName() +
                               GetTermin("FormLayerSaveTemplateNamePostfix", "")));
  nameEdit_->setFocus();
}

void TFormLayerSave::FormClose() {
  FreeButtonsPicture();
  FreeSkin();
}

void TFormLayerSave::FormKeyDown(QKeyEvent* event) {
  // Enter in the name saves, as OK does; the open type list keeps its own.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers() == Qt::NoModifier && !typeList_->view()->isVisible()) ButtonOKClick();
}

void TFormLayerSave::FillTypes(int32_t selected) {
  typeList_->clear();
  for (const TPartTypeRecord& type : services_.base.Types()) {
    // Types numbered zero or below are never offered.
    if (type.Number <= 0) continue;
    typeList_->addItem(ToQString(type.Name), type.Number);
    // When several items carry the selected number, the last one stays current.
    if (type.Number == selected) typeList_->setCurrentIndex(typeList_->count() - 1);
  }
  // Adding the first item makes a combo box current at index 0, so when the layer's type is
  // missing the selection is cleared; OK then stays inert until the user picks a type.
  if (typeList_->findData(selected) < 0) typeList_->setCurrentIndex(-1);
}

void TFormLayerSave::ButtonOKClick() {
  const std::optional<int32_t> type = ChosenType();
  const std::string name = TemplateNameOf(nameEdit_->text().toStdString());
  // A name that is empty after cleaning, such as one made only of spaces, makes OK do nothing and
  // shows no message.
  if (!type || name.empty() || !sourceLayer_) return;
  const TemplateSaveOutcome outcome = Save(*type, name);
  // The window stays open after a failure, so the user can try again.
  if (!outcome.Saved()) return TellFailure(outcome);
  if (services_.added) services_.added(*type);
  close();
}

TemplateSaveOutcome TFormLayerSave::Save(int32_t type, const std::string& name) {
  // The busy cursor holds for the whole save.
  const BusyCursor busy;
  const TemplateSaveSite site = SaveSiteOf(services_.desk, services_.base, services_.programFolder, services_.anchors);
  // A region is saved without a mask, at the table position where it was cut.
  if (region_) return SaveTemplate(site, {region_->picture, region_->tablePosition, nullptr, type, name});
  return SaveLayerAsTemplate(site, *sourceLayer_, type, name);
}

void TFormLayerSave::TellFailure(const TemplateSaveOutcome& outcome) {
  // Without a tell, a failure passes silently.
  if (!services_.tell) return;
  switch (outcome.step) {
    case TemplateSaveStep::Folder:
      // The folder text is shown quoted after the message.
      return services_.tell(GetTermin("MessageUnableCreateDirectory", "Unable to create the folder") + " \"" +
                            outcome.detail + "\"");
    case TemplateSaveStep::Picture:
    // A failed picture and a failed mask share one message.
    case TemplateSaveStep::Mask:
      return services_.tell(GetTermin("MessageUnableSaveImage", "Unable to save the picture"));
    case TemplateSaveStep::Record:
      // The record's file error is shown as it stands, with no term around it.
      return services_.tell(outcome.detail);
    case TemplateSaveStep::Saved:
      break;
  }
}

void RunLayerSave(const LayerSaveServices& services, const TGraphicButton& mainExit, const RegionCut* region) {
  // The services are copied into the window, which is destroyed when the modal run returns.
  TFormLayerSave window(services, mainExit, region);
  window.RunModal();
}

}  // namespace lumena
