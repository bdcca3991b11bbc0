// The page viewer: pictures only from the page's folder and the data roots,
// its own history, links told to the window before the viewer acts on them,
// form controls clicked through their glyphs, and printing.
#include "interface/ui/html_viewer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/shell_open.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace lumena {
namespace {

// Creates any missing folders, then writes a 40×40 PNG in one colour. The ASSERT here only returns
// from this helper, not from the test.
void WritePicture(const fs::path& file, Qt::GlobalColor colour) {
  fs::create_directories(file.parent_path());
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(colour);
  ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

// Checks every pixel for an exact colour match, which tells whether a test picture was drawn into
// a grab of the viewer.
bool Shows(const QImage& shot, QColor colour) {
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixelColor(x, y) == colour) return true;
  return false;
}

// A paragraph per line, so that the page scrolls.
std::string LongText(int lines) {
  std::string html;
  for (int i = 0; i < lines; ++i) html += "<p>Line " + std::to_string(i) + "</p>";
  return html;
}

// The viewer is 400×300, so LongText pages scroll. OpenAddress records each address instead of
// opening it and reports success.
class HtmlViewerTest : public ::testing::Test {
 protected:
  HtmlViewerTest() {
    viewer_.resize(400, 300);
    viewer_.OpenAddress = [this](std::string_view address) {
      opened_.emplace_back(address);
      return true;
    };
    viewer_.show();
    // Grabs and clicks need a window that is already shown and laid out.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer_));
  }

  // Where a user clicks the link: inside its first character.
  QPoint LinkPoint(const QString& link) const {
    // Walks each fragment of each block until one carries the wanted href. It takes the cursor
    // rectangle of that fragment's first character and moves 3 px right, so the point lands on the
    // glyph rather than at its left edge. If the link is not found it returns (-1,-1), which the
    // anchorAt check in Click then rejects.
    for (QTextBlock block = viewer_.document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorHref() == link) {
          QTextCursor cursor(viewer_.document());
          cursor.setPosition(it.fragment().position());
          return viewer_.cursorRect(cursor).center() + QPoint(3, 0);
        }
    return {-1, -1};
  }

  void Click(const std::string& link) {
    const QString href = QString::fromStdString(link);
    const QPoint at = LinkPoint(href);
    // Stops the test when the point is not on the link, for example when the link has been
    // scrolled out of view.
    ASSERT_EQ(viewer_.anchorAt(at), href) << "the link is in view at " << at.x() << "," << at.y();
    QTest::mouseClick(viewer_.viewport(), Qt::LeftButton, {}, at);
  }

  std::string Checks() const {
    std::string checks;
    for (const HtmlControl& control : viewer_.Controls()) checks += control.checked ? '1' : '0';
    return checks;
  }

