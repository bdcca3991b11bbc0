// Ready solutions as a user lays them: the strip's last button opens the
// window, a double-click lays a whole model on the adjusted sample, Ctrl
// with a double-click puts another model in its place, and a click on one
// of the model's elements adds that element alone.
#include <gtest/gtest.h>

#include "e2e/support/looks.h"
#include "platform/ini_file.h"
#include "templates/ready_solution_laying.h"
#include "templates/ready_solutions_window_layout.h"

namespace lumena::e2e {
namespace {

class ReadySolutionsTest : public LooksTest {
 protected:
  // The face as the desk shows it, sampled every 12 table pixels from one
  // grab of the screen.
  std::vector<QRgb> Face() const {
    const QImage screen = x_.GrabScreen();
    std::vector<QRgb> shown;
    for (int dy = -200; dy <= 200; dy += 12)
      for (int dx = -150; dx <= 240; dx += 12) {
        const QPoint p = OnScreen({kSampleEye.x + dx, kSampleEye.y + dy});
        shown.push_back(screen.pixel(p) & 0xFFFFFFu);
      }
    return shown;
  }
  bool FaceChangesFrom(const std::vector<QRgb>& before) const {
    return WaitUntil([&] { return Face() != before; });
  }
  void DoubleClick(QPoint p) {
    x_.MoveTo(p.x(), p.y());
    x_.Click(p.x(), p.y());
    x_.Click(p.x(), p.y());
  }
  static QPoint ModelAt(const ScreenRect& window, int n) {
    return {window.left + kModelsBox.left + n % 2 * (kModelPreviewSide + 1) + kModelPreviewSide / 2,
            window.top + kModelsBox.top + n / 2 * kModelPreviewSide + 2 + kModelPreviewSide / 2};
  }
  // The first element's preview: the whole box for a model of one element.
  static QPoint FirstElementAt(const ScreenRect& window) {
    return {window.left + kModelPartsBox.left + 30, window.top + kModelPartsBox.top + 30};
  }
  int ReadyLayersSaved() const {
    int n = 0;
    for (int i = 0; i < saved_.Count(); ++i) n += saved_.Layer(i).TemplateType() == kReadySolutionType;
    return n;
  }
};

TEST_F(ReadySolutionsTest, AUserLaysAModelReplacesItWithCtrlAndAddsOneElement) {
  LayTheSampleFace();
  const std::vector<ModelTypeEntry> entries =
      LoadModelTypeEntries(IniFile(run_.ProgramFolder() / "Lumena.ini"), run_.ProgramFolder());
  ASSERT_FALSE(entries.empty()) << "the default folder has no ready solutions";
  const std::vector<ReadyModel>& models = entries.front().models;
  ASSERT_GE(models.size(), 2u);

  const ScreenRect window = OpenType(kDefaultTemplateButtons.size() - 1, kMaskWindowLayout);
  const ScreenRect firstModel{ModelAt(window, 0).x() - 40, ModelAt(window, 0).y() - 40, 80, 80};
  ASSERT_TRUE(WaitUntil([&] { return screen_.Drawn(firstModel); })) << "the models' previews never showed";
  screen_.Screenshot("ready-solutions-window");

  const std::vector<QRgb> bare = Face();
  DoubleClick(ModelAt(window, 0));
  ASSERT_TRUE(FaceChangesFrom(bare)) << "the first model was not laid";
  const std::vector<QRgb> first = Face();
  x_.HoldKey("Control_L", true);
  DoubleClick(ModelAt(window, 1));
  x_.HoldKey("Control_L", false);
  ASSERT_TRUE(FaceChangesFrom(first)) << "the second model did not replace the first";
  screen_.Screenshot("ready-solutions-second-model");
  x_.Click(FirstElementAt(window).x(), FirstElementAt(window).y());
  screen_.Screenshot("ready-solutions-one-element-more");

  ReadBackTheWork();
  EXPECT_EQ(ReadyLayersSaved(), static_cast<int>(models[1].elements.size()) + 1)
      << "the second model's elements and one of them again, the first model gone";
}

}  // namespace
}  // namespace lumena::e2e
