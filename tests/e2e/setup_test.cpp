// The setup window as a user works it: music added through the file dialog
// by typing its path, dragged to the top of the play list, played and
// deleted while it plays; the margins stepped with the up-downs and the
// mail server typed; another interface chosen, which is told after Save;
// and "Lumena.ini" holds what was saved as text.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>

#include "e2e/support/lumena_test.h"
#include "shell/setup_window_layout.h"
#include "support/temp_folder.h"

namespace lumena::e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAddMusicDialog = "Add music to the play list";
constexpr QRgb kWhite = 0xFFFFFF;

// Twenty seconds of quiet 8-bit mono sound: long enough to be still the
// one playing when it is deleted.
void WriteWave(const fs::path& file) {
  constexpr uint32_t kRate = 8000, kSamples = kRate * 20;
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + kSamples);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate);
  u16(1);
  u16(8);
  out << "data";
  u32(kSamples);
  out << std::string(kSamples, static_cast<char>(128));
}

class SetupTest : public LumenaTest {
 protected:
  ~SetupTest() override {
    if (pulse_ > 0) {
      ::kill(pulse_, SIGTERM);
      ::waitpid(pulse_, nullptr, 0);
    }
  }

  // A sound server with a sink that plays into nothing, in the run's
  // runtime folder, so that the program has a sound output.
  void StartSoundServer() {
    const fs::path runtime = run_.Home() / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    pulse_ = ::fork();
    ASSERT_GE(pulse_, 0);
    if (pulse_ == 0) {
      ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
      ::setenv("HOME", run_.Home().c_str(), 1);
      ::execl("/usr/bin/pulseaudio", "pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
              "--load=module-null-sink sink_name=nullsink", "--load=module-native-protocol-unix", nullptr);
      ::_exit(127);
    }
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(runtime / "pulse" / "native"); })) << "no sound server";
  }

  // Puts these lines in place of a section's lines in the run's settings
  // file before it starts.
  void SetSection(std::string_view section, std::string_view lines) {
    std::string settings = SettingsText();
    const std::string header = "[" + std::string(section) + "]\r\n";
    const size_t begin = settings.find(header);
    ASSERT_NE(begin, std::string::npos) << section;
    // The section's lines end at the first blank line.
    const size_t body = begin + header.size();
    size_t end = body;
    while (end < settings.size() && settings.compare(end, 2, "\r\n") != 0)
      end = std::min(settings.find("\r\n", end), settings.size() - 2) + 2;
    settings.replace(body, end - body, lines);
    std::ofstream(run_.ProgramFolder() / "Lumena.ini", std::ios::binary) << settings;
  }
  std::string SettingsText() const { return testing::ReadFile(run_.ProgramFolder() / "Lumena.ini"); }

  // The setup window once it is drawn: its play list's white shows.
  ScreenRect OpenSetup() {
    screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, "ButtonSetup");
    std::optional<ShownWindow> shown;
    EXPECT_TRUE(WaitUntil([&] {
      return (shown = screen_.Window(kSetupWindowLayout)) && Shows(At(shown->rect, kPlayListBox), kWhite);
    })) << "the setup window never showed";
    return shown ? shown->rect : ScreenRect{};
  }
  static ScreenRect At(const ScreenRect& window, const ControlPlace& place) {
    return {window.left + place.left, window.top + place.top, place.width, place.height};
  }
  // The middle of a play list row's name, right of its check box.
  static QPoint Row(const ScreenRect& window, int row) {
    return {window.left + kPlayListBox.left + 80,
            window.top + kPlayListBox.top + 2 + row * kPlayListRowHeight + kPlayListRowHeight / 2};
  }
  QImage Grab(const ScreenRect& r) const { return x_.GrabScreen().copy(r.left, r.top, r.width, r.height); }
  // Some text shows in `rect`: it is not all one colour.
  bool TextIn(const ScreenRect& rect) const {
    const QImage shown = Grab(rect);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != shown.pixel(0, 0)) return true;
    return false;
  }
  bool RowShown(const ScreenRect& window, int row) const {
    return TextIn({window.left + kPlayListBox.left + 4, Row(window, row).y() - 4, kPlayListBox.width - 8, 8});
  }
  // The row's right end, where no name reaches, in the selection colour.
  bool RowSelected(const ScreenRect& window, int row) const {
    return (screen_.PixelAt(window.left + kPlayListBox.left + kPlayListBox.width - 12, Row(window, row).y()) &
            0xFFFFFFu) != kWhite;
  }
  void Save(const ScreenRect& setup) { screen_.ClickControl(setup, kSetupWindowLayout, "ButtonSaveSettings"); }
  bool SetupGone() const { return !screen_.Window(kSetupWindowLayout); }
  // Most of `rect` shows this colour (without alpha).
  bool Shows(const ScreenRect& rect, QRgb colour) const {
    const QImage shot = x_.GrabScreen().copy(rect.left, rect.top, rect.width, rect.height);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) count += (shot.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
    return count > rect.width * rect.height / 4;
  }

  pid_t pulse_ = -1;
  testing::TempFolder music_;
};

