/*
 * Builds and wires the main window. The constructor loads every button sheet into a hidden picture
 * control and builds the layout's controls, letting the builder look sheets up by key. It then
 * wires each group of controls by object name, which works only because those controls now exist,
 * and finishes with SetControls. Showing the window loads its skin and the panel pictures and
 * re-centres it on the backdrop. Closing asks closeHandler through FormCloseQuery.
 */
#include "shell/ui/form_main.h"

#include "editing/editing_session.h"
#include "interface/interface_context.h"
#include "interface/skin_picture.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/picture_control.h"
#include "interface/ui/sound_hint.h"
#include "interface/ui/window_services.h"
#include "platform/shell_open.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/qt_text.h"
#include "shell/main_window_layout.h"

namespace lumena {

namespace {

// The four buttons that open the publisher's pages, and their settings.
struct PublisherButton {
  // The button's object name, and the key handed to publisherLink.
  std::string_view button, key;
};
constexpr PublisherButton kPublisherButtons[] = {{"ButtonLogoPBC", "PublisherPBC"},
                                                 {"ButtonSubscribe", "SubscribeURL"},
                                                 {"ButtonMoreGames", "MoreGamesURL"},
                                                 {"ButtonTellaFriend", "TellaFriendURL"}};

// Adapts ShowErrorBox to the error callback that LoadSkinPicture takes.
void ShowError(const std::string& message) { ShowErrorBox(message); }

// The main window's button pictures load once, when it is made.
TPictureControl* LoadedPictureControl(QWidget* owner, PictureSheet sheet) {
  // Naming the control "Image" plus the sheet key lets name lookups, such as ImageMainFormButtons
  // below, find it. It stays hidden because it only holds cells.
  auto* control = new TPictureControl(owner, "Image" + ToQString(sheet.key));
  Picture picture;
  LoadSkinPicture(picture, sheet.key, sheet.file, true, ShowError);
  control->SetPicture(std::move(picture));
  control->hide();
  return control;
}

}  // namespace

// SoundHint is created in the initializer, so it exists before anything below touches it.
TFormMain::TFormMain(QWidget* backdrop)
    : TSkinnedForm("FormMain", backdrop, Kind::Embedded), SoundHint(new TSoundHint(this)) {
  SoundHint->setObjectName("SoundHint");
  SoundHint->HintBgColor = QColor(255, 255, 0);
  SoundHint->Font = QFont("Arial", 9);
  SoundHint->Coefficient = 2.0;
  SetMainForm(this);
  SetInterfaceMainWindow(this);
  resize(kMainWindowLayout.width, kMainWindowLayout.height);
  std::vector<std::pair<std::string_view, TPictureControl*>> sheets;
  // Each sheet gets its control now. The list is copied into the lookup lambda, which gives null
  // for a key that no sheet has.
  for (const PictureSheet& sheet : kButtonSheets) sheets.emplace_back(sheet.key, LoadedPictureControl(this, sheet));
  // Found only if some sheet has the key "MainFormButtons"; otherwise it is null.
  ImageMainFormButtons = ChildByName<TPictureControl>(*this, "ImageMainFormButtons");
  BuildLayoutControls(this, kMainWindowLayout, [sheets](std::string_view key) -> TPictureControl* {
    for (const auto& [sheetKey, control] : sheets)
      if (sheetKey == key) return control;
    return nullptr;
  });
  // WireSystemButtons uses both pointers without a null check, so the layout must create these two
  // buttons.
  ButtonExit = findChild<TGraphicButton*>("ButtonExit");
  ButtonMinimize = findChild<TGraphicButton*>("ButtonMinimize");
  // The one hint with a default of its own.
  if (auto* flip = findChild<TGraphicButton*>("ButtonLayerFlipHorizontal"); flip && flip->toolTip().isEmpty())
    flip->setToolTip("Flip layer");
  // SetControls reads paletteHasPages_ and the palette swatches, so it runs after BuildPalette.
  WireSystemButtons();
  WirePanels();
  WireModeButtons();
  WireColourSliders();
  WireToolSliders();
  WireLayerCommands();
  WireViewControls();
  ApplyInterfaceInfo(this);
  BuildTemplateStrip();
  BuildPalette();
  SetControls();
  // Uses the "ProductName" term, or "Lumena" when the term is absent.
  const QString title = ToQString(GetTermin("ProductName", "Lumena"));
  setWindowTitle(title);
  CaptionBar()->SetCaption(title);
  PlaceOnBackdrop();
}

TFormMain::~TFormMain() = default;

// Centres with integer division: for a backdrop 1024 wide and a window 800 wide, x is (1024-800)/2
// = 112. Without a parent, the window stays where it is.
void TFormMain::PlaceOnBackdrop() {
  if (QWidget* backdrop = parentWidget()) move((backdrop->width() - width()) / 2, (backdrop->height() - height()) / 2);
}

// The skin and whole pictures load on each show, and the window is centred again after they load.
void TFormMain::FormShow() {
  LoadSkin("FormMain.Skin", kMainWindowLayout.skinDefault);
  LoadWholePictures();
  PlaceOnBackdrop();
}

// The panels' skins, the modes' skins and the palette's tray.
void TFormMain::LoadWholePictures() {
  // Only Panel and Picture entries that have a picture key are loaded. A draw panel of that name
  // takes the picture first, then a picture control; if neither exists, the picture is dropped.
  for (const ControlLayout& c : kMainWindowLayout.controls) {
    if (c.pictureKey.empty() || (c.kind != ControlKind::Panel && c.kind != ControlKind::Picture)) continue;
    Picture picture;
    LoadSkinPicture(picture, c.pictureKey, c.pictureDefault, true, ShowError);
    if (auto* panel = ChildByName<TDrawPanel>(*this, c.name))
      panel->SetPicture(std::move(picture));
    else if (auto* image = ChildByName<TPictureControl>(*this, c.name))
      image->SetPicture(std::move(picture));
  }
}

void TFormMain::WireSystemButtons() {
  ButtonExit->OnClick = [this] { ButtonExitClick(); };
  ButtonMinimize->OnClick = [this] { ButtonMinimizeClick(); };
  if (auto* exitMain = findChild<TGraphicButton*>("ButtonExitMain"))
    exitMain->OnClick = [this, exitMain] {
      exitMain->SetPressed(true);
      close();
      exitMain->SetPressed(false);
    };
  // Hidden unless the interface description shows it.
  if (auto* catalog = findChild<QWidget*>("ButtonCatalog")) catalog->hide();
  if (auto* clear = findChild<TGraphicButton*>("ButtonClearWork")) clear->OnClick = [this] { ClearWork(); };
  // Each button captures its own key. With no publisherLink set, or an empty address, a click does
  // nothing.
  for (const PublisherButton& link : kPublisherButtons)
    if (auto* button = ChildByName<TGraphicButton>(*this, link.button))
      button->OnClick = [this, key = link.key] {
        const std::string address = publisherLink ? publisherLink(key) : std::string();
        if (!address.empty()) OpenWithDefaultProgram(address);
      };
}

void TFormMain::WirePanels() {
  // Each tag is a member captured by reference, so the lambdas stay valid as long as the form
  // lives. The open button sets the tag to 1 and the close button to 0, and SetControls reads it
  // as open when it is above 0.
  const auto wire = [this](const char* open, const char* close, int& tag) {
    if (auto* button = findChild<TGraphicButton*>(open))
      button->OnClick = [this, &tag] {
        tag = 1;
        SetControls();
      };
    if (auto* button = findChild<TGraphicButton*>(close))
      button->OnClick = [this, &tag] {
        tag = 0;
        SetControls();
      };
  };
  wire("BBLayerTools", "BBPLayerTools", layerToolsTag_);
  wire("BBDesktopTools", "BBPDesktopTools", desktopToolsTag_);
}

void TFormMain::ClearWork() {
  // Without an attached session there is no work to clear.
  if (!session_) return;
  session_->ClearWorkByGroups();
  SetControls();
}

void TFormMain::ButtonExitClick() {
  ButtonExit->SetPressed(true);
  close();
  ButtonExit->SetPressed(false);
}

// window() is the top-level window, which holds the embedded form, so that is what minimizes.
void TFormMain::ButtonMinimizeClick() { window()->showMinimized(); }

// A click on the window itself, between its controls, offers its tip.
void TFormMain::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first; the tip is offered only when the service has been set.
  TSkinnedForm::mousePressEvent(event);
  if (Services().offerTip) Services().offerTip("FormMain");
}

// Without a closeHandler the window always closes; otherwise the handler's answer decides.
void TFormMain::FormCloseQuery(bool& canClose) { canClose = !closeHandler || closeHandler(); }

}  // namespace lumena
