/*
 * Builds and runs the setup window. The constructor lays out the skinned controls from the setup
 * layout table, adds its own combo box, play list, edit fields and up-downs, and binds each button
 * to a member handler. FormShow loads the skin, presses the main window's setup button, flushes
 * the settings and fills every field; FormClose frees the pictures and releases that button.
 * Switches change the shared RunContext startup values and services at once, while
 * ButtonSaveSettingsClick gathers all choices into one SetupChoices and writes them. The filling_
 * flag keeps signals raised while lists are filled from acting as the user's edits.
 */
#include "shell/ui/form_setup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <array>
#include <exception>

#include "images/element_picture.h"
#include "images/ui/qt_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/colour_dialog.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/picture_control.h"
#include "interface/ui/sound_hint.h"
#include "media/ui/form_tips.h"
#include "media/ui/music_player.h"
#include "platform/file_error.h"
#include "platform/text.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"
#include "shell/product_identity.h"
#include "shell/run_context.h"
#include "shell/setup_settings.h"
#include "shell/setup_window_layout.h"
#include "shell/ui/form_setup_controls.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

// The channel names are suffixes of the calibration labels, as in "LabelCalibrationRed"; their
// order matches the red, green, blue array in ShowCalibrationColour.
constexpr std::array<std::string_view, 3> kChannels = {"Red", "Green", "Blue"};
// The preview without a picture: white, crossed in dark red.
const QColor kNoPreviewCross(128, 0, 0);

// The text stored for the key, or the fallback when the key has none, as a QString.
QString Text(std::string_view key, std::string_view fallback) { return ToQString(GetTermin(key, fallback)); }

// The window is the control's parent, so Qt deletes it with the window; the object name lets
// ChildByName find it later.
template <typename Control>
Control* PlacedControl(QWidget* window, const char* name, const ControlPlace& place) {
  auto* control = new Control(window);
  control->setObjectName(name);
  PlaceControl(*control, place);
  return control;
}

// Gives the label the caption style at size 12 and returns it, so a caller can set its text.
QLabel* CaptionLabel(const QWidget& window, std::string_view name) {
  auto* label = ChildByName<QLabel>(window, name);
  ShowInCaptionStyle(*label, 12);
  return label;
}

// The first picture of the interface's main window found in the search order.
Picture InterfacePreviewPicture(const fs::path& programFolder, std::string_view chosenFolder) {
  const InterfaceContext& ui = CurrentInterface();
  // Candidates are tried in the given order: one whose path does not resolve, is not a regular
  // file, throws while loading or loads empty is passed over for the next. When none loads, the
  // empty Picture returned here is drawn as a cross.
  for (const std::string& stored : InterfacePreviewFiles(ui.InterfaceDir, chosenFolder, ui.ResolutionLevel)) {
    const auto path = ResolveStoredPath(programFolder, stored);
    if (!path || !fs::is_regular_file(*path)) continue;
    Picture picture;
    try {
      LoadElementPicture(picture, *path);
    } catch (const std::exception&) {
      continue;
    }
    if (!picture.Empty()) return picture;
  }
  return {};
}

}  // namespace

