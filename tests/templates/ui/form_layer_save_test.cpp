// The layer-save window on its own: the type list and the proposed name,
// OK in both modes, and the ways out that write nothing.
#include "templates/ui/form_layer_save.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "images/element_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "support/temp_folder.h"
#include "templates/layer_save_window_layout.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kHair = 12, kNails = 5;

// Fixture for the layer-save window: each test gets its own temporary application folder, a
// template base with four types, an empty work desk and a face anchor. Windows are built on demand
// by Window or Shown.
class FormLayerSaveTest : public ::testing::Test {
 protected:
  FormLayerSaveTest() {
    // Every message box is answered with 7 without being shown, and the destructor clears the
    // handler again.
    SetBoxHandler([](BoxKind, const std::string&) { return 7; });
    CurrentInterface().AppFolder = folder_.Path();
    // Opaque button cells, so that the buttons take clicks.
    std::string sheet = CurrentInterface().DefaultInterfaceFile(1, std::string(kLayerSaveSheet.file));
    // Backslashes in the interface path become '/', so joining it to the folder yields real
    // subfolders for create_directories.
    std::ranges::replace(sheet, '\\', '/');
    fs::create_directories((folder_ / sheet).parent_path());
    // The sheet is four button cells wide and two high, each kLayerSaveButtonSide square, all
    // filled opaque grey.
    Picture cells(4 * kLayerSaveButtonSide, 2 * kLayerSaveButtonSide);
    for (Pixel& p : cells.Pixels()) p = {60, 60, 60, 255};
    SaveElementPicture(cells, folder_ / sheet);
    // The base file starts empty, so NothingWritten can tell from any text in it that a line was
    // appended.
    folder_.Write("PartBase.txt", "");
    // Entries give the type number, its folder name (the folder test swaps in "..\\Hair" here) and
    // the text listed. Types 0 and -3 are expected to stay out of the list.
    base_.SetTemplateTypes({{kHair, "Hair", "Hairstyles", 40, "F"},
                            {0, "Ready", "Ready solutions", 0, "F"},
                            {kNails, "Nails", "Nails", 30, "N"},
                            {-3, "Odd", "Odd", 0, "F"}});
    // Saved offsets are measured from this point. The layer placed at (400,300) gives -35;-60 and
    // the region at (420,330) gives -15;-30.
    anchors_.face = {435, 360};
  }
  // Restores the global interface context and box handler so that settings and Termins from one
  // test do not reach the next.
  ~FormLayerSaveTest() override {
    CurrentInterface() = InterfaceContext();
    SetBoxHandler(nullptr);
  }

  // Adds a 40×30 opaque picture whose mask is taken from its work picture, at position (400,300).
  // It goes in at index 0 and becomes the active layer, which is what the window saves.
  void AddLayer(const std::string& name, int32_t type) {
    auto layer = std::make_unique<TLayer>(desk_);
    Picture picture(40, 30);
    for (Pixel& p : picture.Pixels()) p = {40, 90, 200, 255};
    layer->Init(picture, nullptr, {name, type});
    layer->Mask().SetPicture(layer->WorkPicture());
    layer->SetPosition(400, 300);
    desk_.InsertLayer(std::move(layer), 0);
    desk_.SetActive(0);
  }

