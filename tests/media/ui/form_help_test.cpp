// The help and tips windows on their own: which page a topic, a link or a
// tip opens (with their fallbacks), the tips toggles that follow the tips
// window, the links of both windows, stepping back and printing.
#include "media/ui/form_help.h"

#include <gtest/gtest.h>

#include <QTest>
#include <fstream>
#include <optional>
#include <sstream>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/html_viewer.h"
#include "interface/ui/window_services.h"
#include "media/ui/form_tips.h"
#include "platform/ini_file.h"
#include "platform/shell_open.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace lumena {
namespace {

// Fixture: a tips window and a help window built on one settings file, with the help window wired
// to the tips window and to buttons; it records the messages told, the addresses opened and the
// clips played.
class FormHelpTest : public ::testing::Test {
 protected:
  FormHelpTest() {
    // Every message box is answered with 1 at once, so nothing waits for a user.
    SetBoxHandler([](BoxKind, const std::string&) { return 1; });
    CurrentInterface().AppFolder = folder_.Path();
    // FormGone and TipJobFinished name gone.htm, which is never written, to force the fallbacks.
    folder_.Write("Lumena.ini",
                  "[HELP TOPICS]\r\nContents=Contents.htm\r\nAbout=About.htm\r\nFormSetup=Setup window.htm ; setup\r\n"
                  "FormGone=gone.htm\r\n"
                  "[TIPS TOPICS]\r\nWelcome=Welcome.htm\r\nFormMain=Main.htm\r\nFormHelp=Help.htm\r\n"
                  "TipJobFinished=gone.htm\r\n");
    for (const char* page : {"Help/Contents.htm", "Help/About.htm", "Help/Setup window.htm", "Help/Load and save.htm",
                             "Tips/Welcome.htm", "Tips/Main.htm", "Tips/Help.htm", "secret.htm"})
      folder_.Write(page, std::string("<p>") + page + "</p>");
    settings_.emplace(folder_ / "Lumena.ini");
    // Clips are recorded instead of played.
    Services().playClip = [this](const fs::path& clip) { clips_.push_back(clip); };
    // The tips window is built first because the help window holds a reference to it.
    tips_.emplace(TipsWindowServices{*settings_, folder_ / "Tips", {}}, false, minimize_, exit_);
    // The last service collects the text of failures into told_; the catalog folder is where clip
    // links are found.
    help_.emplace(HelpWindowServices{*settings_,
                                     folder_ / "Help",
                                     folder_ / "Catalog",
                                     {},
                                     [this](const std::string& text) { told_.push_back(text); }},
                  *tips_, helpButton_, minimize_, exit_);
    // A help link followed inside a tip is handed to the help window as a link.
    tips_->OnHelpLink = [this](const std::string& link) { help_->ShowHelp(link, true); };
    // External addresses are recorded and reported as opened, so nothing outside the test starts.
    for (HtmlViewer* viewer : {&tips_->Viewer(), &help_->Viewer()})
      viewer->OpenAddress = [this](std::string_view address) {
        opened_.emplace_back(address);
        return true;
      };
  }
  // The help window goes first as it refers to the tips window; then the shared services and
  // interface state are reset for the next test.
  ~FormHelpTest() override {
    help_.reset();
    tips_.reset();
    Services().playClip = nullptr;
    CurrentInterface() = InterfaceContext();
    SetBoxHandler(nullptr);
  }

  fs::path HelpShown() const { return help_->Viewer().CurrentFile(); }
  fs::path TipShown() const { return tips_->Viewer().CurrentFile(); }
  TGraphicButton& HelpButton(const char* name) { return *ChildByName<TGraphicButton>(*help_, name); }

  // Follows a page's only link from the keyboard, as the user may.
  static void FollowLink(HtmlViewer& viewer, std::string_view link, const fs::path& base) {
    // Tab moves focus onto the page's single link and Return follows it.
    viewer.LoadText("<p><a href=\"" + std::string(link) + "\">the link</a></p>", base);
    viewer.setFocus();
    QTest::keyClick(&viewer, Qt::Key_Tab);
    QTest::keyClick(&viewer, Qt::Key_Return);
  }

