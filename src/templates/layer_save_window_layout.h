#pragma once
// The layer-save window's layout: the template type over the template's
// name, OK and Cancel under them. The type list and the name are the
// system's own edit controls, placed where the table leaves them room.
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kLayerSaveSheet{"FormLayerSaveButtons", "ButLSave.psd"};
inline constexpr int kLayerSaveWidth = 300, kLayerSaveHeight = 178, kLayerSaveCaption = 20;
inline constexpr int kLayerSaveLeft = 16, kLayerSaveFieldWidth = 268, kLayerSaveButtonSide = 32;

// The drop-down list of template types and the name's edit box.
inline constexpr ControlPlace kTemplateTypeBox{kLayerSaveLeft, 52, kLayerSaveFieldWidth, 24};
inline constexpr ControlPlace kTemplateNameBox{kLayerSaveLeft, 104, kLayerSaveFieldWidth, 24};

constexpr ControlLayout LayerSaveButton(std::string_view name, ButtonIcon icon, int left, int row,
                                        std::string_view hintKey) {
  return SheetButton(name, icon, kLayerSaveSheet, {left, 138, kLayerSaveButtonSide, kLayerSaveButtonSide},
                     row * kLayerSaveButtonSide, hintKey);
}

inline constexpr ControlLayout kLayerSaveWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kLayerSaveWidth, kLayerSaveCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, kLayerSaveWidth - 24, "ButtonCloseHint"),
    {"LabelTemplateType", ControlKind::Label, kLayerSaveLeft, kTemplateTypeBox.top - 20, kLayerSaveFieldWidth, 16},
    {"LabelTemplateName", ControlKind::Label, kLayerSaveLeft, kTemplateNameBox.top - 20, kLayerSaveFieldWidth, 16},
    LayerSaveButton("ButtonOK", ButtonIcon::Yes, kLayerSaveWidth / 2 - kLayerSaveButtonSide - 8, 0,
                    "FormLayerSaveButtonOKHint"),
    LayerSaveButton("ButtonCancel", ButtonIcon::No, kLayerSaveWidth / 2 + 8, 1, "FormLayerSaveButtonCancelHint"),
};

inline constexpr WindowLayout kLayerSaveWindowLayout{"FormLayerSave",  "FormLsav.psd",    kLayerSaveWidth,
                                                     kLayerSaveHeight, kLayerSaveCaption, kLayerSaveWindowControls};

}  // namespace lumena
