/*
 * Draws the selection outline onto the card. The frame points are rounded to pixels, dashed lines
 * join each point to the next and P7 back to P0, and handle squares are drawn last so they sit on
 * top. Plot skips pixels outside the card, so a frame partly off the card shows only its visible
 * part.
 */
#include "output/postcard_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "images/rect.h"
#include "images/rounding.h"

namespace lumena {
namespace {

constexpr int kDash = 4;          // pixels of each colour along the line
constexpr int kHandleRadius = 2;  // the squares are 5 x 5

void Plot(Picture& card, int x, int y, Pixel colour) {
  if (x >= 0 && y >= 0 && x < card.Width() && y < card.Height()) card.At(x, y) = colour;
}

// Black and white dashes, so the outline shows on any picture.
void DashedLine(Picture& card, Point a, Point b) {
  // The step count is the longer axis distance, so each step moves at most one pixel per axis. For
  // example, (0, 0) to (10, 3) plots 11 pixels: 4 black, 4 white, then 3 black.
  const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  for (int i = 0; i <= steps; ++i) {
    const double t = steps == 0 ? 0 : double(i) / steps;
    const int x = Round32(a.x + (b.x - a.x) * t);
    const int y = Round32(a.y + (b.y - a.y) * t);
    Plot(card, x, y, (i / kDash) % 2 == 0 ? kOpaqueBlack : kOpaqueWhite);
  }
}

void HandleSquare(Picture& card, Point at) {
  for (int dy = -kHandleRadius; dy <= kHandleRadius; ++dy) {
    for (int dx = -kHandleRadius; dx <= kHandleRadius; ++dx) {
      // The outer ring of the 5x5 square is black and the inner 3x3 is white.
      const bool edge = std::max(std::abs(dx), std::abs(dy)) == kHandleRadius;
      Plot(card, at.x + dx, at.y + dy, edge ? kOpaqueBlack : kOpaqueWhite);
    }
  }
}

}  // namespace

void DrawFrameOutline(Picture& card, const FramePoints& frame) {
  std::array<Point, 8> points;
  std::ranges::transform(frame, points.begin(), [](PointF p) { return Point{Round32(p.x), Round32(p.y)}; });
  for (size_t i = 0; i < points.size(); ++i) DashedLine(card, points[i], points[(i + 1) % points.size()]);
  for (const Point& p : points) HandleSquare(card, p);
}

}  // namespace lumena
