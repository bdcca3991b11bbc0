#pragma once
// The internet services window: the menu from which the services are
// reached. A service leaves the menu (hidden, closed, pending events
// processed) before its own window runs; the postcard is reached through
// a callback, as its window lives in a library beside this one.
#include <functional>
#include <string_view>

#include "images/picture.h"
#include "interface/ui/skinned_form.h"
#include "work/work_desk.h"

namespace lumena {

class TGraphicButton;

struct InetModesServices {
  TWorkDesk& desk;
  std::function<void(std::string_view key)> tell;
};

class TFormInetModes : public TSkinnedForm {
  Q_OBJECT

 public:
  TFormInetModes(InetModesServices services, const TGraphicButton& mainExit, TGraphicButton& internetButton);

  // The postcard window's run over the work's full image.
  std::function<void(Picture workImage)> openPostcard;

  void ButtonPostcardClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void LeaveMenu();

  InetModesServices services_;
  TGraphicButton& internetButton_;
};

}  // namespace lumena
