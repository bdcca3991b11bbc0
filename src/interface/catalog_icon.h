#pragma once
// The catalog icon: the small picture that marks a template, a ready
// solution or a palette with a page in the catalog. Each window that shows
// it keeps a hidden pattern of it in its layout; the icons are its copies.
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kCatalogIconPicture{"CatalogInfoIcon", "CatInfo.psd"};
inline constexpr int kCatalogIconSide = 16;
// The "HANDINFO" cursor.
inline constexpr int kCatalogIconCursor = 115;

// The pattern's row in a window's layout table.
inline constexpr ControlLayout kCatalogInfoEtalon{.name = "ImageCatalogInfoEtalon",
                                                  .kind = ControlKind::Picture,
                                                  .left = 0,
                                                  .top = 0,
                                                  .width = kCatalogIconSide,
                                                  .height = kCatalogIconSide,
                                                  .pictureKey = kCatalogIconPicture.key,
                                                  .pictureDefault = kCatalogIconPicture.file,
                                                  .hintKey = "FormTemplatesImageCatalogInfoHint"};

// The video icon: the same kind of pattern, marking a template with a clip.
inline constexpr PictureSheet kVideoIconPicture{"VideoInfoIcon", "VidInfo.psd"};
// The "HANDVIDEO" cursor.
inline constexpr int kVideoIconCursor = 117;
inline constexpr ControlLayout kVideoInfoEtalon{.name = "ImageVideoInfoEtalon",
                                                .kind = ControlKind::Picture,
                                                .left = 0,
                                                .top = 0,
                                                .width = kCatalogIconSide,
                                                .height = kCatalogIconSide,
                                                .pictureKey = kVideoIconPicture.key,
                                                .pictureDefault = kVideoIconPicture.file,
                                                .hintKey = "FormTemplatesImageVideoInfoHint"};

}  // namespace lumena
