/*
 * Connects the windows built at start-up to the main window's buttons, to each other and to the
 * run's desk observer, by assigning callbacks so that the window classes need not hold each other.
 * The callbacks capture windows and the RunContext by reference, and the layer-save services by
 * copy; each works only while the caller keeps those objects alive. Many callbacks read
 * run.startup, run.desk or the settings when they are called rather than when they are wired, so
 * they see the values current at that moment. StartMusic returns the music player as an owned
 * pointer. Messages to the user go through TellByKey and TellText, which show the message window
 * as a notice.
 */
#include "shell/ui/window_wiring.h"

#include <QGuiApplication>
#include <QMediaPlayer>

#include "editing/editing_questions.h"
#include "editing/ui/form_layer_regions.h"
#include "editing/ui/form_layers.h"
#include "editing/ui/form_montage.h"
#include "interface/ui/form_message.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/picture_control.h"
#include "interface/ui/sound_hint.h"
#include "interface/ui/window_services.h"
#include "internet/ui/form_inet_modes.h"
#include "media/ui/form_help.h"
#include "media/ui/form_tips.h"
#include "media/ui/form_video.h"
#include "media/ui/form_video_clip.h"
#include "media/ui/music_player.h"
#include "output/ui/form_post_card.h"
#include "output/ui/form_print.h"
#include "platform/shell_open.h"
#include "platform/stored_path.h"
#include "platform/ui/child_by_name.h"
#include "portrait/portrait_preview.h"
#include "portrait/ui/form_bald_head.h"
#include "portrait/ui/form_color_calibration.h"
#include "portrait/ui/form_preview.h"
#include "shell/run_context.h"
#include "shell/setup_settings.h"
#include "shell/ui/cursors.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_setup.h"
#include "templates/ui/form_catalog.h"
#include "templates/ui/form_layer_save.h"
#include "templates/ui/form_mask.h"
#include "templates/ui/form_queries.h"
#include "templates/ui/form_shop_list.h"
#include "templates/ui/form_templates.h"
#include "workfile/ui/form_load_save.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

// The found child is dereferenced directly, so every name passed here must be a TGraphicButton
// child of the main window.
TGraphicButton& MainButton(TFormMain& main, const char* name) { return *ChildByName<TGraphicButton>(main, name); }

}  // namespace

// The key is looked up as a text key, whereas TellText below shows text that is already finished.
void TellByKey(std::string_view key) { ShowMessageWindow(key, MessageButtons::Notice, MessageText::Key); }

void TellText(const std::string& text) { ShowMessageWindow(text, MessageButtons::Notice, MessageText::Finished); }

void WireDeskWindow(RunContext& run, TFormMain& main, EditingSession& session, TFormMontage& montage) {
  // Desk changes reach the montage and the main window through the observer; each assignment
  // replaces whatever handler was set before.
  run.deskObserver.areaChanged = [&montage](const Rect& area) { montage.ShowArea(area); };
  run.deskObserver.controlsChanged = [&main] { main.SetControls(); };
  run.deskObserver.layerValuesChanged = [&main](const ColourParameters& v) { main.ShowLayerValues(v); };
  run.deskObserver.viewChanged = [&main] { main.ShowView(); };
  // Publisher links are read from the settings on each call.
  main.publisherLink = [&run](std::string_view key) { return PublisherLink(*run.settings, key); };
  main.AttachWork(session, montage);
}

void WireToggledWindows(RunContext& run, TFormMain& main, TFormPreview& preview, TFormLayers& layers,
                        TFormLayerRegions& regions) {
  MainButton(main, "ButtonPreview").OnClick = [&preview] { preview.Toggle(); };
  // The preview copy is rebuilt on every portrait change, even while the preview is hidden; an
  // empty preview is passed as null.
  run.deskObserver.portraitChanged = [&run, &preview] {
    run.portraitPreview = PortraitPreviewOf(*run.desk);
    if (preview.isVisible()) preview.ShowPortrait(run.portraitPreview.Empty() ? nullptr : &run.portraitPreview);
  };
  MainButton(main, "ButtonLayerList").OnClick = [&layers] { layers.Toggle(); };
  run.deskObserver.layersListChanged = [&layers] {
    // A hidden layers window is not refreshed.
    if (layers.isVisible()) layers.Refresh();
  };
  run.deskObserver.activeLayerChanged = [&layers](int) {
    if (layers.isVisible()) layers.Refresh();
  };
  // The regions window can always be closed, but it opens only while a layer is active.
  MainButton(main, "ButtonLayerRegions").OnClick = [&regions, &run] {
    if (regions.isVisible() || run.desk->ActiveLayer()) regions.Toggle();
  };
  run.deskObserver.activeLayerShown = [&regions](const TLayer* layer) { regions.ActiveLayerShown(layer); };
}

