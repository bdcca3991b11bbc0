// The setup window on its own: it shows the run's switches, interfaces and
// play list as they are, switches act at once, and only Save writes the
// settings file.
#include "shell/ui/form_setup.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/picture_control.h"
#include "interface/ui/sound_hint.h"
#include "media/ui/form_tips.h"
#include "media/ui/music_player.h"
#include "platform/ini_file.h"
#include "platform/ui/child_by_name.h"
#include "shell/run_context.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;

// The third field of each INTERFACES line is rewritten on save. After the default interface is
// chosen, DARK's 1 is saved as 0. There is no PRINT or CALIBRATION COLOR section, so those fields
// show their built-in values.
constexpr std::string_view kSettings =
    "[INTERFACES]\r\nInterface1=BLUE;Blue look;0;\r\nInterface2=DARK;Dark look;1;\r\n"
    "[MAIL]\r\nServer=old.example.org\r\nPort=26\r\n";

// The window is created only on the first call to Window(). A test can therefore change run_
// before the window reads it, as TheDefaultColourButtonSetsTheRunsColour does with the
// calibration.
class FormSetupTest : public ::testing::Test {
 protected:
  FormSetupTest() {
    CurrentInterface().AppFolder = LUMENA_PROGRAM_FOLDER;
    // The trailing backslash matches the form ChosenInterface returns, as in "DARK\\" and
    // "DEFAULT\\".
    CurrentInterface().InterfaceName = "DARK\\";
    run_.programFolder = LUMENA_PROGRAM_FOLDER;
    run_.settings = std::make_unique<IniFile>(dir_.Write("Lumena.ini", kSettings));
    run_.startup = ReadStartupSettings(*run_.settings);
    run_.startup.showTips = true;
    hint_.SoundEnabled = true;
    // Entry 1, two.mid, is marked as failed. The list then shows it unchecked and disabled, while
    // Save still writes its own check.
    player_.List().MarkUnplayable(1);
    // The tips window shares the settings file and reads from a Tips folder under the temp folder.
    // Its flag is what ButtonShowTips toggles.
    tips_ = std::make_unique<TFormTips>(TipsWindowServices{*run_.settings, dir_ / "Tips", {}}, true, minimize_, exit_);
  }
  // The shared interface context is reset, so DARK does not carry over to other tests.
  ~FormSetupTest() override { CurrentInterface() = InterfaceContext(); }

  TFormSetup& Window() {
    // Both callbacks append to told_: the first with a message key, the second with a finished
    // text. Tests can then check either kind of report in one list.
    if (!window_)
      window_ = std::make_unique<TFormSetup>(
          SetupServices{run_, player_, tips_.get(), hint_, [this](std::string_view key) { told_.emplace_back(key); },
                        [this](const std::string& text) { told_.push_back(text); }},
          exit_, setupButton_);
    return *window_;
  }
  template <typename Control>
  Control& Child(const char* name) {
    return *ChildByName<Control>(Window(), name);
  }
  void Press(const char* button) { Child<TGraphicButton>(button).OnClick(); }
  // Joins the three calibration labels, red, green and blue, with single spaces, for example "252
  // 217 188".
  QString Numbers() {
    QString text;
    for (const char* channel : {"Red", "Green", "Blue"})
      text += Child<QLabel>((std::string("LabelCalibration") + channel).c_str()).text() + " ";
    return text.trimmed();
  }
  std::string SettingsText() const { return ReadFile(dir_ / "Lumena.ini"); }

  TempFolder dir_;
  RunContext run_;
  TMusicPlayer player_{MusicPlayList({{"/music/one.wav", true, true}, {"/elsewhere/two.mid", false, true}}), false};
  TGraphicButton minimize_, exit_, setupButton_;
  std::unique_ptr<TFormTips> tips_;
  TSoundHint hint_;
  std::vector<std::string> told_;
  std::unique_ptr<TFormSetup> window_;
};

