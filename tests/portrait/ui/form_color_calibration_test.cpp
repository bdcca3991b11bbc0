// The colour calibration window on its own: the reference colour lives in
// memory whatever the window's end, clicks reach only the working copy, and
// the main window's button writes the copy into the portrait only on OK.
#include "portrait/ui/form_color_calibration.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/picture_control.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "portrait/calibration_window_layout.h"
#include "work/work_desk_test_host.h"
#include "workfile/ui/modal_actions.h"

namespace lumena {
namespace {

using testing::WhenModal;

// Away from the corner, this fill is the colour a click samples, so the click maps every such
// pixel straight onto the reference. For example, with reference 10, 20, 30 the factors are
// 10/126, 20/100 and 30/94, and the pixel becomes 10, 20, 30.
constexpr Pixel kSkin{94, 100, 126, 255};  // red 126, green 100, blue 94

class FormColorCalibrationTest : public ::testing::Test {
 protected:
  FormColorCalibrationTest() {
    // Setting the program folder lets the skins load, and answering every message box with 7 keeps
    // any box from waiting. The destructor undoes both so that later tests start from a fresh
    // interface context.
    CurrentInterface().AppFolder = LUMENA_PROGRAM_FOLDER;
    SetBoxHandler([](BoxKind, const std::string&) { return 7; });
    // Larger than the scroll box both ways, with a half-transparent corner.
    TLayer& portrait = desk_.Add(100, 100, 600, 500, kSkin);
    // Grey 100 at alpha 128 shows as 177 over white; the image and mouse-colour tests depend on
    // that number.
    portrait.WorkPicture().At(0, 0) = {100, 100, 100, 128};
    desk_.desk.SetPortraitLayer(&portrait);
    desk_.desk.SetActive(0);
    // The snapshot is taken after the corner is set, so every comparison with before_ also covers
    // the half-transparent pixel.
    before_ = portrait.WorkPicture();
  }
  ~FormColorCalibrationTest() override {
    SetBoxHandler(nullptr);
    CurrentInterface() = InterfaceContext();
  }

  TLayer& Portrait() { return *desk_.desk.PortraitLayer(); }
  // The window writes its reference into reference_, which is how the tests see it after the
  // window closes. Message keys are collected in told_ rather than shown.
  ColorCalibrationServices Services() {
    return {desk_.desk, reference_, nullptr, [this](std::string_view key) { told_.emplace_back(key); }};
  }
  static void Press(TFormColorCalibration& window, const char* button) {
    ChildByName<TGraphicButton>(window, button)->OnClick();
  }
  static TPictureControl& Image(TFormColorCalibration& window) {
    return *ChildByName<TPictureControl>(window, "ImageLayer");
  }
  static void ClickImage(TFormColorCalibration& window, QPoint at) {
    QTest::mouseClick(&Image(window), Qt::LeftButton, {}, at);
  }
  // Joins the Red, Green and Blue labels under the prefix, for example "10 20 30".
  static QString Numbers(TFormColorCalibration& window, const char* prefix) {
    QString text;
    for (const char* channel : {"Red", "Green", "Blue"})
      text += ChildByName<QLabel>(window, std::string(prefix) + channel)->text() + " ";
    return text.trimmed();
  }
  // Runs the main window's button with `act` done inside the window once
  // it shows (its own modal run is no Qt modality).
  void RunButton(std::function<void(TFormColorCalibration&)> act) {
    // The timer must be set before the button is run, because the button does not return until the
    // window closes. The action then runs from within the window's own loop.
    WhenShown(std::move(act));
    ButtonColorCalibrationClick(Services(), exit_);
  }
  // Looks every 10 ms, for up to 1000 tries, for a visible calibration window and runs act once on
  // the first one found. If none appears, it records a failure.
  static void WhenShown(std::function<void(TFormColorCalibration&)> act, int triesLeft = 1000) {
    QTimer::singleShot(10, qApp, [act = std::move(act), triesLeft]() mutable {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TFormColorCalibration*>(w); window && window->isVisible()) return act(*window);
      if (triesLeft > 0) return WhenShown(std::move(act), triesLeft - 1);
      ADD_FAILURE() << "the calibration window never showed";
    });
  }

