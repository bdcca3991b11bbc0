/*
 * Drives a QMediaPlayer whose video goes to a TVideoPanel's sink, with skinned buttons and a
 * position slider that are found by name once the layout has built them. Play starts a timer (100
 * ms) that copies the player's position into the slider, with following_ set so the slider's
 * OnChange does not seek back, while a move by the user does seek. wantPlaying_ records whether
 * playing was asked for; it decides whether an ended clip loops and whether a retried clip
 * resumes. A failing clip is reloaded once through retry_ before the panel shows the cannot-play
 * text, and FormClose clears the source so the file is let go.
 */
#include "media/ui/video_player_form.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoSink>
#include <algorithm>
#include <utility>

#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/layout_builder.h"
#include "media/ui/music_player.h"
#include "media/ui/video_panel.h"
#include "media/video_window_layout.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"

namespace lumena {

TVideoPlayerForm::TVideoPlayerForm(const WindowLayout& layout, const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(layout.name)),
      layout_(layout),
      player_(new QMediaPlayer(this)),
      panel_(new TVideoPanel(this)) {
  resize(layout.width, layout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, layout, [buttons](std::string_view) { return buttons; });
  // The panel sits at kVideoPanel, 320×240 at 12,32, the size its frames are drawn to.
  PlaceControl(*panel_, kVideoPanel);
  panel_->onClick = [this] { ShowOnPanel(); };
  // Without a sound server an audio sink fails the whole pipeline, even
  // for a silent clip: the sound joins only where there is an output.
  if (TMusicPlayer::HasAudioOutput()) player_->setAudioOutput(new QAudioOutput(player_));
  // The panel's sink is the only video output, so every frame of the player goes to the panel.
  player_->setVideoOutput(panel_->Sink());
  // The buttons and slider are looked up only after BuildLayoutControls has made them under these
  // names.
  play_ = ChildByName<TGraphicButton>(*this, "ButtonPlay");
  stop_ = ChildByName<TGraphicButton>(*this, "ButtonStop");
  slider_ = ChildByName<TGraphicSlider>(*this, "SliderPosition");
  play_->OnClick = [this] { ButtonPlayClick(); };
  stop_->OnClick = [this] { ButtonStopClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonPause")->OnClick = [this] { ButtonPauseClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonBack")->OnClick = [this] { ButtonBackClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonStep")->OnClick = [this] { ButtonStepClick(); };
  slider_->OnChange = [this] {
    if (!following_) Seek(slider_->Value());
  };
  // The range stays empty until durationChanged reports the clip's length to LengthKnown.
  slider_->SetAllValues(0, 0, 0);
  CopyExitButton(mainExit);
  ChildByName<TGraphicButton>(*this, "ButtonExit")->OnClick = [this] { ButtonExitClick(); };
  timer_.setInterval(kVideoTimerMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &TVideoPlayerForm::TimerStep);
  connect(player_, &QMediaPlayer::playbackStateChanged, this,
          [this](QMediaPlayer::PlaybackState state) { ShowPlaying(state == QMediaPlayer::PlayingState); });
  connect(player_, &QMediaPlayer::durationChanged, this, &TVideoPlayerForm::LengthKnown);
  // An end of the clip goes to looping; an invalid medium goes, like an error signal, to the
  // single retry.
  connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia) ClipEnded();
    if (status == QMediaPlayer::InvalidMedia) PlayerFailed();
  });
  connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
    if (error != QMediaPlayer::NoError) PlayerFailed();
  });
  // The form opens 240,160 pixels from the main form's top-left corner, in screen coordinates.
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(240, 160)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  ShowPlaying(false);
}

// The player is a child that QObject deletes after this body; cutting its connections first keeps
// its last signals from reaching the form's handlers.
TVideoPlayerForm::~TVideoPlayerForm() { player_->disconnect(this); }

bool TVideoPlayerForm::HasClip() const { return !player_->source().isEmpty(); }

bool TVideoPlayerForm::OpenClip(const std::filesystem::path& file) {
  std::error_code error;
  // The panel is cleared and shown before the check, so a missing file still ends with the failure
  // text on it.
  panel_->Clear();
  panel_->show();
  if (!std::filesystem::is_regular_file(file, error)) {
    ShowFailure();
    return false;
  }
  const BusyCursor busy;
  // OnChange is taken off while the slider goes back to zero, so resetting it does not seek the
  // clip; it is put back right after.
  const auto change = std::exchange(slider_->OnChange, nullptr);
  slider_->SetAllValues(0, 0, 0);
  slider_->OnChange = change;
  // Each new clip gets its own second try.
  retry_ = Retry::None;
  player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  // HasClip is now true, so playback starts at once.
  ButtonPlayClick();
  return true;
}

