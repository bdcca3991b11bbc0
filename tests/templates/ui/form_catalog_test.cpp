// The catalog window on its own: which page a name or a page opens (the
// contents when it is missing), the main window's button, the links of a
// page, stepping back and printing.
#include "templates/ui/form_catalog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <fstream>
#include <sstream>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/html_viewer.h"
#include "interface/ui/window_services.h"
#include "platform/shell_open.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace lumena {
namespace {

class FormCatalogTest : public ::testing::Test {
 protected:
  FormCatalogTest() {
    // Any message box is answered with 1, so no dialog waits for a user.
    SetBoxHandler([](BoxKind, const std::string&) { return 1; });
    CurrentInterface().AppFolder = folder_.Path();
    for (const char* page : {"index.htm", "HAIR017.htm", "look_soft.htm", "Warm.html"})
      folder_.Write(std::string("Catalog/") + page, std::string("<p>") + page + "</p>");
    // Clips are recorded instead of played.
    Services().playClip = [this](const fs::path& clip) { clips_.push_back(clip); };
  }
  // Resets the shared interface, clip player and box handler so later tests start clean.
  ~FormCatalogTest() override {
    Services().playClip = nullptr;
    CurrentInterface() = InterfaceContext();
    SetBoxHandler(nullptr);
  }

  TFormCatalog& Window() {
    if (!form_) {
      // The index has one entry for each kind: a template file, a model and a palette, plus a
      // template folder entry ("Lips\\") whose page does not exist. Addresses outside the catalog
      // are recorded instead of opened.
      form_ = std::make_unique<TFormCatalog>(
          CatalogWindowServices{ParseCatalogIndex("T;Hair\\hair_017.psd;hair017\r\n"
                                                  "M;Soft01;look_soft\r\n"
                                                  "P;Warm;warm.html\r\n"
                                                  "T;Lips\\;missing\r\n"),
                                Catalog(), DataRoots({}, {}, folder_.Path()),
                                [this](const std::string& text) { told_.push_back(text); }},
          catalogButton_, minimize_, exit_);
      form_->Viewer().OpenAddress = [this](std::string_view address) {
        opened_.emplace_back(address);
        return true;
      };
    }
    return *form_;
  }
  fs::path Catalog() const { return folder_ / "Catalog"; }
  fs::path Shown() const { return form_->Viewer().CurrentFile(); }

  // Follows the page's only link from the keyboard, as the user may.
  void FollowLink(std::string_view link) {
    HtmlViewer& viewer = form_->Viewer();
    viewer.LoadText("<p><a href=\"" + std::string(link) + "\">the link</a></p>", Catalog());
    viewer.setFocus();
    QTest::keyClick(&viewer, Qt::Key_Tab);
    QTest::keyClick(&viewer, Qt::Key_Return);
  }