void WirePortraitTools(RunContext& run, TFormMain& main) {
  // A new context is built on each click, so the tool sees the desk and calibration as they are at
  // that moment.
  MainButton(main, "ButtonColorCalibration").OnClick = [&run, &main] {
    ButtonColorCalibrationClick({*run.desk, run.startup.calibration, CursorFor, TellByKey}, *main.ButtonExit);
  };
  MainButton(main, "ButtonBaldHead").OnClick = [&run, &main] {
    ButtonBaldHeadClick({*run.desk, run.anchors, TellByKey, CursorFor}, *main.ButtonExit);
  };
}

void WireLayerSave(RunContext& run, TFormMain& main, TFormTemplates& templates, TFormLayerRegions& regions) {
  // After a save, the templates window reloads only if it is visible and showing the type that was
  // just saved.
  const LayerSaveServices services{
      *run.desk, run.templates, run.programFolder, run.anchors, TellText, [&templates](int32_t type) {
        if (templates.isVisible() && templates.CurrentType() == type) templates.ReloadTemplates();
      }};
  // The button and the region window's cut save share one copy of the services and its reload
  // callback.
  MainButton(main, "ButtonLayerSave").OnClick = [services, &main] { RunLayerSave(services, *main.ButtonExit); };
  regions.SetSaveRegion([services, &main](const RegionCut& cut) { RunLayerSave(services, *main.ButtonExit, &cut); });
}

void WireShopList(RunContext& run, TFormMain& main) {
  TGraphicButton& shopping = MainButton(main, "ButtonShopping");
  // The main window holds each of its button pictures as "Image" + the picture's key.
  shopping.OnClick = [&run, &main, &shopping] {
    // The print margins are read at each click, so changes made in the setup window apply.
    ButtonShoppingClick({*run.desk, run.programFolder, run.startup.printLeftRightMargin,
                         run.startup.printTopBottomMargin, TellText, OpenWithDefaultProgram},
                        {*main.ButtonExit, shopping, ChildByName<TPictureControl>(main, "ImageSystemButtons")});
  };
}

void WireQueries(TFormMain& main, TFormQueries& queries, TFormTemplates& templates) {
  MainButton(main, "ButtonQueries").OnClick = [&queries] { queries.Toggle(); };
  // A changed query filter refreshes the templates, and toggling the filter in the templates
  // window reapplies the query group.
  queries.onFilterChanged = [&templates] { templates.FilterChanged(); };
  templates.onFilterToggled = [&queries] { queries.ApplyQueryGroup(); };
}

void WireCatalog(TFormMain& main, TFormCatalog& catalog, TFormTemplates& templates, TFormMask& readySolutions,
                 TFormLayers& layers, TFormMontage& montage) {
  // One set of catalog links is copied to the templates window, the ready solutions window and the
  // main window.
  const CatalogLinks links = catalog.Links();
  templates.catalog = links;
  readySolutions.catalog = links;
  main.AttachCatalog(links);
  // A layer's page is its template's, found by the path it was laid from.
  const LayerCatalog layerCatalog{
      [&catalog](const TLayer& layer) {
        // A layer has a page when its source path is found among the catalog's template pages.
        return catalog.FindPage(CatalogKind::Template, layer.SourcePath()).has_value();
      },
      [&catalog](const TLayer& layer) { catalog.OpenCatalogPage(CatalogKind::Template, layer.SourcePath()); }};
  // The layers window and the montage share the same lookup.
  layers.layerCatalog = layerCatalog;
  montage.layerCatalog = layerCatalog;
  MainButton(main, "ButtonCatalog").OnClick = [&catalog] { catalog.ToggleContents(); };
}

