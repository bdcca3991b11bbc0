#pragma once
// The shopping list window: for the layers of the work, the shops that sell
// the looks and tints behind them. Typing one's postal code turns the shops
// there green, a web address opens in the user's browser, and the list
// prints. Made for each use and run modally.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/ui/skinned_form.h"
#include "templates/ui/shop_list_grid.h"

class QLineEdit;
class QPrinter;

namespace lumena {

class TGraphicButton;
class TPictureControl;
class TWorkDesk;

struct ShopListServices {
  const TWorkDesk& desk;
  std::filesystem::path programFolder;
  // The print margins, in percent of the page.
  int leftRightMargin = 5;
  int topBottomMargin = 10;
  // Shows a finished text in the message window.
  std::function<void(const std::string& text)> tell;
  // Opens a web or mail address with the user's program.
  std::function<bool(std::string_view address)> open;
};

// What the window borrows from the main window: the close button's look,
// the button it keeps pressed while open, and the picture of the system
// buttons, whose print cells its print button shows.
struct ShopListMainParts {
  const TGraphicButton& exit;
  TGraphicButton& shopping;
  TPictureControl* systemButtons;
};

class TFormShopList : public TSkinnedForm {
  Q_OBJECT

 public:
  TFormShopList(ShopListServices services, std::vector<ShopGridRow> rows, const ShopListMainParts& main);

  TShopListGrid* Grid() const { return grid_; }
  QLineEdit* ZipEdit() const { return zipEdit_; }
  void ButtonPrintClick();
  // Prints the rows, each framed, one below the other on as many pages as
  // they need.
  void PrintList(QPrinter& printer) const;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void OpenAddress(const std::string& address) const;

  ShopListServices services_;
  TGraphicButton& shopping_;
  TShopListGrid* grid_;
  QLineEdit* zipEdit_;
};

// The main window's shopping button: the list of the work's layers, or
// "MessageShopListEmpty" when no shop sells anything of it.
void ButtonShoppingClick(const ShopListServices& services, const ShopListMainParts& main);

}  // namespace lumena
