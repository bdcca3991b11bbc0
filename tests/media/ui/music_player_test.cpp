// The background music on a real sound server: the pieces follow each
// other, files that cannot play are skipped and reported, and a hint sound
// pauses the music, which then goes on where it was.
#include "media/ui/music_player.h"

#include <gtest/gtest.h>

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <fstream>
#include <numbers>

#include "interface/ui/sound_hint.h"
#include "media/ui/private_pulse_audio.h"
#include "media/wave_file.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

// Initialising a namespace-scope constant registers the environment before the tests run, so the
// private server, and its runtime folder, exist before any player connects.
[[maybe_unused]] ::testing::Environment* const kPulse =
    ::testing::AddGlobalTestEnvironment(new testing::PrivatePulseAudio);  // gtest owns it

// Samples per second of the written tones: 0.4 s gives 8820 samples.
constexpr int kRate = 22050;

// A soft tone of the given length.
void WriteTone(const std::filesystem::path& file, double seconds, double hertz) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(6000 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate));
  WriteWaveFile(file, samples, kRate, 1);
}

// An entry that is both playable and checked.
TMusicFileInfo Entry(const std::filesystem::path& file) { return {file.string(), true, true}; }

class MusicPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the private server there is nothing to play on.
    if (!testing::PrivatePulseAudio::Running()) GTEST_SKIP() << "no pulseaudio to play on";
    // The output device appears asynchronously once the server is up.
    ASSERT_TRUE(QTest::qWaitFor([] { return TMusicPlayer::HasAudioOutput(); }, 5000)) << "the null sink is not seen";
  }
  testing::TempFolder folder_;
};

TEST_F(MusicPlayerTest, APiecePlaysToItsEndAndTheNextStarts) {
  WriteTone(folder_ / "a.wav", 0.4, 440);
  WriteTone(folder_ / "b.wav", 0.4, 660);
  TMusicPlayer music(MusicPlayList({Entry(folder_ / "a.wav"), Entry(folder_ / "b.wav")}), false);
  QSignalSpy on(&music, &TMusicPlayer::MusicOnChanged);
  // Starting with no index begins at the first entry and turns the music on once.
  ASSERT_TRUE(music.StartPlaying(std::nullopt));
  EXPECT_EQ(on.count(), 1);
  EXPECT_EQ(music.List().Current(), 0u);
  // The 0.4 s tone ends within the wait, and the next entry becomes current.
  EXPECT_TRUE(QTest::qWaitFor([&] { return music.List().Current() == 1u; }, 5000)) << "b did not follow a";
  EXPECT_TRUE(QTest::qWaitFor([&] { return music.Player()->position() > 0; }, 5000));
  // And round again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return music.List().Current() == 0u; }, 5000)) << "a did not follow b";
  music.StopPlaying();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(music.MusicOn());
}

TEST_F(MusicPlayerTest, MissingAndUndecodableFilesAreSkippedAndReported) {
  // A missing file fails at once; this one exists and fails only when the player tries to decode
  // it.
  std::ofstream(folder_ / "broken.wav") << "this is no sound at all, only words that claim to be one";
  WriteTone(folder_ / "good.wav", 2.0, 440);
  TMusicPlayer music(
      MusicPlayList({Entry(folder_ / "missing.wav"), Entry(folder_ / "broken.wav"), Entry(folder_ / "good.wav")}),
      true);
  QSignalSpy failed(&music, &TMusicPlayer::EntryFailed);
  music.StartAtLaunch();
  // Both failures are reported before the good third entry becomes current.
  EXPECT_TRUE(QTest::qWaitFor([&] { return failed.count() == 2 && music.List().Current() == 2u; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return music.Player()->position() > 0; }, 5000)) << "good.wav does not play";
  ASSERT_EQ(failed.count(), 2);
  // EntryFailed carries the index of the failed entry.
  EXPECT_EQ(failed[0][0].value<size_t>(), 0u);
  EXPECT_EQ(failed[1][0].value<size_t>(), 1u);
  // Failures never uncheck: the checks stay the user's.
  for (const TMusicFileInfo& e : music.List().Entries()) EXPECT_TRUE(e.Checked) << e.FileName;
  EXPECT_FALSE(music.List()[0].Playable);
  EXPECT_FALSE(music.List()[1].Playable);
  // One entry can still play, so the music stays on.
  EXPECT_TRUE(music.MusicOn());
}