void WireHelp(TFormMain& main, TFormHelp& help, TFormTips& tips) {
  // These Services hooks let other windows open help and tips without holding these windows; the
  // startup code clears them before these windows are destroyed.
  Services().showHelp = [&help](std::string_view name) { help.ShowHelp(name, false); };
  Services().offerTip = [&tips](std::string_view name) { tips.ShowTip(name, false, true); };
  // A tip's help link opens help with true, while Services().showHelp passes false.
  tips.OnHelpLink = [&help](const std::string& link) { help.ShowHelp(link, true); };
  MainButton(main, "ButtonHelp").OnClick = [&help] { help.ToggleContents(); };
}

void WireSetup(TFormMain& main, TFormSetup& setup) {
  // Setup runs as a modal window on each click.
  MainButton(main, "ButtonSetup").OnClick = [&setup] { setup.RunModal(); };
}

void WireInternet(RunContext& run, TFormMain& main, TFormInetModes& inetModes, EditingQuestions& questions) {
  MainButton(main, "ButtonInternet").OnClick = [&inetModes] { inetModes.RunModal(); };
  // The folders and margins as the setup window left them.
  inetModes.openPostcard = [&run, &main, &questions](Picture workImage) {
    const NamedFolders& folders = run.startup.folders;
    // Both folders are mapped against the program folder at the moment the postcard opens.
    const PostcardServices services{MapStoredPath(run.programFolder, folders.loadImage),
                                    MapStoredPath(run.programFolder, folders.saveImage),
                                    run.startup.printLeftRightMargin,
                                    run.startup.printTopBottomMargin,
                                    TellByKey,
                                    TellText,
                                    [&questions](std::string_view key) { return questions.Confirm(key); },
                                    CursorFor};
    // The work image is moved into the postcard run.
    RunPostcard(std::move(workImage), services, *main.ButtonExit);
  };
}

PrintServices PrintServicesFor(RunContext& run, EditingQuestions& questions, TFormLoadSave& loadSave) {
  return {run.programFolder,
          MapStoredPath(run.programFolder, run.startup.folders.saveImage),
          [&run] {
            // The margins are fetched on each request, not when the services are built.
            return PrintMargins{run.startup.printLeftRightMargin, run.startup.printTopBottomMargin};
          },
          [&run] { return !run.imageSaved && run.desk->Count() > 0; },
          [&questions](std::string_view key) { return questions.Confirm(key); },
          [&loadSave] { loadSave.ButtonSaveImageClick(); },
          TellText};
}

void WirePrint(TFormMain& main, TFormPrint& print) {
  MainButton(main, "ButtonPrint").OnClick = [&print] { print.Open(); };
}

std::unique_ptr<TMusicPlayer> StartMusic(const RunContext& run, TFormMain& main) {
  // The play list is read from the settings and the run's music folder, and the player is given
  // the start-up music setting.
  auto music = std::make_unique<TMusicPlayer>(MusicPlayList(ReadMusicList(*run.settings, RunMusicFolder(run))),
                                              run.startup.playMusic);
  TSoundHint& hint = *main.SoundHint;
  // The sound hint holds the player's media player as a raw pointer; it is cleared when the music
  // player is destroyed and swapped when PlayerReplaced brings a new one.
  hint.BgPlayer = music->Player();
  QObject::connect(music.get(), &QObject::destroyed, &hint, [&hint] { hint.BgPlayer = nullptr; });
  QObject::connect(music.get(), &TMusicPlayer::MusicOnChanged, &hint, [&hint](bool on) { hint.SoundAfter = on; });
  QObject::connect(music.get(), &TMusicPlayer::PlayerReplaced, &hint,
                   [&hint](QMediaPlayer* player) { hint.BgPlayer = player; });
  // The player is told whether the application is active; because the player is the connection's
  // context object, the connection ends with it.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, music.get(),
                   [player = music.get()](Qt::ApplicationState state) {
                     player->SetApplicationActive(state == Qt::ApplicationActive);
                   });
  music->StartAtLaunch();
  // SoundAfter is also set directly, so it is right even if StartAtLaunch emits no MusicOnChanged.
  hint.SoundAfter = music->MusicOn();
  return music;
}

void WireVideo(TFormMain& main, TFormTemplates& templates) {
  const TGraphicButton& exit = *main.ButtonExit;
  // Each clip plays in a window built for that call on top of the exit button; template videos do
  // the same with TFormVideo.
  Services().playClip = [&exit](const fs::path& file) { TFormVideoClip(exit).Play(file); };
  templates.onVideo = [&exit](const fs::path& file) { TFormVideo(exit).Play(file); };
}

}  // namespace lumena
