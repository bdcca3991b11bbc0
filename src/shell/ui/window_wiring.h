#pragma once
// How the run's windows reach the work and each other: the buttons they
// answer and the desk notices they follow while they are open.
#include <memory>
#include <string>
#include <string_view>

namespace lumena {

class EditingQuestions;
class EditingSession;
class TFormLayerRegions;
class TFormCatalog;
class TFormHelp;
class TFormInetModes;
class TFormLayers;
class TFormMain;
class TFormMask;
class TFormLoadSave;
class TFormMontage;
class TFormPreview;
class TFormPrint;
class TFormQueries;
class TFormSetup;
class TFormTemplates;
class TFormTips;
class TMusicPlayer;
struct PrintServices;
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

// Every window's F1 opens its help page and its activation offers its tip;
// the main window's help button opens the help at its contents or closes
// it, a tip's "help://" link opens the page it names.
void WireHelp(TFormMain& main, TFormHelp& help, TFormTips& tips);

// The setup window, run modally by the main window's setup button.
void WireSetup(TFormMain& main, TFormSetup& setup);

// The internet services window, run modally by the main window's internet
// button; its postcard button opens the postcard windows over the work.
void WireInternet(RunContext& run, TFormMain& main, TFormInetModes& inetModes, EditingQuestions& questions);

// The print window, run modally by the main window's print button: it
// lists the exported pictures, offers the load and save window's export of a
// changed work, and prints with the run's margins.
PrintServices PrintServicesFor(RunContext& run, EditingQuestions& questions, TFormLoadSave& loadSave);
void WirePrint(TFormMain& main, TFormPrint& print);

// The background music of the settings' play list, playing from the start
// when the settings say so; hint sounds pause it, and so does the program
// being inactive.
std::unique_ptr<TMusicPlayer> StartMusic(const RunContext& run, TFormMain& main);

// Clips play in a clip window of their own; a template's video icon opens
// the clips of its folder.
void WireVideo(TFormMain& main, TFormTemplates& templates);

}  // namespace lumena
