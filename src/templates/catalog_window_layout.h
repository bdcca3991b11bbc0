#pragma once
// The catalog window's layout: a row of buttons under the caption (the
// contents, a step back, printing) over the page viewer. The viewer is the
// system's own control, placed where the table leaves it room.
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kCatalogSheet{"FormCatalogButtons", "ButCatalog.psd"};
inline constexpr int kCatalogWidth = 500, kCatalogHeight = 560, kCatalogCaption = 20;
inline constexpr int kCatalogButtonSide = 32, kCatalogButtonsTop = 26;

inline constexpr ControlPlace kCatalogViewerBox{12, kCatalogButtonsTop + kCatalogButtonSide + 6, kCatalogWidth - 24,
                                                kCatalogHeight - kCatalogButtonsTop - kCatalogButtonSide - 18};

// A button in the `slot`-th place of the row, its cells in row `slot` of
// the window's button picture.
constexpr ControlLayout CatalogButton(std::string_view name, ButtonIcon icon, int slot, std::string_view hintKey) {
  return SheetButton(name, icon, kCatalogSheet,
                     {12 + slot * (kCatalogButtonSide + 6), kCatalogButtonsTop, kCatalogButtonSide, kCatalogButtonSide},
                     slot * kCatalogButtonSide, hintKey);
}

inline constexpr ControlLayout kCatalogWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kCatalogWidth, kCatalogCaption},
    CaptionButton("ButtonMinimize", ButtonIcon::Minimize, 460, "ButtonMinimizeHint"),
    CaptionButton("ButtonExit", ButtonIcon::Close, 480, "ButtonCloseHint"),
    CatalogButton("ButtonContents", ButtonIcon::Contents, 0, "FormCatalogButtonContentsHint"),
    CatalogButton("ButtonStepBack", ButtonIcon::StepBack, 1, "FormCatalogButtonStepBackHint"),
    CatalogButton("ButtonPrint", ButtonIcon::Print, 2, "FormCatalogButtonPrintHint"),
};

inline constexpr WindowLayout kCatalogWindowLayout{"FormCatalog",  "FormCatalog.psd", kCatalogWidth,
                                                   kCatalogHeight, kCatalogCaption,   kCatalogWindowControls};

}  // namespace lumena
