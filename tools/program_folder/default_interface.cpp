/*
 * Writes the default interface for each entry of kResolutions into Intfaces/DEFAULT/<folder>. The
 * output is INTFACE.TXT, a skin picture per window, every sheet of button cells, the two info
 * icons and the main window's panel and picture images. kLayouts drives both the description's
 * window sections and the pictures. A resolution whose width differs from the main window layout
 * is treated as the smaller screen. There the main window's skin is drawn at the screen size, its
 * caption bar is narrowed, its caption bar's controls are shifted, and listed controls get their
 * small-screen places and button sizes. A static_assert keeps the template strip in step with the
 * template types at compile time.
 */
#include "default_interface.h"

#include <array>
#include <string>
#include <vector>

#include "default_template_types.h"
#include "editing/layers_window_layout.h"
#include "editing/region_edit_window_layout.h"
#include "icon_art.h"
#include "images/element_picture.h"
#include "images/ui/qt_picture.h"
#include "interface/catalog_icon.h"
#include "interface/message_window_layout.h"
#include "interface_art.h"
#include "internet/inet_modes_window_layout.h"
#include "media/camera_window_layout.h"
#include "media/help_window_layout.h"
#include "media/tips_window_layout.h"
#include "media/video_window_layout.h"
#include "output/postcard_back_window_layout.h"
#include "output/postcard_text_window_layout.h"
#include "output/print_window_layout.h"
#include "platform/atomic_file.h"
#include "portrait/adjust_window_layout.h"
#include "portrait/bald_head_window_layout.h"
#include "portrait/calibration_window_layout.h"
#include "portrait/preview_window_layout.h"
#include "shell/main_window_layout.h"
#include "shell/setup_window_layout.h"
#include "templates/catalog_window_layout.h"
#include "templates/layer_save_window_layout.h"
#include "templates/queries_window_layout.h"
#include "templates/ready_solutions_window_layout.h"
#include "templates/shop_list_window_layout.h"
#include "templates/templates_window_layout.h"
#include "workfile/load_save_window_layout.h"

namespace fs = std::filesystem;

namespace lumena::tools {

namespace {

// Every window that gets a skin picture and a section. The section order in INTFACE.TXT follows
// this order, with the main window's section written separately.
constexpr std::array kLayouts = {
    &kMainWindowLayout,         &kMessageWindowLayout,      &kAdjustWindowLayout,    &kPreviewWindowLayout,
    &kTemplatesWindowLayout,    &kLoadSaveWindowLayout,     &kCameraWindowLayout,    &kRegionsWindowLayout,
    &kRegionEditWindowLayout,   &kLayersWindowLayout,       &kBaldHeadWindowLayout,  &kLayerSaveWindowLayout,
    &kCalibrationWindowLayout,  &kMaskWindowLayout,         &kQueriesWindowLayout,   &kShopListWindowLayout,
    &kCatalogWindowLayout,      &kHelpWindowLayout,         &kTipsWindowLayout,      &kSetupWindowLayout,
    &kVideoClipWindowLayout,    &kVideoWindowLayout,        &kInetModesWindowLayout, &kPostCardWindowLayout,
    &kPostCardTextWindowLayout, &kPostCardBackWindowLayout, &kPrintWindowLayout};

// The strip shows the template types' buttons in the types' order.
constexpr bool StripFollowsTheTypes() {
  // Counts must match and each position's button must equal the type's button, so reordering one
  // table without the other stops the build.
  if (std::size(kDefaultTemplateTypes) != kDefaultTemplateButtons.size()) return false;
  for (size_t i = 0; i < kDefaultTemplateButtons.size(); ++i)
    if (kDefaultTemplateTypes[i].button != kDefaultTemplateButtons[i]) return false;
  return true;
}
static_assert(StripFollowsTheTypes());

// Every sheet of button cells: the main window's, then the other windows'.
std::vector<PictureSheet> AllSheets() {
  // The main window's sheets come first, then one per other window. Windows that draw from another
  // window's picture have no entry of their own, so each sheet file is listed and drawn once.
  std::vector<PictureSheet> sheets(std::begin(kButtonSheets), std::end(kButtonSheets));
  sheets.push_back({kAdjustButtonsKey, kAdjustButtonsDefault});
  sheets.push_back({kTemplatesButtonsKey, kTemplatesButtonsDefault});
  sheets.push_back(kLoadSaveSheet);
  sheets.push_back(kCameraSheet);
  // The region editor's cells are drawn in this picture too.
  sheets.push_back(kRegionsSheet);
  sheets.push_back(kLayerSaveSheet);
  sheets.push_back(kBaldHeadSheet);
  sheets.push_back(kQueriesSheet);
  sheets.push_back(kCatalogSheet);
  // The tips window's back button is drawn in the help window's picture.
  sheets.push_back(kHelpSheet);
  // The setup window's picture; the calibration window's cells come first.
  sheets.push_back(kSetupSheet);
  // Both clip windows draw from one picture.
  sheets.push_back(kVideoSheet);
  sheets.push_back(kInetModesSheet);
  // The postcard text window's cells are drawn in the postcard window's picture.
  sheets.push_back(kPostCardSheet);
  sheets.push_back(kPostCardBackSheet);
  sheets.push_back(kPrintSheet);
  return sheets;
}

struct Resolution {
  const char* folder;
  int width, height;
};
// Which resolution counts as the smaller screen is decided by comparing its width with
// kMainWindowLayout.width, not by its position in this list.
constexpr Resolution kResolutions[] = {{"1024-768", 1024, 768}, {"800-600", 800, 600}};

void Save(const QImage& image, const fs::path& file) { SaveElementPicture(FromQImage(image), file); }

// GraphicButton breaks out to the final return, which also catches any value outside the listed
// kinds.
std::string_view ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::CaptionBar:
      return "TCaptionBar";
    case ControlKind::GraphicSlider:
      return "TGraphicSlider";
    case ControlKind::Label:
      return "TLabel";
    case ControlKind::Picture:
      return "TImage";
    case ControlKind::Panel:
      return "TPanel";
    case ControlKind::GraphicButton:
      break;
  }
  return "TGraphicButton";
}

