/*
 * Edits one postcard text element. Fill copies a TPostcardText into the controls, Edit runs the
 * window modally over them, and Settings reads them back into a normalized text. Edits to the memo
 * and rotation slider go through KeepUnturnedLines, which resets the angle when the text has more
 * than one line; all slider moves then relabel the sliders. The two colours are held in fields and
 * shown on their buttons. The position is not shown in any control: it is carried from Fill to
 * Settings unchanged.
 */
#include "output/ui/form_post_card_text.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <array>
#include <string>
#include <string_view>

#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/colour_dialog.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/layout_builder.h"
#include "output/postcard_text_window_layout.h"
#include "output/ui/postcard_text_painter.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"

namespace lumena {

namespace {

// Passed to the cursors service for the cursor shown over the two colour buttons.
constexpr int kCursorPipette = 103;

// A text key to look up and the word used when the key has no text.
struct ListEntry {
  std::string_view key, fallback;
};

// In the order of TextStyle and of ShadowDirection.
constexpr std::array<ListEntry, 5> kStyles = {{{"FormPostCardTextNormal", "Normal"},
                                               {"FormPostCardTextBold", "Bold"},
                                               {"FormPostCardTextItalic", "Italic"},
                                               {"FormPostCardTextUnderline", "Underline"},
                                               {"FormPostCardTextStrikeOut", "Strike-out"}}};
// Fill and Settings cast straight between combo box indexes and enum values. Reordering an entry
// here, or in the enum, swaps the meaning of the saved value.
constexpr std::array<ListEntry, 8> kDirections = {{{"FormPostCardTextUp", "Up"},
                                                   {"FormPostCardTextUpLeft", "Up left"},
                                                   {"FormPostCardTextUpRight", "Up right"},
                                                   {"FormPostCardTextDown", "Down"},
                                                   {"FormPostCardTextDownLeft", "Down left"},
                                                   {"FormPostCardTextDownRight", "Down right"},
                                                   {"FormPostCardTextLeft", "Left"},
                                                   {"FormPostCardTextRight", "Right"}}};

// Makes a combo box owned by the window, names and places it, and fills it with the localized
// words of `entries` in their order.
template <size_t N>
QComboBox* PickList(QWidget& window, const char* name, const ControlPlace& place,
                    const std::array<ListEntry, N>& entries) {
  auto* list = new QComboBox(&window);
  list->setObjectName(name);
  PlaceControl(*list, place);
  for (const ListEntry& e : entries) list->addItem(ToQString(GetTermin(e.key, e.fallback)));
  return list;
}

// A slider's hint, and the label over it: its word, a blank and its value.
void ShowWord(TGraphicSlider& slider, QLabel& label, std::string_view key, std::string_view fallback, int value) {
  // For example, if the key has no text, the size slider at 24 shows "Size 24" as both its hint
  // and its label.
  const QString text = ToQString(GetTermin(key, fallback)) + " " + QString::number(value);
  slider.setToolTip(text);
  label.setText(text);
}

}  // namespace

// The memo and the three combo boxes are made here; the sliders, labels and buttons come from the
// layout and are found by name. Fill with a default text at the end gives every control a starting
// value before the first Edit.
TFormPostCardText::TFormPostCardText(const TGraphicButton& mainExit, const std::function<QCursor(int number)>& cursors)
    : TSkinnedForm(ToQString(kPostCardTextWindowLayout.name)) {
  resize(kPostCardTextWindowLayout.width, kPostCardTextWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kPostCardTextWindowLayout, [buttons](std::string_view) { return buttons; });
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("MemoText");
  PlaceControl(*memo_, kMemoTextBox);
  // Typing a second line resets a set angle at once.
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] { KeepUnturnedLines(); });
  fontName_ = new QComboBox(this);
  fontName_->setObjectName("ComboBoxFontName");
  PlaceControl(*fontName_, kFontNameBox);
  // Fill falls back to the first name here when a text's font is not in this list.
  for (const std::string& name : PostcardFontNames()) fontName_->addItem(ToQString(name));
  fontStyle_ = PickList(*this, "ComboBoxFontStyle", kFontStyleBox, kStyles);
  shadowDirection_ = PickList(*this, "ComboBoxShadowDirection", kShadowDirectionBox, kDirections);
  size_ = ChildByName<TGraphicSlider>(*this, "SliderTextSize");
  shadowSize_ = ChildByName<TGraphicSlider>(*this, "SliderShadowSize");
  rotation_ = ChildByName<TGraphicSlider>(*this, "SliderTextRotation");
  // Size runs from 6 to kMaxTextSize and starts at 24; the shadow starts at 0, which means no
  // shadow; the angle covers a full turn either way.
  size_->SetAllValues(6, kMaxTextSize, 24);
  shadowSize_->SetAllValues(0, kMaxShadowSize, 0);
  rotation_->SetAllValues(-180, 180, 0);
  // The size sliders only relabel, while the rotation slider goes through KeepUnturnedLines, which
  // also relabels.
  for (TGraphicSlider* slider : {size_, shadowSize_}) slider->OnChange = [this] { ShowSliderWords(); };
  rotation_->OnChange = [this] { KeepUnturnedLines(); };
  for (const char* name : {"LabelTextSize", "LabelShadowSize", "LabelTextRotation"})
    ShowInCaptionStyle(*ChildByName<QLabel>(*this, name), 12);
  textColourButton_ = ChildByName<TGraphicButton>(*this, "ButtonTextColor");
  shadowColourButton_ = ChildByName<TGraphicButton>(*this, "ButtonShadowColor");
  textColourButton_->OnClick = [this] { ChooseColour(textColour_); };
  shadowColourButton_->OnClick = [this] { ChooseColour(shadowColour_); };
  for (TGraphicButton* b : {textColourButton_, shadowColourButton_}) {
    // The colours show exactly, not blended with the skin.
    b->SetTransparency(0);
    // The cursors service may be empty; the buttons then keep the default cursor.
    if (cursors) b->setCursor(cursors(kCursorPipette));
  }
  // The result is set before closing because Edit reads it once the modal run ends.
  ChildByName<TGraphicButton>(*this, "ButtonOK")->OnClick = [this] {
    SetModalResult(kModalOk);
    close();
  };
  ChildByName<TGraphicButton>(*this, "ButtonCancel")->OnClick = [this] {
    SetModalResult(kModalCancel);
    close();
  };
  CopyExitButton(mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(180, 120)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormPostCardTextCaption", "Text")));
  Fill(TPostcardText{});
}

