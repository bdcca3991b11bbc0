// The print window on its own: pictures dropped on the mock-up fill their
// layout's cells, a right click or another layout empties them, a changed
// work is offered for export first, and the page printed into a PDF shows
// each picture fitted into its cell, mirrored where asked, transparent parts
// as paper, the logo at the corner, nothing past the margins; a printer that
// fails is told.
#include "output/ui/form_print.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <fstream>
#include <optional>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/picture_control.h"
#include "output/print_window_layout.h"
#include "output/ui/print_mockup.h"
#include "platform/shell_open.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

// Colours are 0xRRGGBB without alpha, so they are compared with pixels whose alpha is masked off.
constexpr QRgb kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kYellow = 0xFFFF00, kMagenta = 0xFF00FF;
// pdftoppm renders the PDF at this resolution, and Rendered uses it to turn tenths of a millimetre
// into page pixels.
constexpr int kRenderDpi = 100;

// A picture of two colour bands side by side, or one above the other.
QImage Bands(QSize size, QRgb first, QRgb second, Qt::Orientation along) {
  // The image is filled with `second`, and then `first` replaces the left half (Horizontal) or the
  // top half (Vertical). The source mode copies colour and alpha rather than blending them.
  QImage image(size, QImage::Format_ARGB32);
  image.fill(QColor::fromRgb(second));
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(along == Qt::Horizontal ? QRect(0, 0, size.width() / 2, size.height())
                                           : QRect(0, 0, size.width(), size.height() / 2),
                   QColor::fromRgb(first));
  return image;
}

class FormPrintTest : public ::testing::Test {
 protected:
  // Before any window is built, the export folder gets three pictures and a text file, and the
  // temporary folder gets a 100 x 50 black logo.
  FormPrintTest() {
    CurrentInterface().AppFolder = LUMENA_PROGRAM_FOLDER;
    fs::create_directories(exportFolder_);
    Bands({300, 200}, kBlue, kRed, Qt::Horizontal).save(ToQString((exportFolder_ / "a wide.png").string()));
    Bands({100, 300}, kGreen, kGreen, Qt::Vertical).save(ToQString((exportFolder_ / "b tall.png").string()));
    // Its lower half is transparent but holds magenta.
    QImage clear = Bands({200, 200}, kYellow, kMagenta, Qt::Vertical);
    for (int y = 100; y < 200; ++y)
      for (int x = 0; x < 200; ++x) clear.setPixel(x, y, 0x00FF00FFu);
    clear.save(ToQString((exportFolder_ / "c clear.png").string()));
    QImage logo(100, 50, QImage::Format_RGB32);
    logo.fill(Qt::black);
    logo.save(ToQString((folder_ / "LogoPrvt.bmp").string()), "BMP");
    // A non-picture in the export folder, so the list can be checked to leave it out.
    std::ofstream(exportFolder_ / "notes.txt") << "not listed";
  }
  ~FormPrintTest() override {
    // The PDF target is an environment variable, so it is cleared for the next test along with the
    // interface context.
    qunsetenv("LUMENA_PRINT_TO_PDF");
    CurrentInterface() = InterfaceContext();
  }

  TFormPrint& Window() {
    // The window is built on first use, so a test can set unsaved_ before it exists. The services
    // give margins of 5 and 5 and report unsaved_. They record each question key and answer yes,
    // and their export writes a red 10 x 10 "0 new.png" that sorts first. Each message the window
    // tells is recorded as well.
    if (!window_)
      window_ = std::make_unique<TFormPrint>(
          PrintServices{folder_.Path(), exportFolder_,
                        [] {
                          return PrintMargins{5, 5};
                        },
                        [this] { return unsaved_; },
                        [this](std::string_view key) {
                          asked_.emplace_back(key);
                          return true;
                        },
                        [this] {
                          Bands({10, 10}, kRed, kRed, Qt::Vertical).save(ToQString(Export("0 new.png")));
                        },
                        [this](const std::string& text) { told_.push_back(text); }},
          exit_, printButton_);
    return *window_;
  }
  std::string Export(const char* name) const { return (exportFolder_ / name).string(); }
  QRgb MockupAt(int x, int y) const {
    const Pixel p = ChildByName<TPictureControl>(*window_, "ImagePage")->GetPicture().At(x, y);
    // qRgb sets full alpha, so alpha is masked off to compare with the 0xRRGGBB constants.
    return qRgb(p.r, p.g, p.b) & 0xFFFFFFu;
  }
  QWidget* Toggle(int slot) const { return ChildByName<QWidget>(*window_, "ImageFlip" + std::to_string(slot)); }
  // Layout 3 with the three pictures, the top one mirrored.
  void LayThreePictures() {
    Window().show();
    Window().ButtonPageClick(3);
    Window().DropOnPage(Export("a wide.png"), {80, 40});
    Window().DropOnPage(Export("b tall.png"), {40, 200});
    Window().DropOnPage(Export("c clear.png"), {120, 200});
    Window().ImageFlipClick(1);
  }

