// The ready-solutions window on its own: the model types with models, the
// previews of a type's models and of a model's elements, and the clicks that
// lay a model or one element.
#include "templates/ui/form_mask.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QScrollArea>
#include <QTest>
#include <fstream>

#include "editing/session_fixture.h"
#include "images/element_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/catalog_icon.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/preview_image.h"
#include "platform/ini_file.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

// SessionFixture supplies the session and the desk that the window lays models onto.
class FormMaskTest : public ::testing::Test, protected testing::SessionFixture {
 protected:
  FormMaskTest() {
    // Box texts are recorded and answered with 1, so a test can check that no box mentioned the
    // models file.
    SetBoxHandler([this](BoxKind, const std::string& text) {
      boxes_.push_back(text);
      return 1;
    });
    CurrentInterface().AppFolder = folder_.Path();
    std::filesystem::create_directories(folder_ / "Models");
    // Four opaque 40×20 element pictures are written. none.psd, the preview named by model D2, is
    // never written.
    for (const char* file : {"lips.psd", "blush.psd", "hair.psd", "day.psd"}) {
      Picture p(40, 20);
      for (Pixel& px : p.Pixels()) px = {10, 20, 200, 255};
      SaveElementPicture(p, folder_ / "Models" / file);
    }
    // Model types are letter=number;title. The [Files] entry names looks.txt in lower case while
    // the file on disk is LOOKS.TXT, and the tests expect the models to load anyway.
    std::ofstream(folder_ / "Lumena.ini") << "[MODEL TYPES]\r\nA=1;Day\r\nB=2;Evening\r\nC=3;Party\r\n"
                                          << "[Files]\r\nModels=looks.txt\r\n";
    // Each bracketed header gives model name, type letter, preview, title and a last number.
    // Element lines start with an element type and two offsets, then file and name. D1 has three
    // elements, D2 and E1 one each, and P1 only a comment line.
    std::ofstream(folder_ / "LOOKS.TXT") << "[D1;A;Models\\day.psd;Soft day;1]\r\n"
                                         << "5;-20;-15;Models\\lips.psd;Lips;25;\r\n"
                                         << "2;30;5;Models\\blush.psd;Blush;20\r\n"
                                         << "1;-60;-120;Models\\hair.psd;Hair;60\r\n"
                                         << "[D2;A;Models\\none.psd;Only lips;1]\r\n"
                                         << "5;0;0;Models\\lips.psd;Lips;25;\r\n"
                                         << "[E1;A;Models\\day.psd;Evening;2]\r\n"
                                         << "1;0;0;Models\\hair.psd;Hair;60\r\n"
                                         << "[P1;A;Models\\day.psd;Party;3]\r\n"
                                         << "# nothing but a comment\r\n";
    // The ini is opened only after its text has been written.
    settings_.emplace(folder_ / "Lumena.ini");
    anchors_.face = {400, 470};
  }
  ~FormMaskTest() override {
    CurrentInterface() = InterfaceContext();
    SetBoxHandler(nullptr);
  }

  // Built once and reused, so repeated calls see the same window. onLaid counts every model or
  // element laid.
  TFormMask& Window() {
    if (!form_) {
      form_ = std::make_unique<TFormMask>(
          MaskWindowServices{session, roots_, anchors_, *settings_, folder_.Path(),
                             [this](std::string_view key) { told_.emplace_back(key); }, nullptr},
          minimize_, exit_);
      form_->onLaid = [this] { ++laid_; };
    }
    return *form_;
  }
  TPreviewImage* Preview(const char* name) { return form_->findChild<TPreviewImage*>(name); }
  // Counts the desk layers carrying kReadySolutionType, the type that laid models and elements
  // get.
  int ReadyLayers() const {
    int n = 0;
    for (int i = 0; i < desk.Count(); ++i) n += desk.Layer(i).TemplateType() == kReadySolutionType;
    return n;
  }

  testing::TempFolder folder_;
  DataRoots roots_{{}, {}, folder_.Path()};
  std::optional<IniFile> settings_;
  PlacementAnchors anchors_;
  TGraphicButton minimize_, exit_;
  std::unique_ptr<TFormMask> form_;
  std::vector<std::string> told_, boxes_;
  int laid_ = 0;
};

TEST_F(FormMaskTest, ShowingListsTheTypesWithModelsAndTheFirstTypesPreviews) {
  TFormMask& form = Window();
  form.show();
  auto* types = ChildByName<QComboBox>(form, "ComboBox");
  // Party's only model, P1, has no element lines, so only Day and Evening are offered.
  ASSERT_EQ(types->count(), 2) << "a type whose only model has no elements is left out";
  EXPECT_EQ(types->itemText(0), "Day");
  EXPECT_EQ(types->itemText(1), "Evening");
  EXPECT_EQ(types->currentIndex(), 0);
  // Day holds D1 and D2, which become previews ImageM0 and ImageM1.
  ASSERT_NE(Preview("ImageM1"), nullptr);
  EXPECT_EQ(Preview("ImageM2"), nullptr);
  EXPECT_EQ(Preview("ImageM1")->toolTip(), "Only lips");
  // The second tile sits one 100-pixel tile plus one pixel to the right of the first.
  EXPECT_EQ(Preview("ImageM1")->geometry(), QRect(101, 2, 100, 100));
  EXPECT_EQ(Preview("ImagePB0"), nullptr) << "no model chosen yet";

  // Switching to Evening rebuilds the previews with E1 alone.
  types->setCurrentIndex(1);
  EXPECT_EQ(Preview("ImageM1"), nullptr);
  EXPECT_EQ(Preview("ImageM0")->toolTip(), "Evening");
}

