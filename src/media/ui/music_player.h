#pragma once
// The background music: the play list's checked, playable entries play in
// order, endlessly, skipping files that fail; the music pauses while the
// program is inactive and while a hint sound plays.
#include <QObject>
#include <functional>
#include <optional>

#include "media/music_play_list.h"

class QMediaPlayer;
class QUrl;

namespace lumena {

class TMusicPlayer : public QObject {
  Q_OBJECT

 public:
  TMusicPlayer(MusicPlayList list, bool musicOn, QObject* parent = nullptr);

  MusicPlayList& List() { return list_; }
  const MusicPlayList& List() const { return list_; }
  bool MusicOn() const { return musicOn_; }
  // Whether the media backend decodes MP3; asked, never tried on a file.
  static bool Mp3Available();
  // Whether the machine has a sound output at all.
  static bool HasAudioOutput();
  // The player hint sounds pause and resume; PlayerReplaced tells of its
  // successor.
  QMediaPlayer* Player() const { return player_; }

  // At start, with music on: the first checked, playable entry plays; the
  // music stays on only when one does.
  void StartAtLaunch();
  // Music on, and `entry` plays, or the next playable one after it; false,
  // with the music off, when none can.
  bool StartPlaying(std::optional<size_t> entry);
  // Stops at once; music off.
  void StopPlaying();
  // The entry playing was unchecked or is about to go: the next playable
  // entry plays, or the music stops when there is none.
  void PlayNext();
  bool IsPlaying() const;
  // While the whole program is inactive the music pauses; it resumes where
  // it was.
  void SetApplicationActive(bool active);

 signals:
  // An entry failed: the setup window shows it unchecked and disabled.
  void EntryFailed(size_t index);
  // The music was switched on or off; the setup window's play button and
  // the hint sounds' resuming follow it.
  void MusicOnChanged(bool on);
  // A player that failed was replaced by this one.
  void PlayerReplaced(QMediaPlayer* player);

 private:
  QMediaPlayer* MakePlayer();
  void Failed();
  void ReplaceFailedPlayer();
  bool StartMediaPlayer(size_t index);
  void MarkFailed(size_t index);
  void Later(std::function<void(const QUrl& source)> answer);
  bool IsCurrent(const QUrl& source) const;
  void PieceFailed(const QUrl& source);
  void PieceEnded(const QUrl& source);
  void SetMusicOn(bool on);

  MusicPlayList list_;
  bool musicOn_;
  QMediaPlayer* player_;
  bool playerFailed_ = false;
  bool pausedWhileInactive_ = false;
};

}  // namespace lumena
