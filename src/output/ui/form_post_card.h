#pragma once
// The postcard window: the card drawn from the postcard model, its element
// list, and the mouse over the card moving, sizing, stretching and turning
// the work's image or moving a text. Texts are edited in the text window,
// the background in the background window; the card is saved or printed.
#include <QCursor>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "images/picture.h"
#include "interface/ui/skinned_form.h"
#include "output/postcard.h"

class QListWidget;
class QMouseEvent;

namespace lumena {

class TDrawPanel;
class TFormPostCardBack;
class TFormPostCardText;
class TGraphicButton;

struct PostcardServices {
  // Where the background's open dialog and the save dialog start.
  std::filesystem::path loadImageFolder, saveImageFolder;
  // The print margins, percent.
  int leftRightMargin = 5, topBottomMargin = 10;
  std::function<void(std::string_view key)> tell;
  std::function<void(const std::string& text)> tellText;
  // Asks a question by its text key: true for Yes.
  std::function<bool(std::string_view key)> confirm;
  std::function<QCursor(int number)> cursors;
};

class TFormPostCard : public TSkinnedForm {
  Q_OBJECT

 public:
  TFormPostCard(TPostcard& card, TFormPostCardText& textWindow, TFormPostCardBack& backWindow,
                PostcardServices services, const TGraphicButton& mainExit);

  // The card as it is shown, with the selection outline.
  const Picture& Shown() const { return shown_; }

  void ButtonAddTextClick();
  void ButtonSaveClick();
  void ButtonPrintClick();
  // Double-click on an element of the list: a text or the background is edited.
  void EditElement(int index);
  // An element dropped on another in the list: they change places.
  void SwapElements(int from, int to);
  void Redraw();

 protected:
  void FormShow() override;
  void FormClose() override;
  void FormCloseQuery(bool& canClose) override;
  void FormKeyDown(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList();
  bool ListEvent(QEvent* event);
  bool CardEvent(QEvent* event);
  void CardMouseMove(const QMouseEvent& event);

  TPostcard& card_;
  TFormPostCardText& textWindow_;
  TFormPostCardBack& backWindow_;
  PostcardServices services_;
  Picture shown_;
  TDrawPanel* image_ = nullptr;
  QListWidget* list_ = nullptr;
  int pressedRow_ = -1;
  std::string saveName_;
  std::filesystem::path saveFolder_;
};

// The internet menu's postcard button: the three windows made over the
// work's full image and the postcard window run modally. An empty image is
// told as "MessageWorkIsEmpty".
void RunPostcard(Picture workImage, const PostcardServices& services, const TGraphicButton& mainExit);

}  // namespace lumena
