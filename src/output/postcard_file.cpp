/*
 * Writes the card without its outline. SavePostcard settles the extension, rejects names that are
 * not an export format, exports, and only then marks the card saved. WritePostcardJpeg saves
 * through the library as JPEG.
 */
#include "output/postcard_file.h"

#include "images/library_picture.h"
#include "workfile/picture_export.h"

namespace lumena {

std::optional<std::filesystem::path> SavePostcard(TPostcard& card, const std::filesystem::path& chosen,
                                                  std::string_view filterExtension) {
  const std::filesystem::path path = WithExportExtension(chosen, filterExtension);
  if (!IsExportExtension(path.extension().string())) return std::nullopt;
  if (!ExportWorkPicture(card.DrawnCard(CardOutline::Hidden), path)) return std::nullopt;
  card.MarkSaved();
  return path;
}

bool WritePostcardJpeg(const TPostcard& card, const std::filesystem::path& path) {
  // Only a return value of 1 from the library counts as written.
  return SavePictureThroughLibrary(card.DrawnCard(CardOutline::Hidden), path, kFormatJpeg) == 1;
}

}  // namespace lumena
