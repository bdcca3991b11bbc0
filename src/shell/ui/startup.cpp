#include "shell/ui/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <optional>
#include <stdexcept>

#include "editing/editing_session.h"
#include "editing/ui/form_layer_region_edit.h"
#include "editing/ui/form_layer_regions.h"
#include "editing/ui/form_layers.h"
#include "editing/ui/form_montage.h"
#include "interface/interface_context.h"
#include "interface/interface_loader.h"
#include "interface/ui/form_message.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/sound_hint.h"
#include "interface/ui/window_services.h"
#include "internet/ui/form_inet_modes.h"
#include "media/help_topics.h"
#include "media/ui/form_camera.h"
#include "media/ui/form_help.h"
#include "media/ui/form_tips.h"
#include "media/ui/music_player.h"
#include "media/ui/qt_video_capture.h"
#include "output/ui/form_print.h"
#include "platform/file_error.h"
#include "platform/program_folder.h"
#include "platform/shell_open.h"
#include "platform/stored_path.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/qt_text.h"
#include "platform/user_registry.h"
#include "platform/xdg.h"
#include "portrait/portrait_file.h"
#include "portrait/ui/form_adjust.h"
#include "portrait/ui/form_preview.h"
#include "shell/desk_settings.h"
#include "shell/exit_sequence.h"
#include "shell/product_identity.h"
#include "shell/run_context.h"
#include "shell/ui/cursors.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_screen.h"
#include "shell/ui/form_setup.h"
#include "shell/ui/intro_player.h"
#include "shell/ui/message_questions.h"
#include "shell/ui/window_wiring.h"
#include "shell/work_file_types.h"
#include "templates/ui/form_catalog.h"
#include "templates/ui/form_mask.h"
#include "templates/ui/form_queries.h"
#include "templates/ui/form_templates.h"
#include "workfile/ui/form_load_save.h"
#include "workfile/work_file_reader.h"
#include "workfile/work_kind.h"
#include "workfile/work_saving.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

std::string SettingsFailure(std::string_view what) {
  return std::string(what) + std::string(kProductIdentity.settingsFileName) + ".\rProgram terminated.";
}

void ShowBackdrop(TFormScreen& screen) {
  screen.setWindowTitle(ToQString(kProductIdentity.fullName));
  screen.setGeometry(QGuiApplication::primaryScreen()->geometry());
  screen.showFullScreen();
  screen.repaint();
}

// Opens the settings file of the program folder; an error box and false when
// it is missing or cannot be read.
bool OpenSettings(RunContext& run) {
  const auto file = ResolveStoredPath(run.programFolder, kProductIdentity.settingsFileName);
  if (!file) {
    ShowErrorBox(SettingsFailure("Unable to find "));
    return false;
  }
  try {
    run.settings = std::make_unique<IniFile>(*file);
  } catch (const EFileError&) {
    ShowErrorBox(SettingsFailure("Unable to load "));
    return false;
  }
  return true;
}

// The desktop starts the program on the program folder it was started on,
// unless that is the default one beside the program.
std::vector<std::string> ProgramFolderArguments(const fs::path& chosen, const fs::path& programPath) {
  if (chosen == programPath.parent_path() / kDefaultProgramFolderName) return {};
  return {"--program-folder", chosen.string()};
}

// A registration that cannot be recorded is told, and made again next time.
void RegisterWorkFileTypesOnce(RunContext& run, const fs::path& chosenFolder) {
  if (!FileTypesNeedRegistering(*run.settings)) return;
  const auto types = WorkFileTypes(*run.settings);
  // A photo opened with Lumena becomes the portrait.
  const DesktopEntry entry{"lumena.desktop",
                           std::string(kProductIdentity.fullName),
                           run.programPath,
                           ProgramFolderArguments(chosenFolder, run.programPath),
                           {"image/jpeg", "image/png"}};
  if (!RegisterFileTypes(XdgDataHome(), entry, types)) return;
  run.settings->WriteString("TYPES REGISTRATION", "LMTypeRegistered", "YES");
  try {
    run.settings->Flush();
  } catch (const EFileError& e) {
    ShowErrorBox(e.what());
  }
}

// Loads the desk geometry; false (after the error box) when the table is too large.
bool ReadDeskGeometry(DeskGeometry& desk) {
  if (ReadDeskGeometry(
          FindInterfaceInt, [](const std::string& m) { ShowWarningBox(m); }, desk))
    return true;
  ShowErrorBox("Desktop size exceeds the limit.\rProgram terminated.");
  return false;
}

