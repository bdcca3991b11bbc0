// The print window as a user works it: opened by the main window's print
// button over the exported pictures, the three-picture layout chosen,
// pictures dragged from the list onto the page, one taken off again by a
// right click, one mirrored by its toggle, and the page printed: the PDF
// shows what the page showed.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "e2e/support/lumena_test.h"
#include "e2e/support/work_on_desk.h"
#include "output/print_window_layout.h"
#include "platform/shell_open.h"

namespace lumena::e2e {
namespace {

namespace fs = std::filesystem;

constexpr QRgb kBandRed = 0xFF0000, kBandBlue = 0x0000FF, kBandGreen = 0x00FF00, kBandYellow = 0xFFFF00,
               kBandMagenta = 0xFF00FF;
// The generated logo's ring, and the ground of the page mock-up.
constexpr QRgb kLogoGold = 0xFDDA79, kPageGround = 0xF8F8F3;

// Two colour bands, side by side or one above the other.
QImage Bands(QSize size, QRgb first, QRgb second, Qt::Orientation along) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(QColor::fromRgb(second));
  QPainter(&image).fillRect(along == Qt::Horizontal ? QRect(0, 0, size.width() / 2, size.height())
                                                    : QRect(0, 0, size.width(), size.height() / 2),
                            QColor::fromRgb(first));
  return image;
}

// Whether the page shows this colour, and where.
std::optional<QRect> Found(const QImage& page, QRgb colour) {
  const QColor want = QColor::fromRgb(colour);
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) + std::abs(c.blue() - want.blue()) < 60)
        box |= QRect(x, y, 1, 1);
    }
  return box.isEmpty() ? std::nullopt : std::optional(box);
}

class PrintTest : public WorkOnDeskTest {
 protected:
  // Three exported pictures: blue and red side by side, green, and yellow
  // over a transparent half that holds magenta.
  void ExportPictures() {
    const fs::path folder = run_.ProgramFolder() / "ImageOut";
    fs::create_directories(folder);
    for (const fs::directory_entry& old : fs::directory_iterator(folder)) fs::remove_all(old.path());
    const auto save = [&folder](const QImage& image, const char* name) {
      ASSERT_TRUE(image.save(QString::fromStdString((folder / name).string())));
    };
    save(Bands({300, 200}, kBandBlue, kBandRed, Qt::Horizontal), "a wide.png");
    save(Bands({100, 300}, kBandGreen, kBandGreen, Qt::Vertical), "b tall.png");
    QImage clear = Bands({200, 200}, kBandYellow, kBandMagenta, Qt::Vertical);
    for (int y = 100; y < 200; ++y)
      for (int x = 0; x < 200; ++x) clear.setPixel(x, y, 0x00FF00FFu);
    save(clear, "c clear.png");
  }

  ScreenRect OpenPrint() {
    screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, "ButtonPrint");
    return WaitForPrint();
  }
  ScreenRect WaitForPrint() {
    std::optional<ShownWindow> shown;
    EXPECT_TRUE(WaitUntil([&] {
      if (!(shown = screen_.Window(kPrintWindowLayout))) return false;
      window_ = shown->rect;
      return PageShows({80, 115}, kPageGround);
    })) << "the print window never showed";
    return shown ? shown->rect : ScreenRect{};
  }
  // A point of the page mock-up on the screen.
  QPoint OnPage(QPoint at) const {
    return {window_.left + kPageMockupBox.left + at.x(), window_.top + kPageMockupBox.top + at.y()};
  }
  bool PageShows(QPoint at, QRgb colour) const {
    const QPoint p = OnPage(at);
    return screen_.PixelAt(p.x(), p.y()) == (colour & 0xFFFFFFu);
  }
  // The middle of a row of the file list.
  QPoint Row(int row) const {
    return {window_.left + kPrintFileListBox.left + 40,
            window_.top + kPrintFileListBox.top + 2 + row * kPrintListRowHeight + kPrintListRowHeight / 2};
  }
  // Whether a colour shows anywhere in a box of the window.
  bool BoxShows(const ControlPlace& box, QRgb colour) const {
    const QImage shown = x_.GrabScreen().copy(window_.left + box.left, window_.top + box.top, box.width, box.height);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (Near(shown.pixel(x, y) & 0xFFFFFFu, colour)) return true;
    return false;
  }
  // Prints with the print button into `pdf` and gives the page as
  // pdftoppm draws it, saved beside the screenshots; empty when nothing
  // was printed.
  QImage PrintPage(const fs::path& pdf, const std::string& name) {
    fs::remove(pdf);
    screen_.ClickControl(window_, kPrintWindowLayout, "ButtonPrint");
    const fs::path printed = fs::path(LUMENA_BINARY_DIR) / "screenshots" / ("e2e-" + name);
    if (!WaitUntil([&] {
          return fs::exists(pdf) &&
                 RunAndWait({"pdftoppm", "-r", "60", "-singlefile", "-png", pdf.string(), printed.string()}) == 0;
        }))
      return {};
    return QImage(QString::fromStdString(printed.string() + ".png"));
  }
  void DragRowOnto(int row, QPoint at, QRgb shows, const char* what) {
    Drag(Row(row), OnPage(at));
    EXPECT_TRUE(WaitUntil([&] { return PageShows(at, shows); })) << what << " did not show in its cell";
  }

  ScreenRect window_;
};