// The class is taken from the main window's control of that name; an unknown name is written as
// TGraphicButton. Zero width or height is left out, so a place of {10, 5, 0, 0} writes only "Left
// = 10; Top = 5;" and moves the control without resizing it.
std::string ObjectPlace(std::string_view name, const ControlPlace& place) {
  const ControlLayout* c = kMainWindowLayout.Control(name);
  std::string text = "  OBJECT " + std::string(name) + " " +
                     std::string(ClassOf(c ? c->kind : ControlKind::GraphicButton)) +
                     "\r\n    Left = " + std::to_string(place.left) + "; Top = " + std::to_string(place.top) + ";";
  if (place.width) text += " Width = " + std::to_string(place.width) + ";";
  if (place.height) text += " Height = " + std::to_string(place.height) + ";";
  return text + "\r\n  END\r\n";
}

template <size_t N>
std::string SlotList(const std::array<Point, N>& places) {
  std::string text;
  // Points are joined as "x,y; x,y", for example (1,2) and (3,4) give "1,2; 3,4".
  for (const Point& p : places) text += (text.empty() ? "" : "; ") + std::to_string(p.x) + "," + std::to_string(p.y);
  return text;
}

// The main window covers the screen: on a smaller screen its skin is
// smaller, the desk shrinks and the top-level controls move.
std::string MainWindowSection(const Resolution& r) {
  // The first part, up to the type buttons, is the same for both sizes. Only the smaller screen
  // goes on to the caption bar and small-screen places.
  const bool small = r.width != kMainWindowLayout.width;
  std::string text = "SECTION FormMain TFormMain\r\n  Skin = '" + std::string(kMainWindowLayout.skinDefault) + "';\r\n";
  std::string buttons;
  // Builds a space-separated list; the separator goes in only after the first name.
  for (std::string_view name : kDefaultTemplateButtons) buttons += std::string(buttons.empty() ? "" : " ") += name;
  text += "  TemplateButtons = '" + buttons + "';\r\n";
  text +=
      "  TemplateBtnShowPos = '" + (small ? SlotList(kSmallScreenTemplateSlots) : SlotList(kTemplateSlots)) + "';\r\n";
  // Small nail designs take a denser grid.
  text += "  TemplatePreviewInfo = '5 3 5';\r\n";
  // The default interface offers flipping layers
  text += "  OBJECT ButtonLayerFlipHorizontal TGraphicButton\r\n    Tag = 1;\r\n  END\r\n";
  // and shows the catalog button.
  text += "  OBJECT ButtonCatalog TGraphicButton\r\n    Visible = TRUE;\r\n  END\r\n";
  // Each template-type button opens its type.
  for (const DefaultTemplateType& t : kDefaultTemplateTypes)
    text += "  OBJECT " + std::string(t.button) + " TGraphicButton\r\n    Tag = " + std::to_string(t.number) +
            ";\r\n  END\r\n";
  if (!small) return text + "END\r\n";
  // Caption bar children keep their distance from the right edge. With a width difference of 224,
  // a control at left 900 is written at left 676, at its own top.
  const int shift = kMainWindowLayout.width - r.width;
  text += "  OBJECT CaptionBar TCaptionBar\r\n    Width = " + std::to_string(r.width) + ";\r\n  END\r\n";
  for (const ControlLayout& c : kMainWindowLayout.controls)
    if (c.parent == "CaptionBar") text += ObjectPlace(c.name, {c.left - shift, c.top, 0, 0});
  // Small-screen places are written after the caption bar objects, so a name in both lists gets
  // two OBJECT blocks, this one last.
  for (const SmallScreenPlace& p : kSmallScreenPlaces) text += ObjectPlace(p.name, p.place);
  return text + "END\r\n";
}