  // Each call replaces any earlier form. The told_ and added_ callbacks record the messages shown
  // and the types reported as added. A null region means layer mode, and a non-null one means
  // region mode.
  TFormLayerSave& Window(const RegionCut* region = nullptr) {
    form_ = std::make_unique<TFormLayerSave>(
        LayerSaveServices{desk_, base_, folder_.Path(), anchors_, [this](const std::string& t) { told_.push_back(t); },
                          [this](int32_t type) { added_.push_back(type); }},
        exit_, region);
    return *form_;
  }
  TFormLayerSave& Shown(const RegionCut* region = nullptr) {
    TFormLayerSave& form = Window(region);
    form.show();
    return form;
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < form_->TypeList()->count(); ++i) items.push_back(form_->TypeList()->itemText(i).toStdString());
    return items;
  }
  void Click(const char* name) {
    auto* button = ChildByName<TGraphicButton>(*form_, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }
  std::string Caption() const { return form_->CaptionBar()->Caption().toStdString(); }
  std::string BaseText() const { return testing::ReadFile(folder_ / "PartBase.txt"); }
  // True only while the base file is still empty and no Hair type folder has been made.
  bool NothingWritten() const { return BaseText().empty() && !fs::exists(folder_ / "Hair"); }

  testing::TempFolder folder_;
  TTemplateBase base_;
  testing::RecordingObserver observer_;
  TWorkDesk desk_{observer_, DeskGeometry{}};
  PlacementAnchors anchors_;
  TGraphicButton exit_;
  std::unique_ptr<TFormLayerSave> form_;
  std::vector<std::string> told_;
  std::vector<int32_t> added_;
};

TEST_F(FormLayerSaveTest, OffersTheTypesWithTheLayersSelectedAndProposesItsName) {
  // The proposed name is prefix, layer name and postfix: "My " + "Bob" + " look" gives "My Bob
  // look".
  CurrentInterface().Termins = {{"FormLayerSaveTemplateNamePrefix", "My "},
                                {"FormLayerSaveTemplateNamePostfix", " look"},
                                {"FormLayerSaveLayerCaption", "Save the layer"}};
  AddLayer("Bob", kNails);
  TFormLayerSave& form = Shown();
  ASSERT_TRUE(form.isVisible());
  EXPECT_EQ(Items(), (std::vector<std::string>{"Hairstyles", "Nails"})) << "types numbered above 0, in order";
  EXPECT_EQ(form.TypeList()->currentText().toStdString(), "Nails");
  EXPECT_EQ(form.ChosenType(), kNails);
  EXPECT_EQ(form.NameEdit()->text().toStdString(), "My Bob look");
  EXPECT_EQ(form.focusWidget(), form.NameEdit());
  EXPECT_FALSE(form.RegionMode());
  EXPECT_EQ(Caption(), "Save the layer");
}

TEST_F(FormLayerSaveTest, WithoutAMatchingTypeNothingIsSelectedAndOKWritesNothing) {
  AddLayer("Portrait", -1);
  TFormLayerSave& form = Shown();
  // Layer type -1 matches no listed type, so the combo stays at -1 and OK leaves the window open.
  EXPECT_EQ(form.TypeList()->currentIndex(), -1);
  Click("ButtonOK");
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(NothingWritten());
  // A type chosen but a name of nothing but separators: still nothing.
  form.TypeList()->setCurrentIndex(0);
  form.NameEdit()->setText(" ;\n ");
  Click("ButtonOK");
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(NothingWritten());
}

TEST_F(FormLayerSaveTest, OKSavesUnderTheChosenTypeAndTellsWhoShowsIt) {
  AddLayer("Bob", kNails);
  TFormLayerSave& form = Shown();
  // Choosing Hairstyles for a Nails layer saves under kHair, so the chosen type wins over the
  // layer's own.
  form.TypeList()->setCurrentIndex(0);
  form.NameEdit()->clear();
  QTest::keyClicks(form.NameEdit(), "My bob");
  Click("ButtonOK");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(added_, std::vector<int32_t>{kHair});
  EXPECT_TRUE(base_.TemplateBaseChanged);
  const std::string text = BaseText();
  // 12 is kHair, and -35;-60 is the layer position (400,300) minus the face anchor (435,360).
  EXPECT_TRUE(text.starts_with("12;-35;-60;")) << text;
  EXPECT_TRUE(text.ends_with(";My bob;?UsCr=Y;\r\n")) << text;
  // A successful save shows no message at all.
  EXPECT_TRUE(told_.empty());
}

