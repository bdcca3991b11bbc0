#pragma once
// What the two clip windows share: a hidden player whose frames show on the
// panel, Play and Stop in one place, pause, a frame back and forward, the
// position slider followed by a timer, and clips that loop until stopped.
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "interface/ui/skinned_form.h"
#include "interface/window_layout.h"

class QMediaPlayer;

namespace lumena {

class TGraphicButton;
class TGraphicSlider;
class TVideoPanel;

class TVideoPlayerForm : public TSkinnedForm {
  Q_OBJECT

 public:
  TVideoPlayerForm(const WindowLayout& layout, const TGraphicButton& mainExit);
  ~TVideoPlayerForm() override;

  void ButtonPlayClick();
  void ButtonStopClick();
  void ButtonPauseClick();
  void ButtonBackClick();
  void ButtonStepClick();
  void ButtonExitClick();
  void TimerStep();

  QMediaPlayer& Player() const { return *player_; }
  TVideoPanel& Panel() const { return *panel_; }
  bool HasClip() const;

 protected:
  // Opens a clip and plays it, under the hourglass; a clip that cannot play
  // says so on the panel. False when the file does not exist.
  bool OpenClip(const std::filesystem::path& file);
  // The frames go to the panel again.
  void ShowOnPanel();
  void FormShow() override;
  void FormClose() override;

 private:
  void ShowPlaying(bool playing);
  void PlayerFailed();
  void ShowFailure();
  void LengthKnown(qint64 length);
  void ClipEnded();
  void Seek(qint64 position);
  int FrameMilliseconds() const;

  const WindowLayout& layout_;
  QMediaPlayer* player_;
  TVideoPanel* panel_;
  TGraphicButton* play_;
  TGraphicButton* stop_;
  TGraphicSlider* slider_;
  QTimer timer_;
  bool following_ = false;  // the timer moves the slider: no seeking back
  bool wantPlaying_ = false;
  enum class Retry { None, Pending, Done };
  Retry retry_ = Retry::None;  // the clip's second try
};

}  // namespace lumena