TEST_F(PrintTest, PicturesDraggedOntoThePagePrintAsLaidMirroredWhereAsked) {
  const fs::path pdf = run_.Home() / "page.pdf";
  run_.SetEnvironment("LUMENA_PRINT_TO_PDF", pdf.string());
  ExportPictures();
  StartLumena();
  window_ = OpenPrint();
  ASSERT_TRUE(window_.width);
  screen_.Screenshot("print-window");

  screen_.ClickControl(window_, kPrintWindowLayout, "ButtonPage3");
  // Layout 3: the top half, then the bottom quarters of the 160 x 230 page.
  DragRowOnto(0, {120, 57}, kBandRed, "the wide picture");
  DragRowOnto(1, {40, 172}, kBandGreen, "the tall picture");
  DragRowOnto(2, {120, 150}, kBandYellow, "the picture with a clear half");
  EXPECT_TRUE(PageShows({120, 200}, 0xFFFFFF)) << "the clear half is not shown as paper";
  screen_.Screenshot("print-three-laid");

  // A right click takes the tall picture off again.
  const QPoint bottomLeft = OnPage({40, 172});
  x_.MoveTo(bottomLeft.x(), bottomLeft.y());
  x_.Click(bottomLeft.x(), bottomLeft.y(), 3);
  EXPECT_TRUE(WaitUntil([&] { return PageShows({40, 172}, kPageGround); })) << "the cell was not emptied";

  // The top picture's toggle mirrors it: red comes to the left.
  const PageBox toggle = FlipTogglePlace(*CellOfSlot(3, 1));
  const QPoint flip = OnPage({toggle.left + toggle.width / 2, toggle.top + toggle.height / 2});
  x_.MoveTo(flip.x(), flip.y());
  x_.Click(flip.x(), flip.y());
  EXPECT_TRUE(WaitUntil([&] {
    return PageShows({40, 57}, kBandRed) && PageShows({120, 57}, kBandBlue);
  })) << "the top picture was not mirrored";
  screen_.Screenshot("print-mirrored");

  const QImage page = PrintPage(pdf, "print-page");
  ASSERT_FALSE(page.isNull()) << "nothing was printed";
  const std::optional<QRect> red = Found(page, kBandRed), blue = Found(page, kBandBlue),
                             yellow = Found(page, kBandYellow), gold = Found(page, kLogoGold);
  ASSERT_TRUE(red && blue && yellow) << "a laid picture is not printed";
  EXPECT_LT(red->center().x(), blue->center().x()) << "the top picture is not mirrored on paper";
  EXPECT_LT(blue->bottom(), yellow->top()) << "the top picture is not above the quarter";
  EXPECT_GE(yellow->left(), (*red | *blue).center().x() - 2) << "the quarter's picture is not at the right";
  EXPECT_FALSE(Found(page, kBandGreen)) << "the picture taken off was printed";
  EXPECT_FALSE(Found(page, kBandMagenta)) << "a transparent part printed its colour";
  ASSERT_TRUE(gold) << "no logo";
  EXPECT_LT(gold->right(), page.width() / 4) << "the logo is not at the top-left";
  EXPECT_LT(gold->bottom(), page.height() / 10) << "the logo is not at the top-left";
  // Nothing printed reaches the right or bottom edge: the margins stay paper.
  for (const QRect& shown : {*red, *blue, *yellow}) {
    EXPECT_LT(shown.right(), page.width() - 10);
    EXPECT_LT(shown.bottom(), page.height() - 20);
  }

  screen_.ClickControl(window_, kPrintWindowLayout, "ButtonCancel");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kPrintWindowLayout); })) << "the print window stayed";
  ExitByMouse();
}

