// The play list the setup window edits: entries kept by identity, names
// listed once, the order of play.
#include "media/music_play_list.h"

#include <gtest/gtest.h>

namespace lumena {
namespace {

// Builds a list of checked, playable entries under /music/ from bare file names.
MusicPlayList ListOf(std::initializer_list<const char*> names) {
  std::vector<TMusicFileInfo> entries;
  for (const char* name : names) entries.push_back({std::string("/music/") + name, true, true});
  return MusicPlayList(std::move(entries));
}

// Keeps the part after the last slash, for comparing orders by file name.
std::vector<std::string> Names(const MusicPlayList& list) {
  std::vector<std::string> names;
  for (const TMusicFileInfo& e : list.Entries()) names.push_back(e.FileName.substr(e.FileName.rfind('/') + 1));
  return names;
}

TEST(MusicPlayList, MovesKeepTheCurrentEntry) {
  struct Case {
    size_t from, to;
    std::vector<std::string> order;
    size_t current;  // where "b.wav", the current entry, went
  };
  // An entry moved from one place to another shifts those in between by one, and the current index
  // follows b: b moved 1→3 ends at 3, d moved 3→0 pushes b to 2, a moved 0→2 pulls b to 0, c moved
  // 2→1 pushes b to 2, and 2→2 changes nothing.
  const Case cases[] = {
      {1, 3, {"a.wav", "c.wav", "d.wav", "b.wav"}, 3}, {3, 0, {"d.wav", "a.wav", "b.wav", "c.wav"}, 2},
      {0, 2, {"b.wav", "c.wav", "a.wav", "d.wav"}, 0}, {2, 1, {"a.wav", "c.wav", "b.wav", "d.wav"}, 2},
      {2, 2, {"a.wav", "b.wav", "c.wav", "d.wav"}, 1},
  };
  for (const Case& c : cases) {
    MusicPlayList list = ListOf({"a.wav", "b.wav", "c.wav", "d.wav"});
    list.SetCurrent(1);
    list.Move(c.from, c.to);
    EXPECT_EQ(Names(list), c.order) << c.from << "->" << c.to;
    EXPECT_EQ(list.Current(), c.current) << c.from << "->" << c.to;
  }
}

TEST(MusicPlayList, RemovingTheCurrentEntryClearsItAndOthersKeepIt) {
  MusicPlayList list = ListOf({"a.wav", "b.wav", "c.wav"});
  list.SetCurrent(2);
  // Removing an entry before the current one lowers its index (2 → 1); removing the current one
  // leaves no current entry.
  list.Remove(0);
  EXPECT_EQ(list.Current(), 1u);
  list.Remove(1);
  EXPECT_EQ(list.Current(), std::nullopt);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b.wav"}));
}

TEST(MusicPlayList, AddListsEachNameOnceAndRefusesSemicolons) {
  MusicPlayList list = ListOf({"Calm.wav"});
  // Names match by file name alone, case ignored: CALM.WAV in another folder is Calm.wav, and
  // NEW.mp3 is the new.mp3 added just before it; a name holding ";" is refused, as the settings
  // value uses ";" between its fields.
  const std::vector<std::string> files = {"/other/CALM.WAV", "/home/me/new.mp3", "/home/me/odd;name.wav", "/x/NEW.mp3"};
  const MusicPlayList::AddResult result = list.Add(files);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Calm.wav", "new.mp3"}));
  EXPECT_EQ(result.refused, (std::vector<std::string>{"/home/me/odd;name.wav"}));
  // selected is the index of the last file given, NEW.mp3, which matches the entry at 1.
  EXPECT_EQ(result.selected, 1u);  // the last one chosen, already listed
  EXPECT_TRUE(list[1].Checked);
  EXPECT_TRUE(list[1].Playable);
  // A name already listed adds nothing and selects the existing entry.
  EXPECT_EQ(list.Add(std::vector<std::string>{"/a/calm.wav"}).selected, 0u);
}

TEST(MusicPlayList, FailedEntriesAreSkippedButStayChecked) {
  MusicPlayList list = ListOf({"a.wav", "b.wav", "c.wav"});
  // A failure clears Playable only, so the user's check remains.
  list.MarkUnplayable(1);
  std::optional<size_t> current;
  std::vector<size_t> order;
  for (int i = 0; i < 4; ++i) order.push_back(*(current = list.NextAfter(current)));
  EXPECT_EQ(order, (std::vector<size_t>{0, 2, 0, 2}));
  EXPECT_TRUE(list[1].Checked);
  EXPECT_FALSE(list[1].Playable);
  list.SetChecked(0, false);
  // With a unchecked and b unplayable, c is the only candidate and follows itself.
  EXPECT_EQ(list.NextAfter(2), 2u);
}

}  // namespace
}  // namespace lumena
