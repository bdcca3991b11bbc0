#pragma once
// The tips window's layout: a small page viewer under the caption and a
// button that steps back below it. The button's cells come after the help
// window's in that window's button picture.
#include "interface/window_layout.h"
#include "media/help_window_layout.h"

namespace lumena {

inline constexpr int kTipsWidth = 226, kTipsHeight = 280, kTipsCaption = 20;
inline constexpr int kTipsButtonSide = 24;
// Where the window stands inside the main window.
inline constexpr int kTipsLeft = 488, kTipsTop = 20;
inline constexpr int kTipsButtonTop = kTipsHeight - kTipsButtonSide - 10;

inline constexpr ControlPlace kTipsViewerBox{10, kTipsCaption + 6, kTipsWidth - 20, kTipsButtonTop - kTipsCaption - 12};

inline constexpr ControlLayout kTipsWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kTipsWidth, kTipsCaption},
    CaptionButton("ButtonMinimize", ButtonIcon::Minimize, 186, "ButtonMinimizeHint"),
    CaptionButton("ButtonExit", ButtonIcon::Close, 206, "ButtonCloseHint"),
    SheetButton("ButtonBack", ButtonIcon::StepBack, kHelpSheet, {10, kTipsButtonTop, kTipsButtonSide, kTipsButtonSide},
                5 * kHelpButtonSide, "FormTipsButtonBackHint"),
};

inline constexpr WindowLayout kTipsWindowLayout{"FormTips",  "FormTips.psd", kTipsWidth,
                                                kTipsHeight, kTipsCaption,   kTipsWindowControls};

}  // namespace lumena
