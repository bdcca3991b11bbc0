#pragma once
// The pages of help and tips: each topic (a window's name, "Contents",
// "Welcome" ...) names its page file in a section of the settings; a help
// page's "help://" link names another page. Pages are looked for only inside
// their own folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumena {

class IniFile;

inline constexpr std::string_view kHelpTopicsSection = "HELP TOPICS";
inline constexpr std::string_view kTipsTopicsSection = "TIPS TOPICS";
inline constexpr std::string_view kHelpContentsTopic = "Contents";
inline constexpr std::string_view kWelcomeTipTopic = "Welcome";

// The page file a topic names: the first ";"-field of its value, trimmed;
// "NotFound" for a topic the section lacks.
std::string TopicPageFile(const IniFile& settings, std::string_view section, std::string_view topic);

// The page name a "help://" link gives: the scheme (any case) dropped,
// escapes such as "%20" decoded, trimmed.
std::string HelpLinkPageName(std::string_view link);

// The page a help request opens: the topic's page, or the page a
// "help://" link names, when it is a file inside the help folder; else the
// "Contents" page; nothing when that is missing too.
std::optional<std::filesystem::path> HelpTopicPage(const IniFile& settings, const std::filesystem::path& helpFolder,
                                                   std::string_view topic);
std::optional<std::filesystem::path> HelpLinkPage(const IniFile& settings, const std::filesystem::path& helpFolder,
                                                  std::string_view link);

// The page a tip offers: the topic's page inside the tips folder; else,
// with `fallback`, the "Welcome" tip; nothing otherwise.
std::optional<std::filesystem::path> TipPage(const IniFile& settings, const std::filesystem::path& tipsFolder,
                                             std::string_view topic, bool fallback);

}  // namespace lumena
