#pragma once
// The clip window: plays one clip (from the catalog and the help pages)
// until closed; its full-screen button shows the clip over the whole screen
// until a click or a key.
#include <filesystem>

#include "media/ui/video_player_form.h"

namespace lumena {

class TFormVideoClip : public TVideoPlayerForm {
  Q_OBJECT

 public:
  explicit TFormVideoClip(const TGraphicButton& mainExit);

  // Plays the clip, when the file exists, and runs the window modally.
  void Play(const std::filesystem::path& file);
  void ButtonMaximizeClick();
};

}  // namespace lumena
