#pragma once
// The background music's play list: the "FILE..." values of the settings
// section "MUSIC", each a file and whether the user checked it, and the
// order in which the checked, playable entries follow each other.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumena {

class IniFile;

inline constexpr std::string_view kMusicSection = "MUSIC";
inline constexpr std::string_view kMusicPathToken = "$MUSICPATH$";

struct TMusicFileInfo {
  std::string FileName;  // full path
  bool Playable = true;  // false once the file failed to open or play
  bool Checked = false;  // the user's choice to play it
  friend bool operator==(const TMusicFileInfo&, const TMusicFileInfo&) = default;
};

// One value: its first ";"-field, trimmed, with a leading "$MUSICPATH$"
// (any case) standing for the music folder; checked exactly when the second
// field is the integer 1. Nothing for an empty value.
std::optional<TMusicFileInfo> ParseMusicValue(std::string_view value, const std::filesystem::path& musicFolder);

// The entries of the keys whose names begin with "FILE" (any case), in file
// order.
std::vector<TMusicFileInfo> ReadMusicList(const IniFile& settings, const std::filesystem::path& musicFolder);

// The entry to play after `current` (none: from the start): the first
// checked and playable one after it, else from the first entry up to and
// including it; none when there is no such entry.
std::optional<size_t> GetNextMusicInfo(std::span<const TMusicFileInfo> list, std::optional<size_t> current);

}  // namespace lumena
