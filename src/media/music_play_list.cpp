/*
 * Keeps the play list's entries beside a parallel list of ids, one per entry, handed out in
 * increasing order from nextId_. The current entry is held by id rather than index, so adding,
 * removing and moving entries keep it on the same entry; Current turns the id back into an index,
 * or none once that entry is gone.
 */
#include "media/music_play_list.h"

#include <algorithm>
#include <iterator>

#include "platform/text.h"

namespace lumena {

namespace {

// The name without its folder, whichever separator the path uses.
std::string_view NameOf(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

MusicPlayList::MusicPlayList(std::vector<TMusicFileInfo> entries) : entries_(std::move(entries)) {
  for (size_t i = 0; i < entries_.size(); ++i) ids_.push_back(nextId_++);
}

std::optional<size_t> MusicPlayList::Current() const {
  if (!current_) return std::nullopt;
  const auto found = std::ranges::find(ids_, *current_);
  if (found == ids_.end()) return std::nullopt;
  return static_cast<size_t>(found - ids_.begin());
}

void MusicPlayList::SetCurrent(std::optional<size_t> index) {
  current_.reset();
  if (index && *index < ids_.size()) current_ = ids_[*index];
}

std::optional<size_t> MusicPlayList::NextAfter(std::optional<size_t> after) const {
  return GetNextMusicInfo(entries_, after);
}

MusicPlayList::AddResult MusicPlayList::Add(std::span<const std::string> files) {
  AddResult result;
  for (const std::string& file : files) {
    // ParseMusicValue reads a file name only up to its first ";", so a name holding one is
    // refused.
    if (file.find(';') != std::string::npos) {
      result.refused.push_back(file);
      continue;
    }
    // Files match by name alone, ignoring folder and case, so a file already listed is selected
    // instead of being added again.
    const auto listed = std::ranges::find_if(
        entries_, [&](const TMusicFileInfo& e) { return Iequals(NameOf(e.FileName), NameOf(file)); });
    if (listed != entries_.end()) {
      result.selected = static_cast<size_t>(listed - entries_.begin());
      continue;
    }
    // New entries start playable and checked.
    entries_.push_back({file, true, true});
    ids_.push_back(nextId_++);
    // With several files, selected ends as the last file that was not refused.
    result.selected = entries_.size() - 1;
  }
  return result;
}

void MusicPlayList::Remove(size_t index) {
  if (index >= entries_.size()) return;
  // Removing the current entry leaves no current entry.
  if (current_ == ids_[index]) current_.reset();
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(index));
}

void MusicPlayList::Move(size_t from, size_t to) {
  if (from >= entries_.size() || to >= entries_.size() || from == to) return;
  // Both lists turn the same way to stay parallel: from 0 to 2 turns A B C into B C A, from 2 to 0
  // into C A B.
  const auto rotate = [from, to](auto& items) {
    const auto f = items.begin() + static_cast<std::ptrdiff_t>(from);
    const auto t = items.begin() + static_cast<std::ptrdiff_t>(to);
    if (from < to)
      std::rotate(f, f + 1, t + 1);
    else
      std::rotate(t, f, f + 1);
  };
  rotate(entries_);
  rotate(ids_);
}

void MusicPlayList::SetChecked(size_t index, bool checked) {
  if (index < entries_.size()) entries_[index].Checked = checked;
}

void MusicPlayList::MarkUnplayable(size_t index) {
  if (index < entries_.size()) entries_[index].Playable = false;
}

}  // namespace lumena