  testing::TempFolder folder_;
  std::optional<IniFile> settings_;
  // helpButton_ plays the main window's help button; minimize_ and exit_ are shared by both
  // windows.
  TGraphicButton helpButton_, minimize_, exit_;
  // Optionals let the windows be built after the settings and destroyed in a chosen order.
  std::optional<TFormTips> tips_;
  std::optional<TFormHelp> help_;
  std::vector<std::string> told_, opened_;
  std::vector<fs::path> clips_;
};

TEST_F(FormHelpTest, ATipShowsWhenOnOrForcedAndFallsBackOnlyWhenAllowed) {
  TFormTips& tips = *tips_;
  // Neither forced nor tips on, so nothing shows.
  tips.ShowTip("FormMain", false, true);
  EXPECT_FALSE(tips.isVisible()) << "tips are off";

  struct Step {
    std::string topic;
    bool forced, fallback;
    std::optional<std::string> shown;  // below the tips folder; nothing: the window stays hidden
  };
  // Forcing shows a tip with tips off; the Welcome fallback is used only when allowed, also for
  // TipJobFinished, whose page is missing; topic lookup ignores case.
  const Step steps[] = {
      {"FormMain", true, true, "Main.htm"},          {"FormNone", true, false, std::nullopt},
      {"TipJobFinished", true, false, std::nullopt}, {"FormNone", true, true, "Welcome.htm"},
      {"FORMMAIN", true, false, "Main.htm"},  // topics are found in any case
  };
  for (const Step& step : steps) {
    // Hiding first makes visibility depend on this step alone.
    tips.hide();
    tips.ShowTip(step.topic, step.forced, step.fallback);
    EXPECT_EQ(tips.isVisible(), step.shown.has_value()) << step.topic;
    if (step.shown) {
      EXPECT_EQ(TipShown(), folder_ / "Tips" / *step.shown) << step.topic;
    }
  }

  tips.SetTipsOn(true);
  tips.ShowTip("FormMain", false, true);
  tips.ShowTip("FormMain", false, true);
  EXPECT_EQ(TipShown(), folder_ / "Tips" / "Main.htm");
  // The steps above loaded Main, Welcome and Main again (3); both calls here find Main already
  // shown, so the history stays at 3.
  EXPECT_EQ(tips.Viewer().HistorySize(), 3u) << "the tip shown is not loaded again";
  tips.showMinimized();
  tips.ShowTip("FormMain", false, true);
  EXPECT_TRUE(tips.isMinimized()) << "an offered tip leaves a minimised window";
  tips.ShowTip("FormMain", true, true);
  EXPECT_FALSE(tips.isMinimized()) << "a forced tip brings it back";
}

TEST_F(FormHelpTest, TheTipsTogglesFollowTheTipsWindowAndClosingSwitchesTipsOff) {
  std::vector<bool> shown;
  // Records each show (true) and hide (false) of the tips window.
  QObject::connect(&*tips_, &TFormTips::Shown, [&shown](bool s) { shown.push_back(s); });
  help_->ShowHelp("Contents", false);
  EXPECT_FALSE(HelpButton("ButtonTips").Pressed());

  // Turns tips on and shows the tip for the help window itself, FormHelp's Help.htm.
  HelpButton("ButtonTips").OnClick();
  EXPECT_TRUE(tips_->TipsOn());
  EXPECT_TRUE(tips_->isVisible());
  EXPECT_EQ(TipShown(), folder_ / "Tips" / "Help.htm") << "the help window's own tip";
  EXPECT_TRUE(HelpButton("ButtonTips").Pressed());

  tips_->close();
  EXPECT_FALSE(tips_->TipsOn()) << "closing the tips switches them off";
  EXPECT_FALSE(HelpButton("ButtonTips").Pressed());
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));

  // The first click turns tips on again, the second off, giving one more true and false.
  HelpButton("ButtonTips").OnClick();
  HelpButton("ButtonTips").OnClick();
  EXPECT_FALSE(tips_->isVisible()) << "switching tips off closes them";
  EXPECT_FALSE(tips_->TipsOn());
  EXPECT_FALSE(HelpButton("ButtonTips").Pressed());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

TEST_F(FormHelpTest, TopicsAndLinksOpenTheirPagesInsideTheHelpFolderElseTheContents) {
  struct Step {
    std::string request;
    bool isLink;
    std::string shown;  // below the help folder
    size_t history;
  };
  // History counts each new page: the repeated FormSetup adds none, FormGone falls back to
  // Contents (2), links decode and ignore scheme case; "..%2F" would leave the folder and gives
  // Contents (5), so the missing page, also Contents, adds nothing.
  const Step steps[] = {
      {"FormSetup", false, "Setup window.htm", 1},
      {"FormSetup", false, "Setup window.htm", 1},  // the page shown is not loaded again
      {"FormGone", false, "Contents.htm", 2},
      {"help://Load%20and%20save.htm", true, "Load and save.htm", 3},
      {"HELP://About.htm", true, "About.htm", 4},
      {"help://..%2Fsecret.htm", true, "Contents.htm", 5},
      {"help://missing.htm", true, "Contents.htm", 5},
  };
  for (const Step& step : steps) {
    help_->ShowHelp(step.request, step.isLink);
    EXPECT_TRUE(help_->isVisible()) << step.request;
    EXPECT_EQ(HelpShown(), folder_ / "Help" / step.shown) << step.request;
    EXPECT_EQ(help_->Viewer().HistorySize(), step.history) << step.request;
  }
}

