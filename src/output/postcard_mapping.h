#pragma once
// The work image laid onto a quadrilateral of the card: each card pixel
// inside it takes the image pixel the inverse projective mapping gives
// (nearest neighbour), blended by its opacity. Card pixels whose source
// falls outside the image are left; nothing outside either picture is read
// or written.
#include <array>

#include "images/picture.h"
#include "output/postcard_geometry.h"

namespace lumena {

// The corners the image's (0, 0), (w, 0), (w, h), (0, h) go to.
using QuadCorners = std::array<PointF, 4>;

// The general mapping, for any quadrilateral.
void MapPictureProjective(Picture& card, const Picture& image, const QuadCorners& corners);
// The same for a parallelogram (the fourth corner follows from the other
// three), a row's inside span found at once.
void MapPictureAffine(Picture& card, const Picture& image, const QuadCorners& corners);
// The affine path when the corners make a parallelogram, else the general.
void MapPicture(Picture& card, const Picture& image, const QuadCorners& corners);

}  // namespace lumena