// The combo lists the default interface first, then the two INTERFACES lines in file order. So
// DARK is at index 2, and the setup button stays pressed while the window is open.
TEST_F(FormSetupTest, ShowsTheRunAsItIs) {
  Window().show();
  auto& interfaces = Child<QComboBox>("ComboBoxInterfaceName");
  ASSERT_EQ(interfaces.count(), 3);
  EXPECT_EQ(interfaces.itemText(0), "Default interface");
  EXPECT_EQ(interfaces.itemText(2), "Dark look");
  EXPECT_EQ(interfaces.currentIndex(), 2) << "the selected interface";
  EXPECT_EQ(Window().ChosenInterface(), "DARK\\");
  EXPECT_TRUE(Child<TGraphicButton>("ButtonSoundEffects").Pressed());
  EXPECT_TRUE(Child<TGraphicButton>("ButtonShowTips").Pressed());
  EXPECT_FALSE(Child<TGraphicButton>("ButtonPlayMusic").Pressed());
  EXPECT_TRUE(setupButton_.Pressed());
  EXPECT_EQ(Child<QLineEdit>("EditMailServer").text(), "old.example.org");
  EXPECT_EQ(Child<QLineEdit>("EditMailPort").text(), "26");
  // No PRINT section is present, so the left and right margin shows its built-in 5.
  EXPECT_EQ(Child<QLineEdit>("EditLeftRightMargins").text(), "5");
  EXPECT_EQ(Numbers(), "252 217 188");
  auto& list = Child<QListWidget>("CheckListBoxMusicFiles");
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(0)->text(), "one.wav") << "names without their folders";
  EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(list.item(1)->checkState(), Qt::Unchecked) << "a file that failed shows unchecked";
  EXPECT_FALSE(list.item(1)->flags().testFlag(Qt::ItemIsEnabled)) << "and disabled";
  EXPECT_EQ(list.currentRow(), -1);
  // This interface has no pictures: the preview is crossed white.
  const Picture& preview = Child<TPictureControl>("ImageInterfacePreview").GetPicture();
  EXPECT_EQ(preview.At(preview.Width() / 2, 2), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(preview.At(0, 0), (Pixel{0, 0, 128, 255}));
  interfaces.setCurrentIndex(0);
  EXPECT_EQ(Window().ChosenInterface(), "DEFAULT\\");
  const Picture& defaultPreview = Child<TPictureControl>("ImageInterfacePreview").GetPicture();
  EXPECT_NE(defaultPreview.At(0, 0), (Pixel{0, 0, 128, 255})) << "the default interface's main window shows";
}

// The calibration is set before Window() first runs, so the labels start at 1 2 3. The default
// button resets the run's colour to CalibrationColor{}, which shows as 252 217 188.
TEST_F(FormSetupTest, TheDefaultColourButtonSetsTheRunsColour) {
  run_.startup.calibration = {1, 2, 3};
  Window().show();
  EXPECT_EQ(Numbers(), "1 2 3");
  Press("ButtonDefaultCalibrationColor");
  EXPECT_EQ(run_.startup.calibration, CalibrationColor{});
  EXPECT_EQ(Numbers(), "252 217 188");
  // The button's colour carries 0xFF in its top byte over the calibration's ColorValue.
  EXPECT_EQ(Child<TGraphicButton>("ButtonCurrentCalibrationColor").Resource.Color,
            0xFF000000u | ColorValue(252, 217, 188));
}

// Values the save cannot use are replaced: port 70000 is saved and shown as 25, and the margin
// "wide" as 5. The sound switch takes effect at once, yet the file stays byte for byte kSettings
// until Save.
TEST_F(FormSetupTest, SaveWritesTheSectionsAndTellsOfAnotherInterface) {
  Window().show();
  Child<QComboBox>("ComboBoxInterfaceName").setCurrentIndex(0);
  Child<QLineEdit>("EditMailServer").setText("smtp.example.org");
  Child<QLineEdit>("EditMailPort").setText("70000");
  Child<QLineEdit>("EditTopBottomMargins").setText("12");
  Child<QLineEdit>("EditLeftRightMargins").setText("wide");
  Press("ButtonSoundEffects");
  EXPECT_FALSE(hint_.SoundEnabled) << "the switch acts at once";
  EXPECT_EQ(SettingsText(), kSettings) << "nothing is written before Save";

  ASSERT_TRUE(Window().ButtonSaveSettingsClick());
  EXPECT_EQ(Child<QLineEdit>("EditMailPort").text(), "25") << "the fields show the values used";
  EXPECT_EQ(Child<QLineEdit>("EditLeftRightMargins").text(), "5");
  EXPECT_FALSE(Window().isVisible());
  EXPECT_FALSE(setupButton_.Pressed());
  // The chosen default interface differs from DARK, which is in use, so one key is reported.
  EXPECT_EQ(told_, std::vector<std::string>{"MessageInterfaceReplacement"});
  const IniFile saved(dir_ / "Lumena.ini");
  EXPECT_EQ(saved.ReadSectionLines("INTERFACES"),
            (std::vector<std::string>{"Interface1=BLUE;Blue look;0;", "Interface2=DARK;Dark look;0;"}));
  // Both files are written with 1, including two.mid, which was marked unplayable.
  EXPECT_EQ(saved.ReadSectionLines("MUSIC"),
            (std::vector<std::string>{"PlayMusic=NO", "File1=/music/one.wav;1;", "File2=/elsewhere/two.mid;1;"}))
      << "the user's checks are kept, not the failures";
  EXPECT_EQ(saved.ReadString("SOUND", "PlaySound", ""), "NO");
  EXPECT_EQ(saved.ReadString("TIPS", "ShowTips", ""), "YES");
  EXPECT_EQ(saved.ReadString("MAIL", "Server", ""), "smtp.example.org");
  EXPECT_EQ(saved.ReadString("MAIL", "Port", ""), "25");
  EXPECT_EQ(saved.ReadString("PRINT", "LeftRightMargin", ""), "5");
  EXPECT_EQ(saved.ReadString("PRINT", "TopBottomMargin", ""), "12");
  EXPECT_EQ(saved.ReadString("CALIBRATION COLOR", "Green", ""), "217");
  EXPECT_EQ(run_.startup.mailServer, "smtp.example.org");
  EXPECT_EQ(run_.startup.printTopBottomMargin, 12);
}

