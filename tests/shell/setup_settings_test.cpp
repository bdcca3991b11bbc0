/*
 * Checks the setup settings helpers one at a time: how the port and margin text fields are parsed,
 * how a music file path is stored and which music folder is found, and what WriteSetupSettings
 * puts into the ini file. Each writing test creates Lumena.ini in a temporary folder and then
 * opens it again as a fresh IniFile, so its checks see only what reached the disk. The remaining
 * tests cover the pure helpers that choose the interface folder, list the music dialog's file
 * filters and list the interface preview files to try.
 */
#include "shell/setup_settings.h"

#include <gtest/gtest.h>

#include "interface/interface_list.h"
#include "platform/file_error.h"
#include "platform/ini_file.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// One row of the parse table: the field text, then the value ParseMailPort should give and the
// value ParseMargin should give with the left-right default.
struct NumberCase {
  std::string_view text;
  int port, leftRight;
};

class SetupNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SetupNumbers, FieldsOutsideTheirRangeFallBackLikeNonNumbers) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(ParseMailPort(c.text), c.port) << c.text;
  EXPECT_EQ(ParseMargin(c.text, kDefaultLeftRightMargin), c.leftRight) << c.text;
}

// The table shows the ranges: a port is taken from 1 to 65535 and falls back to 25, and a margin
// is taken from 0 to 100 and falls back to 5. So "0" gives port 25 but margin 0, "101" gives port
// 101 but margin 5, and " 42 " is read in spite of its spaces.
INSTANTIATE_TEST_SUITE_P(Table, SetupNumbers,
                         ::testing::Values(NumberCase{"587", 587, 5}, NumberCase{" 42 ", 42, 42},
                                           NumberCase{"0", 25, 0}, NumberCase{"1", 1, 1}, NumberCase{"100", 100, 100},
                                           NumberCase{"101", 101, 5}, NumberCase{"65535", 65535, 5},
                                           NumberCase{"65536", 25, 5}, NumberCase{"-3", 25, 5},
                                           NumberCase{"abc", 25, 5}, NumberCase{"", 25, 5}, NumberCase{"12x", 25, 5}));

// An unreadable top-bottom margin falls back to the default passed in, 10, not to the left-right
// margin's 5.
TEST(SetupNumbers, TopBottomFallsBackToItsOwnDefault) { EXPECT_EQ(ParseMargin("wide", kDefaultTopBottomMargin), 10); }

// The prefix is matched without regard to case, but only as whole leading folders: "Musical" and a
// path with something before /opt stay as they are. The rest of the path keeps its own case, and a
// trailing separator on the music folder makes no difference.
TEST(StoredMusicPath, OnlyALeadingMusicFolderBecomesTheToken) {
  const fs::path music = "/opt/Lumena/Music";
  EXPECT_EQ(StoredMusicPath("/opt/Lumena/Music/song.wav", music), "$MUSICPATH$song.wav");
  EXPECT_EQ(StoredMusicPath("/OPT/lumena/MUSIC/sub/song.mid", music), "$MUSICPATH$sub/song.mid");
  EXPECT_EQ(StoredMusicPath("/home/me/opt/Lumena/Music/song.wav", music), "/home/me/opt/Lumena/Music/song.wav");
  EXPECT_EQ(StoredMusicPath("/opt/Lumena/Musical/song.wav", music), "/opt/Lumena/Musical/song.wav");
  EXPECT_EQ(StoredMusicPath("/opt/Lumena/Music/song.wav", "/opt/Lumena/Music/"), "$MUSICPATH$song.wav");
}

// With only the CD folder holding Music, that folder is returned. Once the program folder holds
// one, even as lowercase "music", the program folder is chosen and the folder is returned under
// its name on disk.
TEST(SetupMusicFolder, TheProgramFolderWinsWhenItHoldsTheFolder) {
  TempFolder program, cd;
  fs::create_directories(cd / "Music");
  EXPECT_EQ(SetupMusicFolder(program.Path(), cd.Path(), "Music\\"), cd / "Music");
  fs::create_directories(program / "music");
  EXPECT_EQ(SetupMusicFolder(program.Path(), cd.Path(), "Music\\"), program / "music");
}

