/*
 * Generates the default help and tip pages as HTML files, plus the settings text that maps window
 * topics to those files. Two fixed tables drive everything: kHelpPages gives each help page its
 * topics, file, title, body and optionally a window layout whose graphic buttons are listed, and
 * kTips gives each tip its topics, file and body. WriteDefaultHelp writes every help page into
 * "Help", then Contents.htm and About.htm, then every tip into "Tips". Each help page gets a
 * buttons table from ButtonPictures, which cuts cells out of the 1024-768 default interface
 * sheets. Those sheets must already be on disk; a missing sheet only drops its buttons.
 * HelpSettingsSections reads the same tables, so a file name serves both as the written file and
 * as the settings value.
 */
#include "default_help.h"

#include <QImage>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "editing/layers_window_layout.h"
#include "editing/region_edit_window_layout.h"
#include "images/element_picture.h"
#include "images/ui/qt_picture.h"
#include "internet/inet_modes_window_layout.h"
#include "media/camera_window_layout.h"
#include "media/help_topics.h"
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
#include "shell/product_identity.h"
#include "shell/setup_window_layout.h"
#include "templates/catalog_window_layout.h"
#include "templates/layer_save_window_layout.h"
#include "templates/queries_window_layout.h"
#include "templates/ready_solutions_window_layout.h"
#include "templates/shop_list_window_layout.h"
#include "templates/templates_window_layout.h"
#include "texts.h"
#include "workfile/load_save_window_layout.h"

namespace fs = std::filesystem;

