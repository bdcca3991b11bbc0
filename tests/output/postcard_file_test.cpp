/*
 * Saves a card through SavePostcard and WritePostcardJpeg and reads the files back with outside
 * tools: ImageMagick through the testing helpers, and Python's PIL through RunAndRead. The
 * fixture's card has a 300 x 200 gradient image whose right half is partly transparent, plus a
 * shadowed "Hello" text. The image is selected, so a file that kept the selection outline would
 * fail. Each test compares with DrawnCard(CardOutline::Hidden), the card drawn without the
 * outline.
 */
#include "output/postcard_file.h"

#include <gtest/gtest.h>

#include "output/fake_text_painter.h"
#include "support/temp_folder.h"
#include "workfile/peer_tools.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;
using testing::BlockTextPainter;
using testing::Quoted;
using testing::RunAndRead;

// PIL's view of a file: "FORMAT WxH MODE".
std::string PilSummary(const fs::path& file) {
  // Standard error is folded into the output, so a file PIL cannot open shows up as a mismatched
  // summary rather than an empty one.
  return RunAndRead(
      "/usr/bin/python3 -c \"import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
      "print(im.format, '%dx%d' % im.size, im.mode)\" " +
      Quoted(file) + " 2>&1");
}

// The card's RGBA bytes as a peer writes them.
std::string Rgba(const Picture& picture) {
  std::string bytes;
  // Bytes go in red, green, blue, alpha order, whatever the Pixel layout, to match the peer's
  // reading of the file.
  for (const Pixel& p : picture.Pixels()) bytes += {char(p.r), char(p.g), char(p.b), char(p.a)};
  return bytes;
}

class PostcardFileTest : public ::testing::Test {
 protected:
  PostcardFileTest() {
    Picture image(300, 200);
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x)
        image.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90,
                          static_cast<uint8_t>(x < 150 ? 255 : 120)};
    }
    // painter_ is declared before card_ and so is constructed first; TryOpen is taken as
    // succeeding on this non-empty image.
    card_.emplace(*TPostcard::TryOpen(std::move(image), painter_));
    TPostcardText text;
    text.text = "Hello";
    text.shadowSize = 4;
    card_->AddText(text);
    card_->Select(1);  // the image, whose outline must not be saved
  }
  const BlockTextPainter painter_;
  std::optional<TPostcard> card_;
  lumena::testing::TempFolder folder_;
};

TEST_F(PostcardFileTest, APngReadsBackAsTheCardWithoutOutline) {
  // The name's own .png wins over the .bmp filter.
  const std::optional<fs::path> written = SavePostcard(*card_, folder_ / "card.png", ".bmp");
  ASSERT_EQ(written, folder_ / "card.png");
  EXPECT_FALSE(card_->CardChanged());
  EXPECT_EQ(testing::MagickSize(*written), "482x481");
  EXPECT_EQ(testing::MagickRgba(*written), Rgba(card_->DrawnCard(CardOutline::Hidden)));
  // RGB mode: the saved file carries no alpha channel.
  EXPECT_EQ(PilSummary(*written), "PNG 482x481 RGB\n");
}

TEST_F(PostcardFileTest, AJpegIsWrittenAtQualityNinety) {
  const std::optional<fs::path> written = SavePostcard(*card_, folder_ / "card.jpg", ".png");
  ASSERT_TRUE(written);
  EXPECT_EQ(RunAndRead("/usr/bin/identify -format '%m %Q' " + Quoted(*written)), "JPEG 90");
  EXPECT_EQ(PilSummary(*written), "JPEG 482x481 RGB\n");
  // Close to the card, as quality 90 keeps it.
  const std::string peer = testing::MagickRgba(*written);
  const std::string ours = Rgba(card_->DrawnCard(CardOutline::Hidden));
  ASSERT_EQ(peer.size(), ours.size());
  double error = 0;
  // The summed absolute difference over every byte is taken; its mean per byte must stay under 2
  // levels.
  for (size_t i = 0; i < ours.size(); ++i) error += std::abs(uint8_t(peer[i]) - uint8_t(ours[i]));
  EXPECT_LT(error / ours.size(), 2.0);
}

TEST_F(PostcardFileTest, ANameWithoutAKnownExtensionTakesTheFiltersAndNothingElseIsWritten) {
  struct Case {
    const char* chosen;
    const char* filter;
    const char* written;  // "" for nothing
    const char* format;
  };
  const Case cases[] = {
      {"plain", ".tga", "plain.tga", "TGA"},
      {"two.parts", ".tif", "two.parts.tif", "TIFF"},
      {"upper.PCX", ".png", "upper.PCX", "PCX"},
      {"photo.psd", ".jpg", "photo.psd", "PSD"},
      {"odd.xyz", "", "", ""},  // all files: nothing is written as BMP under another name
  };
  for (const Case& c : cases) {
    // A name whose extension the saver knows keeps it, in any case and whatever the filter.
    // Otherwise the filter's extension is appended, as with two.parts. With no filter and an
    // unknown extension nothing is written.
    const std::optional<fs::path> written = SavePostcard(*card_, folder_ / c.chosen, c.filter);
    if (*c.written == '\0') {
      EXPECT_FALSE(written) << c.chosen;
      EXPECT_FALSE(fs::exists(folder_ / c.chosen)) << c.chosen;
      continue;
    }
    ASSERT_EQ(written, folder_ / c.written) << c.chosen;
    // The [0] suffix makes identify read only the first image of the file.
    EXPECT_EQ(RunAndRead("/usr/bin/identify -format '%m %wx%h' " + Quoted(written->string() + "[0]")),
              std::string(c.format) + " 482x481");
  }
}

TEST_F(PostcardFileTest, AFailedSaveKeepsTheCardChangedAndLeavesNothing) {
  ASSERT_TRUE(card_->CardChanged());
  // The folder "missing" does not exist, so the write cannot succeed.
  EXPECT_FALSE(SavePostcard(*card_, folder_ / "missing" / "card.png", ".png"));
  EXPECT_TRUE(card_->CardChanged());
  EXPECT_TRUE(fs::is_empty(folder_.Path()));
}

TEST_F(PostcardFileTest, TheMailPictureIsAJpeg) {
  const fs::path file = folder_ / "portrait.jpg";
  ASSERT_TRUE(WritePostcardJpeg(*card_, file));
  EXPECT_EQ(PilSummary(file), "JPEG 482x481 RGB\n");
  // Writing the mail picture does not count as saving, so the card stays changed.
  EXPECT_TRUE(card_->CardChanged());
}

}  // namespace
}  // namespace lumena