// Each layout prints the picture laid in one of its cells in that cell's
// part of the page.
TEST_F(PrintTest, EveryLayoutPrintsItsCellsWherePageShowsThem) {
  const fs::path pdf = run_.Home() / "page.pdf";
  run_.SetEnvironment("LUMENA_PRINT_TO_PDF", pdf.string());
  ExportPictures();
  StartLumena();
  window_ = OpenPrint();
  ASSERT_TRUE(window_.width);
  struct Case {
    const char* button;
    QPoint cell;  // on the 160 x 230 mock-up
    QRectF part;  // where the picture stands, in fractions of the page
  };
  const Case cases[] = {{"ButtonPage1", {80, 115}, {0.0, 0.0, 1.0, 1.0}},
                        {"ButtonPage2", {80, 172}, {0.0, 0.4, 1.0, 0.6}},
                        {"ButtonPage3", {120, 172}, {0.4, 0.4, 0.6, 0.6}},
                        {"ButtonPage4", {120, 57}, {0.4, 0.0, 0.6, 0.6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    screen_.ClickControl(window_, kPrintWindowLayout, c.button);
    DragRowOnto(1, c.cell, kBandGreen, "the tall picture");
    const QImage page = PrintPage(pdf, std::string("print-") + c.button);
    ASSERT_FALSE(page.isNull()) << "nothing was printed";
    const std::optional<QRect> green = Found(page, kBandGreen);
    ASSERT_TRUE(green) << "the picture is not printed";
    const QRectF part(c.part.x() * page.width(), c.part.y() * page.height(), c.part.width() * page.width(),
                      c.part.height() * page.height());
    EXPECT_TRUE(part.contains(QRectF(*green))) << "printed outside its cell";
    EXPECT_GT(green->height(), part.height() * 0.5) << "not fitted to its cell's height";
  }
  screen_.ClickControl(window_, kPrintWindowLayout, "ButtonCancel");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kPrintWindowLayout); })) << "the print window stayed";
}

// A work changed since its picture was exported: the print button offers the
// export first, and the new picture heads the list and can be laid.
TEST_F(PrintTest, AChangedWorkIsOfferedForExportAndItsPictureIsListed) {
  StartOnTwoLayers();
  SelectTheRedLayer();
  x_.Key("Right", {"Control_L"});
  screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, "ButtonPrint");
  screen_.ClickControl(WaitForMessage(), kMessageWindowLayout, "ButtonYes");
  ASSERT_TRUE(TypeFileName(kSaveImageDialog, "0 look.png"));
  window_ = WaitForPrint();
  ASSERT_TRUE(window_.width);
  EXPECT_TRUE(fs::exists(run_.ProgramFolder() / "ImageOut" / "0 look.png"));
  EXPECT_TRUE(WaitUntil([&] { return BoxShows(kPrintPreviewBox, kBlueShown); })) << "the export is not previewed";
  Drag(Row(0), OnPage({80, 115}));
  EXPECT_TRUE(WaitUntil([&] { return BoxShows(kPageMockupBox, kBlueShown); })) << "the export was not laid";
  screen_.Screenshot("print-work-exported");
  screen_.ClickControl(window_, kPrintWindowLayout, "ButtonExit");
  ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kPrintWindowLayout); })) << "the print window stayed";
  ExitSavingTheWork();
}

}  // namespace
}  // namespace lumena::e2e
