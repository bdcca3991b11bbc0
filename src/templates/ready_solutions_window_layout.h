#pragma once
// The ready-solutions window's layout: the model types' list over the
// models' previews, two to a row, and the chosen model's elements under
// them. The list and the two boxes are the system's own controls, placed
// where the table leaves them room.
#include "interface/catalog_icon.h"
#include "interface/window_layout.h"

namespace lumena {

inline constexpr int kMaskWidth = 242, kMaskHeight = 486, kMaskCaption = 20;
inline constexpr int kModelPreviewSide = 100;

inline constexpr ControlPlace kModelTypeBox{12, 28, 218, 24};
inline constexpr ControlPlace kModelsBox{12, 58, 218, 206};
inline constexpr ControlPlace kModelPartsBox{12, 272, 218, 204};

inline constexpr ControlLayout kMaskWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kMaskWidth, kMaskCaption},
    CaptionButton("ButtonMinimize", ButtonIcon::Minimize, kMaskWidth - 43, "ButtonMinimizeHint"),
    CaptionButton("ButtonExit", ButtonIcon::Close, kMaskWidth - 23, "ButtonCloseHint"),
    kCatalogInfoEtalon,
};

inline constexpr WindowLayout kMaskWindowLayout{"FormMask",  "FormMask.psd", kMaskWidth,
                                                kMaskHeight, kMaskCaption,   kMaskWindowControls};

}  // namespace lumena