TEST_F(FormMaskTest, AClickShowsTheElementsAndAOneElementModelFillsTheBox) {
  TFormMask& form = Window();
  form.show();
  // A single click chooses D1 and shows its three elements as ImagePB0 to ImagePB2.
  QTest::mouseClick(Preview("ImageM0"), Qt::LeftButton);
  ASSERT_NE(Preview("ImagePB2"), nullptr);
  EXPECT_EQ(Preview("ImagePB2")->toolTip(), "Hair");
  // The third element starts a new row, one tile plus one pixel down.
  EXPECT_EQ(Preview("ImagePB2")->geometry(), QRect(0, 101, 100, 100));
  EXPECT_EQ(desk.Count(), 0) << "a click alone lays nothing";

  // D2 has one element, so its one preview is sized to the scroll box's viewport.
  QTest::mouseClick(Preview("ImageM1"), Qt::LeftButton);
  EXPECT_EQ(Preview("ImagePB1"), nullptr);
  auto* box = ChildByName<QScrollArea>(form, "ScrollBoxParts");
  EXPECT_EQ(Preview("ImagePB0")->size(), box->viewport()->size());
}

TEST_F(FormMaskTest, ADoubleClickLaysTheModelAndCtrlReplacesEarlierSolutions) {
  TFormMask& form = Window();
  form.show();
  // A double click lays all three D1 elements. Hair is laid last and becomes the active layer.
  QTest::mouseDClick(Preview("ImageM0"), Qt::LeftButton);
  EXPECT_EQ(ReadyLayers(), 3);
  EXPECT_EQ(desk.ActiveLayer()->DisplayName(), "Hair");
  EXPECT_EQ(laid_, 1);
  // With Ctrl, the three ready layers laid before are removed first, leaving only D2's lips.
  QTest::mouseDClick(Preview("ImageM1"), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(ReadyLayers(), 1) << "the first model went";
  QTest::mouseClick(Preview("ImagePB0"), Qt::LeftButton);
  EXPECT_EQ(ReadyLayers(), 2) << "one element laid by a click";
  EXPECT_EQ(desk.ActiveLayer()->DisplayName(), "Lips");
}

TEST_F(FormMaskTest, NothingIsLaidBeforeTheFaceIsAdjusted) {
  // A face anchor of (-1,-1) counts as not adjusted. Laying then only reports the message key
  // through told_.
  anchors_.face = {-1, -1};
  TFormMask& form = Window();
  form.show();
  QTest::mouseDClick(Preview("ImageM0"), Qt::LeftButton);
  EXPECT_EQ(desk.Count(), 0);
  EXPECT_EQ(told_, std::vector<std::string>{"MessageFaceIsNotAdjusted"});
}

TEST_F(FormMaskTest, WithoutAModelsFileTheWindowIsEmptyAndSaysNothing) {
  std::filesystem::remove(folder_ / "LOOKS.TXT");
  TFormMask& form = Window();
  form.show();
  EXPECT_EQ(ChildByName<QComboBox>(form, "ComboBox")->count(), 0);
  EXPECT_EQ(Preview("ImageM0"), nullptr);
  for (const std::string& box : boxes_) EXPECT_EQ(box.find("looks"), std::string::npos) << box;
  EXPECT_TRUE(told_.empty());
}

TEST_F(FormMaskTest, ModelsAndElementsWithACatalogPageShowAnIconThatOpensIt) {
  TFormMask& form = Window();
  std::vector<std::string> opened;
  // The lookup returns a page only for model D1 and for the lips template. The second function
  // records each page opened.
  form.catalog = {[](CatalogKind kind, std::string_view name) -> std::optional<std::string> {
                    if (kind == CatalogKind::Model && name == "D1") return "LOOK_D1.htm";
                    if (kind == CatalogKind::Template && name == "Models\\lips.psd") return "LIPS.htm";
                    return std::nullopt;
                  },
                  [&](const std::string& page) { opened.push_back(page); }};
  form.show();
  const auto icon = [](TPreviewImage* preview) { return preview->findChild<TCatalogInfoImage*>(); };
  ASSERT_NE(icon(Preview("ImageM0")), nullptr);
  EXPECT_EQ(icon(Preview("ImageM1")), nullptr) << "D2 has no page";
  TCatalogInfoImage& modelIcon = *icon(Preview("ImageM0"));
  // The icon sits in the preview's bottom-right corner.
  EXPECT_EQ(modelIcon.geometry().bottomRight(), Preview("ImageM0")->rect().bottomRight());
  EXPECT_EQ(modelIcon.toolTip(), ChildByName<QWidget>(form, "ImageCatalogInfoEtalon")->toolTip());

  QTest::mouseClick(&modelIcon, Qt::LeftButton);
  EXPECT_EQ(opened, std::vector<std::string>{"LOOK_D1.htm"});
  // A double click on the icon neither chooses nor lays the model under it.
  QTest::mouseDClick(&modelIcon, Qt::LeftButton);
  EXPECT_EQ(Preview("ImagePB0"), nullptr) << "the model under the icon was not chosen";
  EXPECT_EQ(desk.Count(), 0) << "nor laid";

  QTest::mouseClick(Preview("ImageM0"), Qt::LeftButton);
  ASSERT_NE(icon(Preview("ImagePB0")), nullptr) << "the lips";
  // The blush element has no page, so its preview gets no icon.
  EXPECT_EQ(icon(Preview("ImagePB1")), nullptr);
  QTest::mouseClick(icon(Preview("ImagePB0")), Qt::LeftButton);
  EXPECT_EQ(opened.back(), "LIPS.htm");
  EXPECT_EQ(desk.Count(), 0) << "the element under the icon was not laid";
}

}  // namespace
}  // namespace lumena