TEST_F(FormLayerSaveTest, EnterInTheNameSavesAsOKDoes) {
  AddLayer("Bob", kHair);
  TFormLayerSave& form = Shown();
  // No Termins are set here, so the proposed name is the bare layer name "Bob", and Return saves
  // it.
  QTest::keyClick(form.NameEdit(), Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(BaseText().ends_with(";Bob;?UsCr=Y;\r\n"));
}

TEST_F(FormLayerSaveTest, EscCancelAndExitCloseWritingNothing) {
  AddLayer("Bob", kHair);
  // Each pass builds a fresh window. The zero-delay timer fires only once RunModal's loop runs, so
  // the key or click arrives while the window is modal.
  for (const char* way : {"Esc", "ButtonCancel", "ButtonExit"}) {
    TFormLayerSave& form = Window();
    QTimer::singleShot(0, [&] {
      const std::string_view chosen = way;
      if (chosen == "Esc")
        QTest::keyClick(form.NameEdit(), Qt::Key_Escape);
      else if (chosen == "ButtonExit")
        ChildByName<TGraphicButton>(form, way)->OnClick();  // a copy of the main window's, without cells here
      else
        Click(way);
    });
    // RunModal blocks until the window closes.
    form.RunModal();
    EXPECT_FALSE(form.isVisible()) << way;
  }
  EXPECT_TRUE(NothingWritten());
  EXPECT_TRUE(added_.empty());
}

TEST_F(FormLayerSaveTest, WithoutAnActiveLayerTheWindowClosesAtOnce) {
  TFormLayerSave& form = Window();
  // The 2000 ms close is only a fallback. Without an active layer the window is expected to close
  // itself and return kModalCancelled.
  QTimer::singleShot(2000, [&] { form.close(); });  // only when it stays
  EXPECT_EQ(form.RunModal(), TSkinnedForm::kModalCancelled);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(told_.empty());
}

TEST_F(FormLayerSaveTest, ARegionIsSavedFromItsTablePlaceWithoutAMask) {
  CurrentInterface().Termins = {{"FormLayerSaveRegionCaption", "Save the region"}};
  AddLayer("Bob", kHair);
  TMask& mask = desk_.ActiveLayer()->Mask();
  // The mask is filled with ones, yet a region save is expected to write no mask file.
  std::ranges::fill(mask.CellsView(), uint8_t{1});
  RegionCut cut{Picture(10, 8), {420, 330}};
  for (Pixel& p : cut.picture.Pixels()) p = {1, 2, 3, 255};
  TFormLayerSave& form = Shown(&cut);
  EXPECT_TRUE(form.RegionMode());
  EXPECT_EQ(Caption(), "Save the region");
  Click("ButtonOK");
  EXPECT_FALSE(form.isVisible());
  const std::string text = BaseText();
  ASSERT_TRUE(text.starts_with("12;-15;-30;")) << text;
  // "12;-15;-30;" is 11 characters long, so the next 12 characters are taken as the picture's file
  // name inside the Hair folder.
  const std::string file = text.substr(11, 12);
  Picture written;
  LoadElementPicture(written, folder_ / "Hair" / file);
  // The file holds the cut's own pixels, not the layer's.
  EXPECT_TRUE(written == cut.picture);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "Hair"), fs::directory_iterator()), 1) << "no mask";
}

TEST_F(FormLayerSaveTest, AFolderThatCannotBeMadeIsToldAndTheWindowStays) {
  // The "..\\Hair" folder resolves beside the temporary folder, in its parent. The message names
  // that path with a trailing '/', and the window stays open for another try.
  base_.SetTemplateTypes({{kHair, "..\\Hair", "Hairstyles", 40, "F"}});
  AddLayer("Bob", kHair);
  TFormLayerSave& form = Shown();
  Click("ButtonOK");
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0], "Unable to create the folder \"" + (folder_.Path().parent_path() / "Hair").string() + "/\"");
  EXPECT_TRUE(NothingWritten());
}

}  // namespace
}  // namespace lumena
