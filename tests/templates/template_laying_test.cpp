// Choosing a template lays it where its group says, or says why not.
#include "templates/template_laying.h"

#include <gtest/gtest.h>

#include "editing/session_fixture.h"
#include "images/element_picture.h"
#include "platform/atomic_file.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

// Holds the template's width and height, the box offsets X and Y, the nail mark, and the expected
// new size; no size means the picture is left unchanged.
struct NailSizeCase {
  int w, h;
  Point box;
  NailMark nail;
  std::optional<PictureSize> expected;
};

TEST(NailTemplateSize, FitsTheBoxOrStretchesToTheNail) {
  // The box is the nail's width by three quarters of its height, scaled by X and Y percent. On a
  // 40 × 80 nail at 100 %, that is 40 × 60. The template is fitted into the box with its
  // proportions kept. At 0 and 0 it is stretched to the box regardless of proportions. Each side
  // is kept at 1 pixel or more.
  const NailSizeCase cases[] = {
      // X = Y = 100 on a nail 40 wide and 80 high: a 40 x 60 box, proportions kept.
      {20, 30, {100, 100}, {0, 0, 40, 80}, PictureSize{40, 60}},
      {40, 40, {100, 100}, {0, 0, 40, 80}, std::nullopt},  // the width already fits exactly
      // 0 and 0: exactly the nail's width by three quarters of its height.
      {20, 20, {0, 0}, {0, 0, 40, 80}, PictureSize{40, 60}},
      // Already the box's size: kept.
      {40, 60, {100, 100}, {0, 0, 40, 80}, std::nullopt},
      // Half the box.
      {40, 60, {50, 50}, {0, 0, 40, 80}, PictureSize{20, 30}},
      // A nail with a zero side still gives a visible layer.
      {20, 30, {100, 100}, {0, 0, 0, 80}, PictureSize{1, 1}},
      {20, 30, {0, 0}, {0, 0, 40, 0}, PictureSize{40, 1}},
  };
  for (const NailSizeCase& c : cases)
    EXPECT_EQ(NailTemplateSize(c.w, c.h, c.box, c.nail), c.expected) << c.w << "x" << c.h << " box " << c.box.x;
}

TEST(TemplatePlacement, NailCornerPutsTheMarkTwoThirdsDownTheCentreLine) {
  // The corner is the mark minus half the template's width across and two thirds of its height up:
  // 100 − 20 = 80 and 200 − 40 = 160.
  EXPECT_EQ(NailTemplateCorner({100, 200, 40, 80, 0}, 40, 60), (Point{80, 160}));
  // Halves are rounded down: 444 − 101 / 2 = 394 and 492 − 61 / 2 = 462.
  EXPECT_EQ(CentredCorner({444, 492}, 101, 61), (Point{394, 462}));
  // The group letter is trimmed and read in either case. An unknown or empty letter falls back to
  // the face group.
  EXPECT_EQ(GroupOfLetter(" n "), TemplateGroup::Nails);
  EXPECT_EQ(GroupOfLetter("Q"), TemplateGroup::Face);
  EXPECT_EQ(GroupOfLetter(""), TemplateGroup::Face);
}

// Type numbers used by the records below; kUnknown has no record.
constexpr int32_t kFace = 1, kNails = 5, kBody = 7, kWork = 10, kUnknown = 42;

class LayingTest : public ::testing::Test, protected testing::SessionFixture {
 protected:
  LayingTest() {
    // Each record gives the number, the folder, the name, the depth and the group letter. F is
    // face, N nails, B body, and M whole work, as the tests that follow use them.
    base_.SetTemplateTypes({{kFace, "Hair", "Hair", 60, "F"},
                            {kNails, "Nails", "Nails", 30, "N"},
                            {kBody, "Clothes", "Clothes", 10, "B"},
                            {kWork, "Frames", "Frames", 90, "M"}});
    // Files are written with '/', while the tests choose them with '\\' and in mixed case.
    WriteTemplate("Hair/bob.psd", 100, 60, true);
    WriteTemplate("Nails/red.psd", 20, 30, false);
    WriteTemplate("Clothes/top.psd", 101, 61, false);
    WriteTemplate("Frames/gold.psd", 445, 492, false);
  }

