#pragma once
// The help window's layout: a row of buttons under the caption (the
// contents, a step back, printing, the tips toggle, about) over the page
// viewer, which is the system's own control placed in the box left for it.
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kHelpSheet{"FormHelpButtons", "ButHelp.psd"};
inline constexpr int kHelpWidth = 500, kHelpHeight = 580, kHelpCaption = 20;
inline constexpr int kHelpButtonSide = 32, kHelpButtonsTop = 26;

inline constexpr ControlPlace kHelpViewerBox{12, kHelpButtonsTop + kHelpButtonSide + 6, kHelpWidth - 24,
                                             kHelpHeight - kHelpButtonsTop - kHelpButtonSide - 18};

// A button in the `slot`-th place of the row, its cells in row `slot` of
// the window's button picture.
constexpr ControlLayout HelpButton(std::string_view name, ButtonIcon icon, int slot, std::string_view hintKey) {
  return SheetButton(name, icon, kHelpSheet,
                     {12 + slot * (kHelpButtonSide + 6), kHelpButtonsTop, kHelpButtonSide, kHelpButtonSide},
                     slot * kHelpButtonSide, hintKey);
}

inline constexpr ControlLayout kHelpWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kHelpWidth, kHelpCaption},
    CaptionButton("ButtonMinimize", ButtonIcon::Minimize, 460, "ButtonMinimizeHint"),
    CaptionButton("ButtonExit", ButtonIcon::Close, 480, "ButtonCloseHint"),
    HelpButton("ButtonContents", ButtonIcon::Contents, 0, "FormHelpButtonContentsHint"),
    HelpButton("ButtonStepBack", ButtonIcon::StepBack, 1, "FormHelpButtonStepBackHint"),
    HelpButton("ButtonPrint", ButtonIcon::Print, 2, "FormHelpButtonPrintHint"),
    HelpButton("ButtonTips", ButtonIcon::Tips, 3, "FormHelpButtonTipsHint"),
    HelpButton("ButtonAbout", ButtonIcon::About, 4, "FormHelpButtonAboutHint"),
};

inline constexpr WindowLayout kHelpWindowLayout{"FormHelp",  "FormHelp.psd", kHelpWidth,
                                                kHelpHeight, kHelpCaption,   kHelpWindowControls};

}  // namespace lumena