// The first clip of a run can fail while the media system starts up: a
// clip gets a second try before the panel says it cannot play.
void TVideoPlayerForm::PlayerFailed() {
  // One failure can come as both an error and an invalid medium.
  if (retry_ == Retry::Pending) return;
  // A failure after the reload shows the cannot-play text instead of retrying again.
  if (retry_ == Retry::Done) return ShowFailure();
  retry_ = Retry::Pending;
  // The reload runs from the event loop, after the handler of the failing signal has returned.
  QTimer::singleShot(0, this, [this] {
    const QUrl source = player_->source();
    // The source is emptied first so that setting the same URL loads the clip anew.
    player_->setSource(QUrl());
    // Set before the reload, so a failure of this second load shows the message.
    retry_ = Retry::Done;
    player_->setSource(source);
    // A Pause or Stop during the wait leaves the reloaded clip stopped.
    if (wantPlaying_) player_->play();
  });
}

void TVideoPlayerForm::ShowOnPanel() {
  panel_->setGeometry(kVideoPanel.left, kVideoPanel.top, kVideoPanel.width, kVideoPanel.height);
}

void TVideoPlayerForm::ButtonPlayClick() {
  if (!HasClip()) return;
  // The slider is moved to the current position without seeking back.
  following_ = true;
  slider_->SetValue(static_cast<int32_t>(player_->position()));
  following_ = false;
  ShowOnPanel();
  wantPlaying_ = true;
  player_->play();
  // Pause leaves the timer running; only Stop and closing halt it.
  timer_.start();
  ShowPlaying(true);
}

void TVideoPlayerForm::ButtonStopClick() {
  wantPlaying_ = false;
  timer_.stop();
  player_->stop();
  ShowPlaying(false);
}

void TVideoPlayerForm::ButtonPauseClick() {
  wantPlaying_ = false;
  ShowPlaying(false);
  player_->pause();
}

void TVideoPlayerForm::ButtonBackClick() {
  // One frame back, but not below zero: at 20 ms with 40 ms frames it goes to 0; TimerStep then
  // brings the slider up to date.
  Seek(std::max<qint64>(0, player_->position() - FrameMilliseconds()));
  TimerStep();
}

void TVideoPlayerForm::ButtonStepClick() {
  const qint64 length = player_->duration();
  const qint64 next = player_->position() + FrameMilliseconds();
  // One frame on, clamped to the length when it is known: 4990 + 40 with a 5000 ms clip gives
  // 5000; an unknown length of 0 leaves no clamp.
  Seek(length > 0 ? std::min(next, length) : next);
  TimerStep();
}

void TVideoPlayerForm::ButtonExitClick() { close(); }

void TVideoPlayerForm::TimerStep() {
  const qint64 position = player_->position();
  // A position of zero leaves the slider where it is.
  if (position != 0) {
    following_ = true;
    slider_->SetValue(static_cast<int32_t>(position));
    following_ = false;
  }
  const qint64 length = player_->duration();
  // The timer also sees the end, besides EndOfMedia; ClipEnded decides whether anything happens.
  if (length > 0 && position >= length) ClipEnded();
}

// A clip loops while it is meant to play, once its length is known.
void TVideoPlayerForm::ClipEnded() {
  // An ended clip stays at its end when no playing is wanted or its length is unknown.
  if (!wantPlaying_ || player_->duration() <= 0) return;
  player_->setPosition(0);
  // At EndOfMedia the player is no longer playing, so play is called again.
  if (player_->playbackState() != QMediaPlayer::PlayingState) player_->play();
}

void TVideoPlayerForm::LengthKnown(qint64 length) {
  // Setting the new range must not seek, so OnChange is off meanwhile.
  const auto change = std::exchange(slider_->OnChange, nullptr);
  slider_->SetAllValues(0, static_cast<int32_t>(std::max<qint64>(length, 0)),
                        static_cast<int32_t>(player_->position()));
  slider_->OnChange = change;
}

void TVideoPlayerForm::Seek(qint64 position) {
  if (HasClip()) player_->setPosition(position);
}

int TVideoPlayerForm::FrameMilliseconds() const {
  const double rate = player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
  // From the clip's frame rate: 25 fps gives 40 ms, 30 fps gives 33 ms after truncation, and 2000
  // fps gives 0, raised to 1; a clip without a rate gets 40 ms.
  return rate > 0 ? std::max(1, static_cast<int>(1000.0 / rate)) : kVideoDefaultFrameMilliseconds;
}

void TVideoPlayerForm::ShowPlaying(bool playing) {
  // Play and Stop share one place; exactly one of them is visible.
  play_->setVisible(!playing);
  stop_->setVisible(playing);
}

void TVideoPlayerForm::ShowFailure() {
  panel_->SetMessage(ToQString(GetTermin("MessageClipCannotPlay", "This clip cannot be played.")));
}

void TVideoPlayerForm::FormShow() {
  LoadSkin(std::string(layout_.name) + ".Skin", layout_.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kVideoSheet.key, kVideoSheet.file, true);
}

// The clip stops and lets go of its file.
void TVideoPlayerForm::FormClose() {
  // Cleared first, so neither ClipEnded nor a pending retry starts the clip again.
  wantPlaying_ = false;
  timer_.stop();
  player_->stop();
  // An empty source lets go of the file and makes HasClip false.
  player_->setSource(QUrl());
  panel_->Clear();
  FreeButtonsPicture();
  FreeSkin();
}

}  // namespace lumena