TEST_F(SetupTest, MusicAddedDraggedPlayedAndDeletedIsSavedAsText) {
  fs::create_directories(run_.ProgramFolder() / "Music");
  WriteWave(run_.ProgramFolder() / "Music" / "tune.wav");
  WriteWave(music_ / "song.wav");
  SetSection("MUSIC", "PlayMusic=NO\r\nFile1=$MUSICPATH$tune.wav;1;\r\n");
  StartSoundServer();
  StartLumena();
  const ScreenRect setup = OpenSetup();
  screen_.Screenshot("setup-opened");

  screen_.ClickControl(setup, kSetupWindowLayout, "ButtonAddMusicFile");
  ASSERT_TRUE(TypeFileName(kAddMusicDialog, (music_ / "song.wav").string())) << "the music dialog stayed";
  ASSERT_TRUE(WaitUntil([&] { return RowShown(setup, 1) && RowSelected(setup, 1); })) << "no second entry";
  screen_.Screenshot("setup-music-added");

  Drag(Row(setup, 1), Row(setup, 0));
  EXPECT_TRUE(WaitUntil([&] { return RowSelected(setup, 0) && !RowSelected(setup, 1) && RowShown(setup, 1); }))
      << "the dragged entry is not the selected first of two";
  screen_.Screenshot("setup-music-dragged");
  Save(setup);
  ASSERT_TRUE(WaitUntil([&] { return SetupGone(); })) << "Save left the window open";
  const std::string dragged =
      "[MUSIC]\r\nPlayMusic=NO\r\nFile1=" + (music_ / "song.wav").string() + ";1;\r\nFile2=$MUSICPATH$tune.wav;1;\r\n";
  EXPECT_NE(SettingsText().find(dragged), std::string::npos) << SettingsText();

  // The first entry selected and played, then deleted while it plays: the
  // music moves on to the other entry.
  const ScreenRect again = OpenSetup();
  ClickAt(Row(again, 0));
  const ScreenRect play = LumenaScreen::Control(again, kSetupWindowLayout, "ButtonPlayMusic");
  const QImage released = Grab(play);
  screen_.ClickControl(again, kSetupWindowLayout, "ButtonPlayMusic");
  ASSERT_TRUE(WaitUntil([&] { return Grab(play) != released; })) << "the play button stayed released";
  screen_.Screenshot("setup-music-playing");
  x_.Key("Delete");
  ASSERT_TRUE(WaitUntil([&] { return !RowShown(again, 1); })) << "the entry stayed";
  EXPECT_NE(Grab(play), released) << "the music stopped instead of moving on";
  screen_.Screenshot("setup-playing-entry-deleted");
  Save(again);
  ASSERT_TRUE(WaitUntil([&] { return SetupGone(); })) << "Save left the window open";
  const std::string text = SettingsText();
  EXPECT_NE(text.find("[MUSIC]\r\nPlayMusic=YES\r\nFile1=$MUSICPATH$tune.wav;1;\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("File2="), std::string::npos) << text;
  EXPECT_NE(text.find("[CALIBRATION COLOR]\r\nRed=252\r\nGreen=217\r\nBlue=188\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[SOUND]\r\nPlaySound=NO\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[TIPS]\r\nShowTips=NO\r\n"), std::string::npos) << text;
  EXPECT_TRUE(MessageGone()) << "the interface in use was kept: nothing to tell";
  ExitByMouse();
}

TEST_F(SetupTest, MarginsSteppedAndMailServerTypedAreSaved) {
  StartLumena();
  const ScreenRect setup = OpenSetup();
  const ScreenRect leftRight = At(setup, kLeftRightUpDownBox), topBottom = At(setup, kTopBottomUpDownBox);
  for (int i = 0; i < 3; ++i) ClickAt({leftRight.CentreX(), leftRight.top + 4});
  for (int i = 0; i < 2; ++i) ClickAt({topBottom.CentreX(), topBottom.top + topBottom.height - 4});
  const ScreenRect server = At(setup, kMailServerBox);
  ClickAt({server.CentreX(), server.CentreY()});
  x_.Type("smtp.example.org");
  // The typed name reaches past where the empty field's text cursor blinks.
  EXPECT_TRUE(WaitUntil([&] { return TextIn({server.left + 30, server.top + 4, 50, server.height - 8}); }));
  screen_.Screenshot("setup-margins-and-mail");
  Save(setup);
  ASSERT_TRUE(WaitUntil([&] { return SetupGone(); }));
  const std::string text = SettingsText();
  EXPECT_NE(text.find("[PRINT]\r\nLeftRightMargin=8\r\nTopBottomMargin=8\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[MAIL]\r\nServer=smtp.example.org\r\nPort=25\r\n"), std::string::npos) << text;
  ExitByMouse();
}

TEST_F(SetupTest, AnotherInterfaceIsToldAfterSaving) {
  fs::create_directories(run_.ProgramFolder() / "Intfaces" / "BLUE");
  SetSection("INTERFACES", "Interface1=BLUE;Blue look;0;\r\n");
  StartLumena();
  const ScreenRect setup = OpenSetup();
  const ScreenRect box = At(setup, kInterfaceNameBox);
  ClickAt({box.CentreX(), box.CentreY()});
  x_.Key("Down");
  x_.Key("Return");
  // That interface has no pictures: its preview is the crossed white box.
  const ScreenRect preview = LumenaScreen::Control(setup, kSetupWindowLayout, "ImageInterfacePreview");
  EXPECT_TRUE(WaitUntil([&] { return Shows(preview, kWhite); })) << "the preview did not follow the choice";
  screen_.Screenshot("setup-another-interface");
  Save(setup);
  const ScreenRect message = WaitForMessage();
  screen_.Screenshot("setup-interface-replacement");
  EXPECT_TRUE(SetupGone()) << "the window hides before it tells";
  screen_.ClickControl(message, kMessageWindowLayout, "ButtonYes");
  ASSERT_TRUE(WaitUntil([&] { return MessageGone(); }));
  EXPECT_NE(SettingsText().find("[INTERFACES]\r\nInterface1=BLUE;Blue look;1;\r\n"), std::string::npos)
      << SettingsText();
  ExitByMouse();
}

}  // namespace
}  // namespace lumena::e2e