// An unreadable registry file is told; the program folder then serves as
// every data root.
DataRoots ReadDataRootsOrDefaults(RunContext& run) {
  try {
    return ReadDataRoots(*run.settings, UserRegistry(), run.programFolder);
  } catch (const EFileError& e) {
    ShowErrorBox(e.what());
    return DataRoots(run.programFolder, run.programFolder, run.programFolder);
  }
}

// The start-up part of the main window's creation: settings, texts, data
// roots and cursors.
void PrepareMainWindowState(RunContext& run, TFormScreen& screen) {
  run.startup = ReadStartupSettings(*run.settings);
  InterfaceContext& ui = CurrentInterface();
  ui.Termins.clear();
  if (const auto termins = ResolveStoredPath(run.programFolder, "termins.txt");
      termins && LoadTermins(*termins, ui.Termins)) {
    const std::string title = GetTermin("ProductName", kProductIdentity.fullName);
    QApplication::setApplicationDisplayName(ToQString(title));
    screen.setWindowTitle(ToQString(title));
  }
  run.dataRoots = ReadDataRootsOrDefaults(run);
  RegisterCursors(run.programFolder);
}

// The template types (when asked) and the template base; a missing base is
// told and the run goes on with what was read.
void LoadTemplates(RunContext& run, bool types) {
  if (types) run.templates.LoadTemplateTypes(*run.settings);
  try {
    run.templates.LoadTemplateBase(TemplateBasePath(run.programFolder), [](const std::string& warning) {
      ShowWarningBox(warning);
      QApplication::processEvents();
    });
  } catch (const EFileError& e) {
    ShowErrorBox(e.what());
  }
}

// The catalog's index; one that cannot be read is told and shows no pages.
TCatalogIndex ReadCatalogIndex(const RunContext& run) {
  try {
    return LoadCatalogIndex(run.programFolder);
  } catch (const EFileError& e) {
    ShowErrorBox(e.what());
    return {};
  }
}

void CreateWorkDesk(RunContext& run) { run.desk = std::make_unique<TWorkDesk>(run.deskObserver, run.geometry); }

// A picture named on the command line is adjusted as a portrait.
void OpenCommandLinePortrait(TFormAdjust& adjust, const std::string& file) {
  const auto tell = [&] {
    TellText(GetTermin("MessageUnableLoadImage", "Unable to load picture from file") + "\r" +
             fs::path(file).filename().string());
  };
  PortraitPicture portrait;
  try {
    const BusyCursor busy;
    portrait = LoadPortraitFile(file);
  } catch (const EFileError&) {
    return tell();
  } catch (const EFormatError&) {
    return tell();
  }
  adjust.AdjustPicture(std::move(portrait.picture), portrait.ownOpacity);
}

// A work named on the command line; one that cannot be read is told and
// leaves the desk as it was.
void OpenCommandLineWork(RunContext& run, const std::string& file) {
  const auto tell = [&] {
    TellText(GetTermin("MessageUnableLoadWork", "Unable to load work from file") + "\r" +
             fs::path(file).filename().string());
  };
  try {
    // The desk is empty at start, so nothing is asked.
    const BusyCursor busy;
    const WorkLoadOutcome outcome = ReadWorkFile(file, *run.desk, run.anchors);
    run.workPath = std::filesystem::absolute(file);
    run.workSaved = outcome.workSaved;
  } catch (const EFileError&) {
    tell();
  } catch (const EFormatError&) {
    tell();
  }
}

// The exit questions go through the message window, or through the
// platform's message box when there is none.
class WindowExitHost : public ExitHost {
 public:
  explicit WindowExitHost(RunContext& run) : run_(run) {}
  bool WorkSaved() const override { return run_.workSaved; }
  bool DeskHasLayers() const override { return run_.desk && run_.desk->Count() > 0; }
  // The work is saved as the load and save window's save button does;
  // until that window exists nothing is saved.
  bool SaveWork() override { return saveWork && saveWork(); }
  std::function<bool()> saveWork;
  int AskQuestion(std::string_view key) override {
    return MessageWindow() ? ShowMessageWindow(key, MessageButtons::Question, MessageText::Key)
                           : AskQuestionBox(GetTermin(key, ""));
  }
  void ShowTip(std::string_view topic) override {
    if (showTip) showTip(topic);
  }
  std::function<void(std::string_view)> showTip;
  void ProcessPendingEvents() override { QApplication::processEvents(); }
  void OpenAddress(std::string_view address) override { OpenWithDefaultProgram(address); }

