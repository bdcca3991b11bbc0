/*
 * Runs the colour calibration window over a CalibrationCopy of the portrait layer's work picture.
 * Mouse moves over the image show the colour under the pipette. A left release inside the image
 * scales the copy toward services_.reference and redraws it, and Undo reloads the copy from the
 * portrait. Redraw draws only the scroll box's visible area into shown_ and hands it to the
 * picture control. ButtonColorCalibrationClick writes the copy into the portrait only on an OK
 * result.
 */
#include "portrait/ui/form_color_calibration.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "editing/calibration_action.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/colour_dialog.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/picture_control.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"
#include "portrait/calibration_window_layout.h"

namespace lumena {

namespace {

// The number asked of the cursors callback for the pipette cursor.
constexpr int kCursorPipette = 103;
// Suffixes in red, green, blue order; the label arrays and ShowColour's channels share this index.
constexpr std::array<std::string_view, 3> kChannels = {"Red", "Green", "Blue"};

// Finds prefix plus suffix, so "LabelCurrent" gives LabelCurrentRed, LabelCurrentGreen and
// LabelCurrentBlue.
std::array<QLabel*, 3> NumberLabels(const QWidget& window, std::string_view prefix) {
  std::array<QLabel*, 3> labels{};
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i] = ChildByName<QLabel>(window, std::string(prefix).append(kChannels[i]));
    ShowInCaptionStyle(*labels[i], 12);
  }
  return labels;
}

// The text key is built from the label's name: "LabelCurrentColor" looks up
// FormColorCalibrationLabelCurrentColorCaption, with `fallback` passed along to GetTermin.
void SetCaption(const QWidget& window, std::string_view name, std::string_view fallback) {
  auto* label = ChildByName<QLabel>(window, name);
  ShowInCaptionStyle(*label, 12);
  label->setText(ToQString(GetTermin("FormColorCalibration" + std::string(name) + "Caption", fallback)));
}

// A colour button shows its colour on the opaque face of its cell; the
// numbers beside it give the three channels.
void ShowColour(TGraphicButton& button, const std::array<QLabel*, 3>& numbers, int red, int green, int blue) {
  // Setting the top byte makes the colour opaque; each channel is cast to a byte, so only values
  // 0..255 keep their value.
  button.Resource.SetColor(
      0xFF000000u | ColorValue(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)));
  const std::array<int, 3> channels = {red, green, blue};
  // The numbers show the ints as given, before any cast.
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i]->setText(QString::number(channels[i]));
}

bool HasPortraitPicture(const TWorkDesk& desk) {
  const TLayer* portrait = desk.PortraitLayer();
  return portrait && !portrait->WorkPicture().Empty();
}

}  // namespace