  testing::DeskFixture desk_;
  // This starting value differs from the default 252, 217, 188, so the tests can tell when the
  // default button or the dialog has replaced it.
  CalibrationColor reference_{10, 20, 30};
  TGraphicButton exit_;
  Picture before_;
  std::vector<std::string> told_;
};

// The current labels read 0 0 0 until the mouse has moved over the picture. Cancel after Default
// still leaves the default in reference_, while the portrait and its undo list stay untouched.
TEST_F(FormColorCalibrationTest, DefaultThenCancelLeavesTheDefaultColourInMemory) {
  RunButton([](TFormColorCalibration& window) {
    EXPECT_EQ(Numbers(window, "LabelCalibration"), "10 20 30");
    EXPECT_EQ(Numbers(window, "LabelCurrent"), "0 0 0");
    Press(window, "ButtonDefaultColor");
    EXPECT_EQ(Numbers(window, "LabelCalibration"), "252 217 188");
    EXPECT_EQ(ChildByName<TGraphicButton>(window, "ButtonCalibrationColor")->Resource.Color,
              0xFF000000u | ColorValue(252, 217, 188))
        << "the colour button shows the colour";
    Press(window, "ButtonCancel");
  });
  EXPECT_EQ(reference_, CalibrationColor{});
  EXPECT_EQ(Portrait().WorkPicture(), before_);
  EXPECT_TRUE(Portrait().UndoList().Empty());
}

// The handler claims the modal only if it is a colour dialog; it sets the new colour there and
// accepts it.
TEST_F(FormColorCalibrationTest, AColourChosenInTheDialogStaysInMemoryAfterCancel) {
  RunButton([](TFormColorCalibration& window) {
    WhenModal([](QWidget& modal) {
      auto* dialog = qobject_cast<QColorDialog*>(&modal);
      if (!dialog) return false;
      EXPECT_EQ(dialog->currentColor(), QColor(10, 20, 30)) << "the dialog starts from the reference";
      dialog->setCurrentColor(QColor(200, 150, 120));
      dialog->accept();
      return true;
    });
    Press(window, "ButtonCalibrationColor");
    EXPECT_EQ(Numbers(window, "LabelCalibration"), "200 150 120");
    Press(window, "ButtonCancel");
  });
  EXPECT_EQ(reference_, (CalibrationColor{200, 150, 120}));
}

// The window is built directly, without the main window's button. The picture is not scrolled, so
// the shown point 50, 60 is also the picture point. Pixels are stored blue first, so the reference
// 10, 20, 30 appears as {30, 20, 10}.
TEST_F(FormColorCalibrationTest, ClicksChangeOnlyTheCopyAndUndoForgetsThem) {
  TFormColorCalibration window(Services(), exit_);
  window.show();
  EXPECT_EQ(Image(window).geometry(), QRect(0, 0, kCalibrationBoxWidth, kCalibrationBoxHeight))
      << "a large portrait fills the box and scrolls";
  EXPECT_EQ(Image(window).GetPicture().At(0, 0), (Pixel{177, 177, 177, 255})) << "shown over white";
  // The sample 126, 100, 94 takes the reference 10, 20, 30.
  ClickImage(window, {50, 60});
  EXPECT_EQ(window.Copy().GetPicture().At(300, 300), (Pixel{30, 20, 10, 255}));
  EXPECT_EQ(Image(window).GetPicture().At(50, 60), (Pixel{30, 20, 10, 255})) << "the click is shown";
  EXPECT_EQ(Numbers(window, "LabelCurrent"), "10 20 30");
  EXPECT_EQ(Portrait().WorkPicture(), before_);
  Press(window, "ButtonUndoCalibration");
  EXPECT_EQ(window.Copy().GetPicture(), before_);
  EXPECT_EQ(Image(window).GetPicture().At(50, 60), kSkin);
}

// At 0, 0 lies the half-transparent corner, which reads as it shows over white. The colour button
// holds that colour with full alpha.
TEST_F(FormColorCalibrationTest, TheColourUnderTheMouseIsShownAsItLooks) {
  TFormColorCalibration window(Services(), exit_);
  window.show();
  QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(0, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Image(window), &move);
  EXPECT_EQ(Numbers(window, "LabelCurrent"), "177 177 177");
  EXPECT_EQ(ChildByName<TGraphicButton>(window, "ButtonCurrentColor")->Resource.Color,
            0xFF000000u | ColorValue(177, 177, 177));
}

// For the OK run the reference is reset to the default, so pixel 300, 300 becomes 252, 217, 188,
// stored blue first. OK adds exactly one Calibration undo record, and undoing it restores the
// snapshot, corner included.
TEST_F(FormColorCalibrationTest, CancelAfterClicksLeavesThePortraitAndOkWritesTheCopy) {
  RunButton([](TFormColorCalibration& window) {
    ClickImage(window, {50, 60});
    ClickImage(window, {200, 100});
    Press(window, "ButtonCancel");
  });
  EXPECT_EQ(Portrait().WorkPicture(), before_);
  EXPECT_TRUE(Portrait().UndoList().Empty());

  reference_ = {};
  Picture calibrated;
  RunButton([&calibrated](TFormColorCalibration& window) {
    ClickImage(window, {50, 60});
    calibrated = window.Copy().GetPicture();
    Press(window, "ButtonOK");
  });
  EXPECT_EQ(Portrait().WorkPicture(), calibrated);
  EXPECT_EQ(Portrait().WorkPicture().At(300, 300), (Pixel{188, 217, 252, 255}));
  ASSERT_EQ(Portrait().UndoList().Size(), 1u);
  EXPECT_EQ(Portrait().UndoList().Newest().Kind, UndoKind::Calibration);
  EXPECT_EQ(Portrait().TransformMode(), kModeCalibrated);
  Portrait().Undo();
  EXPECT_EQ(Portrait().WorkPicture(), before_);
}

// An empty picture and a missing portrait layer each give the same message once and open no
// window.
TEST_F(FormColorCalibrationTest, WithoutAPortraitPictureTheButtonSaysSo) {
  Portrait().WorkPicture().Clear();
  ButtonColorCalibrationClick(Services(), exit_);
  desk_.desk.SetPortraitLayer(nullptr);
  ButtonColorCalibrationClick(Services(), exit_);
  EXPECT_EQ(told_, (std::vector<std::string>{"MessagePortraitIsEmpty", "MessagePortraitIsEmpty"}));
}

}  // namespace
}  // namespace lumena