class SetupWriting : public ::testing::Test {
 protected:
  // Settings writes the given text as Lumena.ini and opens it. Reread opens the same path again so
  // that nothing cached in the first IniFile can hide what was written.
  IniFile Settings(std::string_view text) const { return IniFile(dir_.Write("Lumena.ini", text)); }
  IniFile Reread() const { return IniFile(dir_ / "Lumena.ini"); }

  TempFolder dir_;
  // The third field of each record is ignored when writing: the 1-based chosen index alone decides
  // which entry is saved as selected.
  const std::vector<TIntInfoRecord> interfaces_{{"BLUE", "Blue look", true}, {"DARK", "Dark look", false}};
};

TEST_F(SetupWriting, ThePlayListComesBackAsItWasSaved) {
  const fs::path music = dir_ / "Music";
  const std::vector<TMusicFileInfo> list{{(music / "one.wav").string(), true, true},
                                         {"/elsewhere/two.mid", false, false},
                                         {(music / "three.mp3").string(), false, true}};
  // File9 has no matching entry in the new list, so its absence afterwards shows that the MUSIC
  // section is rewritten as a whole rather than merged.
  IniFile settings = Settings("[MUSIC]\r\nFile1=old.wav;1;\r\nFile9=older.wav;1;\r\n");
  WriteSetupSettings(settings, {.playMusic = true, .playList = list, .musicFolder = music});

  const IniFile saved = Reread();
  EXPECT_EQ(saved.ReadString("MUSIC", "File1", ""), "$MUSICPATH$one.wav;1;");
  EXPECT_EQ(saved.ReadString("MUSIC", "File2", ""), "/elsewhere/two.mid;0;");
  EXPECT_FALSE(saved.KeyExists("MUSIC", "File9")) << "the old section is erased";
  EXPECT_TRUE(saved.ReadFlag("MUSIC", "PlayMusic", false));
  // What failed this run is playable again next time; the checks are the user's.
  std::vector<TMusicFileInfo> expected = list;
  for (TMusicFileInfo& e : expected) e.Playable = true;
  // ReadMusicList turns the token back into the full path under music, so the read list equals the
  // saved one apart from the playable flag.
  EXPECT_EQ(ReadMusicList(saved, music), expected);
}

TEST_F(SetupWriting, EverySectionHoldsTheChoices) {
  IniFile settings = Settings("[OTHER]\r\nKeep=1\r\n");
  // Fields left out keep their defaults: ShowTips is not set, so NO is written. With
  // chosenInterface 2, DARK is the entry stored with 1, and ChosenName carries a trailing
  // backslash.
  WriteSetupSettings(settings, {.playSound = true,
                                .interfaces = interfaces_,
                                .chosenInterface = 2,
                                .mailServer = "mail.example.org",
                                .mailPort = 587,
                                .leftRightMargin = 0,
                                .topBottomMargin = 100,
                                .calibration = {1, 2, 3}});
  const IniFile saved = Reread();
  EXPECT_TRUE(saved.ReadFlag("SOUND", "PlaySound", false));
  EXPECT_EQ(saved.ReadString("TIPS", "ShowTips", ""), "NO");
  EXPECT_EQ(saved.ReadString("INTERFACES", "Interface1", ""), "BLUE;Blue look;0;");
  EXPECT_EQ(saved.ReadString("INTERFACES", "Interface2", ""), "DARK;Dark look;1;");
  EXPECT_EQ(ReadInterfaceList(saved).ChosenName, "DARK\\");
  EXPECT_EQ(saved.ReadString("MAIL", "Server", ""), "mail.example.org");
  EXPECT_EQ(saved.ReadInteger("MAIL", "Port", 0), 587);
  EXPECT_EQ(saved.ReadInteger("PRINT", "LeftRightMargin", -1), 0);
  EXPECT_EQ(saved.ReadInteger("PRINT", "TopBottomMargin", -1), 100);
  EXPECT_EQ(saved.ReadInteger("CALIBRATION COLOR", "Blue", 0), 3);
  EXPECT_EQ(saved.ReadString("OTHER", "Keep", ""), "1");
}

