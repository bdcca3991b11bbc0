#pragma once
// The postcard window's layout: the card at the left, the element list at
// its right with the four commands under it.
//
// Its button picture holds the text window's cells too, below the card's.
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kPostCardSheet{"FormPostCardButtons", "ButPcrd.psd"};
inline constexpr int kPostCardWidth = 668, kPostCardHeight = 526, kPostCardCaption = 20;
inline constexpr int kPostCardButtonSide = 40;
inline constexpr ControlPlace kCardPlace{12, 32, 482, 481};
// The element list is the system's own list, placed where the table leaves it room.
inline constexpr ControlPlace kElementListBox{506, 32, 150, 300};

enum PostCardSheetRow : int { kRowAddText, kRowSaveCard, kRowPrintCard, kRowSendCard, kPostCardButtonRows };
inline constexpr int kPostCardSheetBottom = kPostCardButtonRows * kPostCardButtonSide;

constexpr ControlLayout PostCardButton(std::string_view name, ButtonIcon icon, int column, int line, int row,
                                       std::string_view hintKey) {
  return SheetButton(
      name, icon, kPostCardSheet,
      {kElementListBox.left + 15 + column * 80, kElementListBox.top + kElementListBox.height + 24 + line * 56,
       kPostCardButtonSide, kPostCardButtonSide},
      row * kPostCardButtonSide, hintKey);
}

inline constexpr ControlLayout kPostCardWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kPostCardWidth, kPostCardCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, kPostCardWidth - 21, "ButtonCloseHint"),
    {"ResImage", ControlKind::Panel, kCardPlace.left, kCardPlace.top, kCardPlace.width, kCardPlace.height},
    PostCardButton("ButtonAddText", ButtonIcon::AddText, 0, 0, kRowAddText, "FormPostCardButtonAddTextHint"),
    PostCardButton("ButtonSave", ButtonIcon::SaveImage, 1, 0, kRowSaveCard, "FormPostCardButtonSaveHint"),
    PostCardButton("ButtonPrint", ButtonIcon::Print, 0, 1, kRowPrintCard, "FormPostCardButtonPrintHint"),
    PostCardButton("ButtonSend", ButtonIcon::SendImage, 1, 1, kRowSendCard, "FormPostCardButtonSendHint"),
};

inline constexpr WindowLayout kPostCardWindowLayout{"FormPostCard",  "FormPcrd.psd",   kPostCardWidth,
                                                    kPostCardHeight, kPostCardCaption, kPostCardWindowControls};

}  // namespace lumena
