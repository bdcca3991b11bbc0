#include "media/ui/music_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <utility>

namespace lumena {

namespace {

QUrl UrlOf(const TMusicFileInfo& entry) { return QUrl::fromLocalFile(QString::fromStdString(entry.FileName)); }

}  // namespace

TMusicPlayer::TMusicPlayer(MusicPlayList list, bool musicOn, QObject* parent)
    : QObject(parent), list_(std::move(list)), musicOn_(musicOn), player_(MakePlayer()) {}

// The player's notices are answered once it has finished telling them: a
// new source set while it still reports the old one would take the old
// one's end for its own.
QMediaPlayer* TMusicPlayer::MakePlayer() {
  auto* player = new QMediaPlayer(this);
  player->setAudioOutput(new QAudioOutput(player));
  connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia) Later([this](const QUrl& source) { PieceEnded(source); });
    if (status == QMediaPlayer::InvalidMedia) Failed();
  });
  connect(player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
    if (error != QMediaPlayer::NoError) Failed();
  });
  return player;
}

void TMusicPlayer::Failed() {
  playerFailed_ = true;
  Later([this](const QUrl& source) { PieceFailed(source); });
}

// A player that failed goes on telling of that failure for a while, even
// about the next piece: the next piece gets a player of its own.
void TMusicPlayer::ReplaceFailedPlayer() {
  if (!std::exchange(playerFailed_, false)) return;
  player_->disconnect(this);
  player_->stop();
  player_->deleteLater();
  player_ = MakePlayer();
  emit PlayerReplaced(player_);
}

bool TMusicPlayer::Mp3Available() {
  return QMediaFormat().supportedFileFormats(QMediaFormat::Decode).contains(QMediaFormat::MP3);
}

bool TMusicPlayer::HasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

void TMusicPlayer::StartAtLaunch() {
  if (musicOn_) StartPlaying(std::nullopt);
}

bool TMusicPlayer::StartPlaying(std::optional<size_t> entry) {
  SetMusicOn(true);
  pausedWhileInactive_ = false;
  if (!HasAudioOutput()) {
    StopPlaying();
    return false;
  }
  std::optional<size_t> next =
      entry && *entry < list_.Size() && list_[*entry].Playable ? entry : list_.NextAfter(entry);
  // Each failure marks an entry, so the search ends.
  while (next && !StartMediaPlayer(*next)) next = list_.NextAfter(next);
  if (!next) StopPlaying();
  return next.has_value();
}

void TMusicPlayer::StopPlaying() {
  player_->stop();
  list_.SetCurrent(std::nullopt);
  pausedWhileInactive_ = false;
  SetMusicOn(false);
}

void TMusicPlayer::PlayNext() {
  if (!musicOn_) return;
  StartPlaying(list_.NextAfter(list_.Current()));
}

bool TMusicPlayer::IsPlaying() const { return musicOn_ && player_->playbackState() != QMediaPlayer::StoppedState; }

void TMusicPlayer::SetApplicationActive(bool active) {
  if (!active && player_->playbackState() == QMediaPlayer::PlayingState) {
    player_->pause();
    pausedWhileInactive_ = true;
  } else if (active && pausedWhileInactive_) {
    pausedWhileInactive_ = false;
    if (musicOn_) player_->play();
  }
}

// Whether the entry now plays; a file that is missing or refused at once
// is marked and reported.
bool TMusicPlayer::StartMediaPlayer(size_t index) {
  ReplaceFailedPlayer();
  player_->stop();
  list_.SetCurrent(index);
  const TMusicFileInfo& entry = list_[index];
  std::error_code error;
  if (std::filesystem::is_regular_file(entry.FileName, error)) {
    const QUrl url = UrlOf(entry);
    if (player_->source() == url)
      player_->setPosition(0);
    else
      player_->setSource(url);
    player_->play();
    if (player_->error() == QMediaPlayer::NoError && player_->mediaStatus() != QMediaPlayer::InvalidMedia) return true;
  }
  MarkFailed(index);
  return false;
}

void TMusicPlayer::MarkFailed(size_t index) {
  list_.MarkUnplayable(index);
  emit EntryFailed(index);
}

void TMusicPlayer::Later(std::function<void(const QUrl&)> answer) {
  QTimer::singleShot(0, this, [answer = std::move(answer), source = player_->source()] { answer(source); });
}

// Whether the notice about `source` still concerns the entry playing.
bool TMusicPlayer::IsCurrent(const QUrl& source) const {
  const std::optional<size_t> current = list_.Current();
  return musicOn_ && current && list_[*current].Playable && player_->source() == source &&
         UrlOf(list_[*current]) == source;
}

// The player's late refusal of the entry playing counts as its failure.
void TMusicPlayer::PieceFailed(const QUrl& source) {
  if (!IsCurrent(source)) return;
  MarkFailed(*list_.Current());
  PlayNext();
}

void TMusicPlayer::PieceEnded(const QUrl& source) {
  if (IsCurrent(source)) PlayNext();
}

void TMusicPlayer::SetMusicOn(bool on) {
  if (musicOn_ == on) return;
  musicOn_ = on;
  emit MusicOnChanged(on);
}

}  // namespace lumena
