/*
 * Prints a postcard made from a one-colour 300 x 200 picture into the PDF file named by
 * LUMENA_PRINT_TO_PDF, turns the page into a PNG with pdftoppm and finds the bounds of its
 * non-white pixels. The expected place comes from a reference QPrinter's printable area in
 * millimetres. The card fills 90 % of that width, and its top is centred within 80 % of the
 * height.
 */
#include "output/ui/postcard_print.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>

#include "output/postcard.h"
#include "output/ui/postcard_text_painter.h"
#include "platform/shell_open.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

constexpr int kDotsPerInch = 50;

// The rectangle of the page's pixels that are not white.
QRect Inked(const QImage& page) {
  QRect inked;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) inked |= QRect(x, y, 1, 1);
  }
  return inked;
}

double ToPagePixels(double mm) { return mm * kDotsPerInch / 25.4; }

TEST(PostcardPrint, TheCardFitsThePrintAreaCentredVertically) {
  testing::TempFolder folder;
  const fs::path pdf = folder / "card.pdf";
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
  const QtTextPainter painter;
  Picture image(300, 200);
  for (Pixel& p : image.Pixels()) p = {0, 120, 0, 255};
  TPostcard card = *TPostcard::TryOpen(std::move(image), painter);
  TPostcardBackground background;
  background.backgroundColor = ColorValue(0, 0, 90);
  card.SetBackground(background);

  ASSERT_TRUE(PrintPostcard(card, nullptr, 10, 20));
  // Unset at once so later tests in the run print normally.
  qunsetenv("LUMENA_PRINT_TO_PDF");
  ASSERT_EQ(RunAndWait({"pdftoppm", "-r", std::to_string(kDotsPerInch), "-png", "-singlefile", pdf.string(),
                        (folder / "page").string()}),
            0);
  const QImage page(QString::fromStdString((folder / "page.png").string()));
  ASSERT_FALSE(page.isNull());
  EXPECT_LT(page.width(), page.height());  // portrait

  // The printable area as the run's printer has it.
  QPrinter reference(QPrinter::HighResolution);
  reference.setOutputFormat(QPrinter::PdfFormat);
  reference.setPageOrientation(QPageLayout::Portrait);
  const QRectF printable = reference.pageLayout().paintRect(QPageLayout::Millimeter);
  // Each printable size is cut to whole millimetres before being scaled.
  const double areaWidth = 0.9 * static_cast<int>(printable.width());
  const double areaHeight = 0.8 * static_cast<int>(printable.height());
  // Wider than high, the card takes the area's width.
  const double cardHeight = areaWidth * 481 / 482;
  const QRect inked = Inked(page);
  // Every edge may differ by 2 page pixels, which absorbs rounding in both the layout and the
  // rasterising.
  EXPECT_NEAR(inked.left(), ToPagePixels(printable.left()), 2);
  EXPECT_NEAR(inked.width(), ToPagePixels(areaWidth), 2);
  EXPECT_NEAR(inked.height(), ToPagePixels(cardHeight), 2);
  EXPECT_NEAR(inked.top(), ToPagePixels(printable.top() + (areaHeight - cardHeight) / 2), 2);
}

}  // namespace
}  // namespace lumena
