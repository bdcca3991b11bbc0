/*
 * Turns the setup window's choices into settings file entries, and reads its text fields back as
 * numbers within fixed ranges. WriteSetupSettings erases and rewrites the play list and interface
 * sections from the spans in SetupChoices, storing music paths relative to the music folder token.
 * Helpers also locate that music folder, pick the chosen interface folder, build the music
 * dialog's filters and list the preview files to try.
 */
#include "shell/setup_settings.h"

#include <optional>

#include "interface/interface_context.h"
#include "interface/screen_resolution.h"
#include "platform/ini_file.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "shell/run_context.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

// Trims and parses the text, keeping the number only when it lies within low..high inclusive; for
// example, " 70000" as a mail port exceeds 65535 and yields the fallback.
int InRangeOr(std::string_view text, int low, int high, int fallback) {
  const std::optional<int> value = ParseInt(TrimView(text));
  return value && *value >= low && *value <= high ? *value : fallback;
}

// The folder's text with one trailing separator, for comparing prefixes.
std::string FolderPrefix(const fs::path& folder) {
  // Every trailing '/' is stripped before exactly one is appended, so a prefix never matches a
  // sibling folder such as "Music2".
  std::string text = folder.lexically_normal().string();
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text + "/";
}

void WriteMusic(IniFile& settings, const SetupChoices& choices) {
  // Erasing first means File entries left from a longer earlier list do not survive.
  settings.EraseSection(kMusicSection);
  settings.WriteFlag(kMusicSection, "PlayMusic", choices.playMusic);
  // Keys run File1, File2, and so on in play list order; each value ends in ";1;" for a checked
  // entry or ";0;" otherwise.
  int n = 0;
  for (const TMusicFileInfo& entry : choices.playList)
    settings.WriteString(kMusicSection, "File" + std::to_string(++n),
                         StoredMusicPath(entry.FileName, choices.musicFolder) + (entry.Checked ? ";1;" : ";0;"));
}

// Interface keys are 1-based, like chosenInterface, so when chosenInterface is 0 no entry is
// marked "1;".
void WriteInterfaces(IniFile& settings, const SetupChoices& choices) {
  settings.EraseSection("INTERFACES");
  int n = 0;
  for (const TIntInfoRecord& entry : choices.interfaces) {
    ++n;
    settings.WriteString("INTERFACES", "Interface" + std::to_string(n),
                         entry.Folder + ";" + entry.Caption + ";" + (n == choices.chosenInterface ? "1;" : "0;"));
  }
}

}  // namespace

int ParseMailPort(std::string_view text) { return InRangeOr(text, 1, 65535, kDefaultMailPort); }

int ParseMargin(std::string_view text, int fallback) { return InRangeOr(text, 0, kMarginMax, fallback); }

// The program folder's own music folder wins only if it resolves to an existing directory;
// otherwise the name is mapped onto cdPath.
fs::path SetupMusicFolder(const fs::path& programFolder, const fs::path& cdPath, std::string_view musicFolderName) {
  const std::string name(TrimView(musicFolderName));
  if (auto own = ResolveStoredPath(programFolder, name); own && fs::is_directory(*own)) return *own;
  return MapStoredPath(cdPath, name);
}

fs::path RunMusicFolder(const RunContext& run) {
  const std::vector<fs::path>& roots = run.dataRoots.Roots();
  // With fewer than two data roots, an empty path is passed in place of the second root.
  return SetupMusicFolder(run.programFolder, roots.size() > 1 ? roots[1] : fs::path(), run.startup.folders.music);
}

std::string StoredMusicPath(std::string_view path, const fs::path& musicFolder) {
  // With no music folder, every path is stored unchanged.
  if (musicFolder.empty()) return std::string(path);
  const std::string prefix = FolderPrefix(musicFolder);
  // Prefix matching ignores case: with folder "/data/Music", "/data/music/a.mid" is stored as the
  // token followed by "a.mid".
  if (!IstartsWith(path, prefix)) return std::string(path);
  return std::string(kMusicPathToken) + std::string(path.substr(prefix.size()));
}

void WriteSetupSettings(IniFile& settings, const SetupChoices& choices) {
  WriteMusic(settings, choices);
  settings.WriteFlag("SOUND", "PlaySound", choices.playSound);
  settings.WriteFlag("TIPS", "ShowTips", choices.showTips);
  WriteInterfaces(settings, choices);
  settings.WriteString("MAIL", "Server", choices.mailServer);
  settings.WriteInteger("MAIL", "Port", choices.mailPort);
  settings.WriteInteger("PRINT", "LeftRightMargin", choices.leftRightMargin);
  settings.WriteInteger("PRINT", "TopBottomMargin", choices.topBottomMargin);
  settings.WriteInteger("CALIBRATION COLOR", "Red", choices.calibration.red);
  settings.WriteInteger("CALIBRATION COLOR", "Green", choices.calibration.green);
  settings.WriteInteger("CALIBRATION COLOR", "Blue", choices.calibration.blue);
  // Flush comes after every write, so one flush carries all the choices.
  settings.Flush();
}

std::string ChosenInterfaceFolder(std::span<const TIntInfoRecord> interfaces, int index) {
  // Index is 1-based: index 2 selects interfaces[1], and 0 or anything past the list selects the
  // default folder.
  if (index < 1 || static_cast<size_t>(index) > interfaces.size()) return "DEFAULT\\";
  return WithTrailingBackslash(interfaces[static_cast<size_t>(index) - 1].Folder);
}

std::vector<FileFilter> MusicOpenFilters(bool mp3Available) {
  std::vector<FileFilter> filters;
  filters.push_back(
      {GetTermin("AllMusicFilesFilterName", "All supported musical formats"), {"*.wav", "*.mid", "*.midi"}});
  if (mp3Available) {
    // This must happen before the MP3 filter is pushed, while back() is still the all-music
    // filter.
    filters.back().patterns.push_back("*.mp3");
    filters.push_back({GetTermin("MP3_MusicFilterName", "MP3 files (*.mp3)"), {"*.mp3"}});
  }
  filters.push_back({GetTermin("WAV_MusicFilterName", "Wave files (*.wav)"), {"*.wav"}});
  filters.push_back({GetTermin("MID_MusicFilterName", "Midi files (*.mid, *.midi)"), {"*.mid", "*.midi"}});
  filters.push_back({GetTermin("AllFilesFilterName", "All files (*.*)"), {"*"}});
  return filters;
}

std::vector<std::string> InterfacePreviewFiles(std::string_view interfaceDir, std::string_view chosenFolder,
                                               int level) {
  std::vector<std::string> files;
  // This yields three names per level, from the highest level down; a level below 1 gives an empty
  // list.
  for (int l = level; l >= 1; --l)
    for (const char* extension : {".psd", ".fll", ".fcc"})
      files.push_back(std::string(interfaceDir) + std::string(chosenFolder) + std::string(ScreenResolution(l).Folder) +
                      "FormMain" + extension);
  return files;
}

}  // namespace lumena