namespace lumena::tools {

namespace {

// A help page: the topics that open it, its file, what it tells a
// newcomer, and the window whose buttons it shows (all of them, or those
// named).
struct HelpPage {
  // Every topic here becomes a "topic=file" line in the help section, so one page can answer
  // several topics: FormHelp and FormTips both open Help.htm.
  std::initializer_list<std::string_view> topics;
  // The file is both the name written under "Help" and the link target, so it may hold blanks
  // because LinkTo escapes them. The title goes into <title>, <h1> and the contents list. The body
  // is raw HTML inserted unchanged.
  std::string_view file, title, body;
  // With no layout, Table returns an empty string and the page has no buttons section.
  const WindowLayout* layout = nullptr;
  // An empty list admits every button that passes Shown's other tests. A non-empty list, as on
  // Desk.htm, narrows the table to those names, and rows still follow the layout's control order
  // rather than this list's order.
  std::initializer_list<std::string_view> buttons = {};
};

// The order of this table is the order of the contents list and of the settings lines. The main
// window page and the desk page share kMainWindowLayout: the first lists all of its buttons, the
// second only the nine layer buttons it names.
const HelpPage kHelpPages[] = {
    {{"FormMain"},
     "Main window.htm",
     "The main window",
     "<p>The main window is where a look is made. The portrait lies on the desk in the middle; the buttons around it "
     "open the other windows. Start with the load and save button to bring in a photograph of a face, then choose a "
     "kind of template (hairstyles, make-up, eyes, lips and more) in the strip at the top and click one to lay it "
     "over the face.</p><p>Every template becomes a layer. The mode buttons on the right change the active layer: "
     "its colours, its look, painting, erasing, reshaping, and the layer commands. Press F1 in any window to read its "
     "page.</p>",
     &kMainWindowLayout},
    {{"FormMontage"},
     "Desk.htm",
     "The desk",
     "<p>The desk shows the work: the portrait and every layer laid over it. Click a layer to make it the active one; "
     "drag it to move it, drag its corners to make it larger or smaller, and drag its round grip to turn it. The "
     "right mouse button opens the layer's menu.</p><p>When the work is larger than the desk, the sliders beside it "
     "show the other parts. The buttons below work on the active layer.</p>",
     &kMainWindowLayout,
     {"ButtonLayerMoveTop", "ButtonLayerMoveBottom", "ButtonLayerHide", "ButtonLayerShow", "ButtonLayerDelete",
      "ButtonLayerFlipHorizontal", "ButtonOriginalSize", "ButtonCentering", "ButtonLayerUndo"}},
    {{"FormAdjust"},
     "Adjustment.htm",
     "Adjusting the portrait",
     "<p>A new portrait comes here first. Lumena looks for the eyes by itself; check the two eye marks and drag them "
     "onto the pupils when they are off. The face is then scaled to the size the templates are made for, and the "
     "part of the picture around the face is kept.</p><p>When the marks sit well, accept the portrait: it becomes "
     "the first layer of a new work.</p>",
     &kAdjustWindowLayout},
    {{"FormPreview"},
     "Preview.htm",
     "The portrait preview",
     "<p>The preview shows the whole portrait small, so that you can see the look from a distance while you work "
     "on a detail. Its button in the main window opens and closes it.</p>",
     &kPreviewWindowLayout},
    {{"FormTemplates"},
     "Templates.htm",
     "Choosing templates",
     "<p>The templates window shows the templates of one kind, such as hairstyles or lipsticks. Click one to lay it "
     "on the portrait; click another of the same kind to try it instead. The arrows page through the templates; the "
     "filter keeps only those that suit your answers in the queries window.</p>"
     "<p><a href=\"HowToLay.avi\">Watch a short clip of a look being laid.</a></p>",
     &kTemplatesWindowLayout},
    {{"FormLoadSave"},
     "Load and save.htm",
     "Loading and saving",
     "<p>This window brings portraits in and takes works out. Open a photograph from a file, paste one from the "
     "clipboard, scan one or take one with a camera. Save your work to change it later, or save it as a picture to "
     "show it to others; a work can also be sent by mail.</p>",
     &kLoadSaveWindowLayout},
    {{"FormCamera"},
     "Camera.htm",
     "Taking a portrait with a camera",
     "<p>The camera window shows what the camera sees. Choose the camera and its picture format, sit in good light "
     "facing the camera, and take the snapshot: it goes to the adjustment like any other portrait.</p>",
     &kCameraWindowLayout},
    {{"FormLayers"},
     "Layers list.htm",
     "The layers list",
     "<p>The layers list shows every layer of the work, the one in front at the top. Click a layer to make it the "
     "active one, drag it up or down to change what lies in front, and use the buttons to hide, show or delete "
     "it.</p>",
     &kLayersWindowLayout},
    {{"FormLayerRegions"},
     "Regions.htm",
     "Layer regions",
     "<p>A layer can be split into up to eight regions, each with colours of its own: the frame and the lenses of a "
     "pair of glasses, for example. Choose a region here, then move the colour sliders: only that region "
     "changes.</p>",
     &kRegionsWindowLayout},
    {{"FormLayerRegionEdit"},
     "Region editor.htm",
     "The region editor",
     "<p>The region editor draws a region's outline over the layer. Draw around the part you want with the lasso, "
     "or fill squares of the grid; save the region when it covers what it should.</p>",
     &kRegionEditWindowLayout},
    {{"FormBaldHead"},
     "Bald head.htm",
     "The bald head",
     "<p>Before a new hairstyle is laid, the portrait's own hair can be taken away. Fit the dome to the head, erase "
     "the hair that stands out of it, and let Lumena fill the empty parts with skin.</p>",
     &kBaldHeadWindowLayout},
    {{"FormLayerSave"},
     "Layer save.htm",
     "Saving a layer as a template",
     "<p>A layer you have coloured and shaped can become a template of its own. Give it a name and save it; it is "
     "offered with the other templates of its kind from then on.</p>",
     &kLayerSaveWindowLayout},
    {{"FormColorCalibration"},
     "Calibration.htm",
     "Colour calibration",
     "<p>Photographs taken in different light show different skin colours. Click a piece of plain skin on the "
     "portrait: Lumena compares it with the reference colour and corrects the whole portrait. Undo takes the "
     "correction back.</p>",
     &kCalibrationWindowLayout},
    {{"FormMask"},
     "Ready solutions.htm",
     "Ready solutions",
     "<p>A ready solution is a whole look made of several templates. Choose a kind of look, then click one: all of "
     "its elements are laid at once. You may then change each element like any other layer.</p>",
     &kMaskWindowLayout},
    {{"FormQueries"},
     "Queries.htm",
     "Queries and the quiz",
     "<p>Answer a few questions about yourself and the templates window offers only what suits you. The quiz finds "
     "your colour season and tells you which colours become you.</p>",
     &kQueriesWindowLayout},
    {{"FormShopList"},
     "Shopping list.htm",
     "The shopping list",
     "<p>The shopping list names the products your look is made of, with the shops that sell them. Print it to take "
     "it along.</p>",
     &kShopListWindowLayout},
    {{"FormCatalog"},
     "Catalog.htm",
     "The catalog",
     "<p>The catalog has a page for many templates and looks: what the product is and where to buy it. The small "
     "gold badge on a template opens its page.</p>",
     &kCatalogWindowLayout},
    {{"FormSetup"},
     "Setup.htm",
     "Setup",
     "<p>The setup window keeps your choices between runs: the interface, the reference colour of the calibration, "
     "the background music and the hint sounds, whether tips are shown, the mail server and the print margins. Save "
     "the settings to keep them.</p>",
     &kSetupWindowLayout},
    {{"FormHelp", "FormTips"},
     "Help.htm",
     "Help and tips",
     "<p>The help window shows a page for every window; press F1 in a window to open its page. The tips window "
     "shows a short tip each time you come to a window while tips are switched on; closing it switches them "
     "off.</p>",
     &kHelpWindowLayout},
    {{"FormVideoClip", "FormVideo"},
     "Video clip.htm",
     "Video clips",
     "<p>Some help and catalog pages show how things are done in short clips. The clip window plays them; pause or "
     "stop it with its buttons, and close it when you are done.</p>"
     "<p><a href=\"HowToLay.avi\">Watch how a look is laid.</a></p>",
     &kVideoClipWindowLayout},
    {{"FormInetModes"},
     "Internet.htm",
     "Internet services",
     "<p>The internet button of the main window opens this menu of services. The postcard button turns your work "
     "into a picture card; a service whose button is dimmed is not offered yet.</p>",
     &kInetModesWindowLayout},
    {{"FormPostCard"},
     "Postcard.htm",
     "Postcards",
     "<p>A postcard is your work on a background, with any texts you add. Drag the image to move it, drag its "
     "corners to size it and the middles of its sides to stretch it; drag outside it to turn it. Choose an element "
     "in the list to change it: a double-click edits a text or the background, dragging one element onto another "
     "changes which lies in front, and the Delete key removes a text. Save the card as a picture or print it.</p>",
     &kPostCardWindowLayout},
    {{"FormPostCardText"},
     "Postcard text.htm",
     "A postcard's text",
     "<p>Type the text and choose its font, style, size and colour. A shadow of the size you set falls in the "
     "direction you choose. A text of one line can be turned with the angle slider.</p>",
     &kPostCardTextWindowLayout},
    {{"FormPostCardBack"},
     "Postcard background.htm",
     "A postcard's background",
     "<p>The background is a colour, or a picture laid on that colour: stretched as far as it keeps its shape, "
     "tiled, or in the middle.</p>",
     &kPostCardBackWindowLayout},
    {{"FormPrint"},
     "Print.htm",
     "Printing",
     "<p>The print window prints pictures you saved, not the work itself: save the work as a picture first (the "
     "window offers to). Choose how the page is shared with the layout buttons, then drag pictures from the list "
     "onto the page at the right. Each picture is fitted into its part of the page. The small toggle in a "
     "picture's corner mirrors it; a right click takes a picture off the page. The print margins are set in the "
     "setup window.</p>",
     &kPrintWindowLayout},
};

// A tip: the topics it is offered for, its file and its words.
struct TipText {
  // Topics go into the tips section. The file names repeat help page names but are written into
  // the separate "Tips" folder, so they do not clash.
  std::initializer_list<std::string_view> topics;
  std::string_view file, body;
};

const TipText kTips[] = {
    {{kWelcomeTipTopic},
     "Welcome.htm",
     "<p><b>Welcome to Lumena!</b> Open a portrait with the load and save button, then lay templates over it. "
     "Press F1 in any window for its help; the <a href=\"help://Contents.htm\">contents</a> list them all.</p>"},
    {{"TipJobFinished"},
     "Job finished.htm",
     "<p>Thank you for working with Lumena. Your looks wait in the works folder for the next time.</p>"},
    {{"FormMain"},
     "Main window.htm",
     "<p>Choose a kind of template in the strip at the top, then click a template to lay it. "
     "<a href=\"help://Main%20window.htm\">More about the main window</a>.</p>"},
    {{"FormMontage"}, "Desk.htm", "<p>Drag a layer to move it, drag its corners to size it.</p>"},
    {{"FormAdjust"}, "Adjustment.htm", "<p>Drag the eye marks onto the pupils: the face is sized from them.</p>"},
    {{"FormPreview"}, "Preview.htm", "<p>The preview shows the whole look while you work on a detail.</p>"},
    {{"FormTemplates"}, "Templates.htm", "<p>Click a template to lay it; another of the same kind replaces it.</p>"},
    {{"FormLoadSave"},
     "Load and save.htm",
     "<p>Save your work to change it later, or as a picture to show it. "
     "<a href=\"help://Load%20and%20save.htm\">How loading and saving work</a>.</p>"},
    {{"FormCamera"}, "Camera.htm", "<p>Face the camera in good light before you take the snapshot.</p>"},
    {{"FormLayers"}, "Layers list.htm", "<p>Drag a layer up or down to change what lies in front.</p>"},
    {{"FormLayerRegions"}, "Regions.htm", "<p>Choose a region, then move the sliders: only that region changes.</p>"},
    {{"FormLayerRegionEdit"}, "Region editor.htm", "<p>Draw around a part with the lasso to make it a region.</p>"},
    {{"FormBaldHead"}, "Bald head.htm", "<p>Fit the dome first, then erase the hair that stands out of it.</p>"},
    {{"FormLayerSave"}, "Layer save.htm", "<p>A saved layer is offered with the templates of its kind.</p>"},
    {{"FormColorCalibration"}, "Calibration.htm", "<p>Click a piece of plain skin, not a shadow.</p>"},
    {{"FormMask"}, "Ready solutions.htm", "<p>A ready solution lays a whole look at once.</p>"},
    {{"FormQueries"}, "Queries.htm", "<p>Your answers keep only the templates that suit you.</p>"},
    {{"FormShopList"}, "Shopping list.htm", "<p>Print the list to take it to the shop.</p>"},
    {{"FormCatalog"}, "Catalog.htm", "<p>The gold badge on a template opens its catalog page.</p>"},
    {{"FormSetup"},
     "Setup.htm",
     "<p>Switch tips off here when you know your way. <a href=\"help://Setup.htm\">About the settings</a>.</p>"},
    {{"FormHelp"}, "Help.htm", "<p>Press F1 in any window to read its help page.</p>"},
    {{"FormVideoClip", "FormVideo"}, "Video clip.htm", "<p>Close the clip window when the clip is over.</p>"},
    {{"FormPrint"}, "Print.htm", "<p>Drag a picture from the list onto the page; a right click takes it off.</p>"},
    {{"FormInetModes"}, "Internet.htm", "<p>Make a postcard of your work with the postcard button.</p>"},
    {{"FormPostCard"},
     "Postcard.htm",
     "<p>Drag outside the image to turn it; double-click the background in the list to change it.</p>"},
    {{"FormPostCardText"}, "Postcard text.htm", "<p>A shadow makes a light text readable on a light card.</p>"},
    {{"FormPostCardBack"}, "Postcard background.htm", "<p>A small picture tiled makes a patterned card.</p>"},
    {{"PanelLayerColorationMode"},
     "Coloration.htm",
     "<p>Move the sliders to tint the layer, or click a colour of the palette.</p>"},
    {{"PanelLayerAppearanceMode"},
     "Appearance.htm",
     "<p>Brightness, contrast and opacity change how strongly the layer shows.</p>"},
    {{"PanelLayerPaintMode"},
     "Paint.htm",
     "<p>Paint on the layer with the brush colour; undo takes a stroke back.</p>"},
    {{"PanelLayerEraseMode"}, "Erase.htm", "<p>Erase the parts of the layer you do not want.</p>"},
    {{"PanelLayerModifyMode"}, "Modify.htm", "<p>Push the layer's pixels to reshape it.</p>"},
    {{"PanelLayerActionsMode"},
     "Actions.htm",
     "<p>Move, flip, copy the colours of, or reset the active layer here.</p>"},
};

// Wraps a body in a minimal HTML document with CRLF line ends. The title is inserted unescaped
// into both <title> and <h1>, so it must not contain markup characters.
std::string Page(std::string_view title, const std::string& body) {
  return "<html><head><title>" + std::string(title) + "</title></head>\r\n<body>\r\n<h1>" + std::string(title) +
         "</h1>\r\n" + body + "\r\n</body></html>\r\n";
}

// A link to a page whose file name may hold blanks.
std::string LinkTo(std::string_view file, std::string_view text) {
  // Only blanks are escaped: "Load and save.htm" becomes "Load%20and%20save.htm". Every other
  // character passes unchanged, and the link text is inserted as raw HTML.
  std::string href;
  for (const char c : file) href += c == ' ' ? std::string("%20") : std::string(1, c);
  return "<a href=\"" + href + "\">" + std::string(text) + "</a>";
}

// A control gets a row only when it is a graphic button with a picture key and a non-empty default
// hint. After that, either the page names no buttons or it names this control.
bool Shown(const HelpPage& page, const ControlLayout& c) {
  if (c.kind != ControlKind::GraphicButton || c.pictureKey.empty() || DefaultText(c.hintKey).empty()) return false;
  if (page.buttons.size() == 0) return true;
  for (std::string_view name : page.buttons)
    if (name == c.name) return true;
  return false;
}

// Cuts the buttons' first cells from the written sheets into "Buttons/"
// and lists them with their hints.
class ButtonPictures {
 public:
  // The output folder is created at construction, so it exists even when no cell can be cut.
  ButtonPictures(fs::path sheets, fs::path out) : sheets_(std::move(sheets)), out_(std::move(out)) {
    fs::create_directories(out_);
  }

