/*
 * Stacks the printed rows: each is scaled to the page's width share, and a new page begins when
 * the height share runs out.
 */
#include "templates/shop_list_print.h"

#include <algorithm>
#include <cmath>

namespace lumena {

namespace {

// The margin is clamped, so a length of 1000 with margin 5 gives 950, and with margin 120 gives
// 10.
int Share(int length, int margin) { return length * (100 - std::clamp(margin, 0, 99)) / 100; }

}  // namespace

std::vector<PrintedShopRow> PlaceShopPrintRows(int rowWidth, std::span<const int> rowHeights,
                                               const ShopPrintPage& page) {
  const int width = std::max(1, Share(page.width, page.leftRightMargin));
  const int height = std::max(1, Share(page.height, page.topBottomMargin));
  std::vector<PrintedShopRow> places;
  places.reserve(rowHeights.size());
  int sheet = 0, top = 0;
  for (const int rowHeight : rowHeights) {
    const double scale = rowWidth > 0 ? static_cast<double>(width) / rowWidth : 0.0;
    const int printed = std::max(1, static_cast<int>(std::lround(rowHeight * scale)));
    // The top > 0 test keeps an over-tall row on a fresh page instead of pushing it on again.
    if (top > 0 && top + printed > height) {
      ++sheet;
      top = 0;
    }
    places.push_back({sheet, {0, top, width, top + printed}});
    top += printed;
  }
  return places;
}

}  // namespace lumena
