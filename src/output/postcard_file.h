#pragma once
// The card written to files: saved by the user, or as the mail attachment.
#include <filesystem>
#include <optional>
#include <string_view>

#include "output/postcard.h"

namespace lumena {

// Saves the card without outline, opaque, in the format its name's extension
// names (".bmp", ".jpg", ".psd", ".tif", ".pcx", ".tga", ".png"; JPEG at
// quality 90); a name without one of them gets `filterExtension` (the
// chosen filter's, with its dot). Written only with room, through a
// temporary file, so a failure leaves nothing half-written. The path
// written, with CardChanged cleared; nothing on failure.
std::optional<std::filesystem::path> SavePostcard(TPostcard& card, const std::filesystem::path& chosen,
                                                  std::string_view filterExtension);

// The card without outline as a JPEG at `path` (the mail attachment, in the
// private temporary folder). False when it could not be written.
bool WritePostcardJpeg(const TPostcard& card, const std::filesystem::path& path);

}  // namespace lumena
