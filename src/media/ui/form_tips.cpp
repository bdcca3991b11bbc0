/*
 * Builds the tips window and decides when a tip page shows. The constructor lays out the controls,
 * makes the viewer and wires its back button and links. ShowTip checks the tips switch unless
 * forced, turns the topic into a page through the settings and tips folder, and loads the page
 * only when it is not shown already. FormShow and FormClose announce the window's state through
 * Shown, and closing also turns tips off.
 */
#include "media/ui/form_tips.h"

#include <QKeyEvent>
#include <optional>

#include "interface/ui/apply_interface_info.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/html_viewer.h"
#include "interface/ui/layout_builder.h"
#include "media/help_topics.h"
#include "media/tips_window_layout.h"
#include "media/ui/page_window.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"

namespace lumena {

TFormTips::TFormTips(TipsWindowServices services, bool tipsOn, const TGraphicButton& mainMinimize,
                     const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(kTipsWindowLayout.name)),
      services_(std::move(services)),
      tipsOn_(tipsOn),
      viewer_(MakePageViewer(*this, kTipsViewerBox, services_.roots)) {
  // A tip comes up beside the window that offered it, which keeps the keyboard.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(kTipsWindowLayout.width, kTipsWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kTipsWindowLayout, [buttons](std::string_view) { return buttons; });
  viewer_->OnLinkClicked = [this](const std::string& link, bool& handled) { LinkClicked(link, handled); };
  // The back button steps through the viewer's own history, as Backspace outside the viewer does.
  ChildByName<TGraphicButton>(*this, "ButtonBack")->OnClick = [this] { viewer_->Back(); };
  CopyCaptionButtons(mainMinimize, mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(kTipsLeft, kTipsTop)));
  ApplyInterfaceInfo(this);
  ApplyCaptionText(*this, "FormTipsCaption");
}

void TFormTips::ShowTip(std::string_view topic, bool forced, bool fallback) {
  // A forced tip shows even with tips off, but does not switch them on.
  if (!forced && !tipsOn_) return;
  const std::optional<std::filesystem::path> page = TipPage(services_.settings, services_.tipsFolder, topic, fallback);
  if (!page) return;
  if (!ShowsPage(*viewer_, *page)) viewer_->LoadFile(*page);
  // A minimised window is not hidden, so an unforced tip loads into it and leaves it minimised.
  if (isHidden()) show();
  if (forced && isMinimized()) showNormal();
}

void TFormTips::FormShow() {
  LoadSkin("FormTips.Skin", kTipsWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kHelpSheet.key, kHelpSheet.file, true);
  viewer_->setFocus();
  emit Shown(true);
}

void TFormTips::FormClose() {
  // Closing clears the switch itself, so no unforced tip shows until tips are turned on again.
  tipsOn_ = false;
  emit Shown(false);
  FreeButtonsPicture();
  FreeSkin();
}

void TFormTips::FormKeyUp(QKeyEvent* event) { StepBackOnBackspace(*viewer_, event); }

// Help pages open in the help window; web and mail addresses go through the
// viewer's own way to the desktop; the rest stays in the viewer.
void TFormTips::LinkClicked(const std::string& link, bool& handled) {
  if (!IsHelpLink(link)) return;
  handled = true;
  // With no OnHelpLink set, the link is dropped, since handled is already true.
  if (OnHelpLink) OnHelpLink(link);
}

}  // namespace lumena