  lumena::testing::TempFolder folder_;
  fs::path exportFolder_ = folder_ / "ImageOut";
  TGraphicButton exit_, printButton_;
  bool unsaved_ = false;
  std::vector<std::string> asked_, told_;
  std::unique_ptr<TFormPrint> window_;
};

TEST_F(FormPrintTest, ListsThePicturesOfTheExportFolderAndPreviewsTheFirst) {
  Window().show();
  const auto& list = *ChildByName<QListWidget>(Window(), "FileListBox");
  // The folder holds three pictures and notes.txt. Only the pictures are listed, in name order,
  // with the first one current.
  ASSERT_EQ(list.count(), 3) << "only pictures are listed";
  EXPECT_EQ(list.item(0)->text(), "a wide.png");
  EXPECT_EQ(list.currentRow(), 0);
  const Picture& preview = ChildByName<TPictureControl>(Window(), "ImagePreview")->GetPicture();
  // 300 x 200 fitted into 140 x 140: 140 x 93 from row 23; blue at the left, red at the right.
  EXPECT_EQ(preview.At(30, 70), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(preview.At(110, 70), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(preview.At(70, 10), kOpaqueWhite) << "above the fitted picture";
  // The main window's print button stays pressed while this window is open and is released on
  // close.
  EXPECT_TRUE(printButton_.Pressed()) << "the main window's button is held while the window shows";
  Window().close();
  EXPECT_FALSE(printButton_.Pressed());
}

TEST_F(FormPrintTest, DropsFillTheirCellsAndARightClickOrAnotherLayoutEmptiesThem) {
  LayThreePictures();
  EXPECT_EQ(Window().SlotFile(1), Export("a wide.png"));
  EXPECT_EQ(Window().SlotFile(3), Export("b tall.png"));
  EXPECT_EQ(Window().SlotFile(4), Export("c clear.png"));
  EXPECT_TRUE(Window().SlotMirrored(1));
  // Only filled slots show their mirror toggle.
  for (int slot : {1, 3, 4}) EXPECT_TRUE(Toggle(slot)->isVisible()) << slot;
  EXPECT_FALSE(Toggle(2)->isVisible()) << "layout 3 has no second slot";
  // The top picture is mirrored: red now at the left of the top cell.
  EXPECT_EQ(MockupAt(40, 57), kRed);
  EXPECT_EQ(MockupAt(120, 57), kBlue);
  EXPECT_EQ(MockupAt(40, 172), kGreen);

  // A right click on a filled cell empties its slot, hides its toggle and draws the mock-up ground
  // there. A second click on the now empty cell changes nothing.
  Window().PageRightClick({40, 200});
  EXPECT_TRUE(Window().SlotFile(3).empty());
  EXPECT_FALSE(Toggle(3)->isVisible());
  EXPECT_EQ(MockupAt(40, 172), kMockupGround.rgb() & 0xFFFFFFu) << "the emptied cell shows the ground";
  Window().PageRightClick({40, 200});
  EXPECT_TRUE(Window().SlotFile(3).empty()) << "an empty cell stays empty";

  // Choosing another layout empties every slot and presses only the chosen layout's button.
  Window().ButtonPageClick(4);
  for (int slot = 1; slot <= kPrintSlots; ++slot) {
    EXPECT_TRUE(Window().SlotFile(slot).empty()) << slot;
    EXPECT_FALSE(Toggle(slot)->isVisible()) << slot;
  }
  EXPECT_TRUE(ChildByName<TGraphicButton>(Window(), "ButtonPage4")->Pressed());
  EXPECT_FALSE(ChildByName<TGraphicButton>(Window(), "ButtonPage3")->Pressed());
}

TEST_F(FormPrintTest, AChangedWorkIsOfferedForExportBeforeTheWindowShows) {
  unsaved_ = true;
  int listed = 0;
  // Open asks the confirm key, and the yes answer runs the export before the list is filled. Open
  // returns only once the window closes, so this timer, queued beforehand, reads the list while
  // the window is open and then closes it.
  QTimer::singleShot(0, [&] {
    listed = ChildByName<QListWidget>(Window(), "FileListBox")->count();
    Window().close();
  });
  Window().Open();
  EXPECT_EQ(asked_, std::vector<std::string>{"ConfirmSaveBeforePrint"});
  EXPECT_EQ(listed, 4) << "the exported picture is listed";
}

// The pixels of a colour on the printed page, as a box in its pixels.
std::optional<QRect> Found(const QImage& page, QRgb colour) {
  // Collects the bounding box of every pixel whose channel differences from `colour` add up to
  // less than 60, so blended edges in the rendered page still count. When no pixel matches, there
  // is no box.
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      const QColor want = QColor::fromRgb(colour);
      if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) + std::abs(c.blue() - want.blue()) < 60)
        box |= QRect(x, y, 1, 1);
    }
  return box.isEmpty() ? std::nullopt : std::optional(box);
}