  testing::TempFolder folder_;
  TGraphicButton catalogButton_, minimize_, exit_;
  std::unique_ptr<TFormCatalog> form_;
  std::vector<std::string> told_, opened_;
  std::vector<fs::path> clips_;
};

TEST_F(FormCatalogTest, APageOpensOnceAndAMissingOneOpensTheContents) {
  TFormCatalog& form = Window();
  // The window stays hidden when the page name is empty.
  form.OpenCatalogPage("");
  EXPECT_FALSE(form.isVisible()) << "an empty page opens nothing";

  struct Step {
    std::string page;
    std::string shown;  // below the catalog folder
    size_t history;
  };
  // Page names are matched in any letter case, with ".htm" added when no extension is given.
  // Opening the shown page again adds no history step. A missing page or a path outside the
  // catalog folder opens the contents, index.htm.
  const Step steps[] = {
      {"hair017", "HAIR017.htm", 1}, {"HAIR017.HTM", "HAIR017.htm", 1},  // the page shown is not loaded again
      {"missing", "index.htm", 2},   {"WARM.HTML", "Warm.html", 3},     {"Pics\\..\\..\\outside", "index.htm", 4},
  };
  for (const Step& step : steps) {
    form.OpenCatalogPage(step.page);
    EXPECT_TRUE(form.isVisible()) << step.page;
    EXPECT_EQ(Shown(), Catalog() / step.shown) << step.page;
    EXPECT_EQ(form.Viewer().HistorySize(), step.history) << step.page;
  }
  // Without index.htm, a missing page leaves the current page shown.
  fs::remove(Catalog() / "index.htm");
  form.OpenCatalogPage("WARM.HTML");
  form.OpenCatalogPage("missing");
  EXPECT_EQ(Shown(), Catalog() / "Warm.html") << "without the contents the page shown stays";
}

TEST_F(FormCatalogTest, ModelsPalettesAndTemplatesOpenTheirOwnKindsPages) {
  TFormCatalog& form = Window();
  struct Case {
    CatalogKind kind;
    std::string name;
    std::optional<std::string> shown;
  };
  // A model or palette is found by its name in any case. A template is found by its path below the
  // data root, or by its folder's entry. "Lips\\red.psd" reaches a missing page, so the contents
  // are shown. A name of the wrong kind, or an empty name, opens nothing, and the call returns
  // false.
  const Case cases[] = {
      {CatalogKind::Model, "soft01", "look_soft.htm"},
      {CatalogKind::Palette, "warm", "Warm.html"},
      {CatalogKind::Template, (folder_ / "Hair" / "hair_017.psd").string(), "HAIR017.htm"},
      {CatalogKind::Template, "Lips\\red.psd", "index.htm"},
      {CatalogKind::Model, "Hair\\hair_017.psd", std::nullopt},
      {CatalogKind::Template, "", std::nullopt},
  };
  for (const Case& c : cases) {
    form.close();
    EXPECT_EQ(form.OpenCatalogPage(c.kind, c.name), c.shown.has_value()) << c.name;
    EXPECT_EQ(form.isVisible(), c.shown.has_value()) << c.name;
    if (c.shown) {
      EXPECT_EQ(Shown(), Catalog() / *c.shown) << c.name;
    }
  }
  const CatalogLinks links = form.Links();
  // The page name comes back upper-cased with ".htm" added. A palette with no entry has no page.
  EXPECT_EQ(links.PageOf(CatalogKind::Template, "Lips\\red.psd"), "MISSING.htm");
  EXPECT_EQ(links.PageOf(CatalogKind::Palette, "Cool"), std::nullopt);
}

TEST_F(FormCatalogTest, TheMainWindowsButtonOpensTheContentsRestoresAndCloses) {
  TFormCatalog& form = Window();
  // The first press shows the contents and holds the catalog button down.
  form.ToggleContents();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(Shown(), Catalog() / "index.htm") << "the catalog has no page of its own for the contents";
  EXPECT_TRUE(catalogButton_.Pressed());

  form.OpenCatalogPage("hair017");
  form.showMinimized();
  // A minimized window is restored and shows the contents again, which brings the history to
  // index, hair017, index.
  form.ToggleContents();
  EXPECT_FALSE(form.isMinimized());
  EXPECT_EQ(Shown(), Catalog() / "index.htm");

  // Pressing while shown closes the window and releases the button.
  form.ToggleContents();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(catalogButton_.Pressed());
  form.ToggleContents();
  EXPECT_EQ(form.Viewer().HistorySize(), 3u) << "the contents shown are not loaded again";
}

TEST_F(FormCatalogTest, LinksGoToTheDesktopAClipWindowOrTheViewerAndBackspaceStepsBack) {
  TFormCatalog& form = Window();
  form.OpenCatalogPage("hair017");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  folder_.Write("Catalog/show.avi", "clip");

  // Web and mail links go to OpenAddress and the viewer stays on its page.
  FollowLink("https://shop.example/lips");
  FollowLink("mailto:shop@example.com");
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://shop.example/lips", "mailto:shop@example.com"}));
  // A clip link keeps only the file name and plays the clip of that name from the catalog folder,
  // in any letter case.
  FollowLink("Clips/Show.AVI");
  EXPECT_EQ(clips_, std::vector<fs::path>{Catalog() / "show.avi"}) << "the catalog folder's clip of that name";
  EXPECT_EQ(form.Viewer().HistorySize(), 1u) << "neither left the page";

  FollowLink("LOOK_SOFT.HTM");
  EXPECT_EQ(Shown(), Catalog() / "look_soft.htm");
  EXPECT_EQ(form.Viewer().HistorySize(), 2u);

  // Each way back takes one step from the third page.
  form.OpenCatalogPage("warm.html");
  QTest::keyClick(&form.Viewer(), Qt::Key_Backspace);
  EXPECT_EQ(Shown(), Catalog() / "look_soft.htm") << "Backspace in the viewer";
  form.OpenCatalogPage("warm.html");
  form.Viewer().clearFocus();
  form.setFocus();
  QTest::keyClick(&form, Qt::Key_Backspace);
  EXPECT_EQ(Shown(), Catalog() / "look_soft.htm") << "Backspace anywhere in the window";
  form.OpenCatalogPage("warm.html");
  // The back button takes one step back, like Backspace in the viewer or in the window.
  ChildByName<TGraphicButton>(form, "ButtonStepBack")->OnClick();
  EXPECT_EQ(Shown(), Catalog() / "look_soft.htm") << "the back button";
  ChildByName<TGraphicButton>(form, "ButtonContents")->OnClick();
  EXPECT_EQ(Shown(), Catalog() / "index.htm");
}

TEST_F(FormCatalogTest, APrintThatFailsIsToldWithItsReason) {
  TFormCatalog& form = Window();
  form.OpenCatalogPage("hair017");
  const fs::path pdf = folder_ / "missing" / "page.pdf";
  // The variable sends the print to this PDF. Its folder does not exist, so printing fails, and
  // the failure is reported through the form's tell callback with the path in the message.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
  ChildByName<TGraphicButton>(form, "ButtonPrint")->OnClick();
  // Unset at once so later prints are not redirected.
  qunsetenv("LUMENA_PRINT_TO_PDF");
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_NE(told_[0].find(pdf.string()), std::string::npos) << told_[0];
}

TEST_F(FormCatalogTest, ThePrintButtonPrintsTheShownPageWithItsPicture) {
  QImage swatch(60, 60, QImage::Format_RGB32);
  swatch.fill(QColor(220, 30, 30));
  ASSERT_TRUE(swatch.save(QString::fromStdString((Catalog() / "red.png").string())));
  folder_.Write("Catalog/lips.htm", "<h1>Classic red lipstick</h1><p><img src=\"red.png\" width=240 height=240></p>");
  TFormCatalog& form = Window();
  form.OpenCatalogPage("lips");
  const fs::path pdf = folder_ / "page.pdf";
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
  ChildByName<TGraphicButton>(form, "ButtonPrint")->OnClick();
  qunsetenv("LUMENA_PRINT_TO_PDF");
  EXPECT_TRUE(told_.empty());

  // pdftotext and pdftoppm read the PDF back: its text first, then page 1 at 30 dpi.
  ASSERT_EQ(RunAndWait({"pdftotext", pdf.string(), (folder_ / "page.txt").string()}), 0);
  std::stringstream text;
  text << std::ifstream(folder_ / "page.txt").rdbuf();
  EXPECT_NE(text.str().find("Classic red lipstick"), std::string::npos) << text.str();
  ASSERT_EQ(
      RunAndWait({"pdftoppm", "-r", "30", "-f", "1", "-l", "1", "-png", pdf.string(), (folder_ / "shot").string()}), 0);
  QImage page;
  // pdftoppm adds a page number to the "shot" prefix, so the image is found by that prefix.
  for (const auto& entry : fs::directory_iterator(folder_.Path()))
    if (entry.path().filename().string().starts_with("shot")) page.load(QString::fromStdString(entry.path()));
  ASSERT_FALSE(page.isNull());
  int red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      // A pixel counts as red when it is near (220, 30, 30). The threshold of 20 pixels shows that
      // the picture was printed.
      red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
    }
  EXPECT_GT(red, 20) << "the page's picture is printed";
}

}  // namespace
}  // namespace lumena
