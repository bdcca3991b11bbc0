// The printed page's arithmetic: which cell a point of the mock-up falls in,
// pictures fitted into cells by the smaller ratio, the print area and the
// printer's pixels.
#include "output/print_layout.h"

#include <gtest/gtest.h>

namespace lumena {
namespace {

// The window's mock-up is 160 by 230 pixels: its halves are 80 and 115.
constexpr int kMockupWidth = 160, kMockupHeight = 230;

// Layout 1 is one cell, and layout 2 stacks two halves. Layout 3 has a top half over two quarters,
// and layout 4 is four quarters. y = 115 still belongs to the top row and x = 80 to the left
// column. Cells are numbered as quarters, so layout 2's lower half is cell 3.
TEST(PrintLayout, ThePointOfTheMockupFindsItsCellAndTheHalfLineBelongsAboveAndLeft) {
  const struct {
    int layout, x, y;
    LayoutCell cell;
  } cases[] = {
      {1, 159, 229, {CellPart::Whole, 1}},     {2, 10, 115, {CellPart::TopHalf, 1}},
      {2, 10, 116, {CellPart::BottomHalf, 3}}, {3, 150, 115, {CellPart::TopHalf, 1}},
      {3, 80, 200, {CellPart::BottomLeft, 3}}, {3, 81, 200, {CellPart::BottomRight, 4}},
      {4, 80, 115, {CellPart::TopLeft, 1}},    {4, 81, 115, {CellPart::TopRight, 2}},
      {4, 80, 116, {CellPart::BottomLeft, 3}}, {4, 81, 116, {CellPart::BottomRight, 4}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CellAt(c.layout, c.x, c.y, kMockupWidth, kMockupHeight), c.cell)
        << "layout " << c.layout << " at " << c.x << "," << c.y;
}

TEST(PrintLayout, EachLayoutFillsItsOwnSlots) {
  // Slots keep the quarter numbers: layout 2 fills 1 and 3, layout 3 fills 1, 3 and 4, and a slot
  // the layout lacks gives nothing.
  EXPECT_EQ(CellOfSlot(2, 3), (LayoutCell{CellPart::BottomHalf, 3}));
  EXPECT_EQ(CellOfSlot(3, 4), (LayoutCell{CellPart::BottomRight, 4}));
  EXPECT_FALSE(CellOfSlot(2, 2)) << "layout 2 has no second slot";
  EXPECT_FALSE(CellOfSlot(3, 2)) << "layout 3 has no second slot";
  EXPECT_EQ(CellsOf(4).size(), 4u);
  // A box is left, top, width and height: the bottom-right quarter of 160 x 230 starts at (80,
  // 115) and is half of each side.
  EXPECT_EQ(PartBox(CellPart::BottomRight, kMockupWidth, kMockupHeight), (PageBox{80, 115, 80, 115}));
}

// The scale is the smaller of cell over picture on the two sides, and the spare room is halved
// with the remainder dropped. For example, 64 x 5 in the 160 x 115 top half scales by 2.5 to 160 x
// 12, set (115 - 12) / 2 = 51 down.
TEST(PrintLayout, TheMockupFitTakesTheSmallerRatioAndCentres) {
  const PageBox top = PartBox(CellPart::TopHalf, kMockupWidth, kMockupHeight);
  const struct {
    const char* what;
    int width, height;
    PageBox cell, drawn;
  } cases[] = {
      {"a square in the whole page", 100, 100, {0, 0, 160, 230}, {0, 35, 160, 160}},
      // Scaling by the width alone would make it 133 high, past the cell.
      {"a little wider than high in a half", 120, 100, top, {11, 0, 138, 115}},
      {"a long strip keeps a pixel", 10000, 1, top, {0, 57, 160, 1}},
      {"12.5 rounds to even", 64, 5, top, {0, 51, 160, 12}},
      {"7.5 rounds to even", 64, 3, top, {0, 53, 160, 8}},
      {"the cell's own place counts; 57.5 rounds to even", 50, 100, {80, 115, 80, 115}, {91, 115, 58, 115}},
  };
  // In the last row the scale is 115 / 100, so the width of 57.5 rounds to 58. The left is the
  // cell's 80 plus (80 - 58) / 2 = 91.
  for (const auto& c : cases) EXPECT_EQ(FitInto(c.width, c.height, c.cell), c.drawn) << c.what;
}

// An A4 printer's printable 200 by 287 mm with the margins 5 and 10 %.
constexpr PrintArea kA4{1900, 2583};

// Millimetres become tenths, and each margin takes its percentage off its side: 2000 less 5 % is
// 1900 wide, and 2870 less 10 % is 2583 high.
TEST(PrintLayout, ThePrintAreaIsThePrintableAreaLessItsMarginsInTenthsOfAMillimetre) {
  EXPECT_EQ(PrintAreaOf(200, 287, 5, 10), kA4);
  // After clamping, a margin of 99 % leaves 20 of 2000, and one of 0 % leaves the height whole.
  EXPECT_EQ(PrintAreaOf(200, 287, 100, -5), (PrintArea{20, 2870})) << "margins are clamped to 0..99";
}

// The cell is cut from the print area and the picture fitted into it. For example, 400 x 300 on
// the whole 1900 x 2583 scales by 4.75 to 1900 x 1425, set (2583 - 1425) / 2 = 579 down.
TEST(PrintLayout, PicturesPrintFittedIntoTheirCellsOfTheA4Area) {
  const struct {
    const char* what;
    CellPart part;
    int width, height;
    PageBox place;
  } cases[] = {
      {"a wide picture on the whole page", CellPart::Whole, 400, 300, {0, 579, 1900, 1425}},
      {"a tall picture stays inside the page height", CellPart::Whole, 300, 1000, {562, 0, 775, 2583}},
      {"a wide picture in a half stays inside the page width", CellPart::TopHalf, 1000, 300, {0, 360, 1900, 570}},
      {"a tall picture in the bottom half", CellPart::BottomHalf, 300, 400, {466, 1291, 968, 1291}},
      {"a tall picture in a quarter keeps off the cell below", CellPart::TopLeft, 100, 400, {313, 0, 323, 1291}},
      {"a wide picture in a quarter", CellPart::BottomRight, 400, 100, {950, 1817, 950, 238}},
  };
  for (const auto& c : cases) {
    const PageBox place = PrintPlace(c.part, kA4, c.width, c.height);
    EXPECT_EQ(place, c.place) << c.what;
    // Whatever the picture's shape, its fitted place must lie wholly inside its part's box.
    const PageBox cell = PartBox(c.part, kA4.width, kA4.height);
    EXPECT_TRUE(place.left >= cell.left && place.top >= cell.top &&
                place.left + place.width <= cell.left + cell.width &&
                place.top + place.height <= cell.top + cell.height)
        << c.what << " leaves its cell";
  }
}

// Pixels are tenths times dpi over 254, since an inch is 254 tenths. 1900 at 1200 is 8976.4,
// giving 8976. 1 and 3 at 127 are exactly 0.5 and 1.5, and they round to the even 0 and 2.
TEST(PrintLayout, TenthsOfAMillimetreBecomeDevicePixelsRoundedHalvesToEven) {
  const struct {
    int tenths, dpi, pixels;
  } cases[] = {
      {1900, 1200, 8976}, {2583, 72, 732}, {254, 600, 600}, {1, 127, 0}, {3, 127, 2}, {0, 1200, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TenthsToDevice(c.tenths, c.dpi), c.pixels) << c.tenths << " tenths at " << c.dpi << " dpi";
  // A box converts across with the first dpi and down with the second. 950 at 600 is 2244.1,
  // giving 2244, and 1291 at 300 is 1524.8, giving 1525.
  EXPECT_EQ(TenthsToDevice(PageBox{950, 1291, 950, 238}, 600, 300), (PageBox{2244, 1525, 2244, 281}));
}

}  // namespace
}  // namespace lumena
