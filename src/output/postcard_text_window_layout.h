#pragma once
// The postcard text window's layout: the text over its font and style, then
// a row for each slider (size, shadow, angle) with the colour buttons and
// the shadow's direction beside them, OK and Cancel at the bottom right.
// The memo and the three lists are the system's own controls.
//
// Its cells lie in the postcard window's button picture, below that
// window's.
#include "output/postcard_window_layout.h"

namespace lumena {

inline constexpr int kPostCardTextWidth = 420, kPostCardTextHeight = 332, kPostCardTextCaption = 20;
inline constexpr int kPostCardTextLeft = 16, kTextSliderWidth = 200, kTextSliderHeight = 16, kTextThumbWidth = 12;
inline constexpr int kTextColourWidth = 72, kTextColourHeight = 28, kTextCommandSide = 36;

inline constexpr ControlPlace kMemoTextBox{kPostCardTextLeft, 32, 388, 96};
inline constexpr ControlPlace kFontNameBox{kPostCardTextLeft, 140, 240, 24};
inline constexpr ControlPlace kFontStyleBox{264, 140, 140, 24};
inline constexpr ControlPlace kShadowDirectionBox{312, 226, 92, 24};

// Below the card's rows: OK, Cancel, the colour cell, the thumb and the track.
inline constexpr int kTextOKCellTop = kPostCardSheetBottom;
inline constexpr int kTextCancelCellTop = kTextOKCellTop + kTextCommandSide;
inline constexpr int kTextColourCellTop = kTextCancelCellTop + kTextCommandSide;
inline constexpr int kTextThumbCellTop = kTextColourCellTop + kTextColourHeight;
inline constexpr int kTextTrackCellTop = kTextThumbCellTop + kTextSliderHeight;

// A slider row: its label (the hint's word and value) over the track.
inline constexpr int kTextSizeTop = 172, kShadowSizeTop = 216, kTextAngleTop = 260;

constexpr ControlLayout TextLabel(std::string_view name, int top) {
  return {name, ControlKind::Label, kPostCardTextLeft, top, kTextSliderWidth, 14};
}

constexpr ControlLayout TextThumb(std::string_view name) {
  return SheetButton(name, ButtonIcon::SliderThumb, kPostCardSheet, {0, 0, kTextThumbWidth, kTextSliderHeight},
                     kTextThumbCellTop, {});
}

constexpr ControlLayout TextSlider(std::string_view name, std::string_view thumb, int top) {
  return SheetSlider(name, thumb, kPostCardSheet, {kPostCardTextLeft, top + 16, kTextSliderWidth, kTextSliderHeight},
                     kTextTrackCellTop, {});
}

// Both colour buttons cut the same cells, recoloured with their colours.
constexpr ControlLayout TextColourButton(std::string_view name, int top, std::string_view hintKey) {
  return SheetButton(name, ButtonIcon::ColourSwatch, kPostCardSheet, {232, top, kTextColourWidth, kTextColourHeight},
                     kTextColourCellTop, hintKey);
}

inline constexpr int kTextCommandsTop = kPostCardTextHeight - kTextCommandSide - 12;

inline constexpr ControlLayout kPostCardTextWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kPostCardTextWidth, kPostCardTextCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, kPostCardTextWidth - 21, "ButtonCloseHint"),
    TextLabel("LabelTextSize", kTextSizeTop),
    TextThumb("SliderTextSizeThumb"),
    TextSlider("SliderTextSize", "SliderTextSizeThumb", kTextSizeTop),
    TextColourButton("ButtonTextColor", kTextSizeTop + 4, "FormPostCardTextButtonTextColorHint"),
    TextLabel("LabelShadowSize", kShadowSizeTop),
    TextThumb("SliderShadowSizeThumb"),
    TextSlider("SliderShadowSize", "SliderShadowSizeThumb", kShadowSizeTop),
    TextColourButton("ButtonShadowColor", kShadowSizeTop + 6, "FormPostCardTextButtonShadowColorHint"),
    TextLabel("LabelTextRotation", kTextAngleTop),
    TextThumb("SliderTextRotationThumb"),
    TextSlider("SliderTextRotation", "SliderTextRotationThumb", kTextAngleTop),
    SheetButton("ButtonOK", ButtonIcon::Yes, kPostCardSheet,
                {kPostCardTextWidth - 2 * kTextCommandSide - 28, kTextCommandsTop, kTextCommandSide, kTextCommandSide},
                kTextOKCellTop, "FormPostCardTextButtonOKHint"),
    SheetButton("ButtonCancel", ButtonIcon::No, kPostCardSheet,
                {kPostCardTextWidth - kTextCommandSide - 16, kTextCommandsTop, kTextCommandSide, kTextCommandSide},
                kTextCancelCellTop, "FormPostCardTextButtonCancelHint"),
};

inline constexpr WindowLayout kPostCardTextWindowLayout{"FormPostCardText",   "FormPctx.psd",
                                                        kPostCardTextWidth,   kPostCardTextHeight,
                                                        kPostCardTextCaption, kPostCardTextWindowControls};

}  // namespace lumena