// The size the smaller interface gives a control, where it changes it.
std::optional<QSize> SizeOnScreen(const Resolution& r, const ControlLayout& c) {
  // Returns nothing on the full-size screen and for controls not in kSmallScreenPlaces. A zero
  // width or height in a place keeps the control's own value, matching how ObjectPlace leaves
  // zeros out.
  if (r.width == kMainWindowLayout.width) return std::nullopt;
  for (const SmallScreenPlace& s : kSmallScreenPlaces)
    if (s.name == c.name)
      return QSize(s.place.width ? s.place.width : c.width, s.place.height ? s.place.height : c.height);
  return std::nullopt;
}

std::string DeskPlace(const Resolution& r) {
  // The desk rectangle comes from one of two fixed places, chosen by the same width test as
  // MainWindowSection.
  const ControlPlace desk = r.width == kMainWindowLayout.width ? kDeskPlace : kSmallScreenDesk;
  return "DesktopWindowX = " + std::to_string(desk.left) + "; DesktopWindowY = " + std::to_string(desk.top) +
         "; DesktopWindowWidth = " + std::to_string(desk.width) +
         "; DesktopWindowHeight = " + std::to_string(desk.height) + ";\r\n";
}

std::string InterfaceDescription(const Resolution& r) {
  // Picture keys come before any section: the sheets, the two icons, then the main window's panel
  // and picture images, then the main window section, and finally one skin-only section per other
  // window.
  std::string text =
      "# The default interface of Lumena.\r\n"
      "DesktopTableWidth = 890; DesktopTableHeight = 984;\r\n" +
      DeskPlace(r);
  for (const PictureSheet& b : AllSheets()) text += std::string(b.key) + " = '" + std::string(b.file) + "';\r\n";
  for (const PictureSheet& icon : {kCatalogIconPicture, kVideoIconPicture})
    text += std::string(icon.key) + " = '" + std::string(icon.file) + "';\r\n";
  for (const ControlLayout& c : kMainWindowLayout.controls)
    if (c.kind == ControlKind::Panel || c.kind == ControlKind::Picture)
      text += std::string(c.pictureKey) + " = '" + std::string(c.pictureDefault) + "';\r\n";
  text += MainWindowSection(r);
  // The main window is skipped here because MainWindowSection has already written its section.
  // Every other window's class name is "T" followed by its layout name.
  for (const WindowLayout* layout : kLayouts) {
    if (layout == &kMainWindowLayout) continue;
    const std::string name(layout->name);
    text += "SECTION " + name + " T" + name + "\r\n  Skin = '" + std::string(layout->skinDefault) + "';\r\nEND\r\n";
  }
  return text;
}

}  // namespace

// Files of each size are rewritten on every run. The pictures named in the description are the
// files drawn below, so the two lists must name the same files.
void WriteDefaultInterface(const fs::path& programFolder) {
  for (const Resolution& r : kResolutions) {
    const fs::path folder = programFolder / "Intfaces" / "DEFAULT" / r.folder;
    fs::create_directories(folder);
    WriteFileAtomically(folder / "INTFACE.TXT", InterfaceDescription(r));
    for (const WindowLayout* layout : kLayouts) {
      // Only the main window covers the screen, so only its skin follows the resolution; other
      // skins keep their layout size.
      const bool coversScreen = layout == &kMainWindowLayout;
      Save(DrawSkin(*layout, coversScreen ? r.width : layout->width, coversScreen ? r.height : layout->height),
           folder / std::string(layout->skinDefault));
    }
    // Captures r by reference. It is used only by the DrawButtonPicture calls of this same
    // iteration, so it never outlives r.
    const ShownSize shownSize = [&r](const ControlLayout& c) { return SizeOnScreen(r, c); };
    for (const PictureSheet& b : AllSheets())
      Save(DrawButtonPicture(b.key, kLayouts, shownSize), folder / std::string(b.file));
    Save(DrawCatalogInfoIcon(kCatalogIconSide), folder / std::string(kCatalogIconPicture.file));
    Save(DrawVideoInfoIcon(kCatalogIconSide), folder / std::string(kVideoIconPicture.file));
    // Uses the same Panel-or-Picture test as InterfaceDescription, so every key written there gets
    // its picture file here.
    for (const ControlLayout& c : kMainWindowLayout.controls)
      if (c.kind == ControlKind::Panel || c.kind == ControlKind::Picture)
        Save(DrawWholePicture(kMainWindowLayout, c), folder / std::string(c.pictureDefault));
  }
}

}  // namespace lumena::tools
