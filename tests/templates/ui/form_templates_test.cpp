// The templates window on its own: the grid, its counters and switches,
// and a click that lays a template or says why not.
#include "templates/ui/form_templates.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <algorithm>

#include "editing/scripted_questions.h"
#include "images/element_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/catalog_icon.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/picture_control.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "support/temp_folder.h"
#include "templates/templates_window_layout.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

// Type ids as registered in Load; the leading "1" of each record below selects hair.
constexpr int32_t kHair = 1, kNails = 5;

class FormTemplatesTest : public ::testing::Test {
 protected:
  FormTemplatesTest() {
    SetBoxHandler([](BoxKind, const std::string&) { return 7; });
    CurrentInterface().AppFolder = folder_.Path();
    // A 40 by 30 opaque blue picture saved as bob.psd; that blue is what the grid tests look for
    // in a look's cell.
    std::filesystem::create_directories(folder_ / "Hair");
    Picture hair(40, 30);
    for (Pixel& p : hair.Pixels()) p = {0, 0, 200, 255};
    SaveElementPicture(hair, folder_ / "Hair" / "bob.psd");
    // Opaque button cells, so that the buttons take clicks.
    std::string sheet = CurrentInterface().DefaultInterfaceFile(1, std::string(kTemplatesButtonsDefault));
    // The default interface file name uses backslashes, and they are turned into slashes so the
    // name works as a path under the temp folder.
    std::ranges::replace(sheet, '\\', '/');
    std::filesystem::create_directories((folder_ / sheet).parent_path());
    Picture cells(128, 10 * kSwitchSide + 211);
    for (Pixel& p : cells.Pixels()) p = {60, 60, 60, 255};
    SaveElementPicture(cells, folder_ / sheet);
  }
  ~FormTemplatesTest() override {
    CurrentInterface() = InterfaceContext();
    SetBoxHandler(nullptr);
  }

  // The base as "PartBase.txt" would give it: a title, two looks, one
  // missing, and nine more so that the grid scrolls.
  void Load(bool) {
    // The base is reset first, so a reload reads every record afresh instead of adding to the old
    // ones.
    base_ = {};
    base_.SetTemplateTypes({{kHair, "Hair", "Hairstyles", 60, "F"}, {kNails, "Nails", "Nails", 30, "N"}});
    int line = 0;
    // Record line numbers run on in sequence across all three loops. Bob carries offsets -10 and
    // -20, and gone.psd was never written.
    for (const char* record : {"1;999;0;bob.psd;Short styles;", "1;-10;-20;bob.psd;Bob;", "1;0;0;gone.psd;Gone;"})
      base_.ReadTemplateLine(record, ++line, {});
    // 9 + 3 = 12 hair records when extra_ is 0.
    for (int i = 0; i < 9 + extra_; ++i)
      base_.ReadTemplateLine("1;0;0;bob.psd;More " + std::to_string(i) + ";", ++line, {});
    for (const std::string& record : tagged_) base_.ReadTemplateLine(record, ++line, {});
    // Counts calls, so a test can see when the window loaded the base.
    ++loads_;
  }

  TFormTemplates& Window() {
    // The form is built once, on first use. Its load callback runs Load, its tell callback records
    // message keys, and onLaid counts placed looks.
    if (!form_) {
      form_ = std::make_unique<TFormTemplates>(
          TemplatesWindowServices{session_, base_, roots_, anchors_, queries_, [this](bool types) { Load(types); },
                                  [this](std::string_view key) { told_.emplace_back(key); }, nullptr},
          minimize_, exit_);
      form_->onLaid = [this] { ++laid_; };
    }
    return *form_;
  }
  // Two columns of 92 by 66 cells; for example, index 3 is column 1, row 1, with its centre at
  // (138, 99).
  QPoint CellCentre(int index) const { return {index % 2 * 92 + 46, index / 2 * 66 + 33}; }
  TPictureControl& Grid() { return *ChildByName<TPictureControl>(*form_, "ResImage"); }
  void ClickCell(int index) { QTest::mouseClick(&Grid(), Qt::LeftButton, {}, CellCentre(index)); }

