#include "media/help_topics.h"

#include "platform/ini_file.h"
#include "platform/link_target.h"
#include "platform/text.h"

namespace lumena {

namespace {

constexpr std::string_view kHelpScheme = "help://";

// A page file that `name` gives inside `folder`, by the viewers' own rules.
std::optional<std::filesystem::path> PageInside(const std::filesystem::path& folder, std::string_view name) {
  return ResolveViewerFile(name, folder, {});
}

std::optional<std::filesystem::path> OrContents(std::optional<std::filesystem::path> page, const IniFile& settings,
                                                const std::filesystem::path& helpFolder) {
  // Only a missing page is replaced; when the "Contents" page is missing too, the result stays
  // empty.
  if (page) return page;
  return PageInside(helpFolder, TopicPageFile(settings, kHelpTopicsSection, kHelpContentsTopic));
}

}  // namespace

std::string TopicPageFile(const IniFile& settings, std::string_view section, std::string_view topic) {
  // A missing key yields the literal name "NotFound", which then goes through the same folder
  // lookup as any other name.
  if (!settings.KeyExists(section, topic)) return "NotFound";
  const std::string value = settings.ReadString(section, topic, "");
  // Example: "intro.htm ; note" gives "intro.htm"; a value without ";" is taken whole, since find
  // returns npos.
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
  // Without fallback, a topic with no page gives nothing; with it, a missing "Welcome" page gives
  // nothing too.
  if (!fallback) return std::nullopt;
  return PageInside(tipsFolder, TopicPageFile(settings, kTipsTopicsSection, kWelcomeTipTopic));
}

}  // namespace lumena
