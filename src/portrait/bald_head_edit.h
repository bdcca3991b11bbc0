#pragma once
// The bald-head window's work without the window: the portrait rubbed out
// in the eraser mode, the dome fitted and filled in the bald-head mode, and
// the result with everything erased outside the filled dome brought back.
#include <cstdint>
#include <vector>

#include "images/picture.h"
#include "portrait/bald_head_dome.h"
#include "portrait/bald_head_pixels.h"

namespace lumena {

inline constexpr int kEraserSizeMin = 5, kEraserSizeMax = 50, kEraserSizeStart = 20;

class BaldHeadEdit {
 public:
  // `face` is the left eye in the portrait's pixels (FaceInPicture). Opens
  // in the eraser mode with the standard dome.
  BaldHeadEdit(Picture portrait, Point face);

  const Picture& Source() const { return source_; }
  const Picture& EraseView() const { return erase_; }
  const Picture& Work() const { return work_; }
  const Dome& GetDome() const { return dome_; }
  const DomeRegion& Region() const { return region_; }
  bool BaldHeadMode() const { return baldHeadMode_; }

  void EnterEraserMode() { baldHeadMode_ = false; }
  // The standard dome again, and the work picture taken afresh from the
  // erase view.
  void EnterBaldHeadMode();

  // The eraser's disc over the erase view; the rectangle that changed.
  Rect Rub(Point centre, int radius, EraserStroke stroke) {
    return RubDisc(erase_, source_, opacityMap_, centre, radius, stroke);
  }
  // A move of the pressed mouse from `from` to `to`: discs half a radius
  // apart up to `to`, so that a fast drag whose moves the window system
  // merged still leaves an unbroken trail. The rectangle that changed.
  Rect RubAlong(Point from, Point to, int radius, EraserStroke stroke);

  // A press grabs a part of the dome; moves drag it until the release.
  DomeGrip Press(Point at);
  // True when the dome changed.
  bool DragTo(Point at);
  void Release() { grip_ = DomeGrip::None; }
  DomeGrip GripAt(Point at) const { return DomeGripAt(dome_, region_, at); }

  void FillBlank() { lumena::FillBlank(work_, region_); }

  // The shown picture: the erase view, or the work picture with the dome
  // drawn over it; opaque.
  void DrawShown(Picture& shown) const;

  // The work picture with every pixel that is not wholly opaque taken from
  // the portrait again.
  Picture Result();

 private:
  void SetDome(const Dome& dome);

  Picture source_;
  std::vector<uint8_t> opacityMap_;
  Picture erase_;
  Picture work_;
  Point face_;
  Dome dome_;
  DomeRegion region_;
  bool baldHeadMode_ = false;
  DomeGrip grip_ = DomeGrip::None;
  Point lastPoint_;
};

}  // namespace lumena
