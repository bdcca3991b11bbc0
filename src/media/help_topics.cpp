#include "media/help_topics.h"

#include "platform/ini_file.h"
#include "platform/stored_path.h"
#include "platform/text.h"

namespace lumena {

namespace {

constexpr std::string_view kHelpScheme = "help://";

// A regular file that `name` gives inside `folder`.
std::optional<std::filesystem::path> PageInside(const std::filesystem::path& folder, std::string_view name) {
  if (TrimView(name).empty()) return std::nullopt;
  std::optional<std::filesystem::path> page = ResolveStoredPath(folder, name);
  std::error_code error;
  if (page && !std::filesystem::is_regular_file(*page, error)) page.reset();
  return page;
}

std::optional<std::filesystem::path> OrContents(std::optional<std::filesystem::path> page, const IniFile& settings,
                                                const std::filesystem::path& helpFolder) {
  if (page) return page;
  return PageInside(helpFolder, TopicPageFile(settings, kHelpTopicsSection, kHelpContentsTopic));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%" and two hexadecimal digits stand for that byte; anything else stays.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low < 0) {
      decoded += text[i];
      continue;
    }
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

}  // namespace

std::string TopicPageFile(const IniFile& settings, std::string_view section, std::string_view topic) {
  if (!settings.KeyExists(section, topic)) return "NotFound";
  const std::string value = settings.ReadString(section, topic, "");
  return Trim(std::string_view(value).substr(0, value.find(';')));
}

std::string HelpLinkPageName(std::string_view link) {
  std::string_view name = TrimView(link);
  if (IstartsWith(name, kHelpScheme)) name.remove_prefix(kHelpScheme.size());
  return Trim(PercentDecoded(name));
}

std::optional<std::filesystem::path> HelpTopicPage(const IniFile& settings, const std::filesystem::path& helpFolder,
                                                   std::string_view topic) {
  return OrContents(PageInside(helpFolder, TopicPageFile(settings, kHelpTopicsSection, topic)), settings, helpFolder);
}

std::optional<std::filesystem::path> HelpLinkPage(const IniFile& settings, const std::filesystem::path& helpFolder,
                                                  std::string_view link) {
  return OrContents(PageInside(helpFolder, HelpLinkPageName(link)), settings, helpFolder);
}

std::optional<std::filesystem::path> TipPage(const IniFile& settings, const std::filesystem::path& tipsFolder,
                                             std::string_view topic, bool fallback) {
  if (auto page = PageInside(tipsFolder, TopicPageFile(settings, kTipsTopicsSection, topic))) return page;
  if (!fallback) return std::nullopt;
  return PageInside(tipsFolder, TopicPageFile(settings, kTipsTopicsSection, kWelcomeTipTopic));
}

}  // namespace lumena
