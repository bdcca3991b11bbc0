// The main window's palette offscreen: the swatch grid the interface
// description asks for, paging through palettes and colours, the hint, and
// what a swatch's release does to the work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>

#include "editing/editing_session.h"
#include "editing/scripted_questions.h"
#include "editing/ui/form_montage.h"
#include "interface/interface_context.h"
#include "interface/interface_parser.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/window_services.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "shell/ui/cursors.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_screen.h"
#include "support/temp_folder.h"
#include "work/work_desk_test_host.h"
#include "workfile/ui/modal_actions.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

// Eight warm colours (two pages on a 2 x 2 grid) and two cool ones.
constexpr std::string_view kPalettes =
    "# Test palettes\r\n"
    "Warm;8;250,0,0;C0;0,250,0;C1;0,0,250;C2;250,250,0;C3;0,250,250;C4;250,0,250;C5;100,100,100;C6;9,9,9;C7;\r\n"
    "\r\n"
    "Cool;2;10,20,200;Navy;40,200,220;Aqua;\r\n";

// Builds one synthetic mouse event at the widget's centre and delivers it with sendEvent, so it is
// handled before this returns. A release reports no buttons still held. A press reports its own
// button as held. A move sent with Qt::NoButton reports none.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A press followed by a release at the same point, so a handler that acts on release sees a whole
// click. The right button is what opens the colour dialog in the tests below.
void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, button);
  SendMouse(widget, QEvent::MouseButtonRelease, button);
}

// Each test gets a main window on a shown screen, a montage and an editing session over a
// one-layer desk, in coloration mode. The interface and the palette file come from a program
// folder that the whole suite shares.
class FormMainPaletteTest : public ::testing::Test {
 protected:
  // Runs once before the first test. It copies the real Intfaces folder, then writes PalData.txt
  // from kPalettes, so every test reads the same two palettes: Warm first, then Cool.
  static void SetUpTestSuite() {
    fs::copy(fs::path(LUMENA_PROGRAM_FOLDER) / "Intfaces", Program().Path() / "Intfaces", fs::copy_options::recursive);
    Program().Write("PalData.txt", kPalettes);
  }
  // The static lives for the whole run, so the folder filled in SetUpTestSuite is still there for
  // each test's constructor.
  static testing::TempFolder& Program() {
    static testing::TempFolder folder;
    return folder;
  }

  // The interface context is filled in before any window is created, so TFormMain is built with
  // this folder and with the 2 x 2 palette layout.
  FormMainPaletteTest() {
    InterfaceContext& ui = CurrentInterface();
    ui.AppFolder = Program().Path();
    ui.ResolutionLevel = 2;
    // A 2 x 2 grid at four places of the tray.
    ui.Info = TOrvInterfaceInfo{ParseInterfaceText("SECTION FormMain TFormMain\n"
                                                   "PaletteBtnCols = 2; PaletteBtnRows = 2\n"
                                                   "PaletteBtnShowPos = '11,105; 52,105; 11,130; 52,130'\n"
                                                   "END"),
                                true};
    // A message box that appears during a test is recorded as a failure carrying its text, and a
    // fixed answer is returned so the code goes on.
    SetBoxHandler([](BoxKind, const std::string& text) {
      ADD_FAILURE() << text;
      return 6;
    });
    // The screen serves as the backdrop and is shown before the main window, which is created as
    // its child.
    Services().backdrop = &screen_;
    screen_.show();
    main_ = std::make_unique<TFormMain>(&screen_);
    // The montage is built on the main window and then handed, with the session, to AttachWork, so
    // swatch clicks can reach the layer and the brush.
    montage_ = std::make_unique<TFormMontage>(main_.get(), session_, DeskCursorShape);
    main_->AttachWork(session_, *montage_);
    main_->show();
    // Adds one 20 x 20 grey layer and makes layer 0 active. In coloration mode a swatch tints this
    // active layer.
    layer_ = &desk_.Add(100, 100, 20, 20, {80, 80, 80, 255});
    desk_.desk.SetActive(0);
    main_->SetLayerMode(LayerMode::Coloration);
    Settle();
  }
  // The main window is closed and the montage released before the main window it was built on. The
  // interface info and the box handler are then cleared, so the next test starts from nothing.
  ~FormMainPaletteTest() override {
    main_->close();
    montage_.reset();
    main_.reset();
    CurrentInterface().Info.reset();
    SetBoxHandler(nullptr);
  }

