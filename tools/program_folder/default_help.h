#pragma once
// The default help and tip pages: a help page per window with its buttons'
// pictures, the contents and the page about Lumena; a tip per window and
// per layer mode; the two sections of the settings that name them.
#include <filesystem>
#include <string>

namespace lumena::tools {

// Writes the pages into the program folder's "Help" and "Tips" folders;
// the button pictures are cut from the default interface written before.
void WriteDefaultHelp(const std::filesystem::path& programFolder);

// The settings' "HELP TOPICS" and "TIPS TOPICS" sections.
std::string HelpSettingsSections();

}  // namespace lumena::tools
