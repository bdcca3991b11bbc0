// Help and tips as a user meets them: F1 in the setup window opens its help
// page, the main window's help button the contents, Backspace goes back, the
// help window's tips toggle shows and closes the tips (which leave the
// keyboard where it was) and both tips toggles follow, a tip's link opens
// its help page, a help page prints, and leaving shows the parting tip.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "e2e/support/lumena_test.h"
#include "media/help_window_layout.h"
#include "media/tips_window_layout.h"
#include "platform/shell_open.h"
#include "shell/setup_window_layout.h"
#include "support/temp_folder.h"
#include "workfile/load_save_window_layout.h"

namespace fs = std::filesystem;

namespace lumena::e2e {
namespace {

// Adds helpers that read the screen and edit the run's copy of the program folder; MarkPage and
// SetTipsOn change files there, and each test here calls them before StartLumena.
class HelpTest : public LumenaTest {
 protected:
  // Gives a page of the run's help folder a ground of its own colour, by
  // which the screen tells it from the others.
  void MarkPage(const std::string& file, QRgb ground) {
    const fs::path page = run_.ProgramFolder() / "Help" / file;
    std::string text = lumena::testing::ReadFile(page);
    // Only the exact lowercase "<body>" tag is found, so a page whose body tag has attributes
    // fails the assertion; an ASSERT in a void helper returns from MarkPage alone, and the test
    // goes on.
    const size_t body = text.find("<body>");
    ASSERT_NE(body, std::string::npos) << file;
    // The six characters of "<body>" become a tag carrying QColor's "#rrggbb" name; kSetupGround
    // 0xF8D0E0, for example, gives bgcolor="#f8d0e0".
    text.replace(body, 6, "<body bgcolor=\"" + QColor(ground).name().toStdString() + "\">");
    // Binary mode writes the text back with no newline translation.
    std::ofstream(page, std::ios::binary) << text;
  }
  void SetTipsOn() {
    const fs::path settings = run_.ProgramFolder() / "Lumena.ini";
    std::string text = lumena::testing::ReadFile(settings);
    // The settings line must end in CRLF and read exactly NO; only its first occurrence is
    // switched to YES.
    const std::string off = "ShowTips=NO\r\n";
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), "ShowTips=YES\r\n");
    std::ofstream(settings, std::ios::binary) << text;
  }

  // Turns a box placed relative to a window's corner into screen coordinates.
  static ScreenRect Inside(const ScreenRect& window, const ControlPlace& box) {
    return {window.left + box.left, window.top + box.top, box.width, box.height};
  }
  // How many pixels of `rect` show this colour.
  int PixelsOf(const ScreenRect& rect, QRgb colour) const {
    const QImage shot = x_.GrabScreen().copy(rect.left, rect.top, rect.width, rect.height);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) count += (shot.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
    return count;
  }
  bool ShowsPage(const ScreenRect& viewer, QRgb ground) const {
    // A page counts as shown once more than a quarter of the viewer has its ground; a 400 x 300
    // viewer needs over 30000 such pixels. False means the wait ran out.
    return WaitUntil([&] { return PixelsOf(viewer, ground) > viewer.width * viewer.height / 4; });
  }
  QImage Grab(const ScreenRect& r) const { return x_.GrabScreen().copy(r.left, r.top, r.width, r.height); }
  // The first point of a link's blue text in `rect`, from the top.
  std::optional<QPoint> LinkIn(const ScreenRect& rect) const {
    const QImage shown = Grab(rect);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        // The scan runs row by row from the top, and the hit is returned in screen coordinates by
        // adding the rect's corner, unlike Grab's image coordinates.
        if (c.blue() > 180 && c.red() < 90 && c.green() < 90) return QPoint(rect.left + x, rect.top + y);
      }
    return std::nullopt;
  }
  // Opens a window by a main window button and waits until it has the keyboard.
  std::optional<ShownWindow> OpenByMainButton(std::string_view button, const WindowLayout& layout) {
    screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, button);
    std::optional<ShownWindow> shown = WaitForWindow(layout);
    if (shown) {
      // A window without the keyboard is still returned: EXPECT records the failure but does not
      // stop the test. With no window, nullopt comes back and the focus wait is skipped.
      EXPECT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(shown->id); })) << layout.name << " has no keyboard";
    }
    return shown;
  }
  std::optional<ShownWindow> OpenSetup() { return OpenByMainButton("ButtonSetup", kSetupWindowLayout); }
  std::optional<ShownWindow> OpenLoadSave() { return OpenByMainButton("ButtonLoadSave", kLoadSaveWindowLayout); }
  void CloseSetup(const ScreenRect& setup) {
    screen_.ClickControl(setup, kSetupWindowLayout, "ButtonExit");
    ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kSetupWindowLayout); })) << "the setup stayed";
  }

  // One light ground per marked page, each distinct, so ShowsPage can tell which page the viewer
  // holds.
  static constexpr QRgb kContentsGround = 0xF0E0B0, kSetupGround = 0xF8D0E0, kLoadSaveGround = 0xC8F0C8,
                        kAboutGround = 0xC8E0F8;
};

