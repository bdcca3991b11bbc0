#pragma once
// The catalog window: the pages of the catalog folder in a page viewer,
// opened from the catalog icons of templates, ready solutions and layers,
// from the palette's name and from the main window's catalog button. Web
// and mail links go to the desktop, clip links to a clip window, the rest
// stay in the viewer; Backspace steps back.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "interface/ui/skinned_form.h"
#include "platform/stored_path.h"
#include "templates/catalog.h"
#include "templates/ui/catalog_links.h"

namespace lumena {

class HtmlViewer;
class TGraphicButton;

struct CatalogWindowServices {
  TCatalogIndex index;
  std::filesystem::path catalogFolder;
  DataRoots roots;
  // Shows a finished text (why printing failed) in the message window.
  std::function<void(const std::string& text)> tell;
};

class TFormCatalog : public TSkinnedForm {
  Q_OBJECT

 public:
  // `catalogButton` is the main window's, pressed while this window shows.
  TFormCatalog(CatalogWindowServices services, TGraphicButton& catalogButton, const TGraphicButton& mainMinimize,
               const TGraphicButton& mainExit);

  std::optional<std::string> FindPage(CatalogKind kind, std::string_view name) const;
  // Shows a page of the catalog folder (".htm" added when it has no
  // extension), or the contents "Index.htm" when there is no such page; the
  // page shown is not loaded again. Nothing for an empty page.
  void OpenCatalogPage(std::string_view page);
  // The page of a model, palette or template; false when it has none.
  bool OpenCatalogPage(CatalogKind kind, std::string_view name);
  // The main window's button: a hidden window opens on the contents, a
  // minimised one comes back, a shown one closes.
  void ToggleContents();
  void StepBack();
  void PrintPage();
  // What the windows with catalog icons are given.
  CatalogLinks Links();

  HtmlViewer& Viewer() const { return *viewer_; }

 protected:
  void FormShow() override;
  void FormClose() override;
  void FormKeyUp(QKeyEvent* event) override;

 private:
  void PlayClip(const std::string& link) const;

  CatalogWindowServices services_;
  TGraphicButton& catalogButton_;
  HtmlViewer* viewer_;
};

}  // namespace lumena
