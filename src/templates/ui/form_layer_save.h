#pragma once
// The layer-save window: asks for the template type and the name under
// which the active layer, or one region of it, becomes a template of the
// user's own. Made for each use and run modally.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "interface/ui/skinned_form.h"
#include "portrait/placement_anchors.h"
#include "templates/template_base.h"
#include "templates/template_save.h"
#include "work/region_cut.h"

class QComboBox;
class QLineEdit;

namespace lumena {

class TWorkDesk;

struct LayerSaveServices {
  TWorkDesk& desk;
  TTemplateBase& base;
  std::filesystem::path programFolder;
  const PlacementAnchors& anchors;
  // Shows a finished text in the message window.
  std::function<void(const std::string& text)> tell;
  // Told when a template of the type was added to the base.
  std::function<void(int32_t type)> added;
};

class TFormLayerSave : public TSkinnedForm {
  Q_OBJECT

 public:
  // Region mode with the cut region; layer mode without.
  TFormLayerSave(LayerSaveServices services, const TGraphicButton& mainExit, const RegionCut* region = nullptr);

  bool RegionMode() const { return region_ != nullptr; }
  // The type chosen in the list; nothing while none is.
  std::optional<int32_t> ChosenType() const;
  void ButtonOKClick();

  QComboBox* TypeList() const { return typeList_; }
  QLineEdit* NameEdit() const { return nameEdit_; }

 protected:
  void FormShow() override;
  void FormClose() override;
  void FormKeyDown(QKeyEvent* event) override;

 private:
  void FillTypes(int32_t selected);
  TemplateSaveOutcome Save(int32_t type, const std::string& name);
  void TellFailure(const TemplateSaveOutcome& outcome);

  LayerSaveServices services_;
  const RegionCut* region_;
  TLayer* sourceLayer_ = nullptr;
  QComboBox* typeList_;
  QLineEdit* nameEdit_;
};

// Runs the window once: in region mode when a cut region is given.
void RunLayerSave(const LayerSaveServices& services, const TGraphicButton& mainExit, const RegionCut* region = nullptr);

}  // namespace lumena
