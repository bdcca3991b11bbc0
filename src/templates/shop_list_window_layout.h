#pragma once
// The shopping list window's layout: the grid of products and their shops
// over the postal-code box and the print button. The grid and the box are
// the system's own controls, placed where the table leaves them room. The
// window has no button picture of its own: its print button shows the main
// window's print cells, cut from the system buttons' picture.
#include <array>

#include "interface/message_window_layout.h"
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kShopListSheet{kSystemButtonsKey, kSystemButtonsDefault};
inline constexpr int kShopListWidth = 760, kShopListHeight = 412, kShopListCaption = 20;
// The main window's print button: a round 36-pixel button in the second row
// after the caption buttons' two cells of 20 pixels.
inline constexpr int kShopPrintSide = 36, kShopPrintCellTop = 40 + kShopPrintSide;

inline constexpr ControlPlace kShopGridBox{12, 28, 736, 322};
inline constexpr ControlPlace kZipEditBox{176, 366, 120, 24};
// The grid's columns on the screen: the picture, the shops, their internet
// addresses and their postal codes; the box's scroll bar takes the rest.
inline constexpr std::array<int, 4> kShopGridColumns{64, 340, 220, 90};

inline constexpr ControlLayout kShopListWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kShopListWidth, kShopListCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, kShopListWidth - 24, "ButtonCloseHint"),
    {"LabelZip", ControlKind::Label, 12, kZipEditBox.top + 4, kZipEditBox.left - 20, 16},
    SheetButton("ButtonPrint", ButtonIcon::Print, kShopListSheet,
                {kShopListWidth - 12 - kShopPrintSide, 360, kShopPrintSide, kShopPrintSide}, kShopPrintCellTop,
                "FormShopListButtonPrintHint"),
};

inline constexpr WindowLayout kShopListWindowLayout{"FormShopList",  "FormShopList.psd", kShopListWidth,
                                                    kShopListHeight, kShopListCaption,   kShopListWindowControls};

}  // namespace lumena
