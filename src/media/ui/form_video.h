#pragma once
// The folder's clip window: the clips of a folder in a list, the chosen one
// playing until stopped. The templates window opens it on a template's clip.
#include <filesystem>

#include "media/ui/video_player_form.h"

class QListWidget;
class QListWidgetItem;

namespace lumena {

// The files the list shows, as the list's mask "*.avi;*.mp*;" names them.
bool IsClipFileName(std::string_view name);

class TFormVideo : public TVideoPlayerForm {
  Q_OBJECT

 public:
  explicit TFormVideo(const TGraphicButton& mainExit);

  // Lists the clips of the file's folder with the file chosen, and runs the
  // window modally; the chosen clip plays when the window shows.
  void Play(const std::filesystem::path& file);
  void FileListBoxClick();

  QListWidget& FileListBox() const { return *list_; }

 protected:
  void FormShow() override;

 private:
  std::filesystem::path folder_;
  QListWidget* list_;
};

}  // namespace lumena
