#pragma once
// The play list the setup window edits and the music player follows. The
// current entry is kept by identity: moving entries keeps it, deleting it
// clears it. Checks stay the user's choice; a file that fails is only
// marked unplayable for the rest of the run.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "media/music_list.h"

namespace lumena {

class MusicPlayList {
 public:
  MusicPlayList() = default;
  explicit MusicPlayList(std::vector<TMusicFileInfo> entries);

  std::span<const TMusicFileInfo> Entries() const { return entries_; }
  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const TMusicFileInfo& operator[](size_t index) const { return entries_[index]; }

  std::optional<size_t> Current() const;
  void SetCurrent(std::optional<size_t> index);
  // The entry to play after `after` (none: from the start), as
  // GetNextMusicInfo finds it.
  std::optional<size_t> NextAfter(std::optional<size_t> after) const;

  struct AddResult {
    std::optional<size_t> selected;    // the last file chosen, added or already listed
    std::vector<std::string> refused;  // paths holding ";", which could not be stored
  };
  // Appends, playable and checked, each file whose name (without folder,
  // any case) is not listed yet.
  AddResult Add(std::span<const std::string> files);
  // Clears the current entry when it is the one removed.
  void Remove(size_t index);
  // Moves an entry to `to`; the current entry stays the same entry.
  void Move(size_t from, size_t to);
  void SetChecked(size_t index, bool checked);
  // A file that failed to open or play is skipped from now on.
  void MarkUnplayable(size_t index);

 private:
  std::vector<TMusicFileInfo> entries_;
  std::vector<uint64_t> ids_;  // parallel to entries_
  uint64_t nextId_ = 0;
  std::optional<uint64_t> current_;
};

}  // namespace lumena
