// The postcard window's list on its own: what it shows, an element dropped
// on another changing places in the list and on the card, and the Delete
// key taking away only texts.
#include "output/ui/form_post_card.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "output/postcard_window_layout.h"
#include "output/ui/form_post_card_back.h"
#include "output/ui/form_post_card_text.h"
#include "output/ui/postcard_text_painter.h"
#include "platform/ui/child_by_name.h"

namespace lumena {
namespace {

constexpr Pixel kBlue{200, 0, 0, 255};

Picture Filled(int w, int h, Pixel colour) {
  Picture p(w, h);
  for (Pixel& px : p.Pixels()) px = colour;
  return p;
}

// Each test opens a card on a 100 x 80 picture and builds the list window with its text and
// background windows and no services. Members start in declaration order, so the card comes before
// the windows that take it, and the list is looked up once the form exists.
class FormPostCardTest : public ::testing::Test {
 protected:
  FormPostCardTest() { CurrentInterface().AppFolder = LUMENA_PROGRAM_FOLDER; }
  ~FormPostCardTest() override { CurrentInterface() = InterfaceContext(); }

  // Returns the list's rows as text, from top to bottom.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < list_->count(); ++i) rows.push_back(list_->item(i)->text().toStdString());
    return rows;
  }
  using Names = std::vector<std::string>;
  // Delete is sent straight to the list widget.
  void PressDelete() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(list_, &press);
  }

  QtTextPainter painter_;
  std::optional<TPostcard> card_ = TPostcard::TryOpen(Filled(100, 80, kBlue), painter_);
  TGraphicButton exit_;
  TFormPostCardText textWindow_{exit_, {}};
  TFormPostCardBack backWindow_{*card_, {}, exit_};
  TFormPostCard form_{*card_, textWindow_, backWindow_, {}, exit_};
  QListWidget* list_ = ChildByName<QListWidget>(form_, "ListBoxElements");
};

TEST_F(FormPostCardTest, TheListShowsTheElementsWithTheImageSelectedAndTheCardDrawn) {
  // A new card lists the background and the image, with the image's row current.
  EXPECT_EQ(Rows(), Names({"Background", "Image"}));
  EXPECT_EQ(list_->currentRow(), 1);
  ASSERT_EQ(form_.Shown().Width(), kCardPlace.width);
  // The image of 100 x 80 centred on the card.
  EXPECT_EQ(form_.Shown().At(241, 240), kBlue);
  // A point near the card's corner, outside the image, is white.
  EXPECT_EQ(form_.Shown().At(20, 20), (Pixel{255, 255, 255, 255}));
  EXPECT_FALSE(ChildByName<QWidget>(form_, "ButtonSend")->isEnabled()) << "sending comes with the mail";
}

TEST_F(FormPostCardTest, AnElementDroppedOnAnotherChangesPlacesAndDrawingOrder) {
  TPostcardText text;
  text.text = "Hi";
  ASSERT_TRUE(card_->AddText(text));
  form_.show();
  // The text added at row 2 and the background at row 0 trade places both in the list and in
  // drawing order.
  form_.SwapElements(2, 0);
  EXPECT_EQ(Rows(), Names({"Hi", "Image", "Background"}));
  // The background drawn last covers the image.
  EXPECT_EQ(form_.Shown().At(241, 240), (Pixel{255, 255, 255, 255}));
  // After the swap, the list's current row follows the card's selection.
  EXPECT_EQ(list_->currentRow(), static_cast<int>(card_->Selected()));
}

TEST_F(FormPostCardTest, DeleteTakesAwayOnlyTheSelectedText) {
  TPostcardText text;
  text.text = "First\nSecond";
  ASSERT_TRUE(card_->AddText(text));
  form_.show();
  // The background and the image are not texts, so Delete on either leaves all three elements.
  for (int row : {0, 1}) {
    card_->Select(static_cast<size_t>(row));
    PressDelete();
    EXPECT_EQ(card_->ElementCount(), 3u) << "row " << row;
  }
  // The two-line text is still one element, at row 2.
  card_->Select(2);
  PressDelete();
  EXPECT_EQ(Rows(), Names({"Background", "Image"}));
  EXPECT_EQ(list_->currentRow(), 1) << "the last element is selected";
}

}  // namespace
}  // namespace lumena
