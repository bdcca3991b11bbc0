#include "shell/ui/window_wiring.h"

#include "editing/ui/form_layer_regions.h"
#include "editing/ui/form_layers.h"
#include "editing/ui/form_montage.h"
#include "interface/ui/form_message.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/window_services.h"
#include "platform/ui/child_by_name.h"
#include "portrait/portrait_preview.h"
#include "portrait/ui/form_bald_head.h"
#include "portrait/ui/form_color_calibration.h"
#include "portrait/ui/form_preview.h"
#include "shell/run_context.h"
#include "shell/ui/cursors.h"
#include "shell/ui/form_main.h"
#include "templates/ui/form_layer_save.h"
#include "templates/ui/form_templates.h"

namespace lumena {

namespace {

TGraphicButton& MainButton(TFormMain& main, const char* name) { return *ChildByName<TGraphicButton>(main, name); }

}  // namespace

void TellByKey(std::string_view key) { ShowMessageWindow(key, MessageButtons::Notice, MessageText::Key); }

void TellText(const std::string& text) { ShowMessageWindow(text, MessageButtons::Notice, MessageText::Finished); }

void WireDeskWindow(RunContext& run, TFormMain& main, EditingSession& session, TFormMontage& montage) {
  run.deskObserver.areaChanged = [&montage](const Rect& area) { montage.ShowArea(area); };
  run.deskObserver.controlsChanged = [&main] { main.SetControls(); };
  run.deskObserver.layerValuesChanged = [&main](const ColourParameters& v) { main.ShowLayerValues(v); };
  run.deskObserver.viewChanged = [&main] { main.ShowView(); };
  main.publisherLink = [&run](std::string_view key) { return PublisherLink(*run.settings, key); };
  main.AttachWork(session, montage);
}

void WireToggledWindows(RunContext& run, TFormMain& main, TFormPreview& preview, TFormLayers& layers,
                        TFormLayerRegions& regions) {
  MainButton(main, "ButtonPreview").OnClick = [&preview] { preview.Toggle(); };
  run.deskObserver.portraitChanged = [&run, &preview] {
    run.portraitPreview = PortraitPreviewOf(*run.desk);
    if (preview.isVisible()) preview.ShowPortrait(run.portraitPreview.Empty() ? nullptr : &run.portraitPreview);
  };
  MainButton(main, "ButtonLayerList").OnClick = [&layers] { layers.Toggle(); };
  run.deskObserver.layersListChanged = [&layers] {
    if (layers.isVisible()) layers.Refresh();
  };
  run.deskObserver.activeLayerChanged = [&layers](int) {
    if (layers.isVisible()) layers.Refresh();
  };
  MainButton(main, "ButtonLayerRegions").OnClick = [&regions, &run] {
    if (regions.isVisible() || run.desk->ActiveLayer()) regions.Toggle();
  };
  run.deskObserver.activeLayerShown = [&regions](const TLayer* layer) { regions.ActiveLayerShown(layer); };
}

void WirePortraitTools(RunContext& run, TFormMain& main) {
  MainButton(main, "ButtonColorCalibration").OnClick = [&run, &main] {
    ButtonColorCalibrationClick({*run.desk, run.startup.calibration, CursorFor, TellByKey}, *main.ButtonExit);
  };
  MainButton(main, "ButtonBaldHead").OnClick = [&run, &main] {
    ButtonBaldHeadClick({*run.desk, run.anchors, TellByKey, CursorFor}, *main.ButtonExit);
  };
}

void WireLayerSave(RunContext& run, TFormMain& main, TFormTemplates& templates, TFormLayerRegions& regions) {
  const LayerSaveServices services{
      *run.desk, run.templates, run.programFolder, run.anchors, TellText, [&templates](int32_t type) {
        if (templates.isVisible() && templates.CurrentType() == type) templates.ReloadTemplates();
      }};
  MainButton(main, "ButtonLayerSave").OnClick = [services, &main] { RunLayerSave(services, *main.ButtonExit); };
  regions.SetSaveRegion([services, &main](const RegionCut& cut) { RunLayerSave(services, *main.ButtonExit, &cut); });
}

}  // namespace lumena
