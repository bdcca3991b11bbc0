// A ready solution lays its elements as layers of type 0 around the face.
#include "templates/ready_solution_laying.h"

#include <gtest/gtest.h>

#include "editing/session_fixture.h"
#include "images/element_picture.h"
#include "platform/atomic_file.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

// Each test gets three 40 by 20 one-colour element pictures under Models/ and a face anchor at
// (400, 470); desk and session come from SessionFixture.
class ReadyLayingTest : public ::testing::Test, protected testing::SessionFixture {
 protected:
  ReadyLayingTest() {
    for (const char* file : {"Models/lips.psd", "Models/blush.psd", "Models/hair.psd"}) {
      std::filesystem::create_directories((folder_ / file).parent_path());
      Picture p(40, 20);
      for (Pixel& px : p.Pixels()) px = {10, 20, 200, 255};
      SaveElementPicture(p, folder_ / file);
    }
    anchors_.face = {400, 470};
  }

  // replaceReady defaults to false, so a lay adds to whatever layers the desk already holds.
  ReadyOutcome Lay(const std::vector<ModelElement>& elements, bool replaceReady = false) {
    return LayReadyElements(session, roots_, anchors_, elements, replaceReady);
  }

  int LayersOfType(int32_t type) const {
    int n = 0;
    for (int i = 0; i < desk.Count(); ++i) n += desk.Layer(i).TemplateType() == type;
    return n;
  }

  testing::TempFolder folder_;
  DataRoots roots_{{}, {}, folder_.Path()};
  PlacementAnchors anchors_;
};

// Each element keeps its raw line beside its fields: type, x and y offsets from the face, picture
// path, name and depth. Paths with backslashes and mixed case still reach the files written above,
// as the three laid layers show.
const std::vector<ModelElement> kDayLook = {
    {"5;-20;-15;Models\\lips.psd;Lips;25;", {"5", -20, -15, "Models\\lips.psd", "Lips", 25}},
    {"2;30;5;models\\BLUSH.psd;Blush;20", {"2", 30, 5, "models\\BLUSH.psd", "Blush", 20}},
    {"1;-60;-120;Models\\hair.psd;Hair;60", {"1", -60, -120, "Models\\hair.psd", "Hair", 60}},
};

TEST_F(ReadyLayingTest, AModelLaysEachElementFromTheFaceAnchorAndTheLastBecomesActive) {
  const ReadyOutcome outcome = Lay(kDayLook);
  EXPECT_EQ(outcome.laid, 3);
  EXPECT_TRUE(outcome.message.empty());
  ASSERT_EQ(desk.Count(), 3);
  struct Expected {
    std::string_view name;
    int x, y, depth;
  };
  // In front first: by depth, whatever the order in the model.
  const Expected expected[] = {{"Hair", 340, 350, 60}, {"Lips", 380, 455, 25}, {"Blush", 430, 475, 20}};
  for (int i = 0; i < 3; ++i) {
    const TLayer& layer = desk.Layer(i);
    EXPECT_EQ(layer.DisplayName(), expected[i].name);
    EXPECT_EQ(layer.X(), expected[i].x) << expected[i].name;
    EXPECT_EQ(layer.Y(), expected[i].y) << expected[i].name;
    EXPECT_EQ(layer.Depth(), expected[i].depth) << expected[i].name;
    EXPECT_EQ(layer.TemplateType(), kReadySolutionType);
  }
  EXPECT_EQ(desk.ActiveLayer()->DisplayName(), "Hair") << "the model's last element";
  EXPECT_EQ(desk.LastAction(), EditingAction::TemplateApplied);
}

TEST_F(ReadyLayingTest, NothingIsLaidUntilTheFaceIsAdjusted) {
  // A negative x in the face anchor counts as not adjusted: the message key comes back and no
  // layer is laid.
  anchors_.face = {-1, 470};
  EXPECT_EQ(Lay(kDayLook).message, "MessageFaceIsNotAdjusted");
  EXPECT_EQ(desk.Count(), 0);
}

TEST_F(ReadyLayingTest, ReplacingRemovesOnlyTheLayersOfReadySolutions) {
  Lay(kDayLook);
  // This layer has type 1, like one laid from the templates window, so the replacing lay below
  // must leave it.
  session.AddTemplateLayer(TLayer::CreateFromFile(desk, folder_ / "Models/hair.psd", roots_, {"Own hair", 1}));
  ASSERT_EQ(desk.Count(), 4);
  const std::vector<ModelElement> one(kDayLook.begin(), kDayLook.begin() + 1);
  // With replaceReady true the three earlier ready-solution layers go before the one Lips element
  // is laid, and that element becomes active.
  EXPECT_EQ(Lay(one, true).laid, 1);
  EXPECT_EQ(LayersOfType(kReadySolutionType), 1);
  EXPECT_EQ(LayersOfType(1), 1) << "a template laid from the templates window stays";
  EXPECT_EQ(desk.ActiveLayer()->DisplayName(), "Lips");
}

TEST_F(ReadyLayingTest, AMissingFileIsSkippedAndABrokenPictureStopsWithTheLayersBeforeItShown) {
  WriteFileAtomically(folder_ / "Models/broken.psd", "not a picture");
  const std::vector<ModelElement> model = {
      kDayLook[0], {"5;0;0;Models\\gone.psd;Gone;25", {"5", 0, 0, "Models\\gone.psd", "Gone", 25}},
      kDayLook[1], {"5;0;0;Models\\broken.psd;Broken;25", {"5", 0, 0, "Models\\broken.psd", "Broken", 25}},
      kDayLook[2],
  };
  // The missing gone.psd is skipped without an error; broken.psd throws, so hair, after it in the
  // model, is never laid.
  EXPECT_THROW(Lay(model), EFormatError);
  ASSERT_EQ(desk.Count(), 2) << "lips and blush stay";
  ASSERT_NE(desk.ActiveLayer(), nullptr);
  EXPECT_EQ(desk.ActiveLayer()->DisplayName(), "Blush") << "the last one laid";
}

}  // namespace
}  // namespace lumena
