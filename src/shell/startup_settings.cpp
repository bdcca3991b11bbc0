/*
 * Reads the program's startup configuration from the settings file: named folders, calibration
 * colour, mail, print and sound flags, the intro list, publisher links and file type registration.
 * Data roots come from the user registry under a key derived from the stored registry name,
 * falling back to the program folder. It also checks the screen mode against fixed minimums.
 */
#include "shell/startup_settings.h"

#include <algorithm>

#include "platform/text.h"
#include "shell/product_identity.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

constexpr std::string_view kDirectories = "DIRECTORIES";

std::string NamedFolder(const IniFile& settings, std::string_view key, std::string_view defaultValue) {
  return FolderValue(settings.ReadString(kDirectories, key, defaultValue));
}

fs::path RootFromRegistry(const UserRegistry& registry, std::string_view keyPath, std::string_view name,
                          const fs::path& programFolder) {
  // An empty or blank registry value falls back to the program folder.
  const std::string value = Trim(registry.Read(keyPath, name));
  return value.empty() ? programFolder : fs::path(value);
}

}  // namespace

// Keeps only the text before the first ';', trims it and ends it with a backslash; for example, "
// Music ;x" becomes "Music\". Without a ';', find gives npos and the whole text is kept.
std::string FolderValue(std::string_view raw) { return WithTrailingBackslash(TrimView(raw.substr(0, raw.find(';')))); }

NamedFolders ReadNamedFolders(const IniFile& settings) {
  // The order here must match the member order of NamedFolders, because they are initialised by
  // position.
  return {
      NamedFolder(settings, "LoadImageDirName", "ImageIn"), NamedFolder(settings, "SaveImageDirName", "ImageOut"),
      NamedFolder(settings, "LoadWorkDirName", "Works"),    NamedFolder(settings, "SaveWorkDirName", "Works"),
      NamedFolder(settings, "MusicFilesDirName", "Music"),  NamedFolder(settings, "SoundFilesDirName", "Sound"),
      NamedFolder(settings, "QueriesDirName", "Queries"),   NamedFolder(settings, "HelpDirName", "Help"),
      NamedFolder(settings, "TipsDirName", "Tips"),         NamedFolder(settings, "CatalogDirName", "Catalog"),
  };
}

StartupSettings ReadStartupSettings(const IniFile& settings) {
  StartupSettings s;
  s.folders = ReadNamedFolders(settings);
  const auto channel = [&settings](const char* key, int fallback) {
    // Stored channels are clamped, so 300 reads as 255 and -5 as 0.
    return std::clamp(settings.ReadInteger("CALIBRATION COLOR", key, fallback), 0, 255);
  };
  s.calibration = {channel("Red", 252), channel("Green", 217), channel("Blue", 188)};
  s.mailServer = settings.ReadString("MAIL", "Server", "");
  // Port and margins are read as stored, with no range check.
  s.mailPort = settings.ReadInteger("MAIL", "Port", 25);
  s.printLeftRightMargin = settings.ReadInteger("PRINT", "LeftRightMargin", 5);
  s.printTopBottomMargin = settings.ReadInteger("PRINT", "TopBottomMargin", 10);
  s.showTips = settings.ReadFlag("TIPS", "ShowTips", false);
  s.playMusic = settings.ReadFlag("MUSIC", "PlayMusic", false);
  s.playSound = settings.ReadFlag("SOUND", "PlaySound", false);
  return s;
}

std::string RegistryName(const IniFile& settings) {
  return settings.ReadString("REGISTRY", "RegName", kProductIdentity.nameWithVersion);
}

DataRoots ReadDataRoots(const IniFile& settings, const UserRegistry& registry, const fs::path& programFolder) {
  const std::string keyPath = DataRootsKeyPath(RegistryName(settings));
  return DataRoots(RootFromRegistry(registry, keyPath, "HDPath", programFolder),
                   RootFromRegistry(registry, keyPath, "CDPath", programFolder), programFolder);
}

std::string PublisherLink(const IniFile& settings, std::string_view key) {
  // Without the section the publisher has no pages: nothing is opened.
  if (!settings.SectionExists("Publisher Links")) return "";
  // When the section exists but the key does not, the product web site is returned.
  return Trim(settings.ReadString("Publisher Links", key, kProductWebSite));
}

std::vector<IntroEntry> ReadIntroList(const IniFile& settings, const fs::path& programFolder) {
  std::vector<std::string> lines = settings.ReadSectionLines("Intro Video");
  // An empty or missing section acts as a single Logo.avi entry.
  if (lines.empty()) lines = {"Logo=Logo.avi"};
  std::vector<IntroEntry> entries;
  for (const std::string& line : lines) {
    // Takes the text after the first '='; a line with no '=' gives npos+1, which is 0, so the
    // whole line is used.
    const std::vector<std::string> fields = SplitAt(line.substr(line.find('=') + 1), ';');
    const std::string name = Trim(fields[0]);
    const auto file = ResolveStoredPath(programFolder, name);
    // Entries whose file does not resolve to an existing regular file are dropped silently.
    if (name.empty() || !file || !fs::is_regular_file(*file)) continue;
    auto field = [&](size_t i) { return i < fields.size() ? ParseInt(Trim(fields[i])) : std::nullopt; };
    const std::optional<int> second = field(1), third = field(2);
    const std::string ext = StoredExtension(name);
    if (ext == ".avi" || ext == ".mpg") {
      IntroEntry e{IntroEntry::Kind::Video, *file};
      // Width and height are set only when both fields parse as integers.
      if (second && third) {
        e.width = *second;
        e.height = *third;
      }
      entries.push_back(e);
    } else if (ext == ".jpg" || ext == ".bmp") {
      const std::optional<int> time = second;
      // Pictures need a numeric duration; a duration of 0 means 1000 ms, so "Splash.jpg;0" shows
      // for one second and "Splash.jpg" alone is dropped.
      if (!time) continue;
      IntroEntry e{IntroEntry::Kind::Picture, *file};
      e.milliseconds = *time == 0 ? 1000 : *time;
      entries.push_back(e);
    }
  }
  return entries;
}

std::optional<std::string> DisplayCheckMessage(int width, int height, int depth) {
  // Checks run in order, so 1024 by 700 fails the second test, and depth is checked only once the
  // resolution passes.
  if (width < 800 || height < 600) return "Screen resolution must be 800-600 or higher.\rProgram terminated.";
  if (width < 1024 || height < 768) return "Screen resolution must be 1024-768 or higher.\rProgram terminated.";
  if (depth < 16) return "Color depth must be 16 bits (high color) or higher.\rProgram terminated.";
  return std::nullopt;
}

bool FileTypesNeedRegistering(const IniFile& settings) {
  // Comparison ignores case; a missing key reads as "NO", so registration is needed.
  return ToUpper(settings.ReadString("TYPES REGISTRATION", "LMTypeRegistered", "NO")) != "YES";
}

}  // namespace lumena