// A place in tenths of a millimetre on the rendered page, from the
// printable area's corner at `origin`.
QRect Rendered(const PageBox& tenths, QPointF origin) {
  // Tenths become pixels at kRenderDpi as t × 100 / 254, measured from the printable area's
  // corner.
  const auto at = [](double t) { return t * kRenderDpi / 254.0; };
  return QRectF(origin.x() + at(tenths.left), origin.y() + at(tenths.top), at(tenths.width), at(tenths.height))
      .toRect();
}

void ExpectNear(const QRect& found, const QRect& expected, const char* what) {
  // Rounding in the PDF and in its rendering is allowed two pixels at each edge.
  constexpr int kSlack = 2;
  EXPECT_LE(std::abs(found.left() - expected.left()), kSlack) << what << " left";
  EXPECT_LE(std::abs(found.top() - expected.top()), kSlack) << what << " top";
  EXPECT_LE(std::abs(found.right() - expected.right()), kSlack) << what << " right";
  EXPECT_LE(std::abs(found.bottom() - expected.bottom()), kSlack) << what << " bottom";
}

TEST_F(FormPrintTest, ThePrintedPageShowsEachPictureFittedInItsCellWithinTheMargins) {
  const fs::path pdf = folder_ / "page.pdf";
  // The window prints into this PDF file when the variable is set, and pdftoppm then renders its
  // single page to page.png.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
  LayThreePictures();
  Window().ButtonPrintClick();
  ASSERT_TRUE(told_.empty()) << told_.front();
  ASSERT_EQ(RunAndWait({"pdftoppm", "-r", std::to_string(kRenderDpi), "-singlefile", "-png", pdf.string(),
                        (folder_ / "page").string()}),
            0);
  const QImage page(ToQString((folder_ / "page.png").string()));
  ASSERT_FALSE(page.isNull());

  // The printer the window printed on: the PDF's A4 and its printable area.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  const PrintArea area = PrintAreaOf(static_cast<int>(printable.width()), static_cast<int>(printable.height()), 5, 5);
  const QPointF origin = printable.topLeft() * kRenderDpi / 25.4;

  const PageBox top = PrintPlace(CellPart::TopHalf, area, 300, 200);
  const std::optional<QRect> red = Found(page, kRed), blue = Found(page, kBlue);
  ASSERT_TRUE(red && blue) << "the top picture is not printed";
  // The red and blue halves together must cover the top picture's fitted place. Mirroring puts
  // red, the file's right half, on the left.
  ExpectNear(*red | *blue, Rendered(top, origin), "the top picture");
  EXPECT_LT(red->center().x(), blue->center().x()) << "the top picture is not mirrored";

  const std::optional<QRect> green = Found(page, kGreen);
  ASSERT_TRUE(green) << "the bottom-left picture is not printed";
  ExpectNear(*green, Rendered(PrintPlace(CellPart::BottomLeft, area, 100, 300), origin), "the bottom-left picture");

  const PageBox clear = PrintPlace(CellPart::BottomRight, area, 200, 200);
  const std::optional<QRect> yellow = Found(page, kYellow);
  ASSERT_TRUE(yellow) << "the bottom-right picture is not printed";
  // Only the opaque upper half of c clear prints. Its transparent lower half must come out as
  // paper, so magenta appears nowhere.
  ExpectNear(*yellow, Rendered({clear.left, clear.top, clear.width, clear.height / 2}, origin),
             "the opaque half of the bottom-right picture");
  EXPECT_FALSE(Found(page, kMagenta)) << "transparent pixels print their colour";

  const std::optional<QRect> black = Found(page, 0x000000);
  ASSERT_TRUE(black) << "no logo";
  // The logo's 100 x 50 pixels appear as 100 x 50 tenths at the print area's corner.
  ExpectNear(*black, Rendered({0, 0, 100, 50}, origin), "the logo");

  // Nothing lies past the print area: the margins stay paper.
  const QRect inside = Rendered({0, 0, area.width, area.height}, origin).adjusted(-2, -2, 2, 2);
  // Each colour's box must fit inside the rendered print area widened by two pixels of slack.
  for (const QRect& printed : {*red, *blue, *green, *yellow, *black})
    EXPECT_TRUE(inside.contains(printed)) << "printed past the margins";
}

TEST_F(FormPrintTest, APrinterThatCannotWriteIsToldWithItsFile) {
  // The PDF is aimed into a folder that does not exist, so writing fails. The window must then
  // tell exactly one message naming that file.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString((folder_ / "missing/page.pdf").string()));
  LayThreePictures();
  Window().ButtonPrintClick();
  ASSERT_EQ(told_.size(), 1u) << "the failure passed unseen";
  EXPECT_NE(told_.front().find("missing/page.pdf"), std::string::npos) << told_.front();
}

}  // namespace
}  // namespace lumena
