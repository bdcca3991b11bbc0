#pragma once
// The sounds, music and clip Lumena comes with, all made here: soft clicks
// and chimes for a few hints, three background pieces listed in the play
// list, and a short clip of a look being laid.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "collection/ready_models.h"

namespace lumena::tools {

// The hint sounds in the program folder's "Sound" folder.
void WriteDefaultSounds(const std::filesystem::path& programFolder);
// The sound file a hint text key plays ("words@file"), if any.
std::optional<std::string_view> HintSoundOf(std::string_view key);

// The background pieces in the program folder's "Music" folder.
void WriteDefaultMusic(const std::filesystem::path& programFolder);
// The play list's "FILE<n>=$MUSICPATH$<name>;1;" lines of the settings'
// "MUSIC" section.
std::string MusicSettingsLines();

// "HowToLay.avi" in the catalog folder and beside the first hairstyle as
// its ".avi"; needs the template base and the looks written.
void WriteHowToLayClip(const std::filesystem::path& programFolder, const Picture& portrait,
                       std::span<const WrittenLook> looks);

}  // namespace lumena::tools