void TFormPostCardText::FormShow() {
  LoadSkin("FormPostCardText.Skin", kPostCardTextWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kPostCardSheet.key, kPostCardSheet.file, true);
  // Focus goes to the memo so typing starts at once.
  memo_->setFocus();
}

void TFormPostCardText::FormClose() {
  FreeButtonsPicture();
  FreeSkin();
}

// Fill comes first so the window opens on `start`. Any result but OK, including the window's own
// exit button, gives no value.
std::optional<TPostcardText> TFormPostCardText::Edit(const TPostcardText& start) {
  Fill(start);
  if (RunModal() != kModalOk) return std::nullopt;
  return Settings();
}

void TFormPostCardText::Fill(const TPostcardText& text) {
  memo_->setPlainText(ToQString(text.text));
  // MatchFixedString finds the whole name without regard to case. An unknown name gives -1, so the
  // first font is chosen.
  const int font = fontName_->findText(ToQString(text.fontName), Qt::MatchFixedString);
  fontName_->setCurrentIndex(font >= 0 ? font : 0);
  fontStyle_->setCurrentIndex(static_cast<int>(text.style));
  shadowDirection_->setCurrentIndex(static_cast<int>(text.shadowDirection));
  size_->SetValue(text.size);
  shadowSize_->SetValue(text.shadowSize);
  // The slider turns clockwise; the element keeps its angle counter-clockwise.
  rotation_->SetValue(-text.rotation);
  textColour_ = text.color;
  shadowColour_ = text.shadowColor;
  // Held only so Settings can return it unchanged.
  position_ = text.position;
  ShowColours();
  // Run last so a start text with several lines and a set angle opens with the angle at 0.
  KeepUnturnedLines();
}

// Reverses Fill, negating the angle again: a slider at 30 gives a rotation of -30. NormalizedText
// is a final pass over the read values.
TPostcardText TFormPostCardText::Settings() const {
  TPostcardText text;
  text.text = memo_->toPlainText().toStdString();
  text.fontName = fontName_->currentText().toStdString();
  text.size = size_->Value();
  text.style = static_cast<TextStyle>(fontStyle_->currentIndex());
  text.color = textColour_;
  text.shadowSize = shadowSize_->Value();
  text.shadowDirection = static_cast<ShadowDirection>(shadowDirection_->currentIndex());
  text.shadowColor = shadowColour_;
  text.rotation = -rotation_->Value();
  text.position = position_;
  return NormalizedText(std::move(text));
}

void TFormPostCardText::ShowSliderWords() {
  ShowWord(*size_, *ChildByName<QLabel>(*this, "LabelTextSize"), "FormPostCardTextSize", "Size", size_->Value());
  ShowWord(*shadowSize_, *ChildByName<QLabel>(*this, "LabelShadowSize"), "FormPostCardTextShadowSize", "Shadow",
           shadowSize_->Value());
  ShowWord(*rotation_, *ChildByName<QLabel>(*this, "LabelTextRotation"), "FormPostCardTextAngle", "Angle",
           rotation_->Value());
}

// Rotation is for single-line texts: a second line takes it back to 0.
void TFormPostCardText::KeepUnturnedLines() {
  // For example, at an angle of 45 with the text "a\nb", TextLines gives two lines and the slider
  // goes back to 0. A text of one line keeps its angle.
  if (rotation_->Value() != 0 && TextLines(memo_->toPlainText().toStdString()).size() > 1) rotation_->SetValue(0);
  ShowSliderWords();
}

void TFormPostCardText::ShowColours() {
  // The top byte is set to 0xFF so the swatches are opaque.
  textColourButton_->Resource.SetColor(0xFF000000u | textColour_);
  shadowColourButton_->Resource.SetColor(0xFF000000u | shadowColour_);
}

void TFormPostCardText::ChooseColour(uint32_t& colour) {
  // A cancelled dialog leaves the field as it was. `colour` is textColour_ or shadowColour_, and
  // the buttons are redrawn either way.
  if (const std::optional<uint32_t> chosen = AskColour(this, colour)) colour = *chosen;
  ShowColours();
}

}  // namespace lumena
