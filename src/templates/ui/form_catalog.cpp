/*
 * Implements the catalog window. The constructor builds the skinned controls around a page viewer
 * and wires the contents, back and print buttons to it. FormShow and FormClose keep the main
 * window's catalog button pressed only while the window is open. A page is resolved against the
 * catalog folder and loaded only when it differs from the one shown, with the contents page as the
 * fallback. Links hands out lambdas capturing this, so whoever holds them must not call them after
 * the window is gone.
 */
#include "templates/ui/form_catalog.h"

#include <QKeyEvent>

#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/html_viewer.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/window_services.h"
#include "platform/file_error.h"
#include "platform/link_target.h"
#include "platform/text.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"
#include "templates/catalog_window_layout.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

constexpr std::string_view kContentsPage = "Index";

// Pages are compared by their path text ignoring case, so the same file spelled with other letter
// case is not loaded again.
bool SamePage(const fs::path& a, const fs::path& b) { return Iequals(a.string(), b.string()); }

}  // namespace

TFormCatalog::TFormCatalog(CatalogWindowServices services, TGraphicButton& catalogButton,
                           const TGraphicButton& mainMinimize, const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(kCatalogWindowLayout.name)),
      services_(std::move(services)),
      catalogButton_(catalogButton),
      viewer_(new HtmlViewer(this, services_.roots)) {
  resize(kCatalogWindowLayout.width, kCatalogWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  // Every control asking for a button picture gets this same one, whatever sheet name it passes.
  BuildLayoutControls(this, kCatalogWindowLayout, [buttons](std::string_view) { return buttons; });
  viewer_->setObjectName("HTMLViewer");
  PlaceControl(*viewer_, kCatalogViewerBox);
  viewer_->setFrameShape(QFrame::NoFrame);
  QPalette white = viewer_->palette();
  white.setColor(QPalette::Base, Qt::white);
  viewer_->setPalette(white);
  // Clip links are handed to PlayClip instead of being shown in the viewer.
  viewer_->OnClip = [this](const std::string& link) { PlayClip(link); };
  ChildByName<TGraphicButton>(*this, "ButtonContents")->OnClick = [this] { OpenCatalogPage(kContentsPage); };
  ChildByName<TGraphicButton>(*this, "ButtonStepBack")->OnClick = [this] { StepBack(); };
  ChildByName<TGraphicButton>(*this, "ButtonPrint")->OnClick = [this] { PrintPage(); };
  CopyCaptionButtons(mainMinimize, mainExit);
  // Placed at (16, 48) from the main window's top-left, and only when there is a main window.
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(16, 48)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormCatalogCaption", "Catalog")));
}

std::optional<std::string> TFormCatalog::FindPage(CatalogKind kind, std::string_view name) const {
  return FindCatalogPage(services_.index, kind, name);
}

void TFormCatalog::OpenCatalogPage(std::string_view page) {
  // A blank or whitespace-only page does nothing, not even showing the window.
  if (TrimView(page).empty()) return;
  const fs::path shown = viewer_->CurrentFile();
  const std::optional<fs::path> file = ResolveCatalogPage(services_.catalogFolder, page);
  // When the resolved file is the one already shown, nothing is loaded, but the window is still
  // restored and focused.
  if (!file || !SamePage(*file, shown)) {
    // A page that cannot be read leaves the contents, or what was shown.
    const bool loaded = file && viewer_->LoadFile(*file);
    // Reached when the page did not resolve or failed to load. The contents page is loaded unless
    // it is the one shown; if it cannot be resolved either, the viewer keeps what it had.
    const std::optional<fs::path> contents = ResolveCatalogPage(services_.catalogFolder, kContentsPage);
    if (!loaded && contents && !SamePage(*contents, shown)) viewer_->LoadFile(*contents);
  }
  ShowRestored();
  viewer_->setFocus();
}

bool TFormCatalog::OpenCatalogPage(CatalogKind kind, std::string_view name) {
  const std::optional<std::string> page = FindPage(kind, name);
  if (page) OpenCatalogPage(*page);
  // Answers whether the index has a page, not whether that page loaded.
  return page.has_value();
}

void TFormCatalog::ToggleContents() {
  // Opening restores the window, which is how a minimised one comes back.
  if (isVisible() && !isMinimized())
    close();
  else
    OpenCatalogPage("Contents");
}

void TFormCatalog::StepBack() { viewer_->Back(); }

void TFormCatalog::PrintPage() {
  try {
    viewer_->Print();
  } catch (const EFileError& e) {
    if (services_.tell) services_.tell(e.what());
  }
}

CatalogLinks TFormCatalog::Links() {
  return {[this](CatalogKind kind, std::string_view name) { return FindPage(kind, name); },
          [this](const std::string& page) { OpenCatalogPage(page); }};
}

void TFormCatalog::FormShow() {
  catalogButton_.SetPressed(true);
  LoadSkin("FormCatalog.Skin", kCatalogWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kCatalogSheet.key, kCatalogSheet.file, true);
}

void TFormCatalog::FormClose() {
  catalogButton_.SetPressed(false);
  FreeButtonsPicture();
  FreeSkin();
}

// The viewer steps back itself when it has the keyboard.
void TFormCatalog::FormKeyUp(QKeyEvent* event) {
  // Only a bare Backspace counts, so Backspace with Shift or Ctrl does nothing here.
  if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier && !viewer_->hasFocus()) StepBack();
}

void TFormCatalog::PlayClip(const std::string& link) const {
  // The clip's file is mapped against the catalog folder; when no clip player is wired, nothing
  // happens.
  if (Services().playClip) Services().playClip(MapStoredPath(services_.catalogFolder, ClipFileName(link)));
}

}  // namespace lumena
