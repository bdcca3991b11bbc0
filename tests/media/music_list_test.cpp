// The play list read from the settings, and which entry plays next.
#include "media/music_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ini_file.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

// A value is "file;check": a leading $MUSICPATH$ in any case, with or without a backslash after
// it, becomes the music folder; the check counts only when it is 1 after trimming, so "0", "yes"
// or no field leave it unchecked; parsed entries are playable, and a blank value gives nothing.
TEST(MusicList, ValuesGiveTheFileAndTheUsersCheck) {
  const std::filesystem::path music = "/pf/Music";
  struct Case {
    std::string_view value;
    std::optional<TMusicFileInfo> entry;
  };
  const Case cases[] = {
      {"$MUSICPATH$\\calm.wav;1;", TMusicFileInfo{"/pf/Music/calm.wav", true, true}},
      {" $musicpath$calm.wav ; 1 ", TMusicFileInfo{"/pf/Music/calm.wav", true, true}},
      {"/home/me/song.mp3;0;", TMusicFileInfo{"/home/me/song.mp3", true, false}},
      {"/home/me/song.mp3", TMusicFileInfo{"/home/me/song.mp3", true, false}},  // no check field
      {"/home/me/song.mp3;yes", TMusicFileInfo{"/home/me/song.mp3", true, false}},
      {"/home/me/$MUSICPATH$/a.wav;1", TMusicFileInfo{"/home/me/$MUSICPATH$/a.wav", true, true}},  // leading only
      {"   ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMusicValue(c.value, music), c.entry) << c.value;
}

TEST(MusicList, OnlyTheFileKeysAreReadInFileOrder) {
  testing::TempFolder folder;
  // FILE2 comes before file1 in the file and is read first: order follows the lines, not the
  // numbers; keys match in any case, "Files" is taken as well, the empty FILE3 is dropped and
  // PlayMusic and Other are ignored.
  std::ofstream(folder / "Lumena.ini") << "[MUSIC]\r\nPlayMusic=NO\r\nFILE2=b.wav;1\r\nfile1=a.wav;0\r\nFILE3=\r\n"
                                       << "Files=c.wav;1\r\nOther=d.wav;1\r\n";
  const IniFile settings(folder / "Lumena.ini");
  const std::vector<TMusicFileInfo> list = ReadMusicList(settings, folder.Path());
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].FileName, "b.wav");
  EXPECT_EQ(list[1].FileName, "a.wav");
  EXPECT_EQ(list[2].FileName, "c.wav");
}

TEST(MusicList, TheNextEntrySkipsUncheckedAndFailedOnesAndWrapsAround) {
  // Fields are file, Playable, Checked: B is checked but cannot play.
  std::vector<TMusicFileInfo> list = {{"A", true, true}, {"B", false, true}, {"C", true, true}};
  // B cannot play: A, C, A, C ...
  std::optional<size_t> current;
  std::vector<size_t> played;
  // From nullopt the first usable entry is picked; each later call steps past entries that are
  // unchecked or unplayable, wrapping from the end back to the start.
  for (int i = 0; i < 4; ++i) played.push_back(*(current = GetNextMusicInfo(list, current)));
  EXPECT_EQ(played, (std::vector<size_t>{0, 2, 0, 2}));
  // One playable entry follows itself.
  list[2].Checked = false;
  EXPECT_EQ(GetNextMusicInfo(list, 0), 0u);
  list[0].Playable = false;
  // With no usable entry left, or an empty list, there is no next entry.
  EXPECT_EQ(GetNextMusicInfo(list, 0), std::nullopt);
  EXPECT_EQ(GetNextMusicInfo({}, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace lumena