TFormSetup::TFormSetup(SetupServices services, const TGraphicButton& mainExit, TGraphicButton& setupButton)
    : TSkinnedForm(ToQString(kSetupWindowLayout.name)), services_(std::move(services)), setupButton_(setupButton) {
  OwnModal = true;
  resize(kSetupWindowLayout.width, kSetupWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  // Every layout control draws from the same buttons picture, whatever key it asks for.
  BuildLayoutControls(this, kSetupWindowLayout, [buttons](std::string_view) { return buttons; });
  // Must run before the up-downs are positioned below, since leftRightUpDown_ and topBottomUpDown_
  // are only set here.
  BuildOwnControls();
  preview_ = ChildByName<TPictureControl>(*this, "ImageInterfacePreview");
  preview_->show();
  colourButton_ = ChildByName<TGraphicButton>(*this, "ButtonCurrentCalibrationColor");
  // The colour shows exactly, not blended with the skin.
  colourButton_->SetTransparency(0);
  colourButton_->setCursor(Qt::PointingHandCursor);
  colourButton_->OnClick = [this] { ButtonCurrentCalibrationColorClick(); };
  playButton_ = ChildByName<TGraphicButton>(*this, "ButtonPlayMusic");
  playButton_->OnClick = [this] { ButtonPlayMusicClick(); };
  soundButton_ = ChildByName<TGraphicButton>(*this, "ButtonSoundEffects");
  soundButton_->OnClick = [this] { ButtonSoundEffectsClick(); };
  tipsButton_ = ChildByName<TGraphicButton>(*this, "ButtonShowTips");
  tipsButton_->OnClick = [this] { ButtonShowTipsClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonDefaultCalibrationColor")->OnClick = [this] {
    ButtonDefaultCalibrationColorClick();
  };
  ChildByName<TGraphicButton>(*this, "ButtonAddMusicFile")->OnClick = [this] { ButtonAddMusicFileClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonSaveSettings")->OnClick = [this] { ButtonSaveSettingsClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonOK")->OnClick = [this] { ButtonOKClick(); };
  CopyExitButton(mainExit);
  // Placed 140 right and 85 down from the main window's top-left corner, in screen coordinates,
  // when a main window exists.
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(140, 85)));
  ApplyInterfaceInfo(this);
  SetTexts();
  const RunContext& run = services_.run;
  musicDialogFolder_ = MapStoredPath(run.programFolder, run.startup.folders.music);
  // The up-downs start at the stored margins; ReadNumberFields later reads the edit fields back
  // into the settings.
  leftRightUpDown_->SetPosition(run.startup.printLeftRightMargin);
  topBottomUpDown_->SetPosition(run.startup.printTopBottomMargin);
  // The player's signals keep the play button and the list in step even when music changes
  // elsewhere; a failed entry is redrawn by its index only if that row exists.
  connect(&services_.music, &TMusicPlayer::MusicOnChanged, this, [this](bool on) { ShowMusicOn(on); });
  connect(&services_.music, &TMusicPlayer::EntryFailed, this, [this](size_t index) {
    if (QListWidgetItem* item = playList_->item(static_cast<int>(index))) ShowEntry(*item, index);
  });
  if (services_.tips) connect(services_.tips, &TFormTips::Shown, this, [this](bool shown) { FollowTips(shown); });
}

void TFormSetup::BuildOwnControls() {
  interfaceBox_ = PlacedControl<QComboBox>(this, "ComboBoxInterfaceName", kInterfaceNameBox);
  // Clearing and refilling the box in FillInterfaces raises this signal; filling_ blocks those,
  // and FillInterfaces calls the handler itself once at the end.
  connect(interfaceBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_) ComboBoxInterfaceNameChange(index);
  });
  playList_ = PlacedControl<TPlayListBox>(this, "CheckListBoxMusicFiles", kPlayListBox);
  playList_->onMove = [this](int from, int to) { PlayListMove(from, to); };
  playList_->onDelete = [this] { PlayListDelete(); };
  // Check states set while filling_ is on are not taken as the user's checks.
  connect(playList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!filling_) PlayListCheck(playList_->row(item), item->checkState() == Qt::Checked);
  });
  connect(playList_, &QListWidget::itemDoubleClicked, this, [this] { PlayListDoubleClick(); });
  mailServer_ = PlacedControl<QLineEdit>(this, "EditMailServer", kMailServerBox);
  mailPort_ = PlacedControl<QLineEdit>(this, "EditMailPort", kMailPortBox);
  leftRightMargins_ = PlacedControl<QLineEdit>(this, "EditLeftRightMargins", kLeftRightMarginsBox);
  topBottomMargins_ = PlacedControl<QLineEdit>(this, "EditTopBottomMargins", kTopBottomMarginsBox);
  // Each up-down drives its margin edit field within 0 to kMarginMax.
  leftRightUpDown_ = new TUpDown(this, *leftRightMargins_, 0, kMarginMax);
  leftRightUpDown_->setObjectName("UpDownLeftRightMargins");
  PlaceControl(*leftRightUpDown_, kLeftRightUpDownBox);
  topBottomUpDown_ = new TUpDown(this, *topBottomMargins_, 0, kMarginMax);
  topBottomUpDown_->setObjectName("UpDownTopBottomMargins");
  PlaceControl(*topBottomUpDown_, kTopBottomUpDownBox);
}