  // Saves a picture of one colour. With withMask set, it also writes a .msk file with the same
  // stem, in which every cell is region 1.
  void WriteTemplate(const std::string& file, int w, int h, bool withMask) {
    std::filesystem::create_directories((folder_ / file).parent_path());
    Picture p(w, h);
    for (Pixel& px : p.Pixels()) px = {10, 20, 200, 255};
    SaveElementPicture(p, folder_ / file);
    if (!withMask) return;
    TMask mask;
    mask.SetPicture(p);
    for (uint8_t& cell : mask.CellsView()) cell = 1;
    const std::vector<uint8_t> bytes = mask.MaskBytes();
    const std::string stem = file.substr(0, file.find('.'));
    WriteFileAtomically(folder_ / (stem + ".msk"), std::string(bytes.begin(), bytes.end()));
  }

  ChoiceOutcome Choose(int32_t type, int x, int y, const std::string& file, TemplateOptions options = {}) {
    // The record's display name is "Look " plus the file, so the tests can check which record a
    // layer came from.
    return ChooseTemplate(session, base_, roots_, anchors_, {type, x, y, file, "Look " + file, ""}, options);
  }

  testing::TempFolder folder_;
  // Templates are looked up below the third data root, the temporary folder.
  DataRoots roots_{{}, {}, folder_.Path()};
  TTemplateBase base_;
  PlacementAnchors anchors_;
};

TEST_F(LayingTest, AFaceTemplateIsRefusedUntilTheFaceIsAdjustedThenLaidFromItsAnchor) {
  // Face templates need the face anchor, so nothing is laid before it is set.
  EXPECT_EQ(Choose(kFace, -30, -50, "Hair\\bob.psd").message, "MessageFaceIsNotAdjusted");
  EXPECT_EQ(desk.Count(), 0);
  anchors_.face = {400, 471};
  // The record's offsets are added to the face anchor: 400 − 30 = 370 and 471 − 50 = 421.
  const ChoiceOutcome outcome = Choose(kFace, -30, -50, "hair\\BOB.psd");
  ASSERT_EQ(outcome.laid, 1);
  ASSERT_EQ(desk.Count(), 1);
  const TLayer& layer = desk.Layer(0);
  EXPECT_EQ(layer.X(), 370);
  EXPECT_EQ(layer.Y(), 421);
  EXPECT_EQ(layer.Depth(), 60) << "the type's level";
  EXPECT_EQ(layer.TemplateType(), kFace);
  EXPECT_EQ(layer.DisplayName(), "Look hair\\BOB.psd");
  // The path is kept as found on disk, relative to the root, not as typed in the record.
  EXPECT_EQ(layer.SourcePath(), "Hair\\bob.psd") << "without its data root";
  EXPECT_TRUE(layer.Mask().HasRegionAt(10, 10, 1)) << "the mask beside it is loaded";
  EXPECT_EQ(desk.ActiveIndex(), 0);
  EXPECT_EQ(desk.LastAction(), EditingAction::TemplateApplied);
}

TEST_F(LayingTest, BodyAndWholeWorkTemplatesNeedNoAdjustment) {
  // A body template ignores its offsets and is centred on the view's middle.
  ASSERT_EQ(Choose(kBody, 7, 7, "Clothes\\top.psd").laid, 1);
  EXPECT_EQ(desk.Layer(0).X(), 394) << "centred on the view's middle (444, 492)";
  EXPECT_EQ(desk.Layer(0).Y(), 462);
  // A whole-work template is offset from the table's centre: 445 − 223 = 222 and 492 − 246 = 246.
  ASSERT_EQ(Choose(kWork, -223, -246, "Frames\\gold.psd").laid, 1);
  const TLayer& frame = desk.Layer(0);
  EXPECT_EQ(frame.X(), 222) << "from the table's centre (445, 492)";
  EXPECT_EQ(frame.Y(), 246);
  EXPECT_EQ(frame.Depth(), 90);
  EXPECT_EQ(desk.Layer(1).Depth(), 10) << "the frame lies in front of the top";
}

