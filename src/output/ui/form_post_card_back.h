#pragma once
// The postcard background window: a colour, or a picture placed on the
// colour (stretched, tiled or centred). Every change goes to the card at
// once.
#include <filesystem>
#include <functional>
#include <string_view>

#include "interface/ui/skinned_form.h"
#include "output/postcard.h"

namespace lumena {

class TGraphicButton;

struct PostcardBackServices {
  // Where the open dialog starts.
  std::filesystem::path loadImageFolder;
  std::function<void(std::string_view key)> tell;
};

class TFormPostCardBack : public TSkinnedForm {
  Q_OBJECT

 public:
  TFormPostCardBack(TPostcard& card, PostcardBackServices services, const TGraphicButton& mainExit);

  // The card changed and must be drawn again.
  std::function<void()> onChanged;

  void ButtonSetColorClick();
  void ButtonBackgroundColorClick();
  void ButtonLoadImageClick();
  void PlaceClick(PlaceMode mode);

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void Change(TPostcardBackground background);
  void ShowBackground();

  TPostcard& card_;
  PostcardBackServices services_;
};

}  // namespace lumena
