/*
 * Computes the image frame's geometry for hit testing, handle drags, rotation and moves, in real
 * coordinates. Each operation returns a new eight-point frame and leaves its input untouched.
 * DraggedHandle always works from the frame at the press, and AcceptableHandleDrag then judges
 * whether its result may replace that frame. A middle drag rebuilds the middles from the corners,
 * while scaling and turning carry them along with the corners. MovedFrame bisects the step so that
 * some area of the image stays inside an inset of the card.
 */
#include "output/postcard_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumena {
namespace {

// A press counts as on a handle when it is within this many pixels of it in both x and y.
constexpr double kHandleReach = 2;
// After a handle drag, every side, diagonal and middle-to-middle line must be longer than this.
constexpr double kShortestLine = 50;
// Below this a coordinate difference has no sign worth keeping: a point
// straight above its opposite may drift a hair either way.
constexpr double kSignlessDifference = 0.5;
// The inset from each card edge; a moved frame must keep some area inside the inset rectangle.
constexpr double kKeptOnCard = 20;

PointF Minus(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
PointF Plus(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
PointF Scaled(PointF a, double s) { return {a.x * s, a.y * s}; }
double Dot(PointF a, PointF b) { return a.x * b.x + a.y * b.y; }
double Distance(PointF a, PointF b) { return std::hypot(a.x - b.x, a.y - b.y); }
PointF Middle(PointF a, PointF b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The foot of the perpendicular from `p` onto the line through a and b.
PointF Foot(PointF p, PointF a, PointF b) {
  const PointF along = Minus(b, a);
  const double length2 = Dot(along, along);
  // Both line points are the same, so a is returned instead of dividing by zero.
  if (length2 == 0) return a;
  return Plus(a, Scaled(along, Dot(Minus(p, a), along) / length2));
}

void RecomputeMiddles(FramePoints& f) {
  // Rebuilds the odd points P1, P3, P5 and P7; P7 lies between P6 and P0, hence the wrap with % 8.
  for (int m = 1; m < 8; m += 2) f[m] = Middle(f[m - 1], f[(m + 1) % 8]);
}

bool InsidePolygon(const FramePoints& f, PointF p) {
  bool inside = false;
  for (size_t i = 0, j = f.size() - 1; i < f.size(); j = i++) {
    // Even-odd ray casting counts the edges crossed by a ray going right from p. The first test
    // ensures the two y values differ, so the division never divides by zero.
    if ((f[i].y > p.y) != (f[j].y > p.y) && p.x < (f[j].x - f[i].x) * (p.y - f[i].y) / (f[j].y - f[i].y) + f[i].x)
      inside = !inside;
  }
  return inside;
}

CardCursor HandleCursor(int handle) {
  switch (handle) {
    case 0:
    case 4:
      return CardCursor::SizeNwse;
    case 2:
    case 6:
      return CardCursor::SizeNesw;
    case 1:
    case 5:
      return CardCursor::SizeVertical;
    default:
      return CardCursor::SizeHorizontal;
  }
}

// Scales every point about the opposite corner, by how far along the
// diagonal the mouse lies; the shape is kept exactly.
FramePoints DraggedCorner(const FramePoints& f, int corner, PointF mouse) {
  const PointF opposite = f[(corner + 4) % 8];
  const PointF diagonal = Minus(f[corner], opposite);
  const double length2 = Dot(diagonal, diagonal);
  if (length2 == 0) return f;
  // The mouse is projected onto the diagonal. For a corner at (100, 0), an opposite corner at (0,
  // 0) and the mouse at (50, 30), the scale is 0.5 and the frame halves toward the opposite
  // corner. A negative scale turns the frame through that corner.
  const double scale = Dot(Minus(mouse, opposite), diagonal) / length2;
  FramePoints result;
  for (size_t i = 0; i < f.size(); ++i) result[i] = Plus(opposite, Scaled(Minus(f[i], opposite), scale));
  return result;
}

// The side moves across to the mouse along the line from the opposite
// middle, rebuilt as a copy of the opposite side.
FramePoints DraggedMiddle(const FramePoints& f, int middle, PointF mouse) {
  const int opposite = (middle + 4) % 8;
  // The mouse is projected onto the line from the opposite middle through this middle, so movement
  // along the side is ignored.
  const PointF newMiddle = Foot(mouse, f[opposite], f[middle]);
  const PointF shift = Minus(newMiddle, f[opposite]);
  FramePoints result = f;
  result[middle] = newMiddle;
  // For middle 1, the new P0 is P6 plus the shift and the new P2 is P4 plus the shift, so the
  // dragged side copies the opposite side.
  result[(middle + 7) % 8] = Plus(f[(middle + 5) % 8], shift);
  result[(middle + 1) % 8] = Plus(f[(middle + 3) % 8], shift);
  RecomputeMiddles(result);
  return result;
}

bool SameSide(double atPress, double now) {
  return std::abs(atPress) < kSignlessDifference || (atPress > 0) == (now > 0);
}

// The area of the convex polygon clipped to the rectangle (Sutherland-Hodgman).
double ClippedArea(std::vector<PointF> polygon, double left, double top, double right, double bottom) {
  // Each pass keeps the vertices on the inner side of one rectangle edge and adds the crossing
  // point where a polygon edge passes it. The crossing point is computed only when the two ends
  // differ, so its division is never by zero.
  const auto clip = [&](auto inside, auto cross) {
    std::vector<PointF> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const PointF a = polygon[i];
      const PointF b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    polygon = std::move(out);
  };
  const auto atX = [](double x) {
    return [x](PointF a, PointF b) { return PointF{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto atY = [](double y) {
    return [y](PointF a, PointF b) { return PointF{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  clip([&](PointF p) { return p.x >= left; }, atX(left));
  clip([&](PointF p) { return p.x <= right; }, atX(right));
  clip([&](PointF p) { return p.y >= top; }, atY(top));
  clip([&](PointF p) { return p.y <= bottom; }, atY(bottom));
  // The shoelace formula gives twice the signed area of what remains after clipping.
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const PointF a = polygon[i];
    const PointF b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

bool KeptOnCard(const FramePoints& f, int cardWidth, int cardHeight) {
  // The inset is capped at half the card so that the inset rectangle's sides never cross.
  const double insetX = std::min(kKeptOnCard, cardWidth / 2.0);
  const double insetY = std::min(kKeptOnCard, cardHeight / 2.0);
  return ClippedArea({f[0], f[2], f[4], f[6]}, insetX, insetY, cardWidth - insetX, cardHeight - insetY) > 0;
}

FramePoints Shifted(const FramePoints& f, double dx, double dy) {
  FramePoints result;
  for (size_t i = 0; i < f.size(); ++i) result[i] = {f[i].x + dx, f[i].y + dy};
  return result;
}

}  // namespace

FramePoints CentredFrame(int width, int height, int cardWidth, int cardHeight) {
  // The integer division happens before conversion. For example, 101 - 50 gives 25, not 25.5.
  const double left = (cardWidth - width) / 2;
  const double top = (cardHeight - height) / 2;
  FramePoints f;
  f[0] = {left, top};
  f[2] = {left + width, top};
  f[4] = {left + width, top + height};
  f[6] = {left, top + height};
  RecomputeMiddles(f);
  return f;
}

FrameHit HitFrame(const FramePoints& frame, PointF at) {
  for (int i = 0; i < 8; ++i) {
    // Handles are tested from P0 to P7, so where handles overlap the lower index wins.
    if (std::abs(at.x - frame[i].x) <= kHandleReach && std::abs(at.y - frame[i].y) <= kHandleReach)
      return {FrameOperation::Handle, i, HandleCursor(i)};
  }
  if (InsidePolygon(frame, at)) return {FrameOperation::Move, -1, CardCursor::HandFlat};
  return {FrameOperation::Rotate, -1, CardCursor::Rotate};
}

PointF FrameCentre(const FramePoints& frame) {
  const auto [minX, maxX] =
      std::minmax_element(frame.begin(), frame.end(), [](PointF a, PointF b) { return a.x < b.x; });
  const auto [minY, maxY] =
      std::minmax_element(frame.begin(), frame.end(), [](PointF a, PointF b) { return a.y < b.y; });
  // This is the bounding-box centre, not the mean of the points.
  return {(minX->x + maxX->x) / 2, (minY->y + maxY->y) / 2};
}

FramePoints DraggedHandle(const FramePoints& atPress, int handle, PointF mouse) {
  return handle % 2 == 0 ? DraggedCorner(atPress, handle, mouse) : DraggedMiddle(atPress, handle, mouse);
}

bool AcceptableHandleDrag(const FramePoints& atPress, const FramePoints& dragged, int handle) {
  const FramePoints& f = dragged;
  const PointF lines[][2] = {{f[0], f[2]}, {f[2], f[4]}, {f[4], f[6]}, {f[6], f[0]},
                             {f[0], f[4]}, {f[2], f[6]}, {f[1], f[5]}, {f[3], f[7]}};
  for (const auto& line : lines) {
    // Written as a negated "greater than" so that a NaN distance also rejects the drag.
    if (!(Distance(line[0], line[1]) > kShortestLine)) return false;
  }
  const int opposite = (handle + 4) % 8;
  const PointF before = Minus(atPress[handle], atPress[opposite]);
  const PointF after = Minus(dragged[handle], dragged[opposite]);
  return SameSide(before.x, after.x) && SameSide(before.y, after.y);
}

FramePoints RotatedFrame(const FramePoints& frame, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const PointF centre = FrameCentre(frame);
  FramePoints result;
  for (size_t i = 0; i < frame.size(); ++i) {
    const PointF d = Minus(frame[i], centre);
    // With y pointing down, this turns counter-clockwise on the screen. At 90 degrees, an offset
    // of (10, 0) becomes (0, -10), which is straight up.
    result[i] = {centre.x + d.x * c + d.y * s, centre.y - d.x * s + d.y * c};
  }
  return result;
}

FramePoints MovedFrame(const FramePoints& frame, double dx, double dy, int cardWidth, int cardHeight) {
  const auto kept = [&](double t) { return KeptOnCard(Shifted(frame, dx * t, dy * t), cardWidth, cardHeight); };
  // When the whole step keeps the image on the card, or it was not on the card to begin with, the
  // full step is taken.
  if (kept(1) || !kept(0)) return Shifted(frame, dx, dy);
  // The largest part of the step that still keeps the image on the card.
  double good = 0;
  double bad = 1;
  // Twenty halvings narrow the boundary to about a millionth of the step. The value of good always
  // satisfies the kept test.
  for (int i = 0; i < 20; ++i) {
    const double t = (good + bad) / 2;
    (kept(t) ? good : bad) = t;
  }
  return Shifted(frame, dx * good, dy * good);
}

}  // namespace lumena