  // Asked once: a confirmed exit stays confirmed while the windows close.
  bool ConfirmExit() {
    leaving_ = leaving_ || RunExitSequence(*this, PublisherLink(*run_.settings, "AfterExitURL"));
    return leaving_;
  }

 private:
  RunContext& run_;
  bool leaving_ = false;
};

// Closing the main window or the backdrop ends the program once the exit
// is confirmed; while a modal window disables the main window its
// shortcuts rest.
void WireExit(TFormMain& main, TFormScreen& screen, WindowExitHost& exitHost) {
  main.closeHandler = [&screen, &exitHost] {
    const bool leaving = exitHost.ConfirmExit();
    if (leaving) screen.close();
    return leaving;
  };
  screen.closeHandler = [&exitHost] { return exitHost.ConfirmExit(); };
  screen.keyDownHandler = [&main](QKeyEvent* event) {
    if (main.isEnabled()) main.MainKeyDown(event);
  };
  screen.keyUpHandler = [&main](QKeyEvent* event) {
    if (main.isEnabled()) main.MainKeyUp(event);
  };
}

LoadSaveServices LoadSaveServicesFor(RunContext& run, EditingQuestions& questions, TFormAdjust& adjust,
                                     TFormCamera& camera) {
  const auto folder = [&run](const std::string& stored) { return MapStoredPath(run.programFolder, stored); };
  const NamedFolders& named = run.startup.folders;
  return {
      *run.desk,
      run.anchors,
      {run.workPath, run.workSaved, run.imageSaved},
      {folder(named.loadImage), folder(named.saveImage), folder(named.loadWork), folder(named.saveWork)},
      std::string(kProductIdentity.fullName),
      std::string(kProductIdentity.nameWithVersion),
      [&adjust](PortraitPicture portrait) { adjust.AdjustPicture(std::move(portrait.picture), portrait.ownOpacity); },
      [&camera] { return camera.FindCamera(); },
      [&camera] { camera.RunModal(); },
      [](const LoadSaveNotice& notice) {
        std::string text = GetTermin(notice.key, notice.defaultText);
        if (!notice.fileName.empty()) text += "\r" + notice.fileName;
        TellText(text);
      },
      [&questions](std::string_view key) { return questions.Confirm(key); }};
}

void FlushSettings(RunContext& run) {
  try {
    if (run.settings) run.settings->Flush();
  } catch (const EFileError& e) {
    ShowErrorBox(e.what());
  }
}

// The program folder, the display and the settings; false after the
// error box when the run cannot go on.
bool OpenRun(RunContext& run, const StartupOptions& options, fs::path& chosenFolder) {
  try {
    chosenFolder = ChooseProgramFolder(options.programFolder, fs::path(run.programPath).parent_path());
    run.programFolder = WritableProgramFolder(chosenFolder, XdgDataHome());
  } catch (const EFileError& e) {
    ShowErrorBox(std::string(e.what()) + "\rProgram terminated.");
    return false;
  }
  const QScreen* display = QGuiApplication::primaryScreen();
  if (const auto failure = DisplayCheckMessage(display->size().width(), display->size().height(), display->depth())) {
    ShowErrorBox(*failure);
    return false;
  }
  return OpenSettings(run);
}

// The file types, the interface description, the desk and the main
// window's state; false after the error box when the desk cannot be made.
bool LoadRunData(RunContext& run, TFormScreen& screen, const fs::path& chosenFolder) {
  RegisterWorkFileTypesOnce(run, chosenFolder);
  CurrentInterface().AppFolder = run.programFolder;
  const QSize display = QGuiApplication::primaryScreen()->size();
  LoadInterfaceInfo(CurrentInterface(), *run.settings, display.width(), display.height(),
                    [](const std::string& message) { ShowWarningBox(message); });
  if (!ReadDeskGeometry(run.geometry)) return false;
  PrepareMainWindowState(run, screen);
  CreateWorkDesk(run);
  return true;
}