  testing::TempFolder folder_;
  DataRoots roots_{{}, {}, folder_.Path()};
  TTemplateBase base_;
  testing::RecordingObserver observer_;
  TWorkDesk desk_{observer_, [] {
                    DeskGeometry g;
                    g.CentreView();
                    return g;
                  }()};
  testing::ScriptedQuestions questions_;
  EditingSession session_{desk_, questions_};
  PlacementAnchors anchors_;
  QueryState queries_;
  std::vector<std::string> tagged_;
  TGraphicButton minimize_, exit_;
  std::unique_ptr<TFormTemplates> form_;
  std::vector<std::string> told_;
  int laid_ = 0, loads_ = 0, extra_ = 0;
};

TEST_F(FormTemplatesTest, OpeningShowsTheTypesGridCountersAndSwitches) {
  TFormTemplates& form = Window();
  // 12 looks in 2 columns make 6 rows; with 4 rows shown, the slider's maximum is 2.
  form.OpenOnType(kHair, 2, 4, "Hairstyles@more");
  ASSERT_TRUE(form.isVisible());
  EXPECT_EQ(loads_, 1);
  EXPECT_EQ(ChildByName<QLabel>(form, "LabelNumPartsShow")->text(), "12");
  EXPECT_EQ(ChildByName<QLabel>(form, "LabelNumPartsTotal")->text(), "(12)");
  EXPECT_EQ(ChildByName<TGraphicSlider>(form, "SliderScrollPreview")->Max(), 2) << "12 in 2 x 4: two more rows";
  EXPECT_TRUE(ChildByName<QWidget>(form, "ButtonReplaceSameType")->isVisibleTo(&form));
  EXPECT_FALSE(ChildByName<QWidget>(form, "ButtonNail1")->isVisibleTo(&form));
  auto* title = ChildByName<QLabel>(form, "LabelPartsName");
  EXPECT_TRUE(title->isVisibleTo(&form));
  EXPECT_EQ(title->text(), "Short styles");
  const Picture& grid = Grid().GetPicture();
  ASSERT_EQ(grid.Width(), kGridWidth);
  EXPECT_EQ(grid.At(92 + 46, 33), (Pixel{0, 0, 200, 255})) << "the look's preview in the second cell";
  EXPECT_EQ(grid.At(92, 100), (Pixel{128, 128, 128, 255})) << "a grid line";
  bool notFound = false;
  // Scans cell 2 (x 0 to 91, y 66 to 131) for pixels far redder than green.
  for (int y = 66; y < 132; ++y)
    for (int x = 0; x < 92; ++x) notFound |= grid.At(x, y).r > grid.At(x, y).g + 60;
  EXPECT_TRUE(notFound) << "the missing look's cell says so in dark red";

  // No nail looks are loaded, so the count is 0 and only the nail buttons show.
  form.OpenOnType(kNails, 3, 5, "");
  EXPECT_TRUE(ChildByName<QWidget>(form, "ButtonNail1")->isVisibleTo(&form));
  EXPECT_FALSE(ChildByName<QWidget>(form, "ButtonReplaceSameType")->isVisibleTo(&form));
  EXPECT_EQ(ChildByName<QLabel>(form, "LabelNumPartsShow")->text(), "0");
}