TEST_F(MusicPlayerTest, WhenNothingCanPlayTheMusicTurnsOff) {
  // Missing at once; undecodable only once the player has tried it.
  std::ofstream(folder_ / "broken.wav") << "no sound at all";
  for (const char* name : {"missing.wav", "broken.wav"}) {
    TMusicPlayer music(MusicPlayList({Entry(folder_ / name)}), true);
    QSignalSpy on(&music, &TMusicPlayer::MusicOnChanged);
    music.StartAtLaunch();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !music.MusicOn(); }, 5000)) << name;
    // A single change is signalled, and it is to off.
    ASSERT_EQ(on.count(), 1) << name;
    EXPECT_FALSE(on[0][0].toBool()) << name;
    EXPECT_TRUE(music.List()[0].Checked) << name;
    // Entries that failed stay unplayable, so starting again finds nothing and fails.
    EXPECT_FALSE(music.StartPlaying(std::nullopt)) << name << ": the play button is released";
  }
}

TEST_F(MusicPlayerTest, AHintSoundPausesTheMusicWhichGoesOnWhereItWas) {
  WriteTone(folder_ / "piece.wav", 6.0, 330);
  WriteTone(folder_ / "click.wav", 0.3, 1200);
  TMusicPlayer music(MusicPlayList({Entry(folder_ / "piece.wav")}), true);
  music.StartAtLaunch();
  QMediaPlayer& player = *music.Player();
  // The music has played over half a second, so a pause position near 0 would show a restart.
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > 500; }, 5000));
  TSoundHint hint;
  hint.PathForWave = QString::fromStdString(folder_.Path().string());
  hint.BgPlayer = &player;
  hint.SoundAfter = music.MusicOn();
  // The text after "@" names the wave file, found in PathForWave.
  hint.ShowHint("Open a picture@click.wav", {100, 100});
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.playbackState() == QMediaPlayer::PausedState; }, 2000));
  const qint64 pausedAt = player.position();
  EXPECT_TRUE(QTest::qWaitFor([&] { return hint.Player()->mediaStatus() == QMediaPlayer::EndOfMedia; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.playbackState() == QMediaPlayer::PlayingState; }, 2000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.position() > pausedAt; }, 3000));
  // Allows 100 ms of slack; a restart from the top would report near 0, far below pausedAt, which
  // is over 500.
  EXPECT_GE(player.position(), pausedAt - 100) << "the music started again from the top";
  EXPECT_EQ(music.List().Current(), 0u);
}

TEST_F(MusicPlayerTest, TheMusicPausesWhileTheProgramIsInactive) {
  WriteTone(folder_ / "piece.wav", 6.0, 330);
  TMusicPlayer music(MusicPlayList({Entry(folder_ / "piece.wav")}), true);
  music.StartAtLaunch();
  QMediaPlayer& player = *music.Player();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > 300; }, 5000));
  // Pausing and resuming take effect at once, checked without waiting.
  music.SetApplicationActive(false);
  EXPECT_EQ(player.playbackState(), QMediaPlayer::PausedState);
  const qint64 pausedAt = player.position();
  music.SetApplicationActive(true);
  EXPECT_EQ(player.playbackState(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.position() > pausedAt; }, 3000));
  // As with the hint, play goes on from the pause, within 100 ms.
  EXPECT_GE(player.position(), pausedAt - 100);
}

}  // namespace
}  // namespace lumena
