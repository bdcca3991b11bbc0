#pragma once
// How the run's windows reach the work and each other: the buttons they
// answer and the desk notices they follow while they are open.
#include <string>
#include <string_view>

namespace lumena {

class EditingSession;
class TFormLayerRegions;
class TFormLayers;
class TFormMain;
class TFormMontage;
class TFormPreview;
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

}  // namespace lumena
