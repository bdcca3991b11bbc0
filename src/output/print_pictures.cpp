/*
 * Reads, mirrors and flattens pictures for printing. LoadPrintPicture first tries the general
 * picture loader and, when that throws or yields nothing, tries the JPEG codec for ".jpg" and
 * ".jpeg" names; any exception on either path ends in an empty picture. MirrorLeftRight changes a
 * picture in place, and FlattenedOverWhite builds a new opaque one.
 */
#include "output/print_pictures.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "images/file_bytes.h"
#include "images/jpeg_codec.h"
#include "images/picture_file.h"
#include "platform/stored_path.h"

namespace lumena {

namespace {

Picture DecodedJpeg(const std::filesystem::path& path) {
  try {
    // An exception from reading or decoding is swallowed, giving an empty picture.
    if (std::optional<Picture> decoded = TryDecodeJpeg(ReadFileBytes(path))) return std::move(*decoded);
  } catch (const std::exception&) {
  }
  return {};
}

uint8_t OverWhite(uint8_t channel, uint8_t alpha) {
  // Blends with white, rounded: channel x alpha + 255 x (255 - alpha), plus 127, over 255.
  // Example: channel 0 at alpha 128 gives 32512 / 255 = 127; alpha 255 keeps the channel, alpha 0
  // gives 255.
  return static_cast<uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

constexpr std::string_view kListedExtensions[] = {".bmp", ".jpg", ".psd", ".gif", ".tif",
                                                  ".pcx", ".tga", ".png", ".eps", ".wmf"};

}  // namespace

bool IsPrintListName(std::string_view name) {
  // A name matches when its stored extension equals one of these ten.
  return std::ranges::find(kListedExtensions, StoredExtension(name)) != std::end(kListedExtensions);
}

Picture LoadPrintPicture(const std::filesystem::path& path) {
  Picture picture;
  try {
    // A thrown loader error is treated like an empty result, so the JPEG fallback still gets its
    // turn.
    picture = LoadPictureFile(path, PictureSource::UserPicked);
  } catch (const std::exception&) {
    picture.Clear();
  }
  if (!picture.Empty()) return picture;
  const std::string extension = StoredExtension(path.filename().string());
  return extension == ".jpg" || extension == ".jpeg" ? DecodedJpeg(path) : Picture();
}

void MirrorLeftRight(Picture& picture) {
  // Each row is reversed in place; the picture's size is unchanged.
  for (int y = 0; y < picture.Height(); ++y) std::ranges::reverse(picture.Row(y));
}

Picture FlattenedOverWhite(const Picture& picture) {
  Picture flat(picture.Width(), picture.Height());
  // Pixels are laid out b, g, r, a; the result always has alpha 255.
  std::ranges::transform(picture.Pixels(), flat.Pixels().begin(), [](const Pixel& p) {
    return Pixel{OverWhite(p.b, p.a), OverWhite(p.g, p.a), OverWhite(p.r, p.a), 255};
  });
  return flat;
}

}  // namespace lumena