TEST_F(LayingTest, ANailTemplateIsLaidOnEachChosenMarkedNailSizedAndTurned) {
  TemplateOptions options;
  // Nail templates need the hand's marks, and then a choice of nails. Only chosen nails that have
  // a mark get a layer, so 2 of the 4 chosen are laid.
  EXPECT_EQ(Choose(kNails, 100, 100, "Nails\\red.psd", options).message, "MessageHandIsNotAdjusted");
  anchors_.nails[1] = {300, 400, 40, 80, 0};
  anchors_.nails[3] = {500, 420, 20, 40, 30};
  EXPECT_EQ(Choose(kNails, 100, 100, "Nails\\red.psd", options).message, "MessageNailsNotSelected");
  options.nails = {true, true, true, true, false};  // nail 1 and 3 are not marked
  ASSERT_EQ(Choose(kNails, 100, 100, "Nails\\red.psd", options).laid, 2);
  ASSERT_EQ(desk.Count(), 2);
  const TLayer* straight = &desk.Layer(0);
  const TLayer* turned = &desk.Layer(1);
  // The test does not fix the order of the two layers, so they are told apart by their angle.
  if (straight->Angle() != 0) std::swap(straight, turned);
  EXPECT_EQ(straight->WorkPicture().Width(), 40);
  EXPECT_EQ(straight->WorkPicture().Height(), 60);
  // The box on the 40 × 80 nail is 40 × 60, and the corner is (300 − 20, 400 − 40).
  EXPECT_EQ(straight->X(), 280);
  EXPECT_EQ(straight->Y(), 360);
  EXPECT_EQ(turned->Angle(), 30);
  EXPECT_EQ(turned->TransformMode(), kModeRotated);
  // 20 x 30 box on the second nail: the template's own size, turned about its centre.
  const Rect area = turned->TableRect();
  // The tolerance allows for rounding in the turned rectangle. The centre is the mark minus two
  // thirds of 30, plus half of 30.
  EXPECT_NEAR((area.left + area.right) / 2.0, 500, 1.5);
  EXPECT_NEAR((area.top + area.bottom) / 2.0, 420 - 20 + 15, 1.5);
}

TEST_F(LayingTest, ReplaceSameTypeDeletesEveryLayerOfTheTypeButNotThePortrait) {
  anchors_.face = {400, 471};
  WriteTemplate("Hair/long.psd", 50, 50, false);
  // Answers yes when laying the portrait asks about adjusting the face, so the portrait is laid
  // without a prompt.
  questions.yes = {"ConfirmAdjustFace"};
  Picture face(445, 492);
  session.LayReferenceLayer(EditingSession::ReferenceKind::Face, face, "Portrait", false);
  Choose(kFace, 0, 0, "Hair\\bob.psd");
  Choose(kFace, 0, 0, "Hair\\long.psd");
  Choose(kBody, 0, 0, "Clothes\\top.psd");
  ASSERT_EQ(desk.Count(), 4);
  TemplateOptions replace;
  replace.replaceSameType = true;
  // Both hair layers are deleted before the new one is laid, which takes 4 layers to 3. The
  // portrait and the body layer stay.
  ASSERT_EQ(Choose(kFace, 0, 0, "Hair\\long.psd", replace).laid, 1);
  ASSERT_EQ(desk.Count(), 3);
  int hair = 0;
  for (int i = 0; i < desk.Count(); ++i) hair += desk.Layer(i).TemplateType() == kFace;
  EXPECT_EQ(hair, 1);
  EXPECT_NE(desk.PortraitLayer(), nullptr);
}

TEST_F(LayingTest, TitlesMissingFilesAndTypesWithoutARecordLayNothingOrPlainly) {
  anchors_.face = {400, 471};
  // An x of kTitleEntryX marks a title entry, and a file that is absent lays nothing.
  EXPECT_EQ(Choose(kFace, kTitleEntryX, 0, "Hair\\bob.psd").laid, 0);
  EXPECT_EQ(Choose(kFace, 0, 0, "Hair\\gone.psd").laid, 0);
  EXPECT_EQ(desk.Count(), 0);
  // A type the settings do not know is placed as a face template at depth 0.
  ASSERT_EQ(Choose(kUnknown, 5, 6, "Hair\\bob.psd").laid, 1);
  // 400 + 5: the face anchor is used.
  EXPECT_EQ(desk.Layer(0).X(), 405);
  EXPECT_EQ(desk.Layer(0).Depth(), 0);
}

}  // namespace
}  // namespace lumena
