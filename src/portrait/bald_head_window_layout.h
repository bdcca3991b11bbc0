/*
 * Describes the bald-head window as constant data for the generic window layout: caption, scroll
 * box with image panel, two scroll sliders, mode buttons, eraser-size slider and commands. Every
 * button, thumb and track cuts its picture from one sheet. The sheet's stacked rows fix the
 * offsets below, so a row added to the enum moves every thumb and track after it.
 */
#pragma once
// The bald-head window's layout: the portrait in its scroll box with the two
// scroll sliders, and at its right the mode buttons (one shown at a time in
// the same place), the eraser's size, Fill blank, OK and Cancel.
#include "interface/window_layout.h"

namespace lumena {

// The sheet's name and the picture file that every cell is cut from.
inline constexpr PictureSheet kBaldHeadSheet{"FormBaldHeadButtons", "ButBaldHead.psd"};
inline constexpr int kBaldHeadWidth = 680, kBaldHeadHeight = 544, kBaldHeadCaption = 20;
// The box ends at x 490 and y 510; the sliders below and beside it are placed from these.
inline constexpr int kBaldHeadBoxLeft = 12, kBaldHeadBoxTop = 30, kBaldHeadBoxWidth = 478, kBaldHeadBoxHeight = 480;
inline constexpr int kBaldHeadSliderSide = 16, kBaldHeadThumbLength = 12, kEraserSizeTrackWidth = 130;
inline constexpr int kBaldHeadButtonSide = 44, kBaldHeadToolsLeft = 530;

// The sheet's rows of button cells, then the thumbs and the tracks.
enum BaldHeadSheetRow : int {
  // Each value times the button side is that row's top: kBaldRowOk is at 3 * 44 = 132.
  kBaldRowEraserMode,
  kBaldRowBaldHeadMode,
  kBaldRowFillBlank,
  kBaldRowOk,
  kBaldRowCancel,
  // The row count, which places the thumbs under the last button row.
  kBaldHeadRows
};
// 5 * 44 = 220. The down thumb is at 236, the across track at 248, the down track at 264 and the
// eraser track at 744.
inline constexpr int kBaldHeadThumbAcrossTop = kBaldHeadRows * kBaldHeadButtonSide;
inline constexpr int kBaldHeadThumbDownTop = kBaldHeadThumbAcrossTop + kBaldHeadSliderSide;
inline constexpr int kBaldHeadTrackAcrossTop = kBaldHeadThumbDownTop + kBaldHeadThumbLength;
inline constexpr int kBaldHeadTrackDownTop = kBaldHeadTrackAcrossTop + kBaldHeadSliderSide;
// The down track's cell is as tall as the box, so the eraser track lies 480 below its top.
inline constexpr int kEraserSizeTrackTop = kBaldHeadTrackDownTop + kBaldHeadBoxHeight;

constexpr ControlLayout BaldHeadButton(std::string_view name, ButtonIcon icon, int left, int top, int row,
                                       std::string_view hintKey) {
  // Square buttons whose cell top is their row times 44.
  return SheetButton(name, icon, kBaldHeadSheet, {left, top, kBaldHeadButtonSide, kBaldHeadButtonSide},
                     row * kBaldHeadButtonSide, hintKey);
}

constexpr ControlLayout BaldHeadThumb(std::string_view name, bool across) {
  // The across thumb is 12 wide and 16 tall; the down thumb is the same turned.
  const int width = across ? kBaldHeadThumbLength : kBaldHeadSliderSide;
  const int height = across ? kBaldHeadSliderSide : kBaldHeadThumbLength;
  return SheetButton(name, ButtonIcon::SliderThumb, kBaldHeadSheet, {0, 0, width, height},
                     across ? kBaldHeadThumbAcrossTop : kBaldHeadThumbDownTop, {});
}

inline constexpr ControlLayout kBaldHeadWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kBaldHeadWidth, kBaldHeadCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, kBaldHeadWidth - 21, "ButtonCloseHint"),
    {"ScrollBox", ControlKind::Panel, kBaldHeadBoxLeft, kBaldHeadBoxTop, kBaldHeadBoxWidth, kBaldHeadBoxHeight},
    // Drawn by the window itself, so that a rub repaints only its disc.
    {.name = "Image",
     .kind = ControlKind::Panel,
     .left = 0,
     .top = 0,
     .width = kBaldHeadBoxWidth,
     .height = kBaldHeadBoxHeight,
     .parent = "ScrollBox"},
    BaldHeadThumb("SliderHPosThumb", true),
    SheetSlider("SliderHPos", "SliderHPosThumb", kBaldHeadSheet,
                {kBaldHeadBoxLeft, kBaldHeadBoxTop + kBaldHeadBoxHeight + 4, kBaldHeadBoxWidth, kBaldHeadSliderSide},
                kBaldHeadTrackAcrossTop, {}),
    BaldHeadThumb("SliderVPosThumb", false),
    SheetSlider("SliderVPos", "SliderVPosThumb", kBaldHeadSheet,
                {kBaldHeadBoxLeft + kBaldHeadBoxWidth + 4, kBaldHeadBoxTop, kBaldHeadSliderSide, kBaldHeadBoxHeight},
                kBaldHeadTrackDownTop, {}),
    BaldHeadButton("ButtonEraserMode", ButtonIcon::Eraser, kBaldHeadToolsLeft, 40, kBaldRowEraserMode,
                   "FormBaldHeadButtonEraserModeHint"),
    BaldHeadButton("ButtonBaldHeadMode", ButtonIcon::FitDome, kBaldHeadToolsLeft, 40, kBaldRowBaldHeadMode,
                   "FormBaldHeadButtonBaldHeadModeHint"),
    BaldHeadThumb("SliderEraserSizeThumb", true),
    SheetSlider("SliderEraserSize", "SliderEraserSizeThumb", kBaldHeadSheet,
                {kBaldHeadToolsLeft, 104, kEraserSizeTrackWidth, kBaldHeadSliderSide}, kEraserSizeTrackTop,
                "FormBaldHeadSliderEraserSizeHint"),
    BaldHeadButton("ButtonFillBlank", ButtonIcon::FillBlank, kBaldHeadToolsLeft, 140, kBaldRowFillBlank,
                   "FormBaldHeadButtonFillBlankHint"),
    BaldHeadButton("ButtonOk", ButtonIcon::Yes, kBaldHeadToolsLeft, 466, kBaldRowOk, "FormBaldHeadButtonOKHint"),
    BaldHeadButton("ButtonCancel", ButtonIcon::No, kBaldHeadToolsLeft + 52, 466, kBaldRowCancel,
                   "FormBaldHeadButtonCancelHint"),
};

// Ties the window's name, background picture, size and caption height to its controls.
inline constexpr WindowLayout kBaldHeadWindowLayout{"FormBaldHead",  "FormBaldHead.psd", kBaldHeadWidth,
                                                    kBaldHeadHeight, kBaldHeadCaption,   kBaldHeadWindowControls};

}  // namespace lumena