  // The temporary folder is declared before the viewer, so it is destroyed after the viewer.
  testing::TempFolder folder_;
  HtmlViewer viewer_;
  std::vector<std::string> opened_;
};

// Pictures may come only from the page's base folder or a data root. Devices, pipes, files outside
// those folders, files that are not pictures, paths leading out through `..`, and web addresses
// are all refused.
TEST_F(HtmlViewerTest, PicturesComeOnlyFromTheBaseFolderAndTheDataRoots) {
  const fs::path base = folder_ / "page";
  WritePicture(base / "pics/red.png", Qt::red);
  testing::TempFolder roots;
  WritePicture(roots / "shared.png", Qt::blue);
  testing::TempFolder outside;
  WritePicture(outside / "green.png", Qt::green);
  viewer_.SetDataRoots(DataRoots({}, {}, roots.Path()));
  const std::string outsideFile = (outside / "green.png").string();
  const std::string pipe = (outside / "pipe").string();
  // A named pipe with no writer would block a reader, so the timer below catches any attempt to
  // read it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The file has a picture's name but not a picture's content.
  folder_.Write("page/pics/text.png", "not a picture");

  QElapsedTimer timer;
  timer.start();
  // The stylesheet link points at a device too, so it must not be read either.
  viewer_.LoadText(
      "<p><img src=\"pics/red.png\"><img src=\"/dev/zero\"><img src=\"file:///dev/zero\">"
      "<img src=\"" +
          outsideFile + "\"><img src=\"file://" + outsideFile + "\"><img src=\"" + pipe +
          "\"><img src=\"pics/text.png\"></p>"
          "<link rel=stylesheet href=\"/dev/zero\">",
      base);
  const QImage shot = viewer_.grab().toImage();
  // Five seconds allows for a normal page load, and any read of /dev/zero or of the pipe would
  // take far longer.
  EXPECT_LT(timer.elapsed(), 5000) << "a device or a pipe is never read";
  EXPECT_TRUE(Shows(shot, Qt::red));
  EXPECT_FALSE(Shows(shot, Qt::green));

  struct Case {
    std::string source;
    bool loaded;
  };
  // Picture names are matched without case and with backslashes taken as separators
  // ("PICS\\Red.png"). An absolute path into the base folder is allowed. "shared.png" is found in
  // the data root. "../page/pics/red.png" is refused even though it leads back into the base
  // folder.
  const Case cases[] = {
      {"pics/red.png", true},
      {"PICS\\Red.png", true},
      {(base / "pics/red.png").string(), true},
      {"shared.png", true},
      {"/dev/zero", false},
      {"file:///dev/zero", false},
      {outsideFile, false},
      {"file://" + outsideFile, false},
      {pipe, false},
      {"pics/text.png", false},
      {"../page/pics/red.png", false},
      {"http://example.com/red.png", false},
  };
  for (const Case& c : cases) {
    // A picture counts as loaded only when the document holds it as a 40×40 pixmap.
    const QVariant resource =
        viewer_.document()->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(c.source)));
    const bool loaded = resource.value<QPixmap>().size() == QSize(40, 40);
    EXPECT_EQ(loaded, c.loaded) << c.source;
  }
}

// Five pages are loaded with a limit of three, so only p2 to p4 stay and the current index is 2.
TEST_F(HtmlViewerTest, HistoryGoesBackAndKeepsAtMostItsLimit) {
  std::vector<fs::path> pages;
  for (int i = 0; i < 5; ++i)
    pages.push_back(folder_.Write("p" + std::to_string(i) + ".htm", "<p>Page " + std::to_string(i) + "</p>"));
  viewer_.SetHistoryLimit(3);
  for (const fs::path& page : pages) ASSERT_TRUE(viewer_.LoadFile(page));
  EXPECT_EQ(viewer_.HistorySize(), 3u);
  EXPECT_EQ(viewer_.HistoryIndex(), 2u);
  EXPECT_EQ(viewer_.CurrentFile(), pages[4]);

  EXPECT_TRUE(viewer_.Back());
  EXPECT_EQ(viewer_.CurrentFile(), pages[3]);
  EXPECT_EQ(viewer_.toPlainText(), "Page 3");
  // Backspace goes back, just as Back() does.
  QTest::keyClick(&viewer_, Qt::Key_Backspace);
  EXPECT_EQ(viewer_.CurrentFile(), pages[2]);
  EXPECT_FALSE(viewer_.Back()) << "the oldest pages were dropped";
  EXPECT_EQ(viewer_.CurrentFile(), pages[2]);

  // Loading while at index 0 drops the page ahead (p3), leaving p2 and p0.
  EXPECT_TRUE(viewer_.LoadFile(pages[0]));
  EXPECT_EQ(viewer_.HistorySize(), 2u) << "the pages ahead are dropped";
  // A missing file and a device both fail and leave the current page in place.
  EXPECT_FALSE(viewer_.LoadFile(folder_ / "missing.htm"));
  EXPECT_FALSE(viewer_.LoadFile("/dev/zero"));
  EXPECT_EQ(viewer_.CurrentFile(), pages[0]);

  // Text loaded directly resets the history to one entry that has no file.
  viewer_.LoadText("<p>Assembled</p>", folder_.Path());
  EXPECT_EQ(viewer_.HistorySize(), 1u);
  EXPECT_EQ(viewer_.CurrentFile(), fs::path());
}

// Each history entry remembers its scroll position, so going back restores 200.
TEST_F(HtmlViewerTest, BackReturnsToWhereThePageWasLeft) {
  const fs::path longPage = folder_.Write("long.htm", LongText(100));
  const fs::path other = folder_.Write("other.htm", "<p>Other</p>");
  viewer_.LoadFile(longPage);
  viewer_.verticalScrollBar()->setValue(200);
  viewer_.LoadFile(other);
  viewer_.Back();
  EXPECT_EQ(viewer_.verticalScrollBar()->value(), 200);
}