// Saving with the combo left on DARK, the interface in use, reports nothing.
TEST_F(FormSetupTest, SavingTheInterfaceInUseTellsNothing) {
  Window().show();
  ASSERT_TRUE(Window().ButtonSaveSettingsClick());
  EXPECT_TRUE(told_.empty());
}

// A folder of the same name takes the file's place, so the write fails. Save then returns false,
// sends one report that begins with its title and a \r, and leaves the window open.
TEST_F(FormSetupTest, AFileThatCannotBeWrittenIsToldAndTheWindowStays) {
  Window().show();
  Child<QLineEdit>("EditMailServer").setText("smtp.example.org");
  fs::remove(dir_ / "Lumena.ini");
  fs::create_directories(dir_ / "Lumena.ini");
  EXPECT_FALSE(Window().ButtonSaveSettingsClick());
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].starts_with("Unable to save the settings\r")) << told_[0];
  EXPECT_TRUE(Window().isVisible());
}

// The tips switch changes the tips window and the run's flag at once. OK closes the window without
// writing, and when the window opens again its button matches the flag.
TEST_F(FormSetupTest, OkKeepsAToggledTipsFlagButWritesNothing) {
  Window().show();
  Press("ButtonShowTips");
  EXPECT_FALSE(tips_->TipsOn());
  EXPECT_FALSE(run_.startup.showTips);
  Press("ButtonOK");
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(SettingsText(), kSettings);
  EXPECT_FALSE(tips_->TipsOn()) << "the flag holds until the program ends";
  Window().show();
  EXPECT_FALSE(Child<TGraphicButton>("ButtonShowTips").Pressed());
}

TEST_F(FormSetupTest, AddedFilesAreAppendedOnceAndRefusedOnesTold) {
  Window().show();
  // ONE.WAV matches the listed one.wav by name alone, whatever its folder and letter case, so it
  // is skipped. three.mp3 is appended checked and selected. a;b.wav is refused and named after a
  // \r in the single report.
  Window().AddMusicFiles({"/other/ONE.WAV", "/music/three.mp3", "/music/a;b.wav"});
  auto& list = Child<QListWidget>("CheckListBoxMusicFiles");
  ASSERT_EQ(list.count(), 3) << "a name already listed is not added again";
  EXPECT_EQ(list.item(2)->text(), "three.mp3");
  EXPECT_EQ(list.item(2)->checkState(), Qt::Checked);
  EXPECT_EQ(list.currentRow(), 2);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].ends_with("\r/music/a;b.wav")) << told_[0];
}

// Entry 2 is added before the window opens. PlayListMove(2, 0) then moves it to the front of the
// player's list and of the shown list, giving three, one, two.
TEST_F(FormSetupTest, DeleteKeyAndDragEditTheSharedList) {
  Window().AddMusicFiles({"/music/three.mp3"});
  Window().show();
  auto& list = Child<QListWidget>("CheckListBoxMusicFiles");
  Window().PlayListMove(2, 0);
  EXPECT_EQ(player_.List()[0].FileName, "/music/three.mp3");
  EXPECT_EQ(list.item(0)->text(), "three.mp3");
  EXPECT_EQ(list.currentRow(), 0) << "the moved entry stays selected";
  list.setCurrentRow(1);
  list.setFocus();
  // Shift+Delete is ignored. A plain Delete then removes row 1, one.wav, which leaves three.mp3
  // and two.mid.
  QTest::keyClick(&list, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(player_.List().Size(), 3u) << "only the plain Delete key deletes";
  QTest::keyClick(&list, Qt::Key_Delete);
  ASSERT_EQ(player_.List().Size(), 2u);
  EXPECT_EQ(player_.List()[1].FileName, "/elsewhere/two.mid");
  // Changing a row's check state writes straight into the matching player entry.
  list.item(0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(player_.List()[0].Checked) << "the check box sets the entry's flag";
}

}  // namespace
}  // namespace lumena
