// The clip windows with a real player: a clip plays, its slider follows it,
// it loops until stopped, and a clip that cannot play says so.
#include <gtest/gtest.h>

#include <QMediaPlayer>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/picture_control.h"
#include "media/ui/form_video.h"
#include "media/ui/form_video_clip.h"
#include "media/ui/video_panel.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "support/avi_writer.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

// The clip window opened without its modal run, so that the test can watch.
class ClipWindow : public TFormVideoClip {
 public:
  using TFormVideoClip::TFormVideoClip;
  using TVideoPlayerForm::OpenClip;
};

class VideoPlayerFormTest : public ::testing::Test {
 protected:
  VideoPlayerFormTest() {
    SetBoxHandler([](BoxKind, const std::string&) { return 1; });
    CurrentInterface().AppFolder = LUMENA_PROGRAM_FOLDER;
    Picture cells(4 * 19, 20);
    std::ranges::fill(cells.Pixels(), Pixel{0, 0, 0, 255});
    mainButtons_.SetPicture(std::move(cells));
    mainExit_.Resource.SetImage(&mainButtons_);
    mainExit_.Resource.SetCells(0, 0, 19, 20, 1, 4);
  }
  ~VideoPlayerFormTest() override {
    window_.reset();
    CurrentInterface() = InterfaceContext();
    SetBoxHandler(nullptr);
  }
  ClipWindow& Window() {
    if (!window_) {
      window_ = std::make_unique<ClipWindow>(mainExit_);
      window_->show();
    }
    return *window_;
  }
  bool Shown(std::string_view button) { return ChildByName<TGraphicButton>(Window(), button)->isVisible(); }

  testing::TempFolder folder_;
  TPictureControl mainButtons_;
  QWidget mainWindow_;
  TGraphicButton mainExit_{&mainWindow_};
  std::unique_ptr<ClipWindow> window_;
};

TEST_F(VideoPlayerFormTest, AClipPlaysItsSliderFollowsAndItLoopsUntilStopped) {
  testing::WriteMotionJpegAvi(folder_ / "clip.avi", 64, 48, 8, 10);  // 0.8 s
  ASSERT_TRUE(Window().OpenClip(folder_ / "clip.avi"));
  QMediaPlayer& player = Window().Player();
  const TGraphicSlider& slider = *ChildByName<TGraphicSlider>(Window(), "SliderPosition");
  EXPECT_TRUE(Shown("ButtonStop"));
  EXPECT_FALSE(Shown("ButtonPlay"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return slider.Max() == 800; }, 10000)) << "the slider's range: " << slider.Max();
  EXPECT_TRUE(QTest::qWaitFor([&] { return slider.Value() > 300; }, 5000)) << "the timer does not follow";
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > 500; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.position() < 300; }, 5000)) << "the clip did not begin again";
  EXPECT_EQ(player.playbackState(), QMediaPlayer::PlayingState);
  EXPECT_GT(Window().Panel().FramesShown(), 8);
  EXPECT_TRUE(Window().Panel().Message().isEmpty());

  Window().ButtonPauseClick();
  EXPECT_TRUE(Shown("ButtonPlay"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.playbackState() == QMediaPlayer::PausedState; }, 2000));
  Window().ButtonPlayClick();
  EXPECT_TRUE(Shown("ButtonStop"));
  Window().ButtonStopClick();
  EXPECT_TRUE(Shown("ButtonPlay"));
  EXPECT_FALSE(Shown("ButtonStop"));
  EXPECT_EQ(player.playbackState(), QMediaPlayer::StoppedState);
  QTest::qWait(1200);
  EXPECT_EQ(player.playbackState(), QMediaPlayer::StoppedState) << "a stopped clip came back";
}

TEST_F(VideoPlayerFormTest, AClipThatCannotPlaySaysSoOnThePanel) {
  std::ofstream(folder_ / "words.avi") << "these are words, not a clip";
  EXPECT_TRUE(Window().OpenClip(folder_ / "words.avi"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window().Panel().Message().isEmpty(); }, 10000));
  EXPECT_FALSE(Window().OpenClip(folder_ / "missing.avi"));
  EXPECT_FALSE(Window().Panel().Message().isEmpty());
}

TEST(ClipFileNames, TheListShowsWhatItsMaskNames) {
  struct Case {
    const char* name;
    bool listed;
  };
  const Case cases[] = {{"a.avi", true},  {"B.AVI", true}, {"c.mpg", true},     {"d.mp4", true},
                        {"e.mov", false}, {"avi", false},  {"f.avi.txt", false}};
  for (const Case& c : cases) EXPECT_EQ(IsClipFileName(c.name), c.listed) << c.name;
}

}  // namespace
}  // namespace lumena
