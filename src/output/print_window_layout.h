#pragma once
// The print window's layout: the file list at the left with the folder
// button under it, the preview with the four layout buttons and the print
// commands under it, the page mock-up at the right. The file list is the
// system's own control, placed where the table leaves it room; the mirror
// toggles stand in the corner of their cells of the mock-up, which the
// layout decides.
#include "interface/window_layout.h"
#include "output/print_layout.h"

namespace lumena {

inline constexpr PictureSheet kPrintSheet{"FormPrintButtons", "ButPrint.psd"};
inline constexpr int kPrintWidth = 500, kPrintHeight = 300, kPrintCaption = 20;
inline constexpr int kPrintButtonSide = 32, kPrintButtonStep = 36, kPrintMiddleLeft = 174;
inline constexpr int kLayoutRowTop = 178, kCommandRowTop = 222;

inline constexpr ControlPlace kPrintFileListBox{12, 30, 150, 220};
// Every entry of the file list is a row of this height.
inline constexpr int kPrintListRowHeight = 20;
inline constexpr ControlPlace kPrintPreviewBox{kPrintMiddleLeft, 30, 140, 140};
inline constexpr ControlPlace kPageMockupBox{326, 30, 160, 230};
// A mirror toggle: its side, and its distance from its cell's top-right corner.
inline constexpr int kFlipToggleSide = 16, kFlipToggleInset = 3;

// The rows of the window's button picture.
enum PrintSheetRow : int {
  kRowChangeDir,
  kRowPage1,
  kRowPrintSetup = kRowPage1 + 4,
  kRowPrint,
  kRowPrintCancel,
};

constexpr ControlLayout PrintButton(std::string_view name, ButtonIcon icon, int left, int top, int row,
                                    std::string_view hintKey) {
  return SheetButton(name, icon, kPrintSheet, {left, top, kPrintButtonSide, kPrintButtonSide}, row * kPrintButtonSide,
                     hintKey);
}

constexpr ControlLayout PageButton(int layout, ButtonIcon icon, std::string_view name, std::string_view hintKey) {
  return PrintButton(name, icon, kPrintMiddleLeft + (layout - 1) * kPrintButtonStep, kLayoutRowTop,
                     kRowPage1 + layout - 1, hintKey);
}

inline constexpr ControlLayout kPrintWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kPrintWidth, kPrintCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, 480, "ButtonCloseHint"),
    {"ImagePreview", ControlKind::Picture, kPrintPreviewBox.left, kPrintPreviewBox.top, kPrintPreviewBox.width,
     kPrintPreviewBox.height},
    {"ImagePage", ControlKind::Picture, kPageMockupBox.left, kPageMockupBox.top, kPageMockupBox.width,
     kPageMockupBox.height},
    PrintButton("ButtonChangeDir", ButtonIcon::ChangeFolder, kPrintFileListBox.left,
                kPrintFileListBox.top + kPrintFileListBox.height + 8, kRowChangeDir, "FormPrintButtonChangeDirHint"),
    PageButton(1, ButtonIcon::PageLayout1, "ButtonPage1", "FormPrintButtonPage1Hint"),
    PageButton(2, ButtonIcon::PageLayout2, "ButtonPage2", "FormPrintButtonPage2Hint"),
    PageButton(3, ButtonIcon::PageLayout3, "ButtonPage3", "FormPrintButtonPage3Hint"),
    PageButton(4, ButtonIcon::PageLayout4, "ButtonPage4", "FormPrintButtonPage4Hint"),
    PrintButton("ButtonPrintSetup", ButtonIcon::PrintSetup, kPrintMiddleLeft, kCommandRowTop, kRowPrintSetup,
                "FormPrintButtonPrintSetupHint"),
    PrintButton("ButtonPrint", ButtonIcon::Print, kPrintMiddleLeft + kPrintButtonStep, kCommandRowTop, kRowPrint,
                "FormPrintButtonPrintHint"),
    PrintButton("ButtonCancel", ButtonIcon::No, kPrintMiddleLeft + kPrintPreviewBox.width - kPrintButtonSide,
                kCommandRowTop, kRowPrintCancel, "FormPrintButtonCancelHint"),
};

// Where a slot's mirror toggle stands in the mock-up: in the top-right
// corner of the slot's cell of the layout.
inline PageBox FlipTogglePlace(const LayoutCell& cell) {
  const PageBox box = PartBox(cell.part, kPageMockupBox.width, kPageMockupBox.height);
  return {box.left + box.width - kFlipToggleSide - kFlipToggleInset, box.top + kFlipToggleInset, kFlipToggleSide,
          kFlipToggleSide};
}

inline constexpr WindowLayout kPrintWindowLayout{"FormPrint",  "FormPrint.psd", kPrintWidth,
                                                 kPrintHeight, kPrintCaption,   kPrintWindowControls};

}  // namespace lumena
