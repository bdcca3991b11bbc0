#pragma once
// Where the printed rows of the shopping list go: one below the other from
// the top left of the printable area, each as wide as (100 - left-right
// margin) % of it with its height in proportion; a row that would pass
// (100 - top-bottom margin) % of the height begins a new page.
#include <span>
#include <vector>

#include "images/rect.h"

namespace lumena {

struct PrintedShopRow {
  int page = 0;  // from 0
  Rect place;    // on the printable area, in its pixels
  friend bool operator==(const PrintedShopRow&, const PrintedShopRow&) = default;
};

struct ShopPrintPage {
  int width = 0, height = 0;                      // the printable area
  int leftRightMargin = 5, topBottomMargin = 10;  // percent, clamped to 0..99
};

// One place per row, in order; every row is at least a pixel high, and a row
// taller than the page's share stands alone on its page.
std::vector<PrintedShopRow> PlaceShopPrintRows(int rowWidth, std::span<const int> rowHeights,
                                               const ShopPrintPage& page);

}  // namespace lumena
