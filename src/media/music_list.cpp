/*
 * Turns the "MUSIC" settings values into play list entries and picks the next entry to play,
 * wrapping round to the list's start.
 */
#include "media/music_list.h"

#include "platform/ini_file.h"
#include "platform/text.h"

namespace lumena {

std::optional<TMusicFileInfo> ParseMusicValue(std::string_view value, const std::filesystem::path& musicFolder) {
  value = TrimView(value);
  if (value.empty()) return std::nullopt;
  const size_t end = value.find(';');
  std::string file = Trim(value.substr(0, end));
  if (IstartsWith(file, kMusicPathToken)) {
    std::string_view rest = std::string_view(file).substr(kMusicPathToken.size());
    while (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) rest.remove_prefix(1);
    file = (musicFolder / std::string(rest)).string();
  }
  // The flag is the text after the first ";", cut at any further ";".
  const std::string_view flag = end == std::string_view::npos ? std::string_view{} : value.substr(end + 1);
  return TMusicFileInfo{file, true, ParseInt(TrimView(flag.substr(0, flag.find(';')))) == 1};
}

std::vector<TMusicFileInfo> ReadMusicList(const IniFile& settings, const std::filesystem::path& musicFolder) {
  std::vector<TMusicFileInfo> list;
  for (const std::string& key : settings.ReadSectionKeys(kMusicSection)) {
    if (!IstartsWith(key, "FILE")) continue;
    if (auto entry = ParseMusicValue(settings.ReadString(kMusicSection, key, ""), musicFolder))
      list.push_back(std::move(*entry));
  }
  return list;
}

std::optional<size_t> GetNextMusicInfo(std::span<const TMusicFileInfo> list, std::optional<size_t> current) {
  const auto plays = [&](size_t i) { return list[i].Checked && list[i].Playable; };
  // A current index past the end counts as none, so the search starts at entry 0.
  const size_t start = current && *current < list.size() ? *current + 1 : 0;
  for (size_t i = start; i < list.size(); ++i)
    if (plays(i)) return i;
  // The wrap includes current itself: with three entries, current 1 and only entry 1 playable and
  // checked, the result is 1.
  for (size_t i = 0; i < start && i < list.size(); ++i)
    if (plays(i)) return i;
  return std::nullopt;
}

}  // namespace lumena
