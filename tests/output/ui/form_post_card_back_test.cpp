// The postcard background window on its own: a picture chosen in the open
// dialog makes the background and takes the card's changes; one that
// cannot be read is told and changes nothing; the placing buttons and the
// colour mode go to the card at once.
#include "output/ui/form_post_card_back.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <fstream>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "output/ui/postcard_text_painter.h"
#include "platform/ui/child_by_name.h"
#include "support/temp_folder.h"
#include "workfile/ui/modal_actions.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

// Answers the open dialog by typing `file` and accepting.
void ChooseInOpenDialog(const fs::path& file) {
  // Registers an answer for a modal window. It acts only on a dialog holding the file-name field,
  // and otherwise returns false without touching the window.
  testing::WhenModal([file](QWidget& modal) {
    auto* dialog = qobject_cast<QDialog*>(&modal);
    auto* edit = modal.findChild<QLineEdit*>("fileNameEdit");
    if (!dialog || !edit) return false;
    // Selections in the dialog's views are cleared so that no selected entry stands in for the
    // typed name.
    for (auto* view : modal.findChildren<QAbstractItemView*>()) view->clearSelection();
    edit->setText(QString::fromStdString(file.string()));
    // Accept is queued, so it runs after this handler returns, from the dialog's own event loop.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    return true;
  });
}

Picture BlackPicture() {
  Picture picture(50, 40);
  for (Pixel& p : picture.Pixels()) p = {0, 0, 0, 255};
  return picture;
}

// Each test gets a card opened on a 50 x 40 black picture and the background window over it. The
// fixture records the message keys the window tells and counts its onChanged calls. The destructor
// puts back a fresh interface context, so the program folder set here does not outlive the test.
class FormPostCardBackTest : public ::testing::Test {
 protected:
  FormPostCardBackTest() {
    CurrentInterface().AppFolder = LUMENA_PROGRAM_FOLDER;
    form_.onChanged = [this] { ++redraws_; };
  }
  ~FormPostCardBackTest() override { CurrentInterface() = InterfaceContext(); }

  void Click(const char* name) { ChildByName<TGraphicButton>(form_, name)->OnClick(); }

  testing::TempFolder folder_;
  QtTextPainter painter_;
  // Members start in declaration order, so the card needs painter_ above it, and form_ needs the
  // card, folder_, told_ and exit_ above it.
  std::optional<TPostcard> card_ = TPostcard::TryOpen(BlackPicture(), painter_);
  TGraphicButton exit_;
  std::vector<std::string> told_;
  // The services are the temporary folder and a function that records each message key the window
  // tells.
  TFormPostCardBack form_{*card_, {folder_.Path(), [this](std::string_view key) { told_.emplace_back(key); }}, exit_};
  int redraws_ = 0;
};

TEST_F(FormPostCardBackTest, AChosenPictureBecomesTheBackgroundAndAnUnreadableOneIsTold) {
  const fs::path broken = folder_ / "broken.png";
  std::ofstream(broken) << "not a picture";
  ChooseInOpenDialog(broken);
  Click("ButtonLoadImage");
  // The unreadable file is reported by its key, and it leaves the card unchanged and undrawn.
  EXPECT_EQ(told_, std::vector<std::string>{"MessageUnableLoadImage"});
  EXPECT_FALSE(card_->Background().backgroundFromPicture);
  EXPECT_FALSE(card_->CardChanged());
  EXPECT_EQ(redraws_, 0);

  const fs::path tile = folder_ / "tile.png";
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(QString::fromStdString(tile.string())));
  ChooseInOpenDialog(tile);
  Click("ButtonLoadImage");
  // A readable picture becomes the background with its own size and path, marks the card changed
  // and redraws once.
  EXPECT_TRUE(card_->Background().backgroundFromPicture);
  EXPECT_EQ(card_->Background().backgroundPicturePath, tile);
  EXPECT_EQ(card_->Background().picture.Width(), 200);
  EXPECT_TRUE(card_->CardChanged());
  EXPECT_EQ(redraws_, 1);
}

TEST_F(FormPostCardBackTest, ThePlacingButtonsAndTheColourModeChangeTheCardAtOnce) {
  struct Case {
    const char* button;
    PlaceMode mode;
  };
  // Each placing button sets its mode on the card and shows itself pressed while the other two are
  // released.
  for (const Case& c : {Case{"ButtonStretch", PlaceMode::Stretch}, Case{"ButtonTile", PlaceMode::Tile},
                        Case{"ButtonCenter", PlaceMode::Centre}}) {
    Click(c.button);
    EXPECT_EQ(card_->Background().placeMode, c.mode) << c.button;
    for (const Case& other : {Case{"ButtonStretch", PlaceMode::Stretch}, Case{"ButtonTile", PlaceMode::Tile},
                              Case{"ButtonCenter", PlaceMode::Centre}})
      EXPECT_EQ(ChildByName<TGraphicButton>(form_, other.button)->Pressed(), other.mode == c.mode)
          << "only " << c.button << " is pressed";
  }
  Click("ButtonSetColor");
  EXPECT_FALSE(card_->Background().backgroundFromPicture);
  EXPECT_TRUE(ChildByName<TGraphicButton>(form_, "ButtonSetColor")->Pressed());
  // The three placing clicks and the colour click each redraw once, and the colour click turns the
  // background back to a colour.
  EXPECT_EQ(redraws_, 4);
  EXPECT_TRUE(card_->CardChanged());
}

}  // namespace
}  // namespace lumena
