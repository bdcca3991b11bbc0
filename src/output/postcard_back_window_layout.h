/*
 * Describes the postcard background window as constant data: its button sheet, size, caption and
 * the controls placed on it, built through PostCardBackButton from one sheet whose rows hold each
 * button's cells.
 */
#pragma once
// The postcard background window's layout: the colour mode, the colour and
// the picture mode in the first row, the three ways of placing the picture
// in the second.
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kPostCardBackSheet{"FormPostCardBackButtons", "ButPcbg.psd"};
inline constexpr int kPostCardBackWidth = 216, kPostCardBackHeight = 148, kPostCardBackCaption = 20;
inline constexpr int kPostCardBackSide = 40, kBackColourWidth = 72, kBackColourHeight = 28;

// Each sheet row is one button's cells, 40 pixels high; row × 40 is a cell's top.
enum PostCardBackSheetRow : int { kRowSetColor, kRowLoadImage, kRowStretch, kRowTile, kRowCenter, kBackButtonRows };
// The colour swatch's cell lies below the five button rows, at 200.
inline constexpr int kBackColourCellTop = kBackButtonRows * kPostCardBackSide;

constexpr ControlLayout PostCardBackButton(std::string_view name, ButtonIcon icon, int left, int top, int row,
                                           std::string_view hintKey) {
  return SheetButton(name, icon, kPostCardBackSheet, {left, top, kPostCardBackSide, kPostCardBackSide},
                     row * kPostCardBackSide, hintKey);
}

// Tops of the first row (colour mode, colour, picture mode) and the second (stretch, tile,
// centre).
inline constexpr int kBackModesTop = 36, kBackPlacesTop = 92;

// The close button sits at 216 − 21 = 195. The swatch is 6 pixels lower than the buttons beside
// it, so 42 to 70 centres it on their 36 to 76.
inline constexpr ControlLayout kPostCardBackWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kPostCardBackWidth, kPostCardBackCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, kPostCardBackWidth - 21, "ButtonCloseHint"),
    PostCardBackButton("ButtonSetColor", ButtonIcon::FillColour, 16, kBackModesTop, kRowSetColor,
                       "FormPostCardBackButtonSetColorHint"),
    SheetButton("ButtonBackgroundColor", ButtonIcon::ColourSwatch, kPostCardBackSheet,
                {64, kBackModesTop + 6, kBackColourWidth, kBackColourHeight}, kBackColourCellTop,
                "FormPostCardBackButtonBackgroundColorHint"),
    PostCardBackButton("ButtonLoadImage", ButtonIcon::LoadImage, 152, kBackModesTop, kRowLoadImage,
                       "FormPostCardBackButtonLoadImageHint"),
    PostCardBackButton("ButtonStretch", ButtonIcon::StretchPicture, 40, kBackPlacesTop, kRowStretch,
                       "FormPostCardBackButtonStretchHint"),
    PostCardBackButton("ButtonTile", ButtonIcon::TilePicture, 88, kBackPlacesTop, kRowTile,
                       "FormPostCardBackButtonTileHint"),
    PostCardBackButton("ButtonCenter", ButtonIcon::CentrePicture, 136, kBackPlacesTop, kRowCenter,
                       "FormPostCardBackButtonCenterHint"),
};

inline constexpr WindowLayout kPostCardBackWindowLayout{"FormPostCardBack",   "FormPcbg.psd",
                                                        kPostCardBackWidth,   kPostCardBackHeight,
                                                        kPostCardBackCaption, kPostCardBackWindowControls};

}  // namespace lumena