  // Builds one row per shown control whose cell could be cut, saved as "<layout name>-<control
  // name>.png". Pages that share a layout, such as the main window and the desk, write the same
  // files again. When no row results, the whole section is left out, heading included.
  std::string Table(const HelpPage& page) {
    if (!page.layout) return {};
    std::string rows;
    for (const ControlLayout& c : page.layout->controls) {
      if (!Shown(page, c)) continue;
      const std::string name = std::string(page.layout->name) + "-" + std::string(c.name) + ".png";
      if (!Cut(c, out_ / name)) continue;
      // The img source is relative to the page, and "Buttons/" matches out_ because pages are
      // written into the folder above it. The hint gets a closing period added.
      rows += "<tr><td><img src=\"Buttons/" + name + "\"></td><td>" + std::string(DefaultText(c.hintKey)) +
              ".</td></tr>\r\n";
    }
    return rows.empty() ? std::string()
                        : "<h2>The buttons</h2>\r\n<table cellpadding=\"4\">\r\n" + rows + "</table>\r\n";
  }

 private:
  // False when the default interface has no such sheet (yet): the page
  // then goes without that button.
  bool Cut(const ControlLayout& c, const fs::path& file) {
    // The sheet file named by the control's default picture, looked up under sheets_.
    const std::string sheet(c.pictureDefault);
    // Each sheet is loaded and converted at most once per ButtonPictures object. A missing sheet
    // is not cached, so its existence is checked again for every button that names it.
    if (!sheetImages_.contains(sheet)) {
      if (!fs::is_regular_file(sheets_ / sheet)) return false;
      Picture picture;
      LoadElementPicture(picture, sheets_ / sheet);
      sheetImages_[sheet] = ToQImage(picture);
    }
    // Takes the rectangle given by the control's cells, its first cell according to the class
    // comment, out of the cached sheet.
    const QImage cell = sheetImages_[sheet].copy(c.cells.left, c.cells.top, c.cells.width, c.cells.height);
    // A failed write throws and stops the whole help output, whereas a missing sheet only skips
    // the button.
    if (!cell.save(QString::fromStdString(file.string()), "PNG"))
      throw std::runtime_error("cannot write " + file.string());
    return true;
  }

