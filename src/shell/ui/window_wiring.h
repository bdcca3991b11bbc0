#pragma once
// How the run's windows reach the work and each other: the buttons they
// answer and the desk notices they follow while they are open.
#include <string>
#include <string_view>

namespace lumena {

class EditingSession;
class TFormLayerRegions;
class TFormCatalog;
class TFormLayers;
class TFormMain;
class TFormMask;
class TFormMontage;
class TFormPreview;
class TFormQueries;
class TFormTemplates;
struct RunContext;

// A text of the table, or a finished text, told in the message window.
void TellByKey(std::string_view key);
void TellText(const std::string& text);

// The desk window shows what the desk composed; the main window follows the
// work's controls, values and view.
void WireDeskWindow(RunContext& run, TFormMain& main, EditingSession& session, TFormMontage& montage);

// The preview, the layers list and the regions window, each shown and
// hidden by its main-window button, follow the desk while they are open.
void WireToggledWindows(RunContext& run, TFormMain& main, TFormPreview& preview, TFormLayers& layers,
                        TFormLayerRegions& regions);

// The colour calibration and the bald head, their windows made for each use.
void WirePortraitTools(RunContext& run, TFormMain& main);

// The active layer, or a region of the regions window, saved as a template;
// the templates window shows a new template of its type at once.
void WireLayerSave(RunContext& run, TFormMain& main, TFormTemplates& templates, TFormLayerRegions& regions);

// The catalog window shows the pages behind the catalog icons of the
// templates and ready-solutions windows and the layers list, the desk's
// layer menu, the palette's name, and the contents for the main window's
// catalog button.
void WireCatalog(TFormMain& main, TFormCatalog& catalog, TFormTemplates& templates, TFormMask& readySolutions,
                 TFormLayers& layers, TFormMontage& montage);

// The shopping list of the work's layers, its window made for each use.
void WireShopList(RunContext& run, TFormMain& main);

// The queries window, opened and closed by its main-window button, shares
// the query filter with the templates window: either's filter button
// applies the answers, and the templates shown follow them.
void WireQueries(TFormMain& main, TFormQueries& queries, TFormTemplates& templates);

}  // namespace lumena
