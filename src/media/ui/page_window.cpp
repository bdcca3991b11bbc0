/*
 * Helpers the help and tips windows share for their page viewer, help links, Backspace and caption
 * text.
 */
#include "media/ui/page_window.h"

#include <QKeyEvent>

#include "interface/interface_context.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/html_viewer.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/skinned_form.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"

namespace lumena {

HtmlViewer* MakePageViewer(TSkinnedForm& window, const ControlPlace& box, DataRoots roots) {
  auto* viewer = new HtmlViewer(&window, std::move(roots));
  viewer->setObjectName("HTMLViewer");
  PlaceControl(*viewer, box);
  viewer->setFrameShape(QFrame::NoFrame);
  QPalette white = viewer->palette();
  white.setColor(QPalette::Base, Qt::white);
  viewer->setPalette(white);
  return viewer;
}

bool ShowsPage(const HtmlViewer& viewer, const std::filesystem::path& file) {
  // Whole path strings are compared, so the same file reached through a differently written path
  // counts as not shown.
  return Iequals(viewer.CurrentFile().string(), file.string());
}

bool IsHelpLink(std::string_view link) { return ToLower(link).find("help://") != std::string::npos; }

void StepBackOnBackspace(HtmlViewer& viewer, const QKeyEvent* event) {
  // A key with any modifier, or one pressed while the viewer has focus, is left alone.
  if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier && !viewer.hasFocus()) viewer.Back();
}

void ApplyCaptionText(TSkinnedForm& window, std::string_view captionKey) {
  // The product name is set first, so it stays the title when the caption text is empty.
  window.setWindowTitle(ToQString(GetTermin("ProductName", "")));
  const std::string caption = GetTermin(captionKey, "");
  if (!caption.empty()) window.setWindowTitle(ToQString(caption));
  if (TCaptionBar* bar = window.CaptionBar()) bar->SetCaption(window.windowTitle());
}

}  // namespace lumena
