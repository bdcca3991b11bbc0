/*
 * Turns a window's layout table into live controls, in table order. For each entry it finds the
 * parent by name, creates the widget of the entry's kind, names and places it, and sets its hint.
 * For a slider entry it also links the thumb button the entry names. Button and slider cells come
 * from the picture control the resolver returns for the entry's picture key. Parents and thumbs
 * are looked up by name among controls already made, so an entry must come after the ones it
 * names.
 */
#include "interface/ui/layout_builder.h"

#include <QLabel>

#include "interface/interface_context.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/picture_control.h"
#include "platform/ui/child_by_name.h"

namespace lumena {

namespace {

QString NameOf(const ControlLayout& c) {
  // The name is read as Latin-1 bytes of exactly its size, so it need not end in a null.
  return QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size()));
}

void SetUpButton(TGraphicButton* button, const ControlLayout& c, const PictureResolver& pictures) {
  const CellGrid& g = c.cells;
  // An empty key leaves the button without an image; the resolver is not asked.
  button->Resource.SetImage(c.pictureKey.empty() ? nullptr : pictures(c.pictureKey));
  button->Resource.SetCells(g.left, g.top, g.width, g.height, g.rows, g.cols);
  // A grid of fewer cells (a slider's track) shows its first for every state.
  const int cells = g.rows * g.cols;
  button->Resource.AutoNormal = 0;
  button->Resource.AutoEnter = cells > 1 ? 1 : 0;
  button->Resource.AutoPressed = cells > 2 ? 2 : 0;
  button->Resource.AutoLeave = 0;
  // The disabled cell depends on columns, not on cells: a 1x4 grid disables to cell 3, but a 2x2
  // grid of four cells gets -1.
  button->Resource.AutoDisabled = g.cols >= 4 ? 3 : -1;
}

QWidget* MakeControl(QWidget* parent, const ControlLayout& c, const PictureResolver& pictures) {
  switch (c.kind) {
    case ControlKind::CaptionBar:
      return new TCaptionBar(parent, NameOf(c));
    case ControlKind::Panel:
      return new TDrawPanel(parent, NameOf(c));
    case ControlKind::Label:
      return new QLabel(parent);
    case ControlKind::Picture:
      return new TPictureControl(parent, NameOf(c));
    case ControlKind::GraphicButton: {
      auto* button = new TGraphicButton(parent, NameOf(c));
      SetUpButton(button, c, pictures);
      return button;
    }
    case ControlKind::GraphicSlider: {
      // A slider goes through the same cell setup as a button, so its track image and state cells
      // come from the entry's grid.
      auto* slider = new TGraphicSlider(parent, NameOf(c));
      SetUpButton(slider, c, pictures);
      return slider;
    }
  }
  return nullptr;
}

}  // namespace

void BuildLayoutControls(QWidget* window, const WindowLayout& layout, const PictureResolver& pictures) {
  for (const ControlLayout& c : layout.controls) {
    // Holders stand before what they hold in the table.
    QWidget* parent = c.parent.empty() ? nullptr : ChildByName<QWidget>(*window, c.parent);
    // A parent name that finds no control falls back to the window itself.
    QWidget* control = MakeControl(parent ? parent : window, c, pictures);
    control->setObjectName(NameOf(c));
    PlaceControl(*control, {c.left, c.top, c.width, c.height});
    // The hint is the term for the key, with an empty default.
    if (!c.hintKey.empty()) control->setToolTip(ToQString(GetTermin(c.hintKey, "")));
    if (c.slideButton.empty()) continue;
    // The thumb stands before its slider in the table.
    auto* slider = static_cast<TGraphicSlider*>(control);
    auto* thumb = ChildByName<TGraphicButton>(*window, c.slideButton);
    slider->SetSlideButton(thumb);
    // Both ends are inset by half the thumb, e.g. a 20-pixel thumb gives offsets of 10, so its
    // centre stays on the track; with no thumb found they are 0.
    slider->BeginOffset = slider->EndOffset = thumb ? thumb->width() / 2 : 0;
  }
}

void PlaceControl(QWidget& control, const ControlPlace& place) {
  // The coordinates are relative to the control's parent, as setGeometry takes them.
  control.setGeometry(place.left, place.top, place.width, place.height);
}

}  // namespace lumena
