#pragma once
// What the setup window stores: the user's choices written back into the
// settings file's sections MUSIC, SOUND, TIPS, INTERFACES, MAIL, PRINT and
// CALIBRATION COLOR, and the readings of its number fields.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_list.h"
#include "media/music_list.h"
#include "portrait/colour_calibration.h"
#include "workfile/file_filters.h"

namespace lumena {

class IniFile;
struct RunContext;

inline constexpr int kDefaultMailPort = 25;
inline constexpr int kDefaultLeftRightMargin = 5;
inline constexpr int kDefaultTopBottomMargin = 10;
inline constexpr int kMarginMax = 100;

// The port field's number; `kDefaultMailPort` for text that is not an
// integer from 1 to 65535.
int ParseMailPort(std::string_view text);
// A margin field's number; `fallback` for text that is not an integer from
// 0 to 100.
int ParseMargin(std::string_view text, int fallback);

// The folder "$MUSICPATH$" stands for: the program folder's music folder
// when it exists, else the second data root's.
std::filesystem::path SetupMusicFolder(const std::filesystem::path& programFolder, const std::filesystem::path& cdPath,
                                       std::string_view musicFolderName);
// That folder for this run: its program folder, second data root and
// music folder name.
std::filesystem::path RunMusicFolder(const RunContext& run);

// A play list path as stored: a leading music folder (any case) becomes
// "$MUSICPATH$"; any other path stays as it is.
std::string StoredMusicPath(std::string_view path, const std::filesystem::path& musicFolder);

struct SetupChoices {
  bool playMusic = false, playSound = false, showTips = false;
  std::span<const TMusicFileInfo> playList{};
  std::filesystem::path musicFolder{};
  std::span<const TIntInfoRecord> interfaces{};
  // The combo box's index: 0 the default interface, n the n-th entry.
  int chosenInterface = 0;
  std::string mailServer{};
  int mailPort = kDefaultMailPort;
  int leftRightMargin = kDefaultLeftRightMargin, topBottomMargin = kDefaultTopBottomMargin;
  CalibrationColor calibration{};
};

// Writes the choices and flushes the file; throws EFileError when it
// cannot be written.
void WriteSetupSettings(IniFile& settings, const SetupChoices& choices);

// The interface folder a combo index chooses, with its "\": "DEFAULT\" for
// index 0 (and for an index past the list).
std::string ChosenInterfaceFolder(std::span<const TIntInfoRecord> interfaces, int index);

// The music file dialog's filters: all music, MP3 only where it plays,
// wave, MIDI, all files.
std::vector<FileFilter> MusicOpenFilters(bool mp3Available);

// The stored paths the interface preview tries, in order: from `level` down
// to 1, "FormMain" as ".psd", ".fll" and ".fcc" in the chosen folder.
std::vector<std::string> InterfacePreviewFiles(std::string_view interfaceDir, std::string_view chosenFolder, int level);

}  // namespace lumena
