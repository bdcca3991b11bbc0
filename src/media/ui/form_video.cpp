/*
 * Lists the clip files of a folder and plays the chosen one. Play scans the folder of the given
 * file, sorts the clip names ignoring case, selects the given file and runs the window modally.
 * FormShow then opens the selected clip, and each click on the list opens the clicked one from the
 * remembered folder.
 */
#include "media/ui/form_video.h"

#include <QListWidget>
#include <algorithm>
#include <vector>

#include "interface/interface_context.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/layout_builder.h"
#include "media/video_window_layout.h"
#include "platform/text.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/qt_text.h"

namespace fs = std::filesystem;

namespace lumena {

bool IsClipFileName(std::string_view name) {
  const std::string lower = ToLower(name);
  const size_t dot = lower.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string_view extension = std::string_view(lower).substr(dot);
  // Only the last dot counts: "Intro.MPG" gives ".mpg", which matches, while "clip.avi.txt" gives
  // ".txt", which does not; a name without a dot is refused.
  return extension == ".avi" || extension.starts_with(".mp");
}

TFormVideo::TFormVideo(const TGraphicButton& mainExit)
    : TVideoPlayerForm(kVideoWindowLayout, mainExit), list_(new QListWidget(this)) {
  list_->setObjectName("FileListBox");
  PlaceControl(*list_, kVideoFileList);
  connect(list_, &QListWidget::itemClicked, this, [this] { FileListBoxClick(); });
  CaptionBar()->SetCaption(ToQString(GetTermin("FormVideoCaption", "Video")));
}

void TFormVideo::Play(const fs::path& file) {
  folder_ = file.parent_path();
  std::vector<std::string> names;
  std::error_code error;
  // Errors go into error_code, so a folder that cannot be read gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error))
    if (entry.is_regular_file(error) && IsClipFileName(entry.path().filename().string()))
      names.push_back(entry.path().filename().string());
  std::ranges::sort(names, [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); });
  list_->clear();
  for (const std::string& name : names) {
    list_->addItem(QString::fromStdString(name));
    // The row is chosen while filling, by name ignoring case; when the file is not listed, no row
    // is current and nothing plays at show.
    if (Iequals(name, file.filename().string())) list_->setCurrentRow(list_->count() - 1);
  }
  RunModal();
}

void TFormVideo::FormShow() {
  TVideoPlayerForm::FormShow();
  if (list_->currentItem()) FileListBoxClick();
}

void TFormVideo::FileListBoxClick() {
  const QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  list_->setCursor(Qt::WaitCursor);
  OpenClip(folder_ / item->text().toStdString());
  list_->unsetCursor();
}

}  // namespace lumena