void TFormSetup::SetTexts() {
  setWindowTitle(Text("ProductName", ""));
  CaptionBar()->SetCaption(Text("FormSetupCaption", "Setup"));
  // Each label's key is "FormSetup" + name + "Caption", as in "FormSetupLabelMailPortCaption".
  for (const char* name : {"LabelCalibrationColor", "LabelPlayList", "LabelLeftRightMargins", "LabelTopBottomMargins",
                           "LabelMailServer", "LabelMailPort"})
    CaptionLabel(*this, name)->setText(Text(std::string("FormSetup") + name + "Caption", ""));
  // The channel labels only take the caption style here; their numbers come from
  // ShowCalibrationColour.
  for (std::string_view channel : kChannels) CaptionLabel(*this, std::string("LabelCalibration").append(channel));
  // The product name (or the identity's full name when no text is stored), version and build tag,
  // separated by spaces.
  CaptionLabel(*this, "LabelVersion")
      ->setText(Text("ProductName", kProductIdentity.fullName) + " " + ToQString(kProductIdentity.version) + " " +
                ToQString(kBuildTag));
}

void TFormSetup::FormShow() {
  LoadSkin("FormSetup.Skin", kSetupWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kSetupSheet.key, kSetupSheet.file, true);
  // Stays pressed while this window is open; FormClose releases it.
  setupButton_.SetPressed(true);
  playList_->setFocus();
  ShowCalibrationColour();
  // A flush failure is only told as text; the window still fills and shows.
  try {
    services_.run.settings->Flush();
  } catch (const EFileError& e) {
    services_.tellText(e.what());
  }
  FillInterfaces();
  ShowSwitches();
  mailServer_->setText(ToQString(services_.run.startup.mailServer));
  mailPort_->setText(QString::number(services_.run.startup.mailPort));
  FillPlayList(std::nullopt);
}

void TFormSetup::FormClose() {
  preview_->ClearPicture();
  FreeButtonsPicture();
  FreeSkin();
  setupButton_.SetPressed(false);
}

void TFormSetup::FillInterfaces() {
  interfaces_ = ReadInterfaceList(*services_.run.settings);
  filling_ = true;
  interfaceBox_->clear();
  interfaceBox_->addItem(Text("FormSetupDefaultInterfaceName", "Default interface"));
  // Row 0 is always the default interface, so entry i sits at row i + 1: with entries A and B and
  // B marked Selected, row 2 is chosen. With none marked, the default stays chosen.
  int selected = 0;
  for (size_t i = 0; i < interfaces_.Entries.size(); ++i) {
    interfaceBox_->addItem(ToQString(interfaces_.Entries[i].Caption));
    if (interfaces_.Entries[i].Selected) selected = static_cast<int>(i) + 1;
  }
  interfaceBox_->setCurrentIndex(selected);
  // Cleared before the direct call, so the preview is drawn once, for the final selection.
  filling_ = false;
  ComboBoxInterfaceNameChange(selected);
}

void TFormSetup::ComboBoxInterfaceNameChange(int index) {
  chosenFolder_ = ChosenInterfaceFolder(interfaces_.Entries, index);
  DrawInterfacePreview();
}

void TFormSetup::DrawInterfacePreview() {
  const Picture found = InterfacePreviewPicture(services_.run.programFolder, chosenFolder_);
  // A white image the size of the preview control: the found picture is stretched over all of it,
  // or, with none found, two diagonals run corner to corner.
  QImage shown(preview_->size(), QImage::Format_ARGB32);
  shown.fill(Qt::white);
  QPainter painter(&shown);
  if (found.Empty()) {
    painter.setPen(kNoPreviewCross);
    painter.drawLine(0, 0, shown.width() - 1, shown.height() - 1);
    painter.drawLine(shown.width() - 1, 0, 0, shown.height() - 1);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown.rect(), ToQImage(found));
  }
  // Painting is finished before the image is converted and handed to the control.
  painter.end();
  preview_->SetPicture(FromQImage(shown));
}

void TFormSetup::ShowCalibrationColour() {
  const CalibrationColor& c = services_.run.startup.calibration;
  // Alpha is forced opaque with 0xFF000000; each channel is cast to eight bits before ColorValue
  // packs them.
  colourButton_->Resource.SetColor(0xFF000000u | ColorValue(static_cast<uint8_t>(c.red), static_cast<uint8_t>(c.green),
                                                            static_cast<uint8_t>(c.blue)));
  const std::array<int, 3> channels = {c.red, c.green, c.blue};
  for (size_t i = 0; i < kChannels.size(); ++i)
    ChildByName<QLabel>(*this, std::string("LabelCalibration").append(kChannels[i]))
        ->setText(QString::number(channels[i]));
}

void TFormSetup::ButtonCurrentCalibrationColorClick() {
  CalibrationColor& c = services_.run.startup.calibration;
  const std::optional<uint32_t> chosen = AskColour(
      this, ColorValue(static_cast<uint8_t>(c.red), static_cast<uint8_t>(c.green), static_cast<uint8_t>(c.blue)));
  if (!chosen) return;
  // The chosen colour is split back into channels; a cancelled dialog returns early and leaves the
  // calibration unchanged.
  c = {ColorRed(*chosen), ColorGreen(*chosen), ColorBlue(*chosen)};
  ShowCalibrationColour();
}

