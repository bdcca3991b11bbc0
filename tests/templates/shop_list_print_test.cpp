// Where the shopping list's rows go on the printed pages.
#include "templates/shop_list_print.h"

#include <gtest/gtest.h>

namespace lumena {
namespace {

using Places = std::vector<PrintedShopRow>;

// A page of 1000 by 1400 printable pixels with the default margins leaves
// 950 by 1260; rows 500 wide print 1.9 times their height.
constexpr ShopPrintPage kPage{1000, 1400, 5, 10};

// Rows 500 wide are scaled to the printable width 950, a factor of 1.9. Heights 50 and 60 become
// 95 and 114, so the second row runs from 95 to 209. Each place is a page index and a rectangle
// read as left, top, right, bottom.
TEST(ShopPrint, RowsGoDownThePageInOrderAtThePrintableWidth) {
  const int heights[] = {50, 60};
  EXPECT_EQ(PlaceShopPrintRows(500, heights, kPage), (Places{{0, {0, 0, 950, 95}}, {0, {0, 95, 950, 209}}}));
}

TEST(ShopPrint, ARowThatWouldPassThePageBeginsTheNext) {
  // Three rows of 300 become 570 each. Two fill 1140, and a third would reach 1710, past 1260, so
  // it starts page 1. A row of 363 becomes 689.7, rounded to 690, and ends exactly at 1260. A row
  // of 1000 becomes 1900 and gets page 1 to itself.
  const struct {
    const char* what;
    std::vector<int> heights;
    Places places;
  } cases[] = {
      {"the third of three rows passes the end",
       {300, 300, 300},
       {{0, {0, 0, 950, 570}}, {0, {0, 570, 950, 1140}}, {1, {0, 0, 950, 570}}}},
      {"a row ending exactly at the end stays", {300, 363}, {{0, {0, 0, 950, 570}}, {0, {0, 570, 950, 1260}}}},
      {"a row taller than the page stands alone",
       {10, 1000, 10},
       {{0, {0, 0, 950, 19}}, {1, {0, 0, 950, 1900}}, {2, {0, 0, 950, 19}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceShopPrintRows(500, c.heights, kPage), c.places) << c.what;
}

// The margin of 100 is clamped to 99 %, which leaves 10 of the 1000 pixels, and the margin of −5
// is clamped to 0. The scale is then 10 / 500, so a row of 100 becomes 2, and the row of 0 is kept
// at 1 pixel.
TEST(ShopPrint, MarginsAreClampedAndRowsKeepAPixel) {
  const int heights[] = {100, 0};
  EXPECT_EQ(PlaceShopPrintRows(500, heights, {1000, 1400, 100, -5}), (Places{{0, {0, 0, 10, 2}}, {0, {0, 2, 10, 3}}}))
      << "at most 99 % margin, at least none";
  // Rows of width 0 come out 1 pixel high each, stacked at 0 and 1.
  EXPECT_EQ(PlaceShopPrintRows(0, heights, kPage), (Places{{0, {0, 0, 950, 1}}, {0, {0, 1, 950, 2}}}))
      << "a row of no width";
  EXPECT_TRUE(PlaceShopPrintRows(500, {}, kPage).empty());
}

}  // namespace
}  // namespace lumena
