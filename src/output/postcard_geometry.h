#pragma once
// The image element's frame on the card: eight points in real coordinates,
// P0, P2, P4, P6 the corners (top-left, top-right, bottom-right, bottom-left
// at the start) and P1, P3, P5, P7 the middles of the sides P0-P2, P2-P4,
// P4-P6, P6-P0. The points are rounded only when drawn.
#include <array>
#include <optional>

namespace lumena {

struct PointF {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

using FramePoints = std::array<PointF, 8>;

// What a press at a point of the card starts.
enum class FrameOperation { Handle, Move, Rotate };

// The cursor shown over the card.
enum class CardCursor {
  Arrow,           // the background element is selected
  HandFlat,        // moving the image or a text (cursor 108)
  Rotate,          // cursor 113
  SizeNwse,        // corners P0 and P4
  SizeNesw,        // corners P2 and P6
  SizeVertical,    // middles P1 and P5
  SizeHorizontal,  // middles P3 and P7
};

struct FrameHit {
  FrameOperation operation = FrameOperation::Rotate;
  int handle = -1;  // 0..7 for FrameOperation::Handle
  CardCursor cursor = CardCursor::Rotate;
};

// The rectangle of the picture's own size centred on the card (left =
// (card width - width) div 2, top likewise).
FramePoints CentredFrame(int width, int height, int cardWidth, int cardHeight);

// Within 2 pixels in both directions of a point (P0 to P7 in order): that
// handle; inside the polygon P0..P7: move; elsewhere: rotate.
FrameHit HitFrame(const FramePoints& frame, PointF at);

// The centre of the points' bounding box.
PointF FrameCentre(const FramePoints& frame);

// The frame after dragging `handle` to `mouse`, from the frame at the press:
// a corner scales the image about the opposite corner, a middle stretches it
// across its side.
FramePoints DraggedHandle(const FramePoints& atPress, int handle, PointF mouse);

// Whether a handle drag's result may stand: the four sides, the two
// diagonals and the two lines joining opposite middles are each longer than
// 50 pixels, and the dragged point has not crossed the point opposite it
// (the signs of their coordinate differences at the press are kept; a
// difference under half a pixel has no sign to keep).
bool AcceptableHandleDrag(const FramePoints& atPress, const FramePoints& dragged, int handle);

// The frame turned by `degrees` (counter-clockwise on the screen) about the
// centre of its bounding box.
FramePoints RotatedFrame(const FramePoints& frame, double degrees);

// The frame moved by (dx, dy), as far as it keeps at least 20 pixels of the
// image on a card of that size (the image can never be lost off the card).
FramePoints MovedFrame(const FramePoints& frame, double dx, double dy, int cardWidth, int cardHeight);

}  // namespace lumena
