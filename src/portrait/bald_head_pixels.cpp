/*
 * The pixel operations behind the bald-head edit, on pixels laid out b, g, r, a. The erase view
 * comes from the source and the opacity map, and afterwards it is rebuilt only inside rubbed
 * discs. FillBlank grows colour into the dome in place, so each filled pixel feeds those filled
 * after it. RestoreUnfilled gives the result, ShowArea the opaque shown copy, and DrawDome paints
 * the overlays last.
 */
#include "portrait/bald_head_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "images/rounding.h"

namespace lumena {

namespace {

constexpr Pixel kSilver{192, 192, 192, 255};
constexpr Pixel kBlue{255, 0, 0, 255};
constexpr Pixel kTransparentWhite{255, 255, 255, 0};
constexpr int kHandleHalf = 2;

// Integer division truncates. c = 0, a = 128 gives 255 - 128 = 127, and a = 0 gives white whatever
// c is.
uint8_t OverWhiteByte(uint8_t c, uint8_t a) { return static_cast<uint8_t>(255 + (c - 255) * a / 255); }

bool Inside(const Picture& p, int x, int y) { return x >= 0 && y >= 0 && x < p.Width() && y < p.Height(); }

void Plot(Picture& p, int x, int y, Pixel colour) {
  if (Inside(p, x, y)) p.At(x, y) = colour;
}

// The widest column offset of the disc on a row `dy` from its centre:
// the largest d with d * d + dy * dy <= r * r.
int HalfChord(int radius, int dy) {
  const int rest = radius * radius - dy * dy;
  // The square root is only a first guess; the loops correct any floating-point error. Radius 5,
  // dy 3: rest 16, d 4.
  int d = static_cast<int>(std::sqrt(static_cast<double>(rest)));
  while (d * d > rest) --d;
  while ((d + 1) * (d + 1) <= rest) ++d;
  return d;
}

// The mean colour of the pixel's opaque-enough neighbours, opaque; white
// and transparent without any.
Pixel GrownPixel(const Picture& work, int x, int y) {
  int b = 0, g = 0, r = 0, count = 0;
  for (int ny = y - 1; ny <= y + 1; ++ny)
    for (int nx = x - 1; nx <= x + 1; ++nx) {
      if ((nx == x && ny == y) || !Inside(work, nx, ny)) continue;
      const Pixel& n = work.At(nx, ny);
      // Any neighbour with non-zero opacity counts, and the mean truncates.
      if (n.a == 0) continue;
      b += n.b, g += n.g, r += n.r, ++count;
    }
  if (count == 0) return kTransparentWhite;
  return {static_cast<uint8_t>(b / count), static_cast<uint8_t>(g / count), static_cast<uint8_t>(r / count), 255};
}

void FillPixel(Picture& work, const DomeRegion& region, int x, int y) {
  // Only fully transparent pixels are filled. Rows are checked by FillBlank and the region,
  // columns here.
  if (x < 0 || x >= work.Width() || !region.Contains(x, y) || work.At(x, y).a != 0) return;
  work.At(x, y) = GrownPixel(work, x, y);
}

void DrawBox(Picture& shown, const Dome& d) {
  // The outline lies inside the box: its last row is p2.y - 1 and its last column p2.x - 1.
  for (int x = d.p1.x; x < d.p2.x; ++x) {
    Plot(shown, x, d.p1.y, kSilver);
    Plot(shown, x, d.p2.y - 1, kSilver);
  }
  for (int y = d.p1.y; y < d.p2.y; ++y) {
    Plot(shown, d.p1.x, y, kSilver);
    Plot(shown, d.p2.x - 1, y, kSilver);
  }
}

// A one-pixel line, one pixel per step along its longer axis.
void DrawLine(Picture& shown, Point a, Point b, Pixel colour) {
  const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  // A line of zero length still plots its single point.
  if (steps == 0) return Plot(shown, a.x, a.y, colour);
  for (int i = 0; i <= steps; ++i)
    Plot(shown, a.x + Round32(static_cast<double>(b.x - a.x) * i / steps),
         a.y + Round32(static_cast<double>(b.y - a.y) * i / steps), colour);
}

// The region's pixels with a side neighbour outside it.
void DrawEdge(Picture& shown, const DomeRegion& region) {
  const Rect& r = region.Bounds();
  // The scan is limited to the region's bounds; outside them Contains is false anyway.
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (region.Contains(x, y) && (!region.Contains(x - 1, y) || !region.Contains(x + 1, y) ||
                                    !region.Contains(x, y - 1) || !region.Contains(x, y + 1)))
        Plot(shown, x, y, kBlue);
}

void XorHandle(Picture& shown, Point h) {
  // Covers h - 2 to h + 1 each way. Flipping the red byte keeps the handle visible on any
  // background.
  for (int y = h.y - kHandleHalf; y < h.y + kHandleHalf; ++y)
    for (int x = h.x - kHandleHalf; x < h.x + kHandleHalf; ++x)
      if (Inside(shown, x, y)) shown.At(x, y).r ^= 0xFF;
}

}  // namespace

Pixel OverWhite(Pixel c, uint8_t a) { return {OverWhiteByte(c.b, a), OverWhiteByte(c.g, a), OverWhiteByte(c.r, a), a}; }

std::vector<uint8_t> OpacityMapOf(const Picture& picture) {
  std::vector<uint8_t> map(picture.Pixels().size());
  // Same order as the pixels, so an index into the map is also an index into the picture.
  std::ranges::transform(picture.Pixels(), map.begin(), [](const Pixel& p) { return p.a; });
  return map;
}

Picture EraseViewOf(const Picture& source, std::span<const uint8_t> opacityMap) {
  Picture view(source.Width(), source.Height());
  const auto from = source.Pixels();
  auto to = view.Pixels();
  // The view and the map must be at least as large as the source.
  for (size_t i = 0; i < to.size(); ++i) to[i] = OverWhite(from[i], opacityMap[i]);
  return view;
}

Rect RubDisc(Picture& eraseView, const Picture& source, std::span<const uint8_t> opacityMap, Point centre, int radius,
             EraserStroke stroke) {
  // Right and bottom get + 1 because rectangle bounds are exclusive.
  const Rect square = ClippedTo({centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1},
                                source.Width(), source.Height());
  if (square.Empty()) return {};
  const auto width = static_cast<size_t>(source.Width());
  for (int y = square.top; y < square.bottom; ++y) {
    // Radius 2, row dy = 1: rest 3 gives half 1, so 3 pixels.
    const int half = HalfChord(radius, y - centre.y);
    const int left = std::max(centre.x - half, square.left), right = std::min(centre.x + half + 1, square.right);
    for (int x = left; x < right; ++x) {
      const size_t i = static_cast<size_t>(y) * width + static_cast<size_t>(x);
      // Restore rebuilds exactly what EraseViewOf made; erase uses opacity 0, which is pure white.
      eraseView.At(x, y) = OverWhite(source.At(x, y), stroke == EraserStroke::Restore ? opacityMap[i] : 0);
    }
  }
  // Returns the whole clipped square, not just the disc.
  return square;
}

void FillBlank(Picture& work, const DomeRegion& region) {
  const Rect& box = region.Bounds();
  if (box.Empty()) return;
  // Bounds 10..20 give middle 14: first 14 down to 10, then 15 to 19.
  const int middle = (box.left + box.right - 1) / 2;
  for (int y = box.bottom - 1; y >= box.top; --y) {
    // Skips row 0 and rows below the picture.
    if (y <= 0 || y >= work.Height()) continue;
    for (int x = middle; x >= box.left; --x) FillPixel(work, region, x, y);
    for (int x = middle + 1; x < box.right; ++x) FillPixel(work, region, x, y);
  }
}

void RestoreUnfilled(Picture& work, const Picture& source) {
  auto to = work.Pixels();
  const auto from = source.Pixels();
  for (size_t i = 0; i < to.size(); ++i)
    if (to[i].a != 255) to[i] = from[i];
}

void ShowArea(const Picture& from, Picture& shown, const Rect& area) {
  // Clipped to the smaller of the two pictures, so the row pointers below stay in range.
  const Rect r = ClippedTo(area, std::min(from.Width(), shown.Width()), std::min(from.Height(), shown.Height()));
  for (int y = r.top; y < r.bottom; ++y) {
    const Pixel* source = &from.At(0, y);
    Pixel* target = &shown.At(0, y);
    // Colour is copied and opacity forced to 255.
    for (int x = r.left; x < r.right; ++x) target[x] = {source[x].b, source[x].g, source[x].r, 255};
  }
}

void DrawDome(Picture& shown, const Dome& dome, const DomeRegion& region) {
  // Later overlays paint over earlier ones. The handles flip after the line, so they invert the
  // line's pixels as well.
  DrawBox(shown, dome);
  DrawEdge(shown, region);
  DrawLine(shown, dome.hl, dome.hr, kOpaqueBlack);
  XorHandle(shown, dome.hl);
  XorHandle(shown, dome.hr);
}

}  // namespace lumena
