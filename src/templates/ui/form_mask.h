#pragma once
// The ready-solutions window: the models of one model type as previews; a
// click shows a model's elements, a double-click lays the whole model, a
// click on an element lays that one. Ctrl first removes what earlier ready
// solutions laid.
#include <QCursor>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "interface/ui/skinned_form.h"
#include "templates/ready_solution_laying.h"
#include "templates/ui/catalog_links.h"

class QComboBox;
class QScrollArea;

namespace lumena {

class IniFile;
class TGraphicButton;

struct MaskWindowServices {
  EditingSession& session;
  const DataRoots& roots;
  const PlacementAnchors& anchors;
  const IniFile& settings;
  std::filesystem::path programFolder;
  // Shows a message by its text key.
  std::function<void(std::string_view key)> tell;
  std::function<QCursor(int number)> cursors;
};

class TFormMask : public TSkinnedForm {
  Q_OBJECT

 public:
  TFormMask(MaskWindowServices services, const TGraphicButton& mainMinimize, const TGraphicButton& mainExit);

  // The entry of the type list shown; its models' previews.
  void ChooseModelType(int entry);
  void ClickModel(size_t model);
  void LayModel(size_t model, bool replaceReady);
  void LayModelElement(size_t element, bool replaceReady);

  // Told when layers were laid, and when the window closes.
  std::function<void()> onLaid;
  std::function<void()> onClosed;
  // Models and elements with a catalog page show its icon.
  CatalogLinks catalog;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void ShowModels();
  void ShowElements(const ReadyModel& model);
  // The catalog icon in the preview's bottom-right corner, when the catalog
  // has a page for the name.
  void ShowCatalogIcon(QWidget& preview, CatalogKind kind, std::string_view name);
  void Lay(std::span<const ModelElement> elements, bool replaceReady);
  const ReadyModel* CurrentModel() const;

  MaskWindowServices services_;
  QComboBox* types_;
  QScrollArea* models_;
  QScrollArea* parts_;
  std::vector<ModelTypeEntry> entries_;
  int entry_ = -1;
  std::optional<size_t> model_;
};

}  // namespace lumena