TEST_F(HelpTest, F1InSetupOpensItsPageBackspaceGoesBackAndTheHelpButtonToggles) {
  MarkPage("Contents.htm", kContentsGround);
  MarkPage("Setup.htm", kSetupGround);
  StartLumena();

  const std::optional<ShownWindow> setup = OpenSetup();
  ASSERT_TRUE(setup);
  // F1 reaches the setup window because OpenSetup waited until it had the keyboard.
  x_.Key("F1");
  std::optional<ShownWindow> help = WaitForWindow(kHelpWindowLayout);
  ASSERT_TRUE(help);
  // The viewer is placed once and reused below, which relies on the help window not moving.
  const ScreenRect viewer = Inside(help->rect, kHelpViewerBox);
  EXPECT_TRUE(ShowsPage(viewer, kSetupGround)) << "F1 did not open the setup page";
  screen_.Screenshot("help-f1-setup");

  screen_.ClickControl(help->rect, kHelpWindowLayout, "ButtonContents");
  EXPECT_TRUE(ShowsPage(viewer, kContentsGround)) << "the contents button";
  // Backspace only reaches the help once it holds the keyboard, which the button click may have
  // left elsewhere.
  ASSERT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(help->id); })) << "the help has no keyboard";
  x_.Key("BackSpace");
  EXPECT_TRUE(ShowsPage(viewer, kSetupGround)) << "Backspace did not go back";

  screen_.ClickControl(help->rect, kHelpWindowLayout, "ButtonExit");
  ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kHelpWindowLayout); })) << "the help stayed";
  CloseSetup(setup->rect);

  // The main window's help button opens the contents and closes the help.
  screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, "ButtonHelp");
  help = WaitForWindow(kHelpWindowLayout);
  ASSERT_TRUE(help);
  EXPECT_TRUE(ShowsPage(Inside(help->rect, kHelpViewerBox), kContentsGround)) << "the help button's contents";
  screen_.Screenshot("help-contents");
  // The help window is reopened here, yet step back shows the setup page, so the test expects the
  // page history to outlast closing the window.
  screen_.ClickControl(help->rect, kHelpWindowLayout, "ButtonStepBack");
  EXPECT_TRUE(ShowsPage(Inside(help->rect, kHelpViewerBox), kSetupGround)) << "the back button";
  // A second click on the same main window button closes the help.
  screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, "ButtonHelp");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kHelpWindowLayout); })) << "the help button left the help";
}

TEST_F(HelpTest, TheTipsToggleShowsTipsThatLeaveTheKeyboardAndClosingThemReleasesBothToggles) {
  StartLumena();
  const std::optional<ShownWindow> setup = OpenSetup();
  ASSERT_TRUE(setup);
  x_.Key("F1");
  const std::optional<ShownWindow> help = WaitForWindow(kHelpWindowLayout);
  ASSERT_TRUE(help);
  const ScreenRect helpToggle = screen_.Control(help->rect, kHelpWindowLayout, "ButtonTips");
  const ScreenRect setupToggle = screen_.Control(setup->rect, kSetupWindowLayout, "ButtonShowTips");
  ASSERT_TRUE(WaitUntil([&] { return screen_.Drawn(helpToggle) && screen_.Drawn(setupToggle); }));
  // The pointer rests where it lights no button.
  const auto rest = [&] { x_.MoveTo(help->rect.CentreX(), help->rect.CentreY()); };
  rest();
  // The released look is captured before any press; pressed is later judged only by differing from
  // it.
  const QImage helpReleased = Grab(helpToggle), setupReleased = Grab(setupToggle);

  screen_.ClickControl(help->rect, kHelpWindowLayout, "ButtonTips");
  const std::optional<ShownWindow> tips = WaitForWindow(kTipsWindowLayout);
  ASSERT_TRUE(tips);
  EXPECT_TRUE(screen_.Drawn(Inside(tips->rect, kTipsViewerBox)));
  // Opening tips must leave the keyboard with the help window.
  EXPECT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(help->id); })) << "the tip took the keyboard";
  rest();
  EXPECT_TRUE(WaitUntil([&] { return Grab(helpToggle) != helpReleased; })) << "the help's toggle is not pressed";
  EXPECT_TRUE(WaitUntil([&] { return Grab(setupToggle) != setupReleased; })) << "the setup's toggle is not pressed";
  screen_.Screenshot("help-tips-shown");

  screen_.ClickControl(tips->rect, kTipsWindowLayout, "ButtonExit");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kTipsWindowLayout); })) << "the tips stayed";
  rest();
  EXPECT_TRUE(WaitUntil([&] { return Grab(helpToggle) == helpReleased; })) << "the help's toggle stayed pressed";
  EXPECT_TRUE(WaitUntil([&] { return Grab(setupToggle) == setupReleased; })) << "the setup's toggle stayed pressed";
  screen_.Screenshot("help-tips-closed");

  // Tips stay off: the next window offers none.
  screen_.ClickControl(help->rect, kHelpWindowLayout, "ButtonExit");
  CloseSetup(setup->rect);
  const std::optional<ShownWindow> loadSave = OpenLoadSave();
  ASSERT_TRUE(loadSave);
  // Checked at once, after OpenLoadSave has already waited for the window's keyboard.
  EXPECT_FALSE(screen_.Window(kTipsWindowLayout)) << "tips came back after they were closed";
}

