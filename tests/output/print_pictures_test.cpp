// The pictures the print window reads, mirrors and flattens before printing.
#include "output/print_pictures.h"

#include <gtest/gtest.h>

#include <fstream>

#include "images/element_picture.h"
#include "images/library_picture.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

Picture TwoPixels(Pixel left, Pixel right) {
  Picture picture(2, 1);
  picture.At(0, 0) = left;
  picture.At(1, 0) = right;
  return picture;
}

TEST(PrintPictures, TransparentPixelsFlattenToWhiteWhateverColourTheyHold) {
  // Flattening mixes each pixel with white by its opacity, so a pixel of alpha 0 becomes white
  // whatever colour it holds.
  const Picture flat = FlattenedOverWhite(TwoPixels({0, 0, 255, 0}, {0, 0, 0, 128}));
  EXPECT_EQ(flat.At(0, 0), kOpaqueWhite) << "a transparent red pixel prints red";
  // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel.
  EXPECT_EQ(flat.At(1, 0), (Pixel{127, 127, 127, 255})) << "half-transparent black is grey on paper";
  // Opaque pixels pass through unchanged.
  EXPECT_EQ(FlattenedOverWhite(TwoPixels({1, 2, 3, 255}, kOpaqueBlack)), TwoPixels({1, 2, 3, 255}, kOpaqueBlack));
}

TEST(PrintPictures, MirroringSwapsLeftAndRight) {
  Picture picture = TwoPixels(kOpaqueWhite, kOpaqueBlack);
  MirrorLeftRight(picture);
  EXPECT_EQ(picture, TwoPixels(kOpaqueBlack, kOpaqueWhite));
}

// The .psd is written in the element format and the .png through the library. A file holding no
// picture and a file that does not exist both load as an empty picture rather than failing.
TEST(PrintPictures, ElementAndLibraryPicturesLoadAndWhatNothingReadsIsEmpty) {
  const lumena::testing::TempFolder folder;
  const Picture picture = TwoPixels({10, 20, 30, 255}, {40, 50, 60, 255});
  SaveElementPicture(picture, folder / "a.psd");
  ASSERT_EQ(SavePictureThroughLibrary(picture, folder / "b.png", kFormatPng), 1);
  std::ofstream(folder / "c.jpg") << "not a picture";
  EXPECT_EQ(LoadPrintPicture(folder / "a.psd"), picture);
  EXPECT_EQ(LoadPrintPicture(folder / "b.png"), picture);
  EXPECT_TRUE(LoadPrintPicture(folder / "c.jpg").Empty());
  EXPECT_TRUE(LoadPrintPicture(folder / "missing.bmp").Empty());
}

// Only the last extension counts, and its case is ignored. The jpeg and tiff spellings and a bare
// name without a dot are not listed.
TEST(PrintPictures, TheListShowsThePictureExtensionsInAnyCase) {
  for (const char* name : {"a.bmp", "b.JPG", "c.Psd", "d.tif", "e.png", "f.wmf"})
    EXPECT_TRUE(IsPrintListName(name)) << name;
  for (const char* name : {"a.jpeg", "b.tiff", "c.lmu", "bmp", "d.png.txt"})
    EXPECT_FALSE(IsPrintListName(name)) << name;
}

}  // namespace
}  // namespace lumena
