/*
 * Checks MapPicture and its two paths, MapPictureAffine and MapPictureProjective. Each draws an
 * image into the quadrilateral given by four corners on a card, blending by the image's alpha.
 * Pattern gives each pixel its own colour for sides up to 256, with every third diagonal half
 * transparent. Card fills a plain opaque card, so any wrong or missing pixel stands out. CornersOf
 * picks P0, P2, P4 and P6, the corners of an eight-point frame from postcard_geometry.
 */
#include "output/postcard_mapping.h"

#include <gtest/gtest.h>

#include "output/postcard_geometry.h"

namespace lumena {
namespace {

// Every pixel different, some half transparent.
Picture Pattern(int width, int height) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                          static_cast<uint8_t>((x + y) % 3 == 0 ? 128 : 255)};
  }
  return picture;
}

Picture Card(int width, int height) {
  Picture card(width, height);
  for (Pixel& p : card.Pixels()) p = {10, 200, 30, 255};
  return card;
}

QuadCorners CornersOf(const FramePoints& f) { return {f[0], f[2], f[4], f[6]}; }

TEST(PostcardMapping, AnImageAtItsOwnSizeIsCopiedPixelForPixel) {
  const Picture image = Pattern(40, 30);
  Picture card = Card(60, 50);
  const Picture before = card;
  // Corners at (10, 12) and (50, 42) span exactly 40 x 30, the image's own size, so each card
  // pixel takes one image pixel.
  MapPicture(card, image, {{{10, 12}, {50, 12}, {50, 42}, {10, 42}}});
  for (int y = 0; y < card.Height(); ++y) {
    for (int x = 0; x < card.Width(); ++x) {
      const bool inside = x >= 10 && x < 50 && y >= 12 && y < 42;
      const Pixel expected = inside ? image.At(x - 10, y - 12) : before.At(x, y);
      if (inside && expected.a == 255) {
        ASSERT_EQ(card.At(x, y), expected) << x << "," << y;
      } else if (inside) {
        // Half transparent: halfway between the image and the card.
        ASSERT_NEAR(card.At(x, y).r, (expected.r * 128 + 30 * 127) / 255.0, 1) << x << "," << y;
        ASSERT_EQ(card.At(x, y).a, 255);
      } else {
        ASSERT_EQ(card.At(x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST(PostcardMapping, AnImageLargerThanTheCardIsClippedAtTheCardsEdges) {
  const Picture image = Pattern(1024, 1024);
  Picture card = Card(482, 481);
  // The centred frame starts at (482 - 1024) / 2 = -271 across and (481 - 1024) / 2, truncated to
  // -271, down, so card (x, y) shows image (x + 271, y + 271).
  MapPicture(card, image, CornersOf(CentredFrame(1024, 1024, 482, 481)));
  for (int y = 0; y < card.Height(); ++y) {
    for (int x = 0; x < card.Width(); ++x) {
      const Pixel source = image.At(x + 271, y + 271);
      // Only opaque source pixels are compared, since blended ones also depend on the card.
      if (source.a == 255) {
        ASSERT_EQ(card.At(x, y), source) << x << "," << y;
      }
    }
  }
}

TEST(PostcardMapping, TheAffinePathDrawsTheSameCardAsTheProjective) {
  const Picture image = Pattern(120, 90);
  const FramePoints start = CentredFrame(120, 90, 200, 180);
  const std::pair<const char*, QuadCorners> shapes[] = {
      {"own size", CornersOf(start)},
      {"scaled", CornersOf(DraggedHandle(start, 4, {180, 160}))},
      {"stretched", CornersOf(DraggedHandle(start, 3, {190, 90}))},
      {"sheared", {{{30, 40}, {150, 60}, {170, 150}, {50, 130}}}},
      {"mirrored", {{{160, 40}, {40, 40}, {40, 130}, {160, 130}}}},
      {"turned 30", CornersOf(RotatedFrame(start, 30))},
      {"turned 90", CornersOf(RotatedFrame(start, 90))},
      {"turned -135", CornersOf(RotatedFrame(start, -135))},
      {"over the corner", {{{-60, -50}, {100, -50}, {100, 70}, {-60, 70}}}},
      {"over the far edges", {{{120, 100}, {260, 120}, {240, 230}, {100, 210}}}},
  };
  for (const auto& [name, corners] : shapes) {
    Picture affine = Card(200, 180);
    Picture projective = affine;
    MapPictureAffine(affine, image, corners);
    MapPictureProjective(projective, image, corners);
    // The two paths must agree pixel for pixel on every one of these parallelograms, including the
    // mirrored, turned and partly off-card ones.
    EXPECT_TRUE(affine == projective) << name;
    // Each shape must also draw something, so the agreement is never between two untouched cards.
    EXPECT_FALSE(affine == Card(200, 180)) << name;
  }
}

TEST(PostcardMapping, ATrapeziumTakesThePerspectiveAndLeavesTheRest) {
  const Picture image = Pattern(100, 100);
  Picture card = Card(200, 200);
  const Picture before = card;
  MapPicture(card, image, {{{80, 20}, {120, 20}, {180, 180}, {20, 180}}});
  // Inside the slanted sides the image, beside them the card.
  EXPECT_NE(card.At(100, 20), before.At(100, 20));
  EXPECT_NE(card.At(25, 179), before.At(25, 179));
  EXPECT_EQ(card.At(30, 25), before.At(30, 25));
  EXPECT_EQ(card.At(170, 25), before.At(170, 25));
  // The bottom edge at y = 180 is exclusive, so that row keeps the card.
  EXPECT_EQ(card.At(100, 180), before.At(100, 180));
}

TEST(PostcardMapping, ACollapsedQuadrilateralDrawsNothing) {
  const Picture image = Pattern(10, 10);
  Picture card = Card(30, 30);
  // Both calls get quadrilaterals of zero area, one a flat line and one with repeated points, and
  // must leave the card untouched.
  MapPicture(card, image, {{{5, 5}, {25, 5}, {25, 5}, {5, 5}}});
  MapPictureProjective(card, image, {{{5, 5}, {25, 25}, {5, 5}, {25, 25}}});
  EXPECT_TRUE(card == Card(30, 30));
}

}  // namespace
}  // namespace lumena