TEST_F(FormHelpTest, TheMainWindowsButtonTogglesTheContentsAndIsPressedWhileTheHelpShows) {
  help_->ShowHelp("FormSetup", false);
  // The button follows the window's shown state, so the test waits until the window is really on
  // screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&*help_));
  EXPECT_TRUE(helpButton_.Pressed());
  // Hides a showing window; a hidden one is shown with the Contents page, not the page it had.
  help_->ToggleContents();
  EXPECT_FALSE(help_->isVisible());
  EXPECT_FALSE(helpButton_.Pressed());
  help_->ToggleContents();
  EXPECT_TRUE(help_->isVisible());
  EXPECT_EQ(HelpShown(), folder_ / "Help" / "Contents.htm");
  EXPECT_TRUE(helpButton_.Pressed());
}

TEST_F(FormHelpTest, LinksOfBothWindowsAndTheWaysBack) {
  help_->ShowHelp("FormSetup", false);
  // Key clicks reach the viewer only once the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&*help_));
  const fs::path helpFolder = folder_ / "Help";
  FollowLink(help_->Viewer(), "https://lumena.example.org/", helpFolder);
  FollowLink(help_->Viewer(), "mailto:help@example.org", helpFolder);
  // A relative clip link is looked up by file name in the catalog folder, not below the help
  // folder the page was loaded from.
  FollowLink(help_->Viewer(), "Clips/HowToLay.AVI", helpFolder);
  EXPECT_EQ(clips_, std::vector<fs::path>{folder_ / "Catalog" / "HowToLay.AVI"}) << "the catalog folder's clip";
  FollowLink(help_->Viewer(), "help://Load%20and%20save.htm", helpFolder);
  EXPECT_EQ(HelpShown(), helpFolder / "Load and save.htm");

  tips_->SetTipsOn(true);
  tips_->ShowTip("FormMain", false, true);
  FollowLink(tips_->Viewer(), "http://lumena.example.org/tips", folder_ / "Tips");
  FollowLink(tips_->Viewer(), "help://Setup%20window.htm", folder_ / "Tips");
  EXPECT_EQ(HelpShown(), helpFolder / "Setup window.htm") << "a tip's help link opens the help page";
  // Only the web and mail addresses reach OpenAddress; clips and help links are handled inside.
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://lumena.example.org/", "mailto:help@example.org",
                                               "http://lumena.example.org/tips"}));

  // Each way back takes one step.
  help_->ShowHelp("About", false);
  QTest::keyClick(&help_->Viewer(), Qt::Key_Backspace);
  EXPECT_EQ(HelpShown(), helpFolder / "Setup window.htm") << "Backspace in the viewer";
  help_->ShowHelp("About", false);
  help_->Viewer().clearFocus();
  // With the viewer unfocused, Backspace on the window itself steps back as well.
  help_->setFocus();
  QTest::keyClick(&*help_, Qt::Key_Backspace);
  EXPECT_EQ(HelpShown(), helpFolder / "Setup window.htm") << "Backspace anywhere in the window";
  HelpButton("ButtonAbout").OnClick();
  HelpButton("ButtonStepBack").OnClick();
  EXPECT_EQ(HelpShown(), helpFolder / "Setup window.htm") << "the back button";
  HelpButton("ButtonContents").OnClick();
  EXPECT_EQ(HelpShown(), helpFolder / "Contents.htm");

  // The first tip falls back to Welcome, so one step back from Main lands there.
  tips_->ShowTip("FormNone", true, true);
  tips_->ShowTip("FormMain", true, true);
  ChildByName<TGraphicButton>(*tips_, "ButtonBack")->OnClick();
  EXPECT_EQ(TipShown(), folder_ / "Tips" / "Welcome.htm") << "the tips' back button";
}

TEST_F(FormHelpTest, PrintingWritesThePagesWordsOrTellsWhyItFailed) {
  // About.htm is rewritten before it is shown, so the printed words are known.
  folder_.Write("Help/About.htm", "<h1>Lumena version 5.10</h1><p>Licences of what we ship</p>");
  help_->ShowHelp("About", false);
  const fs::path pdf = folder_ / "page.pdf";
  // The variable gives the file Print writes to.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
  HelpButton("ButtonPrint").OnClick();
  // The "missing" folder does not exist, so this print fails, and its message, naming the path, is
  // the only one told.
  const fs::path failing = folder_ / "missing" / "page.pdf";
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(failing.string()));
  HelpButton("ButtonPrint").OnClick();
  qunsetenv("LUMENA_PRINT_TO_PDF");
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_NE(told_[0].find(failing.string()), std::string::npos) << told_[0];

  // pdftotext must read the first print back, which proves it wrote a PDF.
  ASSERT_EQ(RunAndWait({"pdftotext", pdf.string(), (folder_ / "page.txt").string()}), 0);
  std::stringstream text;
  text << std::ifstream(folder_ / "page.txt").rdbuf();
  EXPECT_NE(text.str().find("Lumena version 5.10"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("Licences of what we ship"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace lumena
