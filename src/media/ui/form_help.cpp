#include "media/ui/form_help.h"

#include <QKeyEvent>
#include <optional>

#include "interface/ui/apply_interface_info.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/html_viewer.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/window_services.h"
#include "media/help_topics.h"
#include "media/help_window_layout.h"
#include "media/tips_window_layout.h"
#include "media/ui/form_tips.h"
#include "media/ui/page_window.h"
#include "platform/file_error.h"
#include "platform/link_target.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

// The limit handed to the viewer's page history in the constructor.
constexpr size_t kHelpHistoryPages = 50;

}  // namespace

TFormHelp::TFormHelp(HelpWindowServices services, TFormTips& tips, TGraphicButton& helpButton,
                     const TGraphicButton& mainMinimize, const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(kHelpWindowLayout.name)),
      services_(std::move(services)),
      tips_(tips),
      helpButton_(helpButton),
      viewer_(MakePageViewer(*this, kHelpViewerBox, services_.roots)) {
  resize(kHelpWindowLayout.width, kHelpWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  // Every control gets the same button picture, whatever its name, so the lambda ignores the name
  // it is given.
  BuildLayoutControls(this, kHelpWindowLayout, [buttons](std::string_view) { return buttons; });
  viewer_->SetHistoryLimit(kHelpHistoryPages);
  viewer_->OnLinkClicked = [this](const std::string& link, bool& handled) { LinkClicked(link, handled); };
  viewer_->OnClip = [this](const std::string& link) { PlayClip(link); };
  Button("ButtonContents").OnClick = [this] { ShowHelp(kHelpContentsTopic, false); };
  Button("ButtonAbout").OnClick = [this] { ShowHelp("About", false); };
  Button("ButtonStepBack").OnClick = [this] { StepBack(); };
  Button("ButtonPrint").OnClick = [this] { PrintPage(); };
  Button("ButtonTips").OnClick = [this] { ToggleTips(); };
  // The toggle follows the tips window itself, so closing that window, which switches tips off,
  // also releases this button.
  connect(&tips_, &TFormTips::Shown, this, [this](bool shown) { Button("ButtonTips").SetPressed(shown); });
  CopyCaptionButtons(mainMinimize, mainExit);
  // Its right edge meets the tips window's left, so that neither hides the other.
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(kTipsLeft - kHelpWidth, 48)));
  ApplyInterfaceInfo(this);
  ApplyCaptionText(*this, "FormHelpCaption");
}

void TFormHelp::ShowHelp(std::string_view topicOrLink, bool isLink) {
  // With no page found, the viewer keeps what it shows, but the window is still shown and focused
  // below.
  const std::optional<fs::path> page = isLink ? HelpLinkPage(services_.settings, services_.helpFolder, topicOrLink)
                                              : HelpTopicPage(services_.settings, services_.helpFolder, topicOrLink);
  // Load errors leave what was shown.
  if (page && !ShowsPage(*viewer_, *page)) viewer_->LoadFile(*page);
  ShowRestored();
  viewer_->setFocus();
}

void TFormHelp::ToggleContents() {
  // A window that is visible but minimised counts as not showing, so the button restores it with
  // the contents instead of closing it.
  if (isVisible() && !isMinimized())
    close();
  else
    ShowHelp(kHelpContentsTopic, false);
}

void TFormHelp::StepBack() { viewer_->Back(); }

void TFormHelp::PrintPage() {
  try {
    viewer_->Print();
  } catch (const EFileError& e) {
    // Only an EFileError is caught, and it is reported only when a tell service is set; other
    // exceptions pass on.
    if (services_.tell) services_.tell(e.what());
  }
}

void TFormHelp::ToggleTips() {
  // The new state is stored before the tip is asked for, since an unforced ShowTip returns at once
  // while tips are off.
  const bool on = !tips_.TipsOn();
  tips_.SetTipsOn(on);
  Button("ButtonTips").SetPressed(on);
  if (on)
    tips_.ShowTip(kHelpWindowLayout.name, false, true);
  else if (tips_.isVisible())
    tips_.close();
}

void TFormHelp::FormShow() {
  helpButton_.SetPressed(true);
  LoadSkin("FormHelp.Skin", kHelpWindowLayout.skinDefault);
  KeepOnScreen();
  // The picture loaded here on each show is freed in FormClose, so the two calls must stay paired.
  LoadButtonsPicture(kHelpSheet.key, kHelpSheet.file, true);
  // Tips may have been switched while this window was hidden, so the toggle is set again on every
  // show.
  Button("ButtonTips").SetPressed(tips_.TipsOn());
}

void TFormHelp::FormClose() {
  helpButton_.SetPressed(false);
  FreeButtonsPicture();
  FreeSkin();
}

void TFormHelp::FormKeyUp(QKeyEvent* event) { StepBackOnBackspace(*viewer_, event); }

// Help pages by "help://" open here; web, mail and clip links take the
// viewer's own ways; relative links stay in the viewer.
void TFormHelp::LinkClicked(const std::string& link, bool& handled) {
  if (!IsHelpLink(link)) return;
  // Marking the link handled keeps the viewer from following it; ShowHelp resolves it instead.
  handled = true;
  ShowHelp(link, true);
}

void TFormHelp::PlayClip(const std::string& link) const {
  // The clip's name from the link is mapped against the catalog folder; nothing happens when no
  // clip player is offered.
  if (Services().playClip) Services().playClip(MapStoredPath(services_.catalogFolder, ClipFileName(link)));
}

// The child is found by object name and dereferenced, so the name must match a control built from
// the layout.
TGraphicButton& TFormHelp::Button(const char* name) const { return *ChildByName<TGraphicButton>(*this, name); }

}  // namespace lumena