TEST_F(HelpTest, ATipsHelpLinkWithEscapedBlanksOpensItsPage) {
  // Tips are switched on before start so the welcome tip appears.
  SetTipsOn();
  // The page's name has blanks, which the tip's link must carry escaped for the page to open.
  MarkPage("Load and save.htm", kLoadSaveGround);
  StartLumena();
  // The welcome tip at start.
  std::optional<ShownWindow> tips = WaitForWindow(kTipsWindowLayout);
  ASSERT_TRUE(tips);
  screen_.Screenshot("help-welcome-tip");

  const ScreenRect tipViewer = Inside(tips->rect, kTipsViewerBox);
  ASSERT_TRUE(WaitUntil([&] { return LinkIn(tipViewer).has_value(); })) << "the welcome tip is not drawn";
  // The welcome tip's look is kept to detect when the load and save window replaces it with its
  // own tip.
  const QImage welcome = Grab(tipViewer);
  ASSERT_TRUE(OpenLoadSave());
  ASSERT_TRUE(WaitUntil([&] { return Grab(tipViewer) != welcome; })) << "the load and save window offered no tip";
  std::optional<QPoint> link;
  ASSERT_TRUE(WaitUntil([&] { return (link = LinkIn(tipViewer)).has_value(); })) << "the tip shows no link";
  screen_.Screenshot("help-load-save-tip");
  // The pointer moves onto the link before the click.
  x_.MoveTo(link->x(), link->y());
  x_.Click(link->x(), link->y());
  const std::optional<ShownWindow> help = WaitForWindow(kHelpWindowLayout);
  ASSERT_TRUE(help);
  EXPECT_TRUE(ShowsPage(Inside(help->rect, kHelpViewerBox), kLoadSaveGround)) << "the link's page did not open";
  screen_.Screenshot("help-page-from-tip");
}

TEST_F(HelpTest, AHelpPagePrintsWithItsWords) {
  const fs::path pdf = run_.Home() / "help.pdf";
  // Printing goes to a PDF in the run's home, named by this environment variable.
  run_.SetEnvironment("LUMENA_PRINT_TO_PDF", pdf.string());
  MarkPage("About.htm", kAboutGround);
  StartLumena();
  screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, "ButtonHelp");
  const std::optional<ShownWindow> help = WaitForWindow(kHelpWindowLayout);
  ASSERT_TRUE(help);
  screen_.ClickControl(help->rect, kHelpWindowLayout, "ButtonAbout");
  ASSERT_TRUE(ShowsPage(Inside(help->rect, kHelpViewerBox), kAboutGround)) << "the about page did not open";
  screen_.Screenshot("help-about");
  screen_.ClickControl(help->rect, kHelpWindowLayout, "ButtonPrint");
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; })) << "nothing was printed";
  const fs::path text = run_.Home() / "help.txt";
  // The conversion is retried until pdftotext exits with 0, since a non-empty PDF may not yet be
  // complete.
  ASSERT_TRUE(WaitUntil([&] { return RunAndWait({"pdftotext", pdf.string(), text.string()}) == 0; }));
  const std::string words = lumena::testing::ReadFile(text);
  // Each phrase is looked for separately, so a failure names the missing one and shows the whole
  // text.
  for (const char* expected : {"About Lumena", "version 5.10", "ImageMagick", "public domain"})
    EXPECT_NE(words.find(expected), std::string::npos) << expected << " is not printed:\n" << words;
}

TEST_F(HelpTest, LeavingShowsThePartingTipEvenWithTipsOffAndTheQuestionKeepsTheKeyboard) {
  StartLumena();
  // Tips stay off in the default settings, yet leaving must still show the parting tip.
  AskToExit();
  EXPECT_TRUE(WaitForWindow(kTipsWindowLayout)) << "no parting tip";
  screen_.Screenshot("help-parting-tip");
  // Return answers the exit question, which proves the question kept the keyboard while the tip
  // was shown; exit code 0 is expected.
  TypeIntoMessage("Return");
  EXPECT_EQ(run_.WaitForExit(kStepSeconds), 0);
}

}  // namespace
}  // namespace lumena::e2e
