/*
 * Runs the postcard editing window over a TPostcard. The constructor builds the controls from the
 * layout table, adds the element list by hand and wires the buttons. Mouse input on the list and
 * on the card panel arrives through eventFilter and goes to ListEvent or CardEvent, which pass it
 * to the card. Each change to the card's elements is followed by FillList to rebuild the list and
 * Redraw to repaint the card image. RunPostcard opens the card, builds the text and background
 * windows on its stack and runs this window modally over them.
 */
#include "output/ui/form_post_card.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include "images/library_picture.h"
#include "images/ui/qt_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "output/postcard_file.h"
#include "output/postcard_window_layout.h"
#include "output/ui/form_post_card_back.h"
#include "output/ui/form_post_card_text.h"
#include "output/ui/postcard_print.h"
#include "output/ui/postcard_text_painter.h"
#include "platform/file_error.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"
#include "workfile/file_filters.h"
#include "workfile/ui/save_dialog.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

// Cursor numbers handed to the services' cursor function.
constexpr int kCursorHandFlat = 108, kCursorRotate = 113;

// Without a cursor function, the hand and rotate cursors fall back to Qt's built-in shapes.
QCursor CursorOf(CardCursor cursor, const std::function<QCursor(int number)>& cursors) {
  switch (cursor) {
    case CardCursor::HandFlat:
      return cursors ? cursors(kCursorHandFlat) : QCursor(Qt::OpenHandCursor);
    case CardCursor::Rotate:
      return cursors ? cursors(kCursorRotate) : QCursor(Qt::CrossCursor);
    case CardCursor::SizeNwse:
      return Qt::SizeFDiagCursor;
    case CardCursor::SizeNesw:
      return Qt::SizeBDiagCursor;
    case CardCursor::SizeVertical:
      return Qt::SizeVerCursor;
    case CardCursor::SizeHorizontal:
      return Qt::SizeHorCursor;
    case CardCursor::Arrow:
      break;
  }
  return Qt::ArrowCursor;
}

// The card image is painted at the panel's origin, so panel coordinates are card-image pixels.
PointF CardPoint(const QMouseEvent& event) { return {event.position().x(), event.position().y()}; }

}  // namespace