// Index 0 stands for the default interface: every entry is written with 0, the stale Interface7
// line is dropped, and the chosen folder reads back as DEFAULT.
TEST_F(SetupWriting, TheDefaultInterfaceWritesEveryEntryUnselected) {
  IniFile settings = Settings("[INTERFACES]\r\nInterface1=BLUE;Blue look;1;\r\nInterface7=GONE;Gone;0;\r\n");
  WriteSetupSettings(settings, {.interfaces = interfaces_, .chosenInterface = 0});
  const IniFile saved = Reread();
  EXPECT_EQ(saved.ReadSectionLines("INTERFACES"),
            (std::vector<std::string>{"Interface1=BLUE;Blue look;0;", "Interface2=DARK;Dark look;0;"}));
  EXPECT_EQ(ReadInterfaceList(saved).ChosenName, "DEFAULT\\");
}

// The file is replaced with a folder of the same name so that the write must fail. The failure has
// to reach the caller as EFileError.
TEST_F(SetupWriting, AFileThatCannotBeWrittenIsAnError) {
  IniFile settings = Settings("");
  fs::remove(dir_ / "Lumena.ini");
  fs::create_directories(dir_ / "Lumena.ini");  // a folder where the file should go
  EXPECT_THROW(WriteSetupSettings(settings, {}), EFileError);
}

// Indexes are 1-based into the list. Both 0 and an index past the end give the DEFAULT folder.
TEST(ChosenInterfaceFolder, IndexZeroAndStrayIndexesAreTheDefault) {
  const std::vector<TIntInfoRecord> list{{"BLUE", "Blue", false}};
  EXPECT_EQ(ChosenInterfaceFolder(list, 0), "DEFAULT\\");
  EXPECT_EQ(ChosenInterfaceFolder(list, 1), "BLUE\\");
  EXPECT_EQ(ChosenInterfaceFolder(list, 2), "DEFAULT\\");
}

// With mp3 playable, mp3 joins the combined first filter and gets its own filter second. In both
// lists, "*" for all files comes last.
TEST(MusicOpenFilters, MP3ShowsOnlyWhereItPlays) {
  const auto patterns = [](const std::vector<FileFilter>& filters) {
    std::vector<std::vector<std::string>> all;
    for (const FileFilter& f : filters) all.push_back(f.patterns);
    return all;
  };
  using Patterns = std::vector<std::vector<std::string>>;
  EXPECT_EQ(patterns(MusicOpenFilters(true)),
            (Patterns{{"*.wav", "*.mid", "*.midi", "*.mp3"}, {"*.mp3"}, {"*.wav"}, {"*.mid", "*.midi"}, {"*"}}));
  EXPECT_EQ(patterns(MusicOpenFilters(false)),
            (Patterns{{"*.wav", "*.mid", "*.midi"}, {"*.wav"}, {"*.mid", "*.midi"}, {"*"}}));
}

// Each level tries three files, psd first and fcc third, starting in the 1024-768 folder. Two
// levels therefore give six names, the second three in 800-600.
TEST(InterfacePreviewFiles, EachLevelDownTriesTheThreeKinds) {
  const std::vector<std::string> files = InterfacePreviewFiles("Intfaces\\", "BLUE\\", 2);
  ASSERT_EQ(files.size(), 6u);
  EXPECT_EQ(files[0], "Intfaces\\BLUE\\1024-768\\FormMain.psd");
  EXPECT_EQ(files[2], "Intfaces\\BLUE\\1024-768\\FormMain.fcc");
  EXPECT_EQ(files[3], "Intfaces\\BLUE\\800-600\\FormMain.psd");
  EXPECT_EQ(files[4], "Intfaces\\BLUE\\800-600\\FormMain.fll");
}

}  // namespace
}  // namespace lumena
