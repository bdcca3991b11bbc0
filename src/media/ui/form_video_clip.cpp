/*
 * Plays one clip in a modal window and offers a full-screen view of it. The full-screen dialog
 * only mirrors this window's frames; this window hides while it runs, then shows and is activated
 * again.
 */
#include "media/ui/form_video_clip.h"

#include "interface/interface_context.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "media/ui/video_panel.h"
#include "media/video_window_layout.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"

namespace lumena {

TFormVideoClip::TFormVideoClip(const TGraphicButton& mainExit) : TVideoPlayerForm(kVideoClipWindowLayout, mainExit) {
  CaptionBar()->SetCaption(ToQString(GetTermin("FormVideoClipCaption", "Video")));
  ChildByName<TGraphicButton>(*this, "ButtonMaximize")->OnClick = [this] { ButtonMaximizeClick(); };
}

void TFormVideoClip::Play(const std::filesystem::path& file) {
  OpenClip(file);
  RunModal();
}

void TFormVideoClip::ButtonMaximizeClick() {
  // Without an opened clip there are no frames to mirror, so the button does nothing.
  if (!HasClip()) return;
  hide();
  {
    // The player keeps its one display: switching it while playing can
    // break the clip.
    TVideoFullScreen full(this);
    full.Panel().ShowFramesOf(Panel());
    full.exec();
  }
  ShowOnPanel();
  show();
  raise();
  activateWindow();
}

}  // namespace lumena
