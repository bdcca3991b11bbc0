/*
 * Constant layout data for the colour calibration window, read by the generic window layout. Its
 * cells come from the setup window's sheet in stacked order: the round buttons' rows, one
 * colour-button cell shared by both swatches, the two thumbs and the two tracks. Each top is
 * computed from the one before it. Controls refer to others by name: the image layer to its scroll
 * box, each slider to its thumb.
 */
#pragma once
// The colour calibration window's layout: the portrait in its scroll box
// with the two scroll sliders, and at its right the reference colour and
// the colour under the pipette, each a colour button with its three
// numbers, then Undo, Default, OK and Cancel.
//
// Its cells are the first of the setup window's button picture: the setup
// window adds its own below kCalibrationSheetBottom.
#include "interface/window_layout.h"

namespace lumena {

// The sheet is shared with the setup window, so these offsets must not move the cells that window
// adds.
inline constexpr PictureSheet kSetupSheet{"FormSetupButtons", "ButSetup.psd"};
inline constexpr int kCalibrationWidth = 690, kCalibrationHeight = 548, kCalibrationCaption = 20;
inline constexpr int kCalibrationBoxLeft = 12, kCalibrationBoxTop = 30;
inline constexpr int kCalibrationBoxWidth = 478, kCalibrationBoxHeight = 480;
inline constexpr int kCalibrationSliderSide = 16, kCalibrationThumbLength = 12;
// The numbers start at 610, 12 pixels right of the colour buttons, which end at 526 + 72 = 598.
inline constexpr int kCalibrationToolsLeft = 526, kCalibrationNumbersLeft = kCalibrationToolsLeft + 84;
inline constexpr int kCalibrationButtonSide = 36, kColourButtonWidth = 72, kColourButtonHeight = 40;

// The sheet's rows of round buttons, then the colour buttons' cells, the
// scroll sliders' thumbs and their tracks.
enum CalibrationSheetRow : int {
  // Each value times 36 is its row's top: Undo 0, Default 36, OK 72, Cancel 108.
  kRowUndoCalibration,
  kRowDefaultColor,
  kRowCalibrationOK,
  kRowCalibrationCancel,
  kCalibrationButtonRows
};
// 4 * 36 = 144. The across thumb follows at 184, the down thumb at 200, the across track at 212
// and the down track at 228.
inline constexpr int kColourButtonCellTop = kCalibrationButtonRows * kCalibrationButtonSide;
inline constexpr int kCalibrationThumbAcrossTop = kColourButtonCellTop + kColourButtonHeight;
inline constexpr int kCalibrationThumbDownTop = kCalibrationThumbAcrossTop + kCalibrationSliderSide;
inline constexpr int kCalibrationTrackAcrossTop = kCalibrationThumbDownTop + kCalibrationThumbLength;
inline constexpr int kCalibrationTrackDownTop = kCalibrationTrackAcrossTop + kCalibrationSliderSide;
// The down track's cell is as tall as the box, so the sheet's own part ends at 228 + 480 = 708.
inline constexpr int kCalibrationSheetBottom = kCalibrationTrackDownTop + kCalibrationBoxHeight;

constexpr ControlLayout CalibrationButton(std::string_view name, ButtonIcon icon, int left, int top, int row,
                                          std::string_view hintKey) {
  // Square round buttons whose cell top is their row times 36.
  return SheetButton(name, icon, kSetupSheet, {left, top, kCalibrationButtonSide, kCalibrationButtonSide},
                     row * kCalibrationButtonSide, hintKey);
}

// Both colour buttons cut the same cells, recoloured with their colours.
constexpr ControlLayout ColourButton(std::string_view name, int top, std::string_view hintKey) {
  return SheetButton(name, ButtonIcon::ColourSwatch, kSetupSheet,
                     {kCalibrationToolsLeft, top, kColourButtonWidth, kColourButtonHeight}, kColourButtonCellTop,
                     hintKey);
}

constexpr ControlLayout CalibrationLabel(std::string_view name, int left, int top, int width) {
  // Every label is one line, 14 pixels tall.
  return {name, ControlKind::Label, left, top, width, 14};
}

constexpr ControlLayout CalibrationThumb(std::string_view name, bool across) {
  // The across thumb is 12 wide and 16 tall; the down thumb is the same turned.
  const int width = across ? kCalibrationThumbLength : kCalibrationSliderSide;
  const int height = across ? kCalibrationSliderSide : kCalibrationThumbLength;
  return SheetButton(name, ButtonIcon::SliderThumb, kSetupSheet, {0, 0, width, height},
                     across ? kCalibrationThumbAcrossTop : kCalibrationThumbDownTop, {});
}

// Each colour's title label sits 20 above its button (36 and 116). Its three numbers start level
// with the button, 13 apart.
inline constexpr int kReferenceTop = 56, kCurrentTop = 136, kCalibrationCommandsTop = 206;
// 30 + 480 - 36 = 474, so OK and Cancel end level with the scroll box.
inline constexpr int kCalibrationOKTop = kCalibrationBoxTop + kCalibrationBoxHeight - kCalibrationButtonSide;

inline constexpr ControlLayout kCalibrationWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kCalibrationWidth, kCalibrationCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, kCalibrationWidth - 21, "ButtonCloseHint"),
    {"ScrollBox", ControlKind::Panel, kCalibrationBoxLeft, kCalibrationBoxTop, kCalibrationBoxWidth,
     kCalibrationBoxHeight},
    {.name = "ImageLayer",
     .kind = ControlKind::Picture,
     .left = 0,
     .top = 0,
     .width = kCalibrationBoxWidth,
     .height = kCalibrationBoxHeight,
     .parent = "ScrollBox"},
    CalibrationThumb("SliderHPosThumb", true),
    SheetSlider("SliderHPos", "SliderHPosThumb", kSetupSheet,
                {kCalibrationBoxLeft, kCalibrationBoxTop + kCalibrationBoxHeight + 4, kCalibrationBoxWidth,
                 kCalibrationSliderSide},
                kCalibrationTrackAcrossTop, {}),
    CalibrationThumb("SliderVPosThumb", false),
    SheetSlider("SliderVPos", "SliderVPosThumb", kSetupSheet,
                {kCalibrationBoxLeft + kCalibrationBoxWidth + 4, kCalibrationBoxTop, kCalibrationSliderSide,
                 kCalibrationBoxHeight},
                kCalibrationTrackDownTop, {}),
    CalibrationLabel("LabelCalibrationColor", kCalibrationToolsLeft, kReferenceTop - 20, 152),
    ColourButton("ButtonCalibrationColor", kReferenceTop, "FormColorCalibrationButtonCalibrationColorHint"),
    CalibrationLabel("LabelCalibrationRed", kCalibrationNumbersLeft, kReferenceTop, 60),
    CalibrationLabel("LabelCalibrationGreen", kCalibrationNumbersLeft, kReferenceTop + 13, 60),
    CalibrationLabel("LabelCalibrationBlue", kCalibrationNumbersLeft, kReferenceTop + 26, 60),
    CalibrationLabel("LabelCurrentColor", kCalibrationToolsLeft, kCurrentTop - 20, 152),
    ColourButton("ButtonCurrentColor", kCurrentTop, "FormColorCalibrationButtonCurrentColorHint"),
    CalibrationLabel("LabelCurrentRed", kCalibrationNumbersLeft, kCurrentTop, 60),
    CalibrationLabel("LabelCurrentGreen", kCalibrationNumbersLeft, kCurrentTop + 13, 60),
    CalibrationLabel("LabelCurrentBlue", kCalibrationNumbersLeft, kCurrentTop + 26, 60),
    CalibrationButton("ButtonUndoCalibration", ButtonIcon::UndoCalibration, kCalibrationToolsLeft,
                      kCalibrationCommandsTop, kRowUndoCalibration, "FormColorCalibrationButtonUndoCalibrationHint"),
    CalibrationButton("ButtonDefaultColor", ButtonIcon::DefaultColour, kCalibrationToolsLeft + 44,
                      kCalibrationCommandsTop, kRowDefaultColor, "FormColorCalibrationButtonDefaultColorHint"),
    CalibrationButton("ButtonOK", ButtonIcon::Yes, kCalibrationToolsLeft, kCalibrationOKTop, kRowCalibrationOK,
                      "FormColorCalibrationButtonOKHint"),
    CalibrationButton("ButtonCancel", ButtonIcon::No, kCalibrationToolsLeft + 44, kCalibrationOKTop,
                      kRowCalibrationCancel, "FormColorCalibrationButtonCancelHint"),
};

// Ties the window's name, background picture, size and caption height to its controls.
inline constexpr WindowLayout kCalibrationWindowLayout{"FormColorCalibration", "FormClbr.psd",
                                                       kCalibrationWidth,      kCalibrationHeight,
                                                       kCalibrationCaption,    kCalibrationWindowControls};

}  // namespace lumena
