// Reads the default help and tips as the windows do: every topic opens a
// page of its own, and every link and picture of a page leads to a file of
// the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "media/help_topics.h"
#include "platform/data_file.h"
#include "platform/ini_file.h"
#include "platform/link_target.h"
#include "platform/stored_path.h"
#include "platform/text.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = LUMENA_PROGRAM_FOLDER;

// The page's bytes are returned as they are, without any text decoding.
std::string PageText(const fs::path& page) {
  const std::vector<uint8_t> bytes = ReadDataFile(page);
  return {bytes.begin(), bytes.end()};
}

// The values of an attribute ("href", "src") in a page, as written.
std::vector<std::string> Attributes(const std::string& text, const std::string& name) {
  // Only double-quoted values are matched. For example, `<a href="x.htm">` yields "x.htm", while
  // single-quoted or unquoted values are not found.
  const std::regex attribute(name + "=\"([^\"]*)\"");
  std::vector<std::string> values;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), attribute); it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1]);
  return values;
}

class DefaultHelpTest : public testing::Test {
 protected:
  // The settings are read once per test from the written Lumena.ini.
  DefaultHelpTest() : settings_(kFolder / "Lumena.ini") {}

  // Where a link of a page in `folder` leads; nothing when nowhere.
  std::optional<fs::path> LinkTarget(const fs::path& folder, const std::string& link) const {
    if (IstartsWith(link, "help://")) return ResolveViewerFile(HelpLinkPageName(link), kFolder / "Help", {});
    switch (ClassifyLink(link)) {
      case lumena::LinkTarget::Desktop:
        return kFolder;
      case lumena::LinkTarget::Clip:
        return ResolveStoredPath(kFolder / "Catalog", ClipFileName(link));
      case lumena::LinkTarget::Viewer:
        break;
    }
    return ResolveViewerFile(PercentDecoded(link), folder, {});
  }

  // Every key of the section is a topic whose page, named in the settings, must resolve in the
  // folder. Every href on that page must then lead somewhere, and every src must resolve as
  // written, without percent-decoding.
  void ExpectEveryTopicsPageAndItsLinks(std::string_view section, const fs::path& folder) const {
    const std::vector<std::string> topics = settings_.ReadSectionKeys(section);
    EXPECT_FALSE(topics.empty()) << section;
    for (const std::string& topic : topics) {
      const std::optional<fs::path> page = ResolveViewerFile(TopicPageFile(settings_, section, topic), folder, {});
      ASSERT_TRUE(page.has_value()) << section << " " << topic;
      const std::string text = PageText(*page);
      for (const std::string& link : Attributes(text, "href"))
        EXPECT_TRUE(LinkTarget(folder, link).has_value()) << page->filename() << " links to " << link;
      for (const std::string& picture : Attributes(text, "src"))
        EXPECT_TRUE(ResolveViewerFile(picture, folder, {}).has_value()) << page->filename() << " shows " << picture;
    }
  }

  IniFile settings_;
};

// Besides all listed topics resolving, these topics must be present.
TEST_F(DefaultHelpTest, EveryHelpTopicOpensItsPageAndEveryLinkLeadsSomewhere) {
  ExpectEveryTopicsPageAndItsLinks(kHelpTopicsSection, kFolder / "Help");
  for (const char* topic : {"Contents", "About", "FormSetup", "FormMain", "FormLoadSave"})
    EXPECT_TRUE(settings_.KeyExists(kHelpTopicsSection, topic)) << topic;
}

TEST_F(DefaultHelpTest, EveryTipOpensItsPageAndSomeLinkToHelpPagesWithBlanks) {
  ExpectEveryTopicsPageAndItsLinks(kTipsTopicsSection, kFolder / "Tips");
  for (const char* topic : {"Welcome", "TipJobFinished", "FormSetup", "PanelLayerColorationMode"})
    EXPECT_TRUE(settings_.KeyExists(kTipsTopicsSection, topic)) << topic;
  const std::string loadSave =
      PageText(kFolder / "Tips" / TopicPageFile(settings_, kTipsTopicsSection, "FormLoadSave"));
  EXPECT_NE(loadSave.find("help://Load%20and%20save.htm"), std::string::npos) << loadSave;
}

}  // namespace
}  // namespace lumena
