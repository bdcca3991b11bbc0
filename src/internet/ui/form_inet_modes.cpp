/*
 * Builds the internet services menu from its built-in layout and runs its one working service, the
 * postcard. Showing the window loads its skin and button picture and presses the main window's
 * internet button; closing frees both and releases that button, so the two handlers stay paired. A
 * postcard click takes the work's full image, leaves the menu and hands the image to openPostcard.
 */
#include "internet/ui/form_inet_modes.h"

#include <QApplication>

#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "internet/inet_modes_window_layout.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"

namespace lumena {

namespace {

// The services that come with their own windows later.
constexpr const char* kLaterServices[] = {
    "ButtonOpenSite", "ButtonDownloadElements", "ButtonDownloadGallery", "ButtonUploadGallery",
    "ButtonChat",     "ButtonPublisherMessages"};

}  // namespace

TFormInetModes::TFormInetModes(InetModesServices services, const TGraphicButton& mainExit,
                               TGraphicButton& internetButton)
    : TSkinnedForm(ToQString(kInetModesWindowLayout.name)),
      services_(std::move(services)),
      internetButton_(internetButton) {
  resize(kInetModesWindowLayout.width, kInetModesWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  // Every control cuts its cells from the same button picture, whatever its name.
  BuildLayoutControls(this, kInetModesWindowLayout, [buttons](std::string_view) { return buttons; });
  ChildByName<TGraphicButton>(*this, "ButtonPostcard")->OnClick = [this] { ButtonPostcardClick(); };
  // Only the postcard button gets a click handler; these stay disabled.
  for (const char* name : kLaterServices) ChildByName<QWidget>(*this, name)->setEnabled(false);
  auto* messages = ChildByName<QWidget>(*this, "ButtonPublisherMessages");
  messages->setToolTip(ToQString(GetTermin("ButtonMessagesHint", "Publisher's Messages")));
  // Only an interface description that asks for it shows the messages.
  messages->hide();
  CopyExitButton(mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(120, 85)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormInetModesCaption", "Internet")));
}

void TFormInetModes::FormShow() {
  LoadSkin("FormInetModes.Skin", kInetModesWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kInetModesSheet.key, kInetModesSheet.file, true);
  // The button stays pressed while the menu is shown; FormClose releases it.
  internetButton_.SetPressed(true);
}

void TFormInetModes::FormClose() {
  FreeButtonsPicture();
  FreeSkin();
  internetButton_.SetPressed(false);
}

void TFormInetModes::LeaveMenu() {
  hide();
  close();
  // Runs the events queued by hiding and closing before the caller goes on to open the next
  // window.
  QApplication::processEvents();
}

// A work whose layers are all hidden (or off the table) has no image to
// put on a card, as much as a work without layers.
void TFormInetModes::ButtonPostcardClick() {
  Picture image;
  // An empty desk skips taking an image, so the picture stays empty and leads to the message
  // below.
  if (services_.desk.Count() > 0) {
    // The busy cursor lasts only while the full image is taken.
    const BusyCursor busy;
    image = services_.desk.TakeFullWorkImage();
  }
  if (image.Empty()) return services_.tell("MessageWorkIsEmpty");
  // The menu is left only once there is an image to pass on.
  LeaveMenu();
  if (openPostcard) openPostcard(std::move(image));
}

}  // namespace lumena
