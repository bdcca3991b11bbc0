/*
 * Places, hit-tests and reshapes the bald-head dome. StandardDome builds a dome from the point
 * that FaceInPicture derives. DomeRegion rasterises a dome once into a cell mask over the
 * ellipse's box, plus a tight bounding rectangle. DomeGripAt reads that region, the box edges and
 * the handles to decide what a press grabs, and DragDome returns a changed copy. The region keeps
 * no link to its dome, so the caller must build a new DomeRegion after every change.
 */
#include "portrait/bald_head_dome.h"

#include <algorithm>
#include <array>

#include "work/lasso_fill.h"

namespace lumena {

namespace {

// The left eye lies this far left of the point between the eyes (89 apart).
constexpr int kHalfEyeDistance = 44;
// The box's top stands this far above the eye line beyond its half height.
constexpr int kDomeRise = 40;

// Strict at both ends, so a point exactly kDomeGrip away from a handle or side misses it.
bool Between(int value, int low, int high) { return low < value && value < high; }

bool NearPoint(Point p, Point at) {
  return Between(at.x, p.x - kDomeGrip, p.x + kDomeGrip) && Between(at.y, p.y - kDomeGrip, p.y + kDomeGrip);
}

// Tests the pixel's centre (x + 0.5, y + 0.5), scaled so the rim is 1. Box 0..10 x 0..10, pixel
// (0, 5): dx = -0.9, dy = 0.1, sum 0.82, inside.
bool InEllipse(const Rect& box, int x, int y) {
  const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
  if (rx <= 0 || ry <= 0) return false;
  const double dx = (x + 0.5 - box.left - rx) / rx, dy = (y + 0.5 - box.top - ry) / ry;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

Point FaceInPicture(Point faceAnchor, Point layerPosition, int pictureWidth, int pictureHeight) {
  // With no anchor, a 400 x 300 picture gives (200 - 44, 150) = (156, 150).
  if (faceAnchor.x == -1 || faceAnchor.y == -1) return {pictureWidth / 2 - kHalfEyeDistance, pictureHeight / 2};
  // Otherwise the anchor moves from picture coordinates into the layer's own pixels.
  return {faceAnchor.x - layerPosition.x, faceAnchor.y - layerPosition.y};
}

Dome StandardDome(Point face) {
  // The face is a quarter width (47) in from the box's left edge, so the box spans 47 pixels left
  // to 143 right of it.
  const Point p1{face.x - kStandardDomeWidth / 4, face.y - kStandardDomeHeight / 2 - kDomeRise};
  const Point p2{p1.x + kStandardDomeWidth, p1.y + kStandardDomeHeight};
  // For the standard size this is p1.y + 110.
  const int baseY = (p1.y + p2.y) / 2;
  return {p1, p2, {p1.x, baseY}, {p2.x, baseY}};
}

// A box with no width or height leaves cells_ and bounds_ empty, and Contains then rejects every
// point in its range test.
DomeRegion::DomeRegion(const Dome& dome) : area_{dome.p1.x, dome.p1.y, dome.p2.x, dome.p2.y} {
  const int width = static_cast<int>(area_.Width()), height = static_cast<int>(area_.Height());
  if (width <= 0 || height <= 0) return;
  const Point origin{area_.left, area_.top};
  const auto local = [origin](Point p) { return Point{p.x - origin.x, p.y - origin.y}; };
  // Corners in box-local coordinates, walked around the outline: top-left, top-right, right
  // handle, left handle.
  const std::array<Point, 4> polygon = {local(dome.p1), local({dome.p2.x, dome.p1.y}), local(dome.hr), local(dome.hl)};
  cells_ = FillLassoPolygon(polygon, width, height);
  // Starts inverted so that the first kept cell sets each side through min and max.
  bounds_ = {area_.right, area_.bottom, area_.left, area_.top};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t& cell = cells_[static_cast<size_t>(y) * width + x];
      // Keeps a cell only when both the polygon and the ellipse hold it, leaving 0 or 1.
      cell = cell && InEllipse(area_, area_.left + x, area_.top + y);
      if (!cell) continue;
      bounds_ = {std::min(bounds_.left, area_.left + x), std::min(bounds_.top, area_.top + y),
                 std::max(bounds_.right, area_.left + x + 1), std::max(bounds_.bottom, area_.top + y + 1)};
    }
  // With no cell kept the inverted box remains, and it is replaced by the default empty rectangle.
  if (bounds_.Empty()) bounds_ = {};
}

bool DomeRegion::Contains(int x, int y) const {
  if (x < area_.left || y < area_.top || x >= area_.right || y >= area_.bottom) return false;
  // Row-major, with the row length taken from area_, as the constructor filled it.
  return cells_[static_cast<size_t>(y - area_.top) * static_cast<size_t>(area_.Width()) + (x - area_.left)] != 0;
}

DomeGrip DomeGripAt(const Dome& d, const DomeRegion& region, Point at) {
  // Handles are tried first, so a handle lying on a side band grabs the handle.
  if (NearPoint(d.hl, at)) return DomeGrip::LeftHandle;
  if (NearPoint(d.hr, at)) return DomeGrip::RightHandle;
  // Both ranges exclude the corners themselves.
  const bool alongSides = Between(at.y, d.p1.y, d.p2.y), alongTop = Between(at.x, d.p1.x, d.p2.x);
  if (alongSides && Between(at.x, d.p1.x - kDomeGrip, d.p1.x + kDomeGrip)) return DomeGrip::LeftSide;
  if (alongSides && Between(at.x, d.p2.x - kDomeGrip, d.p2.x + kDomeGrip)) return DomeGrip::RightSide;
  if (alongTop && Between(at.y, d.p1.y - kDomeGrip, d.p1.y + kDomeGrip)) return DomeGrip::Top;
  if (alongTop && Between(at.y, d.p2.y - kDomeGrip, d.p2.y + kDomeGrip)) return DomeGrip::Bottom;
  // A point inside the box but outside the region grabs nothing.
  return region.Contains(at.x, at.y) ? DomeGrip::Whole : DomeGrip::None;
}

Dome DragDome(const Dome& dome, DomeGrip grip, Point from, Point to) {
  Dome d = dome;
  switch (grip) {
    case DomeGrip::LeftHandle:
      d.hl.y = to.y;
      break;
    case DomeGrip::RightHandle:
      d.hr.y = to.y;
      break;
    case DomeGrip::LeftSide:
      // The left handle follows the side so the base line keeps its end there. With p2.x = 100, a
      // drag to 95 stops p1.x at 90.
      d.p1.x = d.hl.x = std::min(to.x, d.p2.x - kMinDomeSide);
      break;
    case DomeGrip::RightSide:
      d.p2.x = d.hr.x = std::max(to.x, d.p1.x + kMinDomeSide);
      break;
    case DomeGrip::Top:
      // Top and Bottom leave both handles where they are.
      d.p1.y = std::min(to.y, d.p2.y - kMinDomeSide);
      break;
    case DomeGrip::Bottom:
      d.p2.y = std::max(to.y, d.p1.y + kMinDomeSide);
      break;
    case DomeGrip::Whole: {
      const int dx = to.x - from.x, dy = to.y - from.y;
      for (Point* p : {&d.p1, &d.p2, &d.hl, &d.hr}) *p = {p->x + dx, p->y + dy};
      break;
    }
    case DomeGrip::None:
      break;
  }
  return d;
}

DomeCursor CursorOfGrip(DomeGrip grip) {
  switch (grip) {
    case DomeGrip::LeftHandle:
    case DomeGrip::RightHandle:
    case DomeGrip::Top:
    case DomeGrip::Bottom:
      // Handles move only vertically, so they share the vertical cursor with Top and Bottom.
      return DomeCursor::VerticalSplit;
    case DomeGrip::LeftSide:
    case DomeGrip::RightSide:
      return DomeCursor::HorizontalSplit;
    case DomeGrip::Whole:
      return DomeCursor::Drag;
    case DomeGrip::None:
      break;
  }
  return DomeCursor::Default;
}

}  // namespace lumena
