// Which page a help topic, a "help://" link or a tip opens, and the
// fallbacks when the page is missing.
#include "media/help_topics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/ini_file.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

// Fixture: writes a settings file with a help section and a tips section, plus a handful of pages
// (one of them, secret.htm, beside the Help folder rather than inside it), then opens the settings
// on that file.
class HelpTopicsTest : public ::testing::Test {
 protected:
  HelpTopicsTest() {
    // Letter case differs between settings values and files on disk ("Setup Window.htm" against
    // "setup window.htm", "main.htm" against "MAIN.htm"), so the lookups must match file names
    // without regard to case; FormGone names a page that is never written and FormOut points one
    // level up.
    std::ofstream(folder_ / "Lumena.ini") << "[HELP TOPICS]\r\nContents=contents.htm\r\n"
                                          << "FormSetup= Setup Window.htm ; the setup\r\nFormGone=gone.htm\r\n"
                                          << "FormOut=..\\secret.htm\r\n"
                                          << "[TIPS TOPICS]\r\nWelcome=welcome.htm\r\nFormMain=main.htm\r\n";
    for (const char* page : {"Help/contents.htm", "Help/setup window.htm", "Help/Layer Modes.htm", "Tips/welcome.htm",
                             "Tips/MAIN.htm", "secret.htm"})
      folder_.Write(page, "<p>page</p>");
    // settings_ is an optional emplaced here, not a member built in the initializer list, because
    // members are built before the body runs and the file would not exist yet.
    settings_.emplace(folder_ / "Lumena.ini");
  }
  std::filesystem::path Help() const { return folder_ / "Help"; }
  std::filesystem::path Tips() const { return folder_ / "Tips"; }

  testing::TempFolder folder_;
  std::optional<IniFile> settings_;
};

TEST_F(HelpTopicsTest, ATopicNamesItsPageByTheFirstFieldTrimmed) {
  // From " Setup Window.htm ; the setup" only the text before the semicolon is kept, trimmed; a
  // missing key, or a key asked for in the other section, gives the literal "NotFound".
  EXPECT_EQ(TopicPageFile(*settings_, kHelpTopicsSection, "FormSetup"), "Setup Window.htm");
  EXPECT_EQ(TopicPageFile(*settings_, kHelpTopicsSection, "FormNone"), "NotFound");
  EXPECT_EQ(TopicPageFile(*settings_, kTipsTopicsSection, "FormSetup"), "NotFound");
}

TEST_F(HelpTopicsTest, HelpOpensTheTopicsPageInsideItsFolderElseTheContents) {
  struct Case {
    std::string_view topic;
    std::string_view page;
  };
  // Pages are compared by file name only, so each fallback shows up as contents.htm.
  const Case cases[] = {
      {"FormSetup", "setup window.htm"},  // letter case ignored
      {"FormNone", "contents.htm"},       // no such topic
      {"FormGone", "contents.htm"},       // no such file
      {"FormOut", "contents.htm"},        // outside the help folder
  };
  for (const Case& c : cases) {
    const std::optional<std::filesystem::path> page = HelpTopicPage(*settings_, Help(), c.topic);
    ASSERT_TRUE(page.has_value()) << c.topic;
    EXPECT_EQ(page->filename(), c.page) << c.topic;
  }
  // Once the contents page itself is gone there is nothing to fall back to, and the result is
  // nullopt rather than a path to a missing file.
  std::filesystem::remove(Help() / "contents.htm");
  EXPECT_EQ(HelpTopicPage(*settings_, Help(), "FormNone"), std::nullopt);
}

TEST_F(HelpTopicsTest, AHelpLinkIsDecodedAndStaysInsideTheHelpFolder) {
  struct Case {
    std::string_view link;
    std::string_view name;
    std::string_view page;
  };
  // The middle field is the decoded name: the scheme matches in any case and outer spaces are
  // trimmed, %20 becomes a space, "%2e%2e" becomes "..", and a bad escape like "%zz" is kept as
  // written; a name that leaves the help folder or names no file falls back to contents.htm.
  const Case cases[] = {
      {"help://Layer%20Modes.htm", "Layer Modes.htm", "Layer Modes.htm"},
      {" HELP://layer%20modes.HTM ", "layer modes.HTM", "Layer Modes.htm"},
      {"help://%2e%2e/secret.htm", "../secret.htm", "contents.htm"},
      {"help://%zz.htm", "%zz.htm", "contents.htm"},
      {"help://", "", "contents.htm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HelpLinkPageName(c.link), c.name) << c.link;
    const std::optional<std::filesystem::path> page = HelpLinkPage(*settings_, Help(), c.link);
    ASSERT_TRUE(page.has_value()) << c.link;
    EXPECT_EQ(page->filename(), c.page) << c.link;
  }
}

TEST_F(HelpTopicsTest, ATipFallsBackToWelcomeOnlyWhenAllowed) {
  // The last argument allows the Welcome fallback; FormSetup exists only as a help topic, so as a
  // tip it has a page only when the fallback is allowed.
  EXPECT_EQ(TipPage(*settings_, Tips(), "FormMain", false)->filename(), "MAIN.htm");
  EXPECT_EQ(TipPage(*settings_, Tips(), "FormSetup", true)->filename(), "welcome.htm");
  EXPECT_EQ(TipPage(*settings_, Tips(), "FormSetup", false), std::nullopt);
  std::filesystem::remove(Tips() / "welcome.htm");
  // Even with the fallback allowed, a missing welcome page gives nullopt.
  EXPECT_EQ(TipPage(*settings_, Tips(), "FormSetup", true), std::nullopt);
}

}  // namespace
}  // namespace lumena