TFormColorCalibration::TFormColorCalibration(ColorCalibrationServices services, const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(kCalibrationWindowLayout.name)), services_(std::move(services)) {
  resize(kCalibrationWindowLayout.width, kCalibrationWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kCalibrationWindowLayout, [buttons](std::string_view) { return buttons; });
  image_ = ChildByName<TPictureControl>(*this, "ImageLayer");
  image_->show();
  image_->setMouseTracking(true);
  image_->installEventFilter(this);
  // The box's callback runs Redraw, so scrolling rebuilds the visible part from the copy.
  box_.emplace(*this, *image_, QSize(kCalibrationBoxWidth, kCalibrationBoxHeight), [this] { Redraw(); });
  referenceButton_ = ChildByName<TGraphicButton>(*this, "ButtonCalibrationColor");
  referenceButton_->OnClick = [this] { ButtonCalibrationColorClick(); };
  currentButton_ = ChildByName<TGraphicButton>(*this, "ButtonCurrentColor");
  // The colours show exactly, not blended with the skin.
  for (TGraphicButton* b : {referenceButton_, currentButton_}) b->SetTransparency(0);
  referenceNumbers_ = NumberLabels(*this, "LabelCalibration");
  currentNumbers_ = NumberLabels(*this, "LabelCurrent");
  ChildByName<TGraphicButton>(*this, "ButtonUndoCalibration")->OnClick = [this] { ButtonUndoCalibrationClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonDefaultColor")->OnClick = [this] { ButtonDefaultColorClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonOK")->OnClick = [this] { ButtonOKClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonCancel")->OnClick = [this] { ButtonCancelClick(); };
  CopyExitButton(mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(120, 85)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormColorCalibrationCaption", "Colour calibration")));
  SetCaption(*this, "LabelCalibrationColor", "Reference colour");
  SetCaption(*this, "LabelCurrentColor", "Colour under the pipette");
}

void TFormColorCalibration::FormShow() {
  LoadSkin("FormColorCalibration.Skin", kCalibrationWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kSetupSheet.key, kSetupSheet.file, true);
  // If the portrait picture is gone by the time the window shows, the result is set to cancel. The
  // close is then queued on a zero-delay timer, so it runs from the event loop after FormShow
  // returns.
  if (!HasPortraitPicture(services_.desk)) {
    SetModalResult(kResultCancel);
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  {
    // The block ends the busy cursor once the copy is loaded and drawn.
    const BusyCursor busy;
    LoadCopy();
  }
  ShowReference();
  // The readout shows black until the mouse first moves over the image.
  ShowCurrent(kOpaqueBlack);
  // Without a cursors callback, a cross cursor stands in for the pipette.
  image_->setCursor(services_.cursors ? services_.cursors(kCursorPipette) : QCursor(Qt::CrossCursor));
}

void TFormColorCalibration::FormClose() {
  shown_.Clear();
  image_->ClearPicture();
  FreeButtonsPicture();
  FreeSkin();
}

// Load replaces the copy, so earlier clicks are lost, and the box is placed for the copy's size
// before Redraw reads box_->Shown(). A portrait layer must exist; both callers check
// HasPortraitPicture first.
void TFormColorCalibration::LoadCopy() {
  copy_.Load(services_.desk.PortraitLayer()->WorkPicture());
  box_->Place({copy_.GetPicture().Width(), copy_.GetPicture().Height()});
  Redraw();
}

void TFormColorCalibration::Redraw() {
  // Only the area the box shows is drawn, white where it leaves the picture.
  copy_.DrawShown(shown_, box_->Shown());
  image_->SetPicture(shown_);
}

void TFormColorCalibration::ShowReference() {
  const CalibrationColor& c = services_.reference;
  ShowColour(*referenceButton_, referenceNumbers_, c.red, c.green, c.blue);
}

void TFormColorCalibration::ShowCurrent(Pixel colour) {
  ShowColour(*currentButton_, currentNumbers_, colour.r, colour.g, colour.b);
}

// Undo goes back to the portrait itself, not one click back: the copy is reloaded whole.
void TFormColorCalibration::ButtonUndoCalibrationClick() {
  if (!HasPortraitPicture(services_.desk)) return;
  const BusyCursor busy;
  LoadCopy();
}

// The reference is written through services_.reference, the caller's shared colour, so a change
// outlives the window even on Cancel. A dismissed dialog leaves the colour as it was.
void TFormColorCalibration::ButtonCalibrationColorClick() {
  CalibrationColor& reference = services_.reference;
  const uint32_t initial = ColorValue(static_cast<uint8_t>(reference.red), static_cast<uint8_t>(reference.green),
                                      static_cast<uint8_t>(reference.blue));
  const std::optional<uint32_t> chosen = AskColour(this, initial);
  if (!chosen) return;
  reference = {ColorRed(*chosen), ColorGreen(*chosen), ColorBlue(*chosen)};
  ShowReference();
}

void TFormColorCalibration::ButtonDefaultColorClick() {
  // The struct's default members restore the built-in skin tone.
  services_.reference = CalibrationColor{};
  ShowReference();
}

// After scaling, the readout shows the colour at the point itself. This can differ from the
// reference, because the factors came from the 3 x 3 average.
void TFormColorCalibration::ImageLayerClick(QPoint at) {
  const Point p = PicturePoint(at);
  copy_.Click(p, services_.reference);
  Redraw();
  ShowCurrent(copy_.ColourAt(p));
}

// Presses are swallowed and the click runs on release, only for the left button and only inside
// the panel, so a press released outside does nothing.
bool TFormColorCalibration::eventFilter(QObject* watched, QEvent* event) {
  if (watched != image_) return TSkinnedForm::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      ShowCurrent(copy_.ColourAt(PicturePoint(static_cast<QMouseEvent*>(event)->position().toPoint())));
      return true;
    case QEvent::MouseButtonPress:
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      if (mouse->button() == Qt::LeftButton && image_->rect().contains(at)) ImageLayerClick(at);
      return true;
    }
    default:
      return TSkinnedForm::eventFilter(watched, event);
  }
}

// The window works on a copy of the services, whose reference member still refers to the caller's
// colour. ApplyCalibration reads the copy's picture before the window is destroyed.
void ButtonColorCalibrationClick(const ColorCalibrationServices& services, const TGraphicButton& mainExit) {
  if (!HasPortraitPicture(services.desk)) {
    if (services.tell) services.tell("MessagePortraitIsEmpty");
    return;
  }
  TFormColorCalibration window(services, mainExit);
  if (window.RunModal() != TFormColorCalibration::kResultOK) return;
  const BusyCursor busy;
  ApplyCalibration(services.desk, window.Copy().GetPicture());
}

}  // namespace lumena