// The window hears of every click first. A handled link stops there. Otherwise a web address goes
// to OpenAddress, a page file is loaded and added to history, a clip goes to OnClip, a `%20` name
// is decoded and matched without case, and an anchor is scrolled to. "help:" links are only
// handled by the window, and a link leading out of the folder does nothing.
TEST_F(HtmlViewerTest, ClickedLinksGoToTheWindowFirstThenWhereTheyBelong) {
  folder_.Write("other.htm", "<p>Other page</p>");
  const std::string endAnchor = LongText(100) + "<p><a name=\"end\">End</a></p>";
  const fs::path next = folder_.Write("Sub Dir/next.htm", endAnchor);
  struct Case {
    std::string link;
    bool handled;
    fs::path shown;  // empty: the page stays
    std::vector<std::string> opened, clips;
  };
  const Case cases[] = {
      {"http://example.com/x", false, {}, {"http://example.com/x"}, {}},
      {"http://example.com/x", true, {}, {}, {}},
      {"other.htm", false, folder_ / "other.htm", {}, {}},
      {"other.htm", true, {}, {}, {}},
      {"clip.avi", false, {}, {}, {"clip.avi"}},
      {"help://My%20Page.htm", true, {}, {}, {}},
      {"Sub%20Dir/Next.htm#end", false, next, {}, {}},
      {"#end", false, {}, {}, {}},
      {"../outside.htm", false, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // Each case reloads the link followed by the long text ending in the anchor, so an anchor jump
    // moves the scroll bar and the history starts again at one entry.
    viewer_.LoadText("<p><a href=\"" + c.link + "\">the link</a></p>" + endAnchor, folder_.Path());
    opened_.clear();
    std::vector<std::string> seen, clips;
    viewer_.OnLinkClicked = [&](const std::string& link, bool& handled) {
      seen.push_back(link);
      handled = c.handled;
    };
    viewer_.OnClip = [&](const std::string& link) { clips.push_back(link); };
    Click(c.link);
    EXPECT_EQ(seen, std::vector<std::string>{c.link}) << "told as the page wrote it";
    EXPECT_EQ(viewer_.CurrentFile(), c.shown) << c.link;
    EXPECT_EQ(viewer_.HistorySize(), c.shown.empty() ? 1u : 2u) << c.link;
    EXPECT_EQ(opened_, c.opened) << c.link;
    EXPECT_EQ(clips, c.clips) << c.link;
    // Only the links that end in "#end" may leave the view scrolled.
    EXPECT_EQ(viewer_.verticalScrollBar()->value() > 0, c.link.ends_with("#end")) << "the anchor is scrolled to";
  }
}

// Tab puts focus on the only link and Return activates it. The link reaches the window undecoded,
// with `%20` intact.
TEST_F(HtmlViewerTest, KeyboardActivationTellsTheLinkAsWritten) {
  viewer_.LoadText("<p><a href=\"help://My%20Page.htm\">help</a></p>", folder_.Path());
  std::string seen;
  viewer_.OnLinkClicked = [&](const std::string& link, bool& handled) {
    seen = link;
    handled = true;
  };
  viewer_.setFocus();
  QTest::keyClick(&viewer_, Qt::Key_Tab);
  QTest::keyClick(&viewer_, Qt::Key_Return);
  EXPECT_EQ(seen, "help://My%20Page.htm");
}

// The controls sit below sixty lines and the view is scrolled to the bottom. A glyph click must
// change the checks without scrolling and without reaching OnLinkClicked.
TEST_F(HtmlViewerTest, ClickedGlyphsKeepRadioGroupsExclusiveWhereThePageIsScrolled) {
  viewer_.LoadLines(
      std::vector<std::string>{LongText(60), "<p>Length <input type=radio name=len value=short checked> short",
                               "<input type=radio name=len value=long> long",
                               "<input type=checkbox name=tone value=warm> warm</p>"},
      folder_.Path());
  viewer_.OnLinkClicked = [](const std::string& link, bool&) { ADD_FAILURE() << "told of " << link; };
  std::vector<size_t> clicked;
  viewer_.OnControlClicked = [&](size_t control) { clicked.push_back(control); };
  QScrollBar& scroll = *viewer_.verticalScrollBar();
  scroll.setValue(scroll.maximum());
  const int bottom = scroll.value();
  ASSERT_GT(bottom, 0);
  EXPECT_EQ(Checks(), "100");

  // Clicking radio 1 checks it and clears 0. Clicking it again changes nothing. Clicking 0 moves
  // the check back. Clicking check box 2 twice turns it on and then off.
  const std::pair<size_t, std::string_view> steps[] = {{1, "010"}, {1, "010"}, {0, "100"}, {2, "101"}, {2, "100"}};
  for (const auto& [control, checks] : steps) {
    Click(HtmlForm::ControlLink(control));
    EXPECT_EQ(Checks(), checks) << "after a click on " << control;
    EXPECT_EQ(scroll.value(), bottom);
  }
  // OnControlClicked is called for every click, including the repeated click on a radio that
  // changes nothing.
  EXPECT_EQ(clicked, (std::vector<size_t>{1, 1, 0, 2, 2}));

  // SetChecked updates both the checks and the glyphs, shown below as ○, ◉ and ☐.
  viewer_.SetChecked(1, true);
  EXPECT_EQ(Checks(), "010");
  EXPECT_TRUE(viewer_.toPlainText().contains(QString::fromUtf8("Length ○ short ◉ long ☐ warm")));
}

TEST_F(HtmlViewerTest, CopyAllPutsTheWholePageOnTheClipboard) {
  viewer_.LoadText("<p>First</p><p>Second</p>", folder_.Path());
  viewer_.CopyAll();
  // Paragraph breaks become newlines in the copied plain text.
  EXPECT_EQ(QApplication::clipboard()->text(), "First\nSecond");
}

// A font set on the document before loading must survive both LoadText and LoadFile.
TEST_F(HtmlViewerTest, EveryPageKeepsTheDefaultFontTheInterfaceSet) {
  QFont font("DejaVu Serif", 17);
  viewer_.document()->setDefaultFont(font);
  viewer_.LoadText("<p>One</p>", folder_.Path());
  viewer_.LoadFile(folder_.Write("two.htm", "<p>Two</p>"));
  EXPECT_EQ(viewer_.document()->defaultFont(), font);
}

// LUMENA_PRINT_TO_PDF names a PDF file for Print to write. The destructor unsets it, so it does
// not reach later tests.
class PrintToPdf : public HtmlViewerTest {
 protected:
  ~PrintToPdf() override { qunsetenv("LUMENA_PRINT_TO_PDF"); }
};

TEST_F(PrintToPdf, PrintsThePageText) {
  const fs::path pdf = folder_ / "out.pdf";
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
  viewer_.LoadText("<p>Quiz result for printing</p>", folder_.Path());
  EXPECT_TRUE(viewer_.Print());
  // The external pdftotext tool turns the PDF back into text. An exit code of 0 means the file was
  // readable.
  ASSERT_EQ(RunAndWait({"pdftotext", pdf.string(), (folder_ / "out.txt").string()}), 0);
  EXPECT_NE(testing::ReadFile(folder_ / "out.txt").find("Quiz result for printing"), std::string::npos);
}

TEST_F(PrintToPdf, APrinterThatCannotWriteIsAnError) {
  // The target folder does not exist, so Print must throw EFileError instead of returning.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString((folder_ / "missing/out.pdf").string()));
  viewer_.LoadText("<p>Text</p>", folder_.Path());
  EXPECT_THROW(viewer_.Print(), EFileError);
}

TEST_F(HtmlViewerTest, ACancelledPrintDialogPrintsNothing) {
  // Without a default printer, Print opens a dialog that can be cancelled, so the test runs only
  // then.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer would get the page";
  viewer_.LoadText("<p>Text</p>", folder_.Path());
  QTimer cancel;
  // Every 20 ms, any open modal dialog is closed, which counts as a cancel, so Print returns
  // false.
  QObject::connect(&cancel, &QTimer::timeout, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  cancel.start(20);
  EXPECT_FALSE(viewer_.Print());
}

}  // namespace
}  // namespace lumena