TEST_F(FormTemplatesTest, KeysAndArrowsScrollTheGridByRowsAndPages) {
  TFormTemplates& form = Window();
  form.OpenOnType(kHair, 2, 4, "");
  auto* slider = ChildByName<TGraphicSlider>(form, "SliderScrollPreview");
  // Down moves one row, End goes to the maximum of 2, and PageUp moves up by four rows, which
  // stops at 0.
  QTest::keyClick(&form, Qt::Key_Down);
  EXPECT_EQ(slider->Value(), 1);
  QTest::keyClick(&form, Qt::Key_End);
  EXPECT_EQ(slider->Value(), 2);
  QTest::keyClick(&form, Qt::Key_PageUp);
  EXPECT_EQ(slider->Value(), 0);
  auto* down = ChildByName<TGraphicButton>(form, "ButtonPreviewScrollDown");
  QTest::mouseClick(down, Qt::LeftButton, {}, down->rect().center());
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_EQ(Grid().GetPicture().At(46, 33), kOpaqueWhite) << "the missing look now shows first";
  EXPECT_EQ(Grid().GetPicture().At(92 + 46, 33), (Pixel{0, 0, 200, 255}));
}

TEST_F(FormTemplatesTest, ReloadingAfterALookWasAddedKeepsTheScrollPosition) {
  TFormTemplates& form = Window();
  form.OpenOnType(kHair, 2, 4, "");
  auto* slider = ChildByName<TGraphicSlider>(form, "SliderScrollPreview");
  QTest::keyClick(&form, Qt::Key_Down);
  // 15 looks fill 8 rows, so the maximum becomes 8 - 4 = 4; the row the grid was scrolled to is
  // kept.
  extra_ = 3;
  form.ReloadTemplates();
  EXPECT_EQ(ChildByName<QLabel>(form, "LabelNumPartsShow")->text(), "15");
  EXPECT_EQ(slider->Max(), 4);
  EXPECT_EQ(slider->Value(), 1);
}

TEST_F(FormTemplatesTest, AClickLaysTheLookOnceTheFaceIsAdjusted) {
  TFormTemplates& form = Window();
  form.OpenOnType(kHair, 2, 4, "");
  // With no face anchor set, the click tells why and lays nothing.
  ClickCell(1);
  EXPECT_EQ(told_, std::vector<std::string>{"MessageFaceIsNotAdjusted"});
  EXPECT_EQ(desk_.Count(), 0);
  // Bob's x offset of -10 from the face's 400 gives the 390 checked below.
  anchors_.face = {400, 471};
  ClickCell(0);  // the title cannot be laid
  ClickCell(2);  // nor a missing picture
  EXPECT_EQ(desk_.Count(), 0);
  ClickCell(1);
  ASSERT_EQ(desk_.Count(), 1);
  EXPECT_EQ(desk_.Layer(0).X(), 390);
  EXPECT_EQ(desk_.Layer(0).DisplayName(), "Bob");
  EXPECT_EQ(laid_, 1);
  // The title and missing cells were refused without any message.
  EXPECT_EQ(told_.size(), 1u);
}

TEST_F(FormTemplatesTest, ReplaceSameTypeAndTheNailButtonsToggle) {
  TFormTemplates& form = Window();
  form.OpenOnType(kNails, 2, 4, "");
  auto* nail = ChildByName<TGraphicButton>(form, "ButtonNail3");
  QTest::mouseClick(nail, Qt::LeftButton, {}, nail->rect().center());
  EXPECT_TRUE(nail->Pressed());
  QTest::mouseClick(nail, Qt::LeftButton, {}, nail->rect().center());
  EXPECT_FALSE(nail->Pressed());
  form.OpenOnType(kHair, 2, 4, "");
  auto* replace = ChildByName<TGraphicButton>(form, "ButtonReplaceSameType");
  QTest::mouseClick(replace, Qt::LeftButton, {}, replace->rect().center());
  EXPECT_TRUE(replace->Pressed());
  anchors_.face = {400, 471};
  // Cells 1 and 3 are both hair looks, so with replace pressed the second takes the first one's
  // place.
  ClickCell(1);
  ClickCell(3);
  EXPECT_EQ(desk_.Count(), 1) << "the second look replaced the first";
  form.OpenOnType(kHair, 2, 4, "");
  EXPECT_FALSE(replace->Pressed()) << "opening on a type releases it";
}