// Stored folder names keep their backslashes; the sound path resolves them.
void PrepareSoundHint(const RunContext& run, TFormMain& main) {
  main.SoundHint->ProgramFolder = QString::fromStdString(run.programFolder.string());
  main.SoundHint->PathForWave = QString::fromStdString(run.programFolder.string() + "/" + run.startup.folders.sound);
  main.SoundHint->SoundEnabled = run.startup.playSound;
  main.SoundHint->SoundAfter = false;  // no music plays yet
}

// The work or the portrait named on the command line.
void OpenCommandLineFile(RunContext& run, TFormMain& main, TFormAdjust& adjust, const StartupOptions& options,
                         std::optional<BusyCursor>& busy) {
  const bool portraitNamed = options.workFile && !IsWorkPath(*options.workFile);
  if (options.workFile && !portraitNamed) OpenCommandLineWork(run, *options.workFile);
  main.SetControls();
  busy.reset();
  if (portraitNamed) OpenCommandLinePortrait(adjust, *options.workFile);
}

}  // namespace

StartupOptions ParseCommandLine(const QStringList& arguments) {
  StartupOptions options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg == "--program-folder") {
      if (i + 1 >= arguments.size()) throw std::invalid_argument("--program-folder needs a folder");
      options.programFolder = arguments[++i].toStdString();
    } else if (arg.startsWith("--program-folder=")) {
      options.programFolder = arg.mid(17).toStdString();
    } else if (arg == "--no-intro") {
      options.skipIntro = true;
    } else if (arg.startsWith("--")) {
      throw std::invalid_argument("Unknown option " + arg.toStdString());
    } else if (!options.workFile) {
      options.workFile = arg.toStdString();
    }
  }
  return options;
}