TFormPostCard::TFormPostCard(TPostcard& card, TFormPostCardText& textWindow, TFormPostCardBack& backWindow,
                             PostcardServices services, const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(kPostCardWindowLayout.name)),
      card_(card),
      textWindow_(textWindow),
      backWindow_(backWindow),
      services_(std::move(services)) {
  resize(kPostCardWindowLayout.width, kPostCardWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  // Every sheet button cuts its picture from the same button picture.
  BuildLayoutControls(this, kPostCardWindowLayout, [buttons](std::string_view) { return buttons; });
  image_ = ChildByName<TDrawPanel>(*this, "ResImage");
  // The panel shows shown_, which Redraw refills; painting at 0, 0 keeps CardPoint's coordinates
  // matching the image.
  image_->OnPaint = [this](QPainter& painter) { painter.drawImage(0, 0, ToQImage(shown_)); };
  // Tracking delivers moves with no button held, which CardMouseMove uses to set the cursor.
  image_->setMouseTracking(true);
  // The list is not in the layout table, so it is made and placed here.
  list_ = new QListWidget(this);
  list_->setObjectName("ListBoxElements");
  PlaceControl(*list_, kElementListBox);
  ChildByName<TGraphicButton>(*this, "ButtonAddText")->OnClick = [this] { ButtonAddTextClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonSave")->OnClick = [this] { ButtonSaveClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonPrint")->OnClick = [this] { ButtonPrintClick(); };
  // Sending comes with the mail.
  ChildByName<QWidget>(*this, "ButtonSend")->setEnabled(false);
  // Changes made in the background window repaint the card at once.
  backWindow_.onChanged = [this] { Redraw(); };
  CopyExitButton(mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(60, 40)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormPostCardCaption", "Postcard")));
  // List and image are filled before the window is first shown.
  FillList();
  Redraw();
}

void TFormPostCard::FormShow() {
  // The button picture loaded here is freed again in FormClose.
  LoadSkin("FormPostCard.Skin", kPostCardWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kPostCardSheet.key, kPostCardSheet.file, true);
}

void TFormPostCard::FormClose() {
  FreeButtonsPicture();
  FreeSkin();
}

void TFormPostCard::FormCloseQuery(bool& canClose) {
  // The user is asked only when the card reports that leaving needs confirming.
  canClose = !card_.MustConfirmExit() || services_.confirm("ConfirmPostcardExit");
}

void TFormPostCard::FillList() {
  list_->clear();
  for (const std::string& name : card_.ElementNames(GetTermin("FormPostCardItemBackground", "Background"),
                                                    GetTermin("FormPostCardItemImage", "Image")))
    list_->addItem(ToQString(name));
  // After the rebuild, the list's selection is set to the card's selected element.
  list_->setCurrentRow(static_cast<int>(card_.Selected()));
}

void TFormPostCard::Redraw() {
  // The card is drawn into shown_ with its outline; update only schedules the panel's repaint.
  card_.DrawCard(shown_, CardOutline::Shown);
  image_->update();
}

void TFormPostCard::ButtonAddTextClick() {
  // A new text starts from the default settings; nothing changes if the text window is cancelled
  // or the card refuses the text.
  const std::optional<TPostcardText> text = textWindow_.Edit(TPostcardText{});
  if (!text || !card_.AddText(*text)) return;
  FillList();
  Redraw();
}

void TFormPostCard::EditElement(int index) {
  // A row of -1, from a click off the items, is ignored here.
  if (index < 0 || static_cast<size_t>(index) >= card_.ElementCount()) return;
  const auto at = static_cast<size_t>(index);
  switch (card_.KindAt(at)) {
    case CardElementKind::Text:
      if (const std::optional<TPostcardText> text = textWindow_.Edit(card_.TextAt(at))) {
        card_.ReplaceText(at, *text);
        FillList();
        Redraw();
      }
      return;
    case CardElementKind::Background:
      // Its changes come back through onChanged, which redraws.
      backWindow_.RunModal();
      return;
    // Image elements have no editor.
    case CardElementKind::Image:
      return;
  }
}

void TFormPostCard::SwapElements(int from, int to) {
  const int count = static_cast<int>(card_.ElementCount());
  // Equal or out-of-range rows leave the card as it is.
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
  card_.SwapElements(static_cast<size_t>(from), static_cast<size_t>(to));
  FillList();
  Redraw();
}

void TFormPostCard::ButtonSaveClick() {
  // The folder and name of the last save in this window are offered next; the first save starts in
  // the services' folder.
  const fs::path& folder = saveFolder_.empty() ? services_.saveImageFolder : saveFolder_;
  const auto path = AskSaveFile(this, ToQString(GetTermin("FormPostCardButtonSaveHint", "Save the postcard")),
                                PictureExportFilters(), folder, saveName_, WithExportExtension);
  if (!path) return;
  saveName_ = path->stem().string();
  saveFolder_ = path->parent_path();
  std::optional<fs::path> written;
  {
    const BusyCursor busy;
    // The format follows the chosen extension; the busy cursor lasts only for the writing.
    written = SavePostcard(card_, *path, path->extension().string());
  }
  // No written path means the save failed.
  if (!written) services_.tell("MessageUnableSaveImage");
}

void TFormPostCard::ButtonPrintClick() {
  try {
    // File errors are shown as their message; other exceptions are not caught here.
    PrintPostcard(card_, this, services_.leftRightMargin, services_.topBottomMargin);
  } catch (const EFileError& e) {
    services_.tellText(e.what());
  }
}

// Delete removes a selected text; the list and the card follow.
void TFormPostCard::FormKeyDown(QKeyEvent* event) {
  // The list and card are refreshed only when something was deleted.
  if (event->key() != Qt::Key_Delete || !card_.DeleteSelected()) return;
  FillList();
  Redraw();
}

// The window's filter of the whole application sees the list's and the
// card's mouse once each.
bool TFormPostCard::eventFilter(QObject* watched, QEvent* event) {
  // Controls made while the window is built are seen before they are all there.
  if (list_ && watched == list_->viewport()) return ListEvent(event);
  if (image_ && watched == image_) return CardEvent(event);
  return TSkinnedForm::eventFilter(watched, event);
}

// A press selects an element; releasing it over another exchanges the two;
// a double-click edits it once the list has finished with its clicks. The
// list sees its clicks too.
bool TFormPostCard::ListEvent(QEvent* event) {
  const auto type = event->type();
  // Only clicks are handled; everything else goes on to the list untouched.
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  // The row is -1 when the point is not over an item.
  const int row = list_->indexAt(mouse->position().toPoint()).row();
  if (type == QEvent::MouseButtonPress) {
    pressedRow_ = row;
    if (row >= 0) {
      card_.Select(static_cast<size_t>(row));
      Redraw();
    }
  } else if (type == QEvent::MouseButtonRelease) {
    // Clearing pressedRow_ makes a release without a matching press do nothing.
    const int from = std::exchange(pressedRow_, -1);
    // Queued so the swap, whose FillList clears the list, runs after the list has finished
    // handling this release.
    if (from >= 0 && row >= 0 && row != from)
      QMetaObject::invokeMethod(
          this, [this, from, row] { SwapElements(from, row); }, Qt::QueuedConnection);
  } else if (row >= 0) {
    // Queued for the same reason: the edit may open a modal window and rebuild the list.
    QMetaObject::invokeMethod(
        this, [this, row] { EditElement(row); }, Qt::QueuedConnection);
  }
  return false;
}

bool TFormPostCard::CardEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) card_.MousePress(CardPoint(*mouse));
      // Every press on the card is consumed, but only a left press reaches the card.
      return true;
    }
    case QEvent::MouseMove:
      CardMouseMove(*static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      card_.MouseRelease();
      return true;
    default:
      return false;
  }
}

void TFormPostCard::CardMouseMove(const QMouseEvent& event) {
  // With no left button held, a move only updates the cursor for the part under it.
  if (!event.buttons().testFlag(Qt::LeftButton)) {
    image_->setCursor(CursorOf(card_.CursorAt(CardPoint(event)), services_.cursors));
    return;
  }
  // The card reports whether the move changed anything to draw.
  if (card_.MouseMove(CardPoint(event))) Redraw();
}

void RunPostcard(Picture workImage, const PostcardServices& services, const TGraphicButton& mainExit) {
  // The painter and the windows below live on this stack until the modal run ends.
  const QtTextPainter painter;
  std::optional<TPostcard> card = TPostcard::TryOpen(std::move(workImage), painter);
  // When the card cannot be opened, a message is shown and no window opens.
  if (!card) return services.tell("MessageWorkIsEmpty");
  TFormPostCardText textWindow(mainExit, services.cursors);
  TFormPostCardBack backWindow(*card, {services.loadImageFolder, services.tell}, mainExit);
  TFormPostCard form(*card, textWindow, backWindow, services, mainExit);
  form.RunModal();
}

}  // namespace lumena