void TFormSetup::ButtonDefaultCalibrationColorClick() {
  // Resets to the members' defaults in CalibrationColor, then redraws the button and the three
  // numbers.
  services_.run.startup.calibration = CalibrationColor{};
  ShowCalibrationColour();
}

void TFormSetup::ShowSwitches() {
  soundButton_->SetPressed(services_.soundHint.SoundEnabled);
  // With a tips window, its own state wins over the stored switch.
  tipsButton_->SetPressed(services_.tips ? services_.tips->TipsOn() : services_.run.startup.showTips);
  ShowMusicOn(services_.music.MusicOn());
}

void TFormSetup::ButtonSoundEffectsClick() {
  // Flips both the live sound hint, so it acts at once, and the startup value that Save writes.
  const bool on = !services_.soundHint.SoundEnabled;
  services_.soundHint.SoundEnabled = on;
  services_.run.startup.playSound = on;
  soundButton_->SetPressed(on);
}

void TFormSetup::ButtonShowTipsClick() {
  // The new state is the opposite of the button's; switching on shows the "FormSetup" tip at once,
  // switching off closes a visible tips window.
  const bool on = !tipsButton_->Pressed();
  services_.run.startup.showTips = on;
  tipsButton_->SetPressed(on);
  if (!services_.tips) return;
  services_.tips->SetTipsOn(on);
  if (on)
    services_.tips->ShowTip("FormSetup", true, true);
  else if (services_.tips->isVisible())
    services_.tips->close();
}

// The shown flag is not used: both the stored switch and the button follow TipsOn.
void TFormSetup::FollowTips(bool) {
  // Closing the tips window switches tips off.
  services_.run.startup.showTips = services_.tips->TipsOn();
  tipsButton_->SetPressed(services_.tips->TipsOn());
}

void TFormSetup::ReadNumberFields() {
  StartupSettings& s = services_.run.startup;
  s.mailServer = mailServer_->text().toStdString();
  s.mailPort = ParseMailPort(mailPort_->text().toStdString());
  // Written back so the field shows the port that will be saved, the default when the text did not
  // convert.
  mailPort_->setText(QString::number(s.mailPort));
  s.printLeftRightMargin = ParseMargin(leftRightMargins_->text().toStdString(), kDefaultLeftRightMargin);
  // The up-down is moved to the parsed margin, so field and up-down agree after an unconvertible
  // entry.
  leftRightUpDown_->SetPosition(s.printLeftRightMargin);
  s.printTopBottomMargin = ParseMargin(topBottomMargins_->text().toStdString(), kDefaultTopBottomMargin);
  topBottomUpDown_->SetPosition(s.printTopBottomMargin);
}

bool TFormSetup::ButtonSaveSettingsClick() {
  // Runs first, so the choices below take the startup values just parsed from the fields.
  ReadNumberFields();
  RunContext& run = services_.run;
  const SetupChoices choices{.playMusic = services_.music.MusicOn(),
                             .playSound = services_.soundHint.SoundEnabled,
                             .showTips = tipsButton_->Pressed(),
                             .playList = services_.music.List().Entries(),
                             .musicFolder = RunMusicFolder(run),
                             .interfaces = interfaces_.Entries,
                             .chosenInterface = interfaceBox_->currentIndex(),
                             .mailServer = run.startup.mailServer,
                             .mailPort = run.startup.mailPort,
                             .leftRightMargin = run.startup.printLeftRightMargin,
                             .topBottomMargin = run.startup.printTopBottomMargin,
                             .calibration = run.startup.calibration};
  try {
    WriteSetupSettings(*run.settings, choices);
  } catch (const EFileError& e) {
    // The reason follows the "unable to save" text; the window stays open and the caller gets
    // false.
    services_.tellText(GetTermin("MessageUnableSaveSettings", "Unable to save the settings") + "\r" + e.what());
    return false;
  }
  hide();
  // The hide is processed before any notice below, so the notice does not show over this window.
  QApplication::processEvents();
  // The notice comes only when the chosen folder differs, ignoring case, from the running
  // interface's name.
  if (!Iequals(chosenFolder_, CurrentInterface().InterfaceName)) services_.tell("MessageInterfaceReplacement");
  close();
  return true;
}

}  // namespace lumena