  fs::path sheets_, out_;
  // Converted sheets keyed by file name, shared across all pages written with this object.
  std::map<std::string, QImage> sheetImages_;
};

// Lists one link per kHelpPages entry in table order, then About.htm. Tips are not listed.
std::string ContentsBody() {
  std::string list = "<p>Choose a window to read about it, or press F1 in the window itself.</p>\r\n<ul>\r\n";
  for (const HelpPage& page : kHelpPages) list += "<li>" + LinkTo(page.file, page.title) + "</li>\r\n";
  return list + "</ul>\r\n<p>" + LinkTo("About.htm", "About Lumena") + "</p>";
}

// The product name and version come from kProductIdentity and the build tag from kBuildTag, so
// About.htm changes with them. The list of works is fixed text.
std::string AboutBody() {
  return "<p>" + std::string(kProductIdentity.fullName) + " version " + std::string(kProductIdentity.version) + " " +
         std::string(kBuildTag) +
         ".</p>\r\n"
         "<p>Lumena is built on these works, each under its own licence:</p>\r\n<ul>\r\n"
         "<li>Qt: GNU Lesser General Public License, version 3 (LGPLv3).</li>\r\n"
         "<li>ImageMagick: the ImageMagick licence.</li>\r\n"
         "<li>libjpeg-turbo: the IJG licence and the modified BSD licence.</li>\r\n"
         "<li>zlib: the zlib licence.</li>\r\n"
         "<li>libgsf: GNU Lesser General Public License, version 2.1.</li>\r\n"
         "<li>libcurl: the curl licence.</li>\r\n"
         "<li>OpenCV: Apache License 2.0; its face and eye cascades: the Intel open source licence.</li>\r\n"
         "<li>pixman: the MIT licence.</li>\r\n"
         "<li>SANE backends: GNU General Public License, version 2 or later, with the SANE exception.</li>\r\n"
         "<li>The sample portrait: NASA, in the public domain.</li>\r\n</ul>\r\n"
         "<p>The sounds, the background music, the pictures and the clip that come with Lumena were made by "
         "Lumena's own code.</p>";
}

void WriteHelpPages(const fs::path& programFolder) {
  const fs::path help = programFolder / "Help";
  ButtonPictures pictures(programFolder / "Intfaces" / "DEFAULT" / "1024-768", help / "Buttons");
  for (const HelpPage& page : kHelpPages)
    WriteFileAtomically(help / std::string(page.file),
                        Page(page.title, std::string(page.body) + "\r\n" + pictures.Table(page) + "<p>" +
                                             LinkTo("Contents.htm", "Back to the contents") + "</p>"));
  WriteFileAtomically(help / "Contents.htm", Page("Lumena help", ContentsBody()));
  WriteFileAtomically(help / "About.htm", Page("About Lumena", AboutBody()));
}

}  // namespace

// Help pages are written first. Tip pages are bare bodies with no title or heading. The default
// interface must already be written, or every buttons table comes out empty.
void WriteDefaultHelp(const fs::path& programFolder) {
  WriteHelpPages(programFolder);
  for (const TipText& tip : kTips)
    WriteFileAtomically(programFolder / "Tips" / std::string(tip.file),
                        "<html><body>\r\n" + std::string(tip.body) + "\r\n</body></html>\r\n");
}

// An entry such as {{"FormHelp","FormTips"},"Help.htm"} yields "FormHelp=Help.htm" and
// "FormTips=Help.htm". File names keep their blanks unescaped here. Each section ends with a blank
// line, and the tips section follows the help section.
std::string HelpSettingsSections() {
  std::string text = "[" + std::string(kHelpTopicsSection) + "]\r\nContents=Contents.htm\r\nAbout=About.htm\r\n";
  for (const HelpPage& page : kHelpPages)
    for (std::string_view topic : page.topics) text += std::string(topic) + "=" + std::string(page.file) + "\r\n";
  text += "\r\n[" + std::string(kTipsTopicsSection) + "]\r\n";
  for (const TipText& tip : kTips)
    for (std::string_view topic : tip.topics) text += std::string(topic) + "=" + std::string(tip.file) + "\r\n";
  return text + "\r\n";
}

}  // namespace lumena::tools