int RunLumena(const StartupOptions& options) {
  TFormScreen screen;
  Services().backdrop = &screen;
  ShowBackdrop(screen);

  RunContext& run = CurrentRun();
  run.Clear();
  run.programPath = QApplication::applicationFilePath().toStdString();
  fs::path chosenFolder;
  if (!OpenRun(run, options, chosenFolder)) return 1;
  if (!options.skipIntro) PlayIntro(screen, ReadIntroList(*run.settings, run.programFolder));
  std::optional<BusyCursor> busy(std::in_place);
  if (!LoadRunData(run, screen, chosenFolder)) return 1;

  // The windows, in their order of creation.
  TFormMain mainWindow(&screen);
  LoadTemplates(run, true);
  TFormMessage messageWindow(*mainWindow.ButtonExit, mainWindow.ImageMainFormButtons);
  SetMessageWindow(&messageWindow);
  PrepareSoundHint(run, mainWindow);
  const std::unique_ptr<TMusicPlayer> music = StartMusic(run, mainWindow);
  MessageWindowQuestions questions;
  EditingSession session(*run.desk, questions);
  TFormMontage montage(&mainWindow, session, DeskCursorShape);
  WireDeskWindow(run, mainWindow, session, montage);
  mainWindow.show();

  WindowExitHost exitHost(run);
  WireExit(mainWindow, screen, exitHost);
  TFormAdjust adjust(session, run.anchors, run.programFolder / "eyechecker", CursorFor);
  // A new portrait or template opens the colouring panel unless a mode is chosen.
  const auto openColouring = [&session, &mainWindow] {
    if (session.Mode() == LayerMode::None) mainWindow.SetLayerMode(LayerMode::Coloration);
  };
  adjust.onLaid = openColouring;
  TFormPreview preview(*mainWindow.ButtonMinimize, *mainWindow.ButtonExit,
                       *ChildByName<TGraphicButton>(mainWindow, "ButtonPreview"), run.portraitPreview);
  TFormLayers layers({session, [&montage](int layer, QPoint at) { montage.OpenPopup(layer, at); }, CursorFor},
                     mainWindow, *ChildByName<TGraphicButton>(mainWindow, "ButtonLayerList"));
  TFormCamera camera(std::make_unique<TQtVideoCapture>(), *mainWindow.ButtonExit);
  TFormLoadSave loadSave(LoadSaveServicesFor(run, questions, adjust, camera), *mainWindow.ButtonExit,
                         *ChildByName<TGraphicButton>(mainWindow, "ButtonLoadSave"));
  camera.onSnapshot = [&loadSave](Picture frame) { loadSave.TakePortrait(std::move(frame)); };
  ChildByName<TGraphicButton>(mainWindow, "ButtonLoadSave")->OnClick = [&loadSave] { loadSave.RunModal(); };
  exitHost.saveWork = [&loadSave] { return loadSave.SaveWorkThroughDialog(TSkinnedForm::MainForm()); };
  TFormMask readySolutions(
      {session, run.dataRoots, run.anchors, *run.settings, run.programFolder, TellByKey, CursorFor},
      *mainWindow.ButtonMinimize, *mainWindow.ButtonExit);
  readySolutions.onLaid = openColouring;
  // The query filter outlives both windows that share it.
  QueryState queryState;
  TFormQueries queries({queryState, MapStoredPath(run.programFolder, run.startup.folders.queries), run.dataRoots},
                       *mainWindow.ButtonMinimize, *mainWindow.ButtonExit,
                       *ChildByName<TGraphicButton>(mainWindow, "ButtonQueries"));
  TFormTemplates templates({session, run.templates, run.dataRoots, run.anchors, queryState,
                            [&run](bool types) { LoadTemplates(run, types); }, TellByKey, CursorFor},
                           *mainWindow.ButtonMinimize, *mainWindow.ButtonExit);
  templates.onLaid = openColouring;
  mainWindow.AttachTemplates(templates);
  mainWindow.AttachReadySolutions(readySolutions);
  TFormLayerRegionEdit regionEdit(session, *mainWindow.ButtonExit, CursorFor);
  TFormLayerRegions regions({session, TellByKey}, regionEdit, *mainWindow.ButtonMinimize, *mainWindow.ButtonExit);
  WireToggledWindows(run, mainWindow, preview, layers, regions);
  WirePortraitTools(run, mainWindow);
  WireLayerSave(run, mainWindow, templates, regions);
  TFormCatalog catalog(
      {ReadCatalogIndex(run), MapStoredPath(run.programFolder, run.startup.folders.catalog), run.dataRoots, TellText},
      *ChildByName<TGraphicButton>(mainWindow, "ButtonCatalog"), *mainWindow.ButtonMinimize, *mainWindow.ButtonExit);
  WireCatalog(mainWindow, catalog, templates, readySolutions, layers, montage);
  const NamedFolders& folders = run.startup.folders;
  TFormTips tips({*run.settings, MapStoredPath(run.programFolder, folders.tips), run.dataRoots}, run.startup.showTips,
                 *mainWindow.ButtonMinimize, *mainWindow.ButtonExit);
  TFormHelp help({*run.settings, MapStoredPath(run.programFolder, folders.help),
                  MapStoredPath(run.programFolder, folders.catalog), run.dataRoots, TellText},
                 tips, *ChildByName<TGraphicButton>(mainWindow, "ButtonHelp"), *mainWindow.ButtonMinimize,
                 *mainWindow.ButtonExit);
  WireHelp(mainWindow, help, tips);
  exitHost.showTip = [&tips](std::string_view topic) { tips.ShowTip(topic, true, false); };
  WireShopList(run, mainWindow);
  WireQueries(mainWindow, queries, templates);
  WireVideo(mainWindow, templates);
  TFormSetup setup({run, *music, &tips, *mainWindow.SoundHint, TellByKey, TellText}, *mainWindow.ButtonExit,
                   *ChildByName<TGraphicButton>(mainWindow, "ButtonSetup"));
  WireSetup(mainWindow, setup);
  TFormInetModes inetModes({*run.desk, TellByKey}, *mainWindow.ButtonExit,
                           *ChildByName<TGraphicButton>(mainWindow, "ButtonInternet"));
  WireInternet(run, mainWindow, inetModes, questions);
  TFormPrint print(PrintServicesFor(run, questions, loadSave), *mainWindow.ButtonExit,
                   *ChildByName<TGraphicButton>(mainWindow, "ButtonPrint"));
  WirePrint(mainWindow, print);
  OpenCommandLineFile(run, mainWindow, adjust, options, busy);
  tips.ShowTip(kWelcomeTipTopic, false, true);
  const int code = QApplication::exec();
  // Help and tips go before the windows that could still ask for them.
  Services().showHelp = nullptr;
  Services().offerTip = nullptr;
  Services().playClip = nullptr;
  exitHost.showTip = nullptr;
  // The windows hear nothing more of a desk that goes.
  run.deskObserver.DetachWindows();
  run.desk.reset();
  SetMessageWindow(nullptr);
  FlushSettings(run);
  CurrentInterface().Free();
  return code;
}

}  // namespace lumena
