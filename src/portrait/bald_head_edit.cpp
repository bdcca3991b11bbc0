/*
 * Holds the bald-head editing state: the portrait, its opacity map, the erase view the eraser
 * rubs, and the work picture the fill writes into. Entering bald-head mode copies the erase view
 * into work, so rubs made afterwards reach work only at the next entry. Press, DragTo and Release
 * must come in that order.
 */
#include "portrait/bald_head_edit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "images/rounding.h"

namespace lumena {

BaldHeadEdit::BaldHeadEdit(Picture portrait, Point face)
    : source_(std::move(portrait)),
      opacityMap_(OpacityMapOf(source_)),
      erase_(EraseViewOf(source_, opacityMap_)),
      face_(face) {
  // Bald-head mode is entered first so that dome, region and work exist before the eraser mode is
  // shown.
  EnterBaldHeadMode();
  EnterEraserMode();
}

void BaldHeadEdit::EnterBaldHeadMode() {
  baldHeadMode_ = true;
  SetDome(StandardDome(face_));
  work_ = erase_;
}

Rect BaldHeadEdit::RubAlong(Point from, Point to, int radius, EraserStroke stroke) {
  const int dx = to.x - from.x, dy = to.y - from.y;
  // Radius 20 moving by (30, 40): length 50 over step 10 gives 5 discs, 6 and 8 pixels apart, and
  // `from` itself is left out.
  const double step = std::max(1, radius / 2);
  const int discs = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / step)));
  Rect changed;
  for (int i = 1; i <= discs; ++i) {
    const Point centre{from.x + Round32(static_cast<double>(dx) * i / discs),
                       from.y + Round32(static_cast<double>(dy) * i / discs)};
    changed = UnionOf(changed, Rub(centre, radius, stroke));
  }
  return changed;
}

DomeGrip BaldHeadEdit::Press(Point at) {
  grip_ = GripAt(at);
  lastPoint_ = at;
  return grip_;
}

bool BaldHeadEdit::DragTo(Point at) {
  const Dome moved = DragDome(dome_, grip_, lastPoint_, at);
  lastPoint_ = at;
  // A clamped drag or a None grip leaves the dome equal, and the region is not rebuilt.
  if (moved == dome_) return false;
  SetDome(moved);
  return true;
}

void BaldHeadEdit::DrawShown(Picture& shown) const {
  const Picture& picture = baldHeadMode_ ? work_ : erase_;
  if (shown.Width() != picture.Width() || shown.Height() != picture.Height())
    shown.Resize(picture.Width(), picture.Height());
  ShowArea(picture, shown, {0, 0, picture.Width(), picture.Height()});
  if (baldHeadMode_) DrawDome(shown, dome_, region_);
}

Picture BaldHeadEdit::Result() {
  // Changes work_ itself, so the work picture stays restored afterwards.
  RestoreUnfilled(work_, source_);
  return work_;
}

void BaldHeadEdit::SetDome(const Dome& dome) {
  dome_ = dome;
  region_ = DomeRegion(dome_);
}

}  // namespace lumena
