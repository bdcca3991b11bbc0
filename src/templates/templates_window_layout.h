/*
 * Declares the templates window entirely as constant data: the window's size, the boxes of the
 * preview grid, slider, counters and switches, and one table of control layouts in the order they
 * are listed. Most buttons draw their four-state cells from one shared button picture and choose
 * their row of cells by a row index times the switch side. The scroll arrows and the slider track
 * share the grid's top edge. The nail switches sit on the same row as the replace-same-type
 * switch.
 */
#pragma once
// The templates window's layout: the grid of previews with its scroll
// arrows and slider at its right, the counters and the filter button under
// it, and a row of switches: replace-same-type, or the five nail buttons.
#include "interface/catalog_icon.h"
#include "interface/window_layout.h"

namespace lumena {

// The key and default file of the button picture, passed together as the sheet that every
// TemplatesButton and the slider draw their cells from.
inline constexpr std::string_view kTemplatesButtonsKey = "FormTemplatesButtons";
inline constexpr std::string_view kTemplatesButtonsDefault = "ButFtemp.psd";
// The caption bar spans the whole 240 width, and the two caption buttons at x 199 and 219 fit
// inside it.
inline constexpr int kTemplatesWidth = 240, kTemplatesHeight = 384, kTemplatesCaption = 20;
// The grid's right edge is 12 + 184 = 196, so the arrows at x 204 sit just right of it; the down
// arrow's top is 30 + 265 - 24 = 271, so it ends exactly at the grid's bottom.
inline constexpr int kGridLeft = 12, kGridTop = 30, kGridWidth = 184, kGridHeight = 265;
// Switches are 32 square, and the same 32 is the height of one row of cells in the button picture,
// so row r starts at r * 32 there.
inline constexpr int kSwitchSide = 32, kSwitchTop = 340;

// A button with four cells in the window's button picture, in row `row`.
constexpr ControlLayout TemplatesButton(std::string_view name, ButtonIcon icon, ControlPlace place, int row,
                                        std::string_view hintKey) {
  // The offset into the sheet is row * kSwitchSide; for example, the replace switch's row 3 starts
  // at 96.
  return SheetButton(name, icon, {kTemplatesButtonsKey, kTemplatesButtonsDefault}, place, row * kSwitchSide, hintKey);
}

// Nails are spaced 38 apart (32 wide plus a 6 gap) from the grid's left edge and take picture rows
// 4 to 8, after the replace switch's row 3; the fifth spans 164 to 196, ending at the grid's right
// edge. They have no hint.
constexpr ControlLayout NailSwitch(std::string_view name, ButtonIcon icon, int index) {
  return TemplatesButton(name, icon, {kGridLeft + index * 38, kSwitchTop, kSwitchSide, kSwitchSide}, 4 + index, {});
}

// The thumb is listed before the slider that names it and uses row 9, while the slider's track
// uses row 10 (offset 320). ButtonReplaceSameType and ButtonNail1 take the same box at (12, 340).
inline constexpr ControlLayout kTemplatesWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kTemplatesWidth, kTemplatesCaption},
    CaptionButton("ButtonMinimize", ButtonIcon::Minimize, 199, "ButtonMinimizeHint"),
    CaptionButton("ButtonExit", ButtonIcon::Close, 219, "ButtonCloseHint"),
    {"ResImage", ControlKind::Picture, kGridLeft, kGridTop, kGridWidth, kGridHeight},
    {"LabelPartsName", ControlKind::Label, kGridLeft, kGridTop, 92, 14},
    TemplatesButton("ButtonPreviewScrollUp", ButtonIcon::ScrollUp, {204, kGridTop, 24, 24}, 0,
                    "FormTemplatesButtonPreviewScrollUpHint"),
    TemplatesButton("SliderScrollThumb", ButtonIcon::SliderThumb, {0, 0, 20, 12}, 9, {}),
    SheetSlider("SliderScrollPreview", "SliderScrollThumb", {kTemplatesButtonsKey, kTemplatesButtonsDefault},
                {206, kGridTop + 27, 20, 211}, 10 * kSwitchSide, {}),
    TemplatesButton("ButtonPreviewScrollDown", ButtonIcon::ScrollDown, {204, kGridTop + kGridHeight - 24, 24, 24}, 1,
                    "FormTemplatesButtonPreviewScrollDownHint"),
    {.name = "LabelNumPartsShow",
     .kind = ControlKind::Label,
     .left = kGridLeft,
     .top = 302,
     .width = 40,
     .height = 18,
     .hintKey = "FormTemplatesLabelNumPartsShowHint"},
    {.name = "LabelNumPartsTotal",
     .kind = ControlKind::Label,
     .left = kGridLeft + 40,
     .top = 302,
     .width = 48,
     .height = 18,
     .hintKey = "FormTemplatesLabelNumPartsTotalHint"},
    TemplatesButton("ButtonSetTemplatesFilter", ButtonIcon::Filter, {196, 300, kSwitchSide, kSwitchSide}, 2,
                    "ButtonSetTemplatesFilterHint"),
    TemplatesButton("ButtonReplaceSameType", ButtonIcon::ReplaceSameType,
                    {kGridLeft, kSwitchTop, kSwitchSide, kSwitchSide}, 3, "FormTemplatesButtonReplaceSameTypeHint"),
    NailSwitch("ButtonNail1", ButtonIcon::Nail1, 0),
    NailSwitch("ButtonNail2", ButtonIcon::Nail2, 1),
    NailSwitch("ButtonNail3", ButtonIcon::Nail3, 2),
    NailSwitch("ButtonNail4", ButtonIcon::Nail4, 3),
    NailSwitch("ButtonNail5", ButtonIcon::Nail5, 4),
    kCatalogInfoEtalon,
    kVideoInfoEtalon,
};

inline constexpr WindowLayout kTemplatesWindowLayout{"FormTemplates",  "FormTmpl.psd",    kTemplatesWidth,
                                                     kTemplatesHeight, kTemplatesCaption, kTemplatesWindowControls};

}  // namespace lumena
