#pragma once
// The postcard text window: a text element's lines, font, style, size,
// colour, shadow and angle. A text of more than one line is not turned.
#include <QCursor>
#include <cstdint>
#include <functional>
#include <optional>

#include "interface/ui/skinned_form.h"
#include "output/postcard_text.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace lumena {

class TGraphicButton;
class TGraphicSlider;

inline constexpr int kMaxTextSize = 96;

class TFormPostCardText : public TSkinnedForm {
  Q_OBJECT

 public:
  static constexpr int kModalOk = 1, kModalCancel = 2;

  TFormPostCardText(const TGraphicButton& mainExit, const std::function<QCursor(int number)>& cursors);

  // Runs the window over these settings: the settings OK leaves, or nothing.
  std::optional<TPostcardText> Edit(const TPostcardText& start);
  // What the controls hold now.
  TPostcardText Settings() const;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void Fill(const TPostcardText& text);
  void ShowSliderWords();
  void KeepUnturnedLines();
  void ShowColours();
  void ChooseColour(uint32_t& colour);

  QPlainTextEdit* memo_;
  QComboBox* fontName_;
  QComboBox* fontStyle_;
  QComboBox* shadowDirection_;
  TGraphicSlider* size_;
  TGraphicSlider* shadowSize_;
  TGraphicSlider* rotation_;
  TGraphicButton* textColourButton_;
  TGraphicButton* shadowColourButton_;
  uint32_t textColour_ = 0;
  uint32_t shadowColour_ = 0;
  Point position_;
};

}  // namespace lumena
