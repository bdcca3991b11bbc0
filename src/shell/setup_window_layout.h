#pragma once
// The setup window's layout: at the left the interface with its preview,
// the calibration colour, the mail server and the print margins; at the
// right the play list with its buttons; Save and OK at the bottom right.
// The interface list, the play list, the edit boxes and the up-downs are
// the system's own controls, placed where the table leaves them room.
//
// Its cells lie in the calibration window's button picture, below that
// window's; the colour button and the default-colour button cut the
// calibration window's own cells, which look the same.
#include "interface/window_layout.h"
#include "portrait/calibration_window_layout.h"

namespace lumena {

inline constexpr int kSetupWidth = 560, kSetupHeight = 460, kSetupCaption = 20;
inline constexpr int kSetupLeft = 16, kSetupColumnWidth = 240, kSetupListLeft = 284, kSetupListWidth = 260;
inline constexpr int kSetupButtonSide = 36, kSetupButtonStep = 44;

inline constexpr ControlPlace kInterfaceNameBox{kSetupLeft, 32, kSetupColumnWidth, 24};
inline constexpr ControlPlace kPlayListBox{kSetupListLeft, 50, kSetupListWidth, 236};
// Every entry of the play list is a row of this height.
inline constexpr int kPlayListRowHeight = 20;
inline constexpr ControlPlace kMailServerBox{kSetupLeft, 342, 160, 22};
inline constexpr ControlPlace kMailPortBox{184, 342, 72, 22};
inline constexpr ControlPlace kLeftRightMarginsBox{kSetupLeft, 392, 48, 22};
inline constexpr ControlPlace kLeftRightUpDownBox{kSetupLeft + 48, 392, 16, 22};
inline constexpr ControlPlace kTopBottomMarginsBox{140, 392, 48, 22};
inline constexpr ControlPlace kTopBottomUpDownBox{140 + 48, 392, 16, 22};

// The setup window's rows of the sheet, below the calibration window's.
enum SetupSheetRow : int {
  kRowAddMusicFile,
  kRowPlayMusic,
  kRowSoundEffects,
  kRowShowTips,
  kRowSaveSettings,
  kRowSetupOK,
  kSetupButtonRows
};
inline constexpr int kSetupSheetBottom = kCalibrationSheetBottom + kSetupButtonRows * kSetupButtonSide;

constexpr ControlLayout SetupButton(std::string_view name, ButtonIcon icon, int left, int top, int row,
                                    std::string_view hintKey) {
  return SheetButton(name, icon, kSetupSheet, {left, top, kSetupButtonSide, kSetupButtonSide},
                     kCalibrationSheetBottom + row * kSetupButtonSide, hintKey);
}

// The play list's buttons stand in a row under it.
constexpr ControlLayout PlayListButton(std::string_view name, ButtonIcon icon, int slot, int row,
                                       std::string_view hintKey) {
  return SetupButton(name, icon, kSetupListLeft + slot * kSetupButtonStep, kPlayListBox.top + kPlayListBox.height + 8,
                     row, hintKey);
}

constexpr ControlLayout SetupLabel(std::string_view name, int left, int top, int width) {
  return {name, ControlKind::Label, left, top, width, 16};
}

inline constexpr int kSetupColourTop = 272, kSetupNumbersLeft = kSetupLeft + kColourButtonWidth + 8;
inline constexpr int kSetupCommandsLeft = kSetupWidth - kSetupButtonSide - 16;
inline constexpr int kSetupCommandsTop = kSetupHeight - kSetupButtonSide - 16;

inline constexpr ControlLayout kSetupWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kSetupWidth, kSetupCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, kSetupWidth - 21, "ButtonCloseHint"),
    {.name = "ImageInterfacePreview",
     .kind = ControlKind::Picture,
     .left = kSetupLeft,
     .top = 62,
     .width = kSetupColumnWidth,
     .height = 180},
    SetupLabel("LabelCalibrationColor", kSetupLeft, kSetupColourTop - 20, kSetupColumnWidth),
    SheetButton("ButtonCurrentCalibrationColor", ButtonIcon::ColourSwatch, kSetupSheet,
                {kSetupLeft, kSetupColourTop, kColourButtonWidth, kColourButtonHeight}, kColourButtonCellTop,
                "FormSetupButtonCurrentCalibrationColorHint"),
    {"LabelCalibrationRed", ControlKind::Label, kSetupNumbersLeft, kSetupColourTop, 60, 14},
    {"LabelCalibrationGreen", ControlKind::Label, kSetupNumbersLeft, kSetupColourTop + 13, 60, 14},
    {"LabelCalibrationBlue", ControlKind::Label, kSetupNumbersLeft, kSetupColourTop + 26, 60, 14},
    SheetButton("ButtonDefaultCalibrationColor", ButtonIcon::DefaultColour, kSetupSheet,
                {160, kSetupColourTop + 2, kCalibrationButtonSide, kCalibrationButtonSide},
                kRowDefaultColor* kCalibrationButtonSide, "FormSetupButtonDefaultCalibrationColorHint"),
    SetupLabel("LabelMailServer", kMailServerBox.left, kMailServerBox.top - 18, kMailServerBox.width),
    SetupLabel("LabelMailPort", kMailPortBox.left, kMailPortBox.top - 18, kMailPortBox.width),
    SetupLabel("LabelLeftRightMargins", kLeftRightMarginsBox.left, kLeftRightMarginsBox.top - 18, 120),
    SetupLabel("LabelTopBottomMargins", kTopBottomMarginsBox.left, kTopBottomMarginsBox.top - 18, 120),
    {"LabelVersion", ControlKind::Label, kSetupLeft, kSetupHeight - 28, 260, 14},
    SetupLabel("LabelPlayList", kSetupListLeft, kPlayListBox.top - 18, kSetupListWidth),
    PlayListButton("ButtonAddMusicFile", ButtonIcon::AddMusicFile, 0, kRowAddMusicFile,
                   "FormSetupButtonAddMusicFileHint"),
    PlayListButton("ButtonPlayMusic", ButtonIcon::PlayMusic, 1, kRowPlayMusic, "FormSetupButtonPlayMusicHint"),
    PlayListButton("ButtonSoundEffects", ButtonIcon::SoundEffects, 2, kRowSoundEffects,
                   "FormSetupButtonSoundEffectsHint"),
    PlayListButton("ButtonShowTips", ButtonIcon::Tips, 3, kRowShowTips, "FormSetupButtonShowTipsHint"),
    SetupButton("ButtonSaveSettings", ButtonIcon::SaveSettings, kSetupCommandsLeft - kSetupButtonStep,
                kSetupCommandsTop, kRowSaveSettings, "FormSetupButtonSaveSettingsHint"),
    SetupButton("ButtonOK", ButtonIcon::Yes, kSetupCommandsLeft, kSetupCommandsTop, kRowSetupOK,
                "FormSetupButtonOKHint"),
};

inline constexpr WindowLayout kSetupWindowLayout{"FormSetup",  "FormSetup.psd", kSetupWidth,
                                                 kSetupHeight, kSetupCaption,   kSetupWindowControls};

}  // namespace lumena
