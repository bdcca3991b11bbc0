/*
 * Works out where pictures go on the printed page. Each layout is a fixed table of cells, each
 * pairing a page part with a slot number; CellsOf picks the table, and CellOfSlot and CellAt
 * search it by slot or by point. PartBox turns a part into a box of a given area, and FitInto
 * scales a picture into such a box keeping its ratio. PrintAreaOf gives the area in tenths of a
 * millimetre, PrintPlace chains PartBox and FitInto on it, and TenthsToDevice converts the result
 * to printer pixels.
 */
#include "output/print_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "images/rounding.h"

namespace lumena {

namespace {

constexpr std::array<LayoutCell, 1> kWholePage = {{{CellPart::Whole, 1}}};
// Slots keep their quarter's number: this layout uses slots 1 and 3, so CellOfSlot gives nothing
// for slots 2 and 4.
constexpr std::array<LayoutCell, 2> kTwoHalves = {{{CellPart::TopHalf, 1}, {CellPart::BottomHalf, 3}}};
constexpr std::array<LayoutCell, 3> kHalfAndQuarters = {
    {{CellPart::TopHalf, 1}, {CellPart::BottomLeft, 3}, {CellPart::BottomRight, 4}}};
constexpr std::array<LayoutCell, 4> kFourQuarters = {
    {{CellPart::TopLeft, 1}, {CellPart::TopRight, 2}, {CellPart::BottomLeft, 3}, {CellPart::BottomRight, 4}}};

bool IsUpper(CellPart part) {
  return part == CellPart::Whole || part == CellPart::TopHalf || part == CellPart::TopLeft ||
         part == CellPart::TopRight;
}

bool IsLeft(CellPart part) { return part != CellPart::TopRight && part != CellPart::BottomRight; }

// Whole matches any point, a half only by row, a quarter by row and column.
bool Holds(CellPart part, bool upper, bool left) {
  switch (part) {
    case CellPart::Whole:
      return true;
    case CellPart::TopHalf:
    case CellPart::BottomHalf:
      return IsUpper(part) == upper;
    default:
      return IsUpper(part) == upper && IsLeft(part) == left;
  }
}

// The side scaled by `to` / `from`, rounded, kept within 1 .. limit.
int Scaled(int side, int64_t to, int64_t from, int limit) {
  // Example: side 200 scaled by 100 / 400 gives 50. The upper bound is at least 1 so that
  // std::clamp never gets a maximum below its minimum when the limit is 0.
  return std::clamp(Round32(static_cast<double>(side) * static_cast<double>(to) / static_cast<double>(from)), 1,
                    std::max(limit, 1));
}

}  // namespace

std::span<const LayoutCell> CellsOf(int layout) {
  switch (layout) {
    case 2:
      return kTwoHalves;
    case 3:
      return kHalfAndQuarters;
    case 4:
      return kFourQuarters;
    default:
      return kWholePage;
  }
}

std::optional<LayoutCell> CellOfSlot(int layout, int slot) {
  for (const LayoutCell& cell : CellsOf(layout))
    if (cell.slot == slot) return cell;
  return std::nullopt;
}

PageBox PartBox(CellPart part, int width, int height) {
  // Halves truncate: for width 161, halfWidth is 80 and the right part is 80..159, so the last
  // column belongs to no part.
  const int halfWidth = width / 2, halfHeight = height / 2;
  switch (part) {
    case CellPart::Whole:
      return {0, 0, width, height};
    case CellPart::TopHalf:
      return {0, 0, width, halfHeight};
    case CellPart::BottomHalf:
      return {0, halfHeight, width, halfHeight};
    case CellPart::TopLeft:
      return {0, 0, halfWidth, halfHeight};
    case CellPart::TopRight:
      return {halfWidth, 0, halfWidth, halfHeight};
    case CellPart::BottomLeft:
      return {0, halfHeight, halfWidth, halfHeight};
    case CellPart::BottomRight:
      return {halfWidth, halfHeight, halfWidth, halfHeight};
  }
  // Reached only for a value outside the enum.
  return {};
}

LayoutCell CellAt(int layout, int x, int y, int width, int height) {
  // Example: height 230 gives half 115, so y = 115 counts as upper.
  const bool upper = y <= height / 2, left = x <= width / 2;
  const std::span<const LayoutCell> cells = CellsOf(layout);
  for (const LayoutCell& cell : cells)
    if (Holds(cell.part, upper, left)) return cell;
  // Every shown table covers all four row and column combinations, so this is reached only for a
  // table that does not.
  return cells.front();
}

PageBox FitInto(int pictureWidth, int pictureHeight, const PageBox& cell) {
  // A picture with no pixels gets an empty box at the cell's top-left.
  if (pictureWidth <= 0 || pictureHeight <= 0) return {cell.left, cell.top, 0, 0};
  int width = cell.width, height = cell.height;
  // Whichever side reaches its edge first decides the scale.
  if (int64_t{pictureWidth} * cell.height >= int64_t{pictureHeight} * cell.width)
    height = Scaled(pictureHeight, cell.width, pictureWidth, cell.height);
  else
    width = Scaled(pictureWidth, cell.height, pictureHeight, cell.width);
  return {cell.left + (cell.width - width) / 2, cell.top + (cell.height - height) / 2, width, height};
}

PrintArea PrintAreaOf(int printableWidthMm, int printableHeightMm, int leftRightMargin, int topBottomMargin) {
  // Example: 200 mm with a 10 % margin gives 90 x 200 / 10 = 1800 tenths; a negative size counts
  // as 0.
  const auto share = [](int mm, int margin) { return (100 - std::clamp(margin, 0, 99)) * std::max(mm, 0) / 10; };
  return {share(printableWidthMm, leftRightMargin), share(printableHeightMm, topBottomMargin)};
}

PageBox PrintPlace(CellPart part, const PrintArea& area, int pictureWidth, int pictureHeight) {
  return FitInto(pictureWidth, pictureHeight, PartBox(part, area.width, area.height));
}

int TenthsToDevice(int tenths, int dotsPerInch) {
  // An inch is 254 tenths of a millimetre; example: 2540 tenths at 300 dpi gives 3000 pixels. The
  // product is taken in 64 bits so a large dpi does not overflow.
  return Round32(static_cast<double>(int64_t{tenths} * dotsPerInch) / 254.0);
}

PageBox TenthsToDevice(const PageBox& tenths, int dotsPerInchX, int dotsPerInchY) {
  return {TenthsToDevice(tenths.left, dotsPerInchX), TenthsToDevice(tenths.top, dotsPerInchY),
          TenthsToDevice(tenths.width, dotsPerInchX), TenthsToDevice(tenths.height, dotsPerInchY)};
}

}  // namespace lumena