TEST_F(FormTemplatesTest, TheFilterButtonSwitchesTheSharedFilterAndTheGridFollows) {
  // A HAIR group is shown, with LENGTH=SHORT recorded as its answer; the two tagged looks raise
  // the hair total to 14.
  queries_.ReadQueryGroups(folder_.Write("QUERIES.TXT", "$GROUP_HEADER HAIR Hair '1'\r\n"));
  queries_.SetShownPage({QueryPageKind::Group, "HAIR"});
  queries_.RecordShownGroupAnswers("?LENGTH=SHORT;");
  tagged_ = {"1;0;0;bob.psd;Short bob;?LENGTH=SHORT;", "1;0;0;bob.psd;Long bob;?LENGTH=LONG;"};
  TFormTemplates& form = Window();
  form.OpenOnType(kHair, 2, 4, "");
  auto* shown = ChildByName<QLabel>(form, "LabelNumPartsShow");
  EXPECT_EQ(shown->text(), "14");
  auto* filter = ChildByName<TGraphicButton>(form, "ButtonSetTemplatesFilter");
  // With no onFilterToggled set, the window switches the shared filter itself.
  QTest::mouseClick(filter, Qt::LeftButton, {}, filter->rect().center());
  EXPECT_TRUE(queries_.TemplateFilterOn());
  EXPECT_TRUE(filter->Pressed());
  EXPECT_EQ(shown->text(), "1") << "only the look that answers the length as chosen";
  EXPECT_EQ(ChildByName<QLabel>(form, "LabelNumPartsTotal")->text(), "(14)");

  // Wired to the queries window, the click leaves the answers to it.
  int applied = 0;
  // Once set, the callback handles the click, and it must call FilterChanged for the grid to
  // refresh.
  form.onFilterToggled = [&] {
    ++applied;
    form.FilterChanged();
  };
  QTest::mouseClick(filter, Qt::LeftButton, {}, filter->rect().center());
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(queries_.TemplateFilterOn());
  EXPECT_FALSE(filter->Pressed());
  EXPECT_EQ(shown->text(), "14");
}

TEST_F(FormTemplatesTest, ALookWithACatalogPageShowsAnIconInItsCellsCorner) {
  anchors_.face = {400, 470};
  TFormTemplates& form = Window();
  std::vector<std::string> opened;
  // Only names ending in gone.psd have a page; opening a page records its name.
  form.catalog = {[](CatalogKind kind, std::string_view name) -> std::optional<std::string> {
                    if (kind == CatalogKind::Template && name.ends_with("gone.psd")) return "GONE.htm";
                    return std::nullopt;
                  },
                  [&](const std::string& page) { opened.push_back(page); }};
  form.OpenOnType(kHair, 2, 4, "");
  const auto icons = [&] { return form.findChildren<TCatalogInfoImage*>(); };
  ASSERT_EQ(icons().size(), 1u) << "only the missing look has a page";
  // Cell 2 is column 0, row 1, spanning x 0 to 91 and y 66 to 131; (90, 130) puts the icon's
  // corner 2 px inside the cell's lower-right corner.
  const QPoint cornerOfCell2 = Grid().geometry().topLeft() + QPoint(92 - 2, 2 * 66 - 2);
  EXPECT_EQ(icons()[0]->geometry().bottomRight() + QPoint(1, 1), cornerOfCell2);
  QTest::mouseClick(icons()[0], Qt::LeftButton);
  EXPECT_EQ(opened, std::vector<std::string>{"GONE.htm"});
  EXPECT_EQ(laid_, 0) << "the click is the icon's, not the cell's";

  // PageDown scrolls row 1 out of view, which removes the icon; Home brings it back, and closing
  // removes it again.
  QTest::keyClick(&form, Qt::Key_PageDown);
  EXPECT_TRUE(icons().empty()) << "the page without the look";
  QTest::keyClick(&form, Qt::Key_Home);
  EXPECT_EQ(icons().size(), 1u);
  form.close();
  EXPECT_TRUE(icons().empty());
}

}  // namespace
}  // namespace lumena
