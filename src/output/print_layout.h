#pragma once
// The arithmetic of the printed page: the four layouts' cells and slots, the
// cell under a point of the page mock-up, pictures fitted into their cells
// (the smaller ratio, centred), the print area in tenths of a millimetre and
// its conversion to the printer's pixels.
#include <optional>
#include <span>

namespace lumena {

// Layouts and slots count from 1, as their buttons' and toggles' tags do.
inline constexpr int kPageLayouts = 4, kPrintSlots = 4;

struct PageBox {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const PageBox&, const PageBox&) = default;
};

// Where a cell lies on the page: the whole area, a half or a quarter.
enum class CellPart { Whole, TopHalf, BottomHalf, TopLeft, TopRight, BottomLeft, BottomRight };

struct LayoutCell {
  CellPart part;
  int slot;
  friend bool operator==(const LayoutCell&, const LayoutCell&) = default;
};

// The cells of a layout (1..4, others are taken as 1), top to bottom, left to right.
std::span<const LayoutCell> CellsOf(int layout);
// The cell of a layout that a slot fills; nothing when the layout leaves it unused.
std::optional<LayoutCell> CellOfSlot(int layout, int slot);
// A part of an area `width` x `height`; halves truncate, and the lower and
// right parts are as large as the upper and left ones.
PageBox PartBox(CellPart part, int width, int height);
// The cell of a layout under a point of an area `width` x `height`; a
// coordinate on the half line belongs to the upper or left side.
LayoutCell CellAt(int layout, int x, int y, int width, int height);

// A picture of `pictureWidth` x `pictureHeight` scaled by the smaller of
// the two ratios into `cell` (sides rounded, halves to even, at least 1) and
// centred in it (offsets truncated).
PageBox FitInto(int pictureWidth, int pictureHeight, const PageBox& cell);

// The print area in tenths of a millimetre: the printable width and height
// (whole millimetres) less their margins (percent, clamped to 0..99).
struct PrintArea {
  int width = 0, height = 0;
  friend bool operator==(const PrintArea&, const PrintArea&) = default;
};
PrintArea PrintAreaOf(int printableWidthMm, int printableHeightMm, int leftRightMargin, int topBottomMargin);

// Where a picture is printed, in tenths of a millimetre from the printable
// area's top-left corner: fitted into its cell of the print area.
PageBox PrintPlace(CellPart part, const PrintArea& area, int pictureWidth, int pictureHeight);

// Tenths of a millimetre to device pixels: round(tenths x dpi / 254), halves to even.
int TenthsToDevice(int tenths, int dotsPerInch);
PageBox TenthsToDevice(const PageBox& tenths, int dotsPerInchX, int dotsPerInchY);

}  // namespace lumena
