#pragma once
// The outline of the skull the bald head is filled in: an ellipse's box
// and two handles on its base line, placed from the face anchor, with the
// region they enclose and the mouse's ways of changing it.
#include <cstdint>
#include <vector>

#include "images/rect.h"

namespace lumena {

// The ellipse's box P1 (left, top) to P2 (right, bottom) and the base
// line's ends HL and HR; the region is the part of the ellipse above it.
struct Dome {
  Point p1, p2, hl, hr;
  friend bool operator==(const Dome&, const Dome&) = default;
};

inline constexpr int kStandardDomeWidth = 190, kStandardDomeHeight = 220;
// A box side dragged against the opposite one stops this far from it.
inline constexpr int kMinDomeSide = 10;
// Half the side of a handle's square and of a side's grip band.
inline constexpr int kDomeGrip = 5;

// The face anchor in the portrait's own pixels. Without an anchor (either
// coordinate -1) the eyes are taken to lie about the picture's centre, so
// the dome starts on the picture.
Point FaceInPicture(Point faceAnchor, Point layerPosition, int pictureWidth, int pictureHeight);

// The box 190 x 220 with its top 150 pixels above the left eye `face`; the
// base line level at the box's half height.
Dome StandardDome(Point face);

// The region's pixels: a pixel belongs when its centre lies in the ellipse
// and its point in the polygon P1, (P2.x, P1.y), HR, HL (outline included).
class DomeRegion {
 public:
  DomeRegion() = default;
  explicit DomeRegion(const Dome& dome);

  bool Contains(int x, int y) const;
  // The smallest rectangle holding every pixel; empty without pixels.
  const Rect& Bounds() const { return bounds_; }

 private:
  Rect area_;  // the ellipse's box, where cells_ lies
  std::vector<uint8_t> cells_;
  Rect bounds_;
};

// What a press grabs, in the order they are tried.
enum class DomeGrip : uint8_t { None, LeftHandle, RightHandle, LeftSide, RightSide, Top, Bottom, Whole };

// All bounds exclusive: the handles' squares, then the sides' bands along
// the box, then the region itself.
DomeGrip DomeGripAt(const Dome& dome, const DomeRegion& region, Point at);

// The dome as a drag of `grip` to `to` leaves it; `from` is the previous
// point of the drag (the whole dome moves by the difference). Sides keep
// the box at least kMinDomeSide each way.
Dome DragDome(const Dome& dome, DomeGrip grip, Point from, Point to);

// The cursor a grip shows under the mouse.
enum class DomeCursor : uint8_t { Default, VerticalSplit, HorizontalSplit, Drag };
DomeCursor CursorOfGrip(DomeGrip grip);

}  // namespace lumena
