/*
 * Lets the user set the postcard's background as a plain colour or as a picture placed in one of
 * three ways. Each button handler copies the card's current background, changes one part and
 * passes the copy to Change. Change stores it in the card, sets the buttons' pressed states to
 * match and calls onChanged so the owner can redraw. FormShow loads the skin and button sheet and
 * FormClose frees them, so they are held only while the window is shown.
 */
#include "output/ui/form_post_card_back.h"

#include <array>

#include "images/picture_file.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/colour_dialog.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "output/postcard_back_window_layout.h"
#include "platform/file_error.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"
#include "workfile/file_filters.h"
#include "workfile/ui/picture_open_dialog.h"

namespace lumena {

namespace {

// Pairs a button name with the place mode it picks. kPlaceButtons is used both to wire the clicks
// and to set the pressed states, so the three buttons act as one group.
struct PlaceButton {
  const char* name;
  PlaceMode mode;
};
constexpr std::array<PlaceButton, 3> kPlaceButtons = {
    {{"ButtonStretch", PlaceMode::Stretch}, {"ButtonTile", PlaceMode::Tile}, {"ButtonCenter", PlaceMode::Centre}}};

}  // namespace

// Every layout button takes its picture from the one ImageButtons control; the lambda ignores the
// name. ShowBackground at the end makes the buttons match the card before the window is first
// shown.
TFormPostCardBack::TFormPostCardBack(TPostcard& card, PostcardBackServices services, const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(kPostCardBackWindowLayout.name)), card_(card), services_(std::move(services)) {
  resize(kPostCardBackWindowLayout.width, kPostCardBackWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kPostCardBackWindowLayout, [buttons](std::string_view) { return buttons; });
  ChildByName<TGraphicButton>(*this, "ButtonSetColor")->OnClick = [this] { ButtonSetColorClick(); };
  auto* colour = ChildByName<TGraphicButton>(*this, "ButtonBackgroundColor");
  colour->OnClick = [this] { ButtonBackgroundColorClick(); };
  // The colour shows exactly, not blended with the skin.
  colour->SetTransparency(0);
  ChildByName<TGraphicButton>(*this, "ButtonLoadImage")->OnClick = [this] { ButtonLoadImageClick(); };
  // Each lambda holds its own copy of the mode, so each button sets only its own mode.
  for (const PlaceButton& b : kPlaceButtons)
    ChildByName<TGraphicButton>(*this, b.name)->OnClick = [this, mode = b.mode] { PlaceClick(mode); };
  CopyExitButton(mainExit);
  // Placed at a fixed offset from the main form's top-left corner, in screen coordinates. Without
  // a main form the window stays where it is.
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(560, 120)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormPostCardBackCaption", "Background")));
  ShowBackground();
}

void TFormPostCardBack::FormShow() {
  LoadSkin("FormPostCardBack.Skin", kPostCardBackWindowLayout.skinDefault);
  KeepOnScreen();
  // The pressed states are set again once the skin and the button sheet are loaded.
  LoadButtonsPicture(kPostCardBackSheet.key, kPostCardBackSheet.file, true);
  ShowBackground();
}

void TFormPostCardBack::FormClose() {
  FreeButtonsPicture();
  FreeSkin();
}

// The pressed buttons show the mode and the placing; the colour button its colour.
void TFormPostCardBack::ShowBackground() {
  const TPostcardBackground& background = card_.Background();
  // Only one of the colour and picture buttons is ever pressed, since both read the one flag.
  ChildByName<TGraphicButton>(*this, "ButtonSetColor")->SetPressed(!background.backgroundFromPicture);
  ChildByName<TGraphicButton>(*this, "ButtonLoadImage")->SetPressed(background.backgroundFromPicture);
  for (const PlaceButton& b : kPlaceButtons)
    ChildByName<TGraphicButton>(*this, b.name)->SetPressed(background.placeMode == b.mode);
  // ORing in 0xFF000000 sets the top byte to 0xFF whatever it held, so the swatch is opaque. For
  // example, 0x3366CC becomes 0xFF3366CC.
  ChildByName<TGraphicButton>(*this, "ButtonBackgroundColor")
      ->Resource.SetColor(0xFF000000u | background.backgroundColor);
}

// Every edit goes through here in this order: store, show, notify. The listener therefore sees the
// new background. onChanged may be empty.
void TFormPostCardBack::Change(TPostcardBackground background) {
  card_.SetBackground(std::move(background));
  ShowBackground();
  if (onChanged) onChanged();
}

// Only the flag changes; the loaded picture, its path and the place mode stay in the background.
void TFormPostCardBack::ButtonSetColorClick() {
  TPostcardBackground background = card_.Background();
  background.backgroundFromPicture = false;
  Change(std::move(background));
}

void TFormPostCardBack::ButtonBackgroundColorClick() {
  // A cancelled colour dialog gives no value, so the card is left as it was and onChanged is not
  // called.
  const std::optional<uint32_t> chosen = AskColour(this, card_.Background().backgroundColor);
  if (!chosen) return;
  TPostcardBackground background = card_.Background();
  background.backgroundColor = *chosen;
  Change(std::move(background));
}

void TFormPostCardBack::ButtonLoadImageClick() {
  TPictureOpenDialog dialog(this, PortraitOpenFilters(), services_.loadImageFolder);
  dialog.setWindowTitle(ToQString(GetTermin("FormPostCardBackButtonLoadImageHint", "Load a picture")));
  const std::optional<std::filesystem::path> path = dialog.Run();
  if (!path) return;
  TPostcardBackground background = card_.Background();
  // The busy cursor lasts only while the file loads and is gone before any message is shown.
  try {
    const BusyCursor busy;
    background.picture = LoadPictureFile(*path, PictureSource::UserPicked);
  } catch (const EFileError&) {
    // Both kinds of load failure give the same message and return before Change, so the card keeps
    // its old background.
    return services_.tell("MessageUnableLoadImage");
  } catch (const EFormatError&) {
    return services_.tell("MessageUnableLoadImage");
  }
  // The flag and the path are set only after the picture has loaded.
  background.backgroundFromPicture = true;
  background.backgroundPicturePath = *path;
  Change(std::move(background));
}

// The mode is stored even while the background is a colour, and the pressed button follows it.
void TFormPostCardBack::PlaceClick(PlaceMode mode) {
  TPostcardBackground background = card_.Background();
  background.placeMode = mode;
  Change(std::move(background));
}

}  // namespace lumena