  // The posted shows and hides take effect.
  static void Settle() {
    // Several rounds run, so that events posted while handling earlier ones are also processed
    // before a test checks visibility.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Looks a child up by object name. A missing child records a failure that names it, and null is
  // returned.
  template <class T>
  T* Control(std::string_view name) const {
    T* control = ChildByName<T>(*main_, name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Swatches are numbered from 1. On the 2 x 2 grid they are PaletteButtonPattern1 to
  // PaletteButtonPattern4.
  TGraphicButton* Swatch(int n) const { return Control<TGraphicButton>("PaletteButtonPattern" + std::to_string(n)); }
  // Calls the button's OnClick directly, with no mouse events, then lets the posted shows and
  // hides take effect.
  void Press(std::string_view button) {
    Control<TGraphicButton>(button)->OnClick();
    Settle();
  }
  // A mouse move over the swatch comes first, as a hover would, and only then is the swatch's
  // tooltip read.
  QString HintOf(int n) const {
    SendMouse(Swatch(n), QEvent::MouseMove, Qt::NoButton);
    return Swatch(n)->toolTip();
  }
  QString PaletteName() const { return Control<QLabel>("LabelPaletteName")->text(); }

  // Members are initialised in declaration order. desk_ and questions_ must come before session_,
  // because session_ is built from desk_.desk and questions_.
  TFormScreen screen_;
  testing::DeskFixture desk_;
  testing::ScriptedQuestions questions_;
  EditingSession session_{desk_.desk, questions_};
  std::unique_ptr<TFormMain> main_;
  std::unique_ptr<TFormMontage> montage_;
  TLayer* layer_ = nullptr;
};

// Four cells come from 2 columns x 2 rows. They sit at the four PaletteBtnShowPos places, in
// reading order, and no fifth swatch exists.
TEST_F(FormMainPaletteTest, TheGridTakesTheInterfacesColumnsRowsAndPlaces) {
  const std::vector<QPoint> places = {{11, 105}, {52, 105}, {11, 130}, {52, 130}};
  for (int n = 1; n <= 4; ++n) {
    ASSERT_NE(Swatch(n), nullptr);
    // The index is n - 1 because swatch numbers start at 1 while the vector starts at 0.
    EXPECT_EQ(Swatch(n)->pos(), places[static_cast<size_t>(n - 1)]) << n;
    EXPECT_TRUE(Swatch(n)->isVisible()) << n;
  }
  EXPECT_EQ(ChildByName<QWidget>(*main_, "PaletteButtonPattern5"), nullptr);
  EXPECT_EQ(PaletteName(), "Warm");
  EXPECT_EQ(HintOf(1), "C0");
  EXPECT_EQ(Swatch(1)->cursor().shape(), CursorFor(crPipette).shape());
  // The swatch shows its colour inside the tray's frame.
  const Picture face = Swatch(2)->RenderOutput();
  // Swatch 2 shows Warm's second colour, 0,250,0, which the centre pixel must carry.
  EXPECT_EQ(face.At(face.Width() / 2, face.Height() / 2), (Pixel{0, 250, 0, 255}));
}

// The slider moves by rows of two colours. Warm's 8 colours fill 4 rows, 2 of them show at a time,
// so the slider's maximum is 4 - 2 = 2.
TEST_F(FormMainPaletteTest, TheArrowsPageThroughPalettesBothWays) {
  auto* slider = Control<TGraphicSlider>("SliderPaletteColor");
  EXPECT_TRUE(slider->isVisible()) << "eight colours page on four cells";
  EXPECT_EQ(slider->Max(), 2);
  // Cool holds only Navy and Aqua, so Aqua sits in cell 2, cells 3 and 4 are hidden, and the
  // slider goes away.
  Press("ButtonPaletteNext");
  EXPECT_EQ(PaletteName(), "Cool");
  EXPECT_EQ(HintOf(2), "Aqua");
  EXPECT_FALSE(Swatch(3)->isVisible()) << "two colours leave two cells empty";
  EXPECT_FALSE(slider->isVisible()) << "a palette that fits has no paging";
  // With only two palettes, Next from Cool returns to Warm and Prev from Warm goes to Cool.
  Press("ButtonPaletteNext");
  EXPECT_EQ(PaletteName(), "Warm") << "the last palette wraps to the first";
  Press("ButtonPalettePrev");
  EXPECT_EQ(PaletteName(), "Cool") << "the first palette wraps to the last";
}

TEST_F(FormMainPaletteTest, TheSliderAndItsArrowsPageThroughAPalette) {
  auto* slider = Control<TGraphicSlider>("SliderPaletteColor");
  // One step down shows rows from colour index 2, so cell 1's hint becomes C2.
  Press("ButtonPaletteColorNext");
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_EQ(HintOf(1), "C2");
  // At value 2 the rows start at C4, so cell 4 shows index 4 + 3, which is C7.
  slider->SetValue(2);
  Settle();
  EXPECT_EQ(HintOf(4), "C7");
  Press("ButtonPaletteColorNext");
  EXPECT_EQ(slider->Value(), 2) << "the arrow stops at the end";
  // Prev steps back from 2 to 1, so cell 1 shows C2 again.
  Press("ButtonPaletteColorPrev");
  EXPECT_EQ(HintOf(1), "C2");
  Press("ButtonPaletteNext");
  EXPECT_EQ(HintOf(1), "Navy") << "a new palette starts at its first colour";
}

// Left-clicking swatch 4 (Warm's fourth colour, 250,250,0) tints the active layer and adds one
// undo entry. A right click opens a colour dialog, and the colour picked there becomes the tint.
TEST_F(FormMainPaletteTest, ASwatchTintsTheActiveLayerAndTheRightButtonAsksForAColour) {
  Click(Swatch(4));
  EXPECT_EQ(layer_->Params().Color, static_cast<int32_t>(ColorValue(250, 250, 0)));
  EXPECT_EQ(layer_->UndoList().Size(), 1u);

  // The handler returns false for any modal that is not a QColorDialog, so it deals only with the
  // colour dialog.
  testing::WhenModal([](QWidget& modal) {
    auto* dialog = qobject_cast<QColorDialog*>(&modal);
    if (!dialog) return false;
    dialog->setCurrentColor(QColor(12, 34, 56));
    dialog->accept();
    return true;
  });
  Click(Swatch(1), Qt::RightButton);
  EXPECT_EQ(layer_->Params().Color, static_cast<int32_t>(ColorValue(12, 34, 56)));

  testing::WhenModal([](QWidget& modal) {
    auto* dialog = qobject_cast<QColorDialog*>(&modal);
    if (dialog) dialog->reject();
    return dialog != nullptr;
  });
  Click(Swatch(1), Qt::RightButton);
  EXPECT_EQ(layer_->Params().Color, static_cast<int32_t>(ColorValue(12, 34, 56))) << "cancelled: nothing changes";
  // Two entries: one from the swatch and one from the accepted dialog. The cancelled dialog adds
  // none.
  EXPECT_EQ(layer_->UndoList().Size(), 2u);
}

// In paint mode the swatches stay visible but set the montage's brush colour instead of the
// layer's tint.
TEST_F(FormMainPaletteTest, WhilePaintingASwatchAndTheBrushButtonChooseTheBrushColour) {
  main_->SetLayerMode(LayerMode::Paint);
  Settle();
  EXPECT_TRUE(Swatch(1)->isVisible());
  Click(Swatch(3));
  // The Pixel literal lists the channels in the reverse order of the palette file and QColor.
  // Swatch 3 is Warm's 0,0,250, which is Pixel{250,0,0,255}, and the dialog shows it as
  // QColor(0,0,250).
  EXPECT_EQ(montage_->Pointer().brushColour, (Pixel{250, 0, 0, 255}));
  EXPECT_EQ(layer_->Params().Color, -1) << "the layer keeps its tint";

  testing::WhenModal([](QWidget& modal) {
    auto* dialog = qobject_cast<QColorDialog*>(&modal);
    if (!dialog) return false;
    EXPECT_EQ(dialog->currentColor(), QColor(0, 0, 250)) << "the dialog starts from the brush colour";
    dialog->setCurrentColor(QColor(200, 100, 50));
    dialog->accept();
    return true;
  });
  Press("ButtonCurrentBrushColor");
  // The dialog's 200,100,50 comes back as Pixel{50,100,200,255}, in the same reversed order.
  EXPECT_EQ(montage_->Pointer().brushColour, (Pixel{50, 100, 200, 255}));
}

// The catalog lookup yields a page only for the Palette named Warm. The opener records each page
// it is asked to open.
TEST_F(FormMainPaletteTest, ThePalettesNameOpensItsCatalogPageWhenItHasOne) {
  std::vector<std::string> opened;
  main_->AttachCatalog({[](CatalogKind kind, std::string_view name) -> std::optional<std::string> {
                          if (kind == CatalogKind::Palette && name == "Warm") return "WARM.htm";
                          return std::nullopt;
                        },
                        [&](const std::string& page) { opened.push_back(page); }});
  auto* label = Control<QLabel>("LabelPaletteName");
  // While Warm is shown the label has its own cursor set. After moving to Cool the attribute is
  // cleared, and a click opens nothing, so opened keeps its single entry.
  EXPECT_TRUE(label->testAttribute(Qt::WA_SetCursor)) << "the hand of the catalog";
  Click(label);
  EXPECT_EQ(opened, std::vector<std::string>{"WARM.htm"});

  Press("ButtonPaletteNext");
  EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor)) << "Cool has no page";
  Click(label);
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace lumena
