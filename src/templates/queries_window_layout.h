#pragma once
// The queries window's layout: the two mode buttons beside the list of
// groups or quizzes, the page of questions under them, and a row of
// buttons under the page. The list and the page are the system's own
// controls, placed where the table leaves them room.
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kQueriesSheet{"FormQueriesButtons", "ButQuery.psd"};
inline constexpr int kQueriesWidth = 424, kQueriesHeight = 468, kQueriesCaption = 20;
inline constexpr int kQueriesMargin = 12, kQueriesButtonSide = 32, kQueriesBottomRow = 426;

// The list of groups or quizzes, and the page viewer.
inline constexpr ControlPlace kQueriesListBox{88, 32, kQueriesWidth - 88 - kQueriesMargin, 24};
inline constexpr ControlPlace kQueriesPageBox{kQueriesMargin, 68, kQueriesWidth - 2 * kQueriesMargin, 350};

// A button of the sheet's row `row`, `left` across the window's top or bottom row.
constexpr ControlLayout QueriesButton(std::string_view name, ButtonIcon icon, int left, int top, int row,
                                      std::string_view hintKey) {
  return SheetButton(name, icon, kQueriesSheet, {left, top, kQueriesButtonSide, kQueriesButtonSide},
                     row * kQueriesButtonSide, hintKey);
}

inline constexpr ControlLayout kQueriesWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kQueriesWidth, kQueriesCaption},
    CaptionButton("ButtonMinimize", ButtonIcon::Minimize, kQueriesWidth - 43, "ButtonMinimizeHint"),
    CaptionButton("ButtonExit", ButtonIcon::Close, kQueriesWidth - 23, "ButtonCloseHint"),
    QueriesButton("ButtonFilterMode", ButtonIcon::QueryFilterMode, kQueriesMargin, 28, 0, "ButtonFilterModeHint"),
    QueriesButton("ButtonQuizMode", ButtonIcon::QuizMode, kQueriesMargin + 36, 28, 1, "ButtonQuizModeHint"),
    QueriesButton("ButtonSetTemplatesFilter", ButtonIcon::Filter, kQueriesMargin, kQueriesBottomRow, 2,
                  "ButtonSetTemplatesFilterHint"),
    QueriesButton("ButtonResetHTMLControls", ButtonIcon::Reset, kQueriesMargin + 36, kQueriesBottomRow, 3,
                  "ButtonResetHTMLControlsHint"),
    QueriesButton("ButtonViewQuizResult", ButtonIcon::QuizResult, kQueriesWidth - kQueriesMargin - 68,
                  kQueriesBottomRow, 4, "ButtonViewQuizResultHint"),
    QueriesButton("ButtonPrintQuizResult", ButtonIcon::Print, kQueriesWidth - kQueriesMargin - kQueriesButtonSide,
                  kQueriesBottomRow, 5, "ButtonPrintQuizResultHint"),
};

inline constexpr WindowLayout kQueriesWindowLayout{"FormQueries",  "FormQuer.psd",  kQueriesWidth,
                                                   kQueriesHeight, kQueriesCaption, kQueriesWindowControls};

}  // namespace lumena
