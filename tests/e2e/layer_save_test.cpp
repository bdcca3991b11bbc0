// Saving looks as templates of one's own, as a user does: a recoloured
// hairstyle saved from the layer commands, and one region of it saved from
// the regions window; each comes back in the templates window and lies
// where the layer was when chosen.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/support/looks.h"
#include "editing/regions_window_layout.h"
#include "templates/layer_save_window_layout.h"

namespace lumena::e2e {
namespace {

namespace fs = std::filesystem;

constexpr Point kHair = kSampleHair;
constexpr int kHairType = 1;  // the strip's first type
constexpr int kGridCells = 8;

class LayerSaveTest : public LooksTest {
 protected:
  ScreenRect WaitForSaveWindow() {
    std::optional<ShownWindow> shown;
    EXPECT_TRUE(WaitUntil([&] { return (shown = screen_.Window(kLayerSaveWindowLayout)).has_value(); }))
        << "the layer-save window never showed";
    EXPECT_TRUE(shown && WaitUntil([&] { return screen_.Drawn(shown->rect) && x_.HasKeyboardFocus(shown->id); }));
    return shown ? shown->rect : ScreenRect{};
  }
  bool SaveWindowGone() const { return !screen_.Window(kLayerSaveWindowLayout); }

  // The records of the run's template base.
  std::vector<std::string> BaseLines() const {
    std::ifstream in(run_.ProgramFolder() / "PartBase.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() != '#' && line.front() != '$') lines.push_back(line);
    }
    return lines;
  }
  int HairEntries() const {
    const std::string prefix = std::to_string(kHairType) + ";";
    return static_cast<int>(
        std::ranges::count_if(BaseLines(), [&](const std::string& l) { return l.starts_with(prefix); }));
  }
  // The file field of a record line.
  static std::string FileOf(const std::string& line) {
    size_t at = 0;
    for (int field = 0; field < 3; ++field) at = line.find(';', at) + 1;
    return line.substr(at, line.find(';', at) - at);
  }

  // The layer commands, once their panel has taken the place of the
  // colour sliders.
  void OpenActions() {
    const ScreenRect hide = LumenaScreen::Control(screen_.MainWindow(), kMainWindowLayout, "ButtonLayerHide");
    const auto shown = [&] { return x_.GrabScreen().copy(hide.left, hide.top, hide.width, hide.height); };
    const QImage before = shown();
    ChooseMode("ButtonActions");
    ASSERT_TRUE(WaitUntil([&] { return shown() != before; })) << "the layer commands never showed";
  }

  // The hair, still the active layer after saving, goes with the Delete key.
  // No click on the desk: a click on the active layer with Ctrl seen as held
  // steps to the layer below it.
  void DeleteTheHair(QRgb bare) {
    ChooseMode("ButtonActions");
    x_.Key("Delete");
    screen_.ClickControl(WaitForMessage(), kMessageWindowLayout, "ButtonYes");
    ASSERT_TRUE(WaitUntil([&] { return Near(ShownAt(kHair), bare); })) << "the hair stayed";
  }

  // Opens the hairstyles and chooses the last of them, scrolling to it.
  void ChooseTheLastHairstyle() {
    const ScreenRect window = OpenType(0);
    const int last = HairEntries() - 1;
    int first = 0;
    if (last >= kGridCells) {
      // The last row: the grid shows other previews once it has scrolled.
      const ScreenRect grid = LumenaScreen::Control(window, kTemplatesWindowLayout, "ResImage");
      const auto shown = [&] { return x_.GrabScreen().copy(grid.left, grid.top, grid.width, grid.height); };
      const QImage before = shown();
      x_.Key("End");
      ASSERT_TRUE(WaitUntil([&] { return shown() != before; })) << "the grid did not scroll";
      first = (last - kGridCells + 2) / 2 * 2;
    }
    ChooseCell(window, last - first);
    screen_.Screenshot("layer-save-chosen-again");
  }

  // The desk around the hair, on the screen.
  QImage HairShown() const {
    const QPoint p = OnScreen(kHair);
    return x_.GrabScreen().copy(p.x() - 100, p.y() - 40, 200, 160);
  }
  static int Differing(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) differing += !Near(a.pixel(x, y), b.pixel(x, y));
    return differing;
  }
};

TEST_F(LayerSaveTest, ARecolouredHairstyleSavedAsATemplateIsLaidAgainWhereItWas) {
  LayTheSampleFace();
  const QRgb bare = ShownAt(kHair);
  LayAHairstyle();
  const QRgb laid = ShownAt(kHair);
  ChooseMode("ButtonColoration");
  const ScreenRect hue = LumenaScreen::Control(screen_.MainWindow(), kMainWindowLayout, "SliderHue");
  ASSERT_TRUE(WaitUntil([&] { return screen_.Drawn(hue); })) << "the hue slider never showed";
  Drag({hue.CentreX(), hue.CentreY()}, {hue.CentreX() + 45, hue.CentreY()});
  ASSERT_TRUE(WaitUntil([&] { return !Near(ShownAt(kHair), laid); })) << "the hair kept its colour";
  // The panel opening comes after the drag: the hair shows its last colour.
  OpenActions();
  const QImage recoloured = HairShown();
  const size_t records = BaseLines().size();

  ClickWhenShown("ButtonLayerSave");
  const ScreenRect window = WaitForSaveWindow();
  screen_.Screenshot("layer-save-window");
  const auto nameShown = [&] {
    const ControlPlace box = kTemplateNameBox;
    return x_.GrabScreen().copy(window.left + box.left, window.top + box.top, box.width, box.height);
  };
  const QImage proposed = nameShown();
  x_.Key("a", {"Control_L"});  // over the proposed name
  x_.Type("My bob");
  ASSERT_TRUE(WaitUntil([&] { return nameShown() != proposed; })) << "the name box never changed";
  screen_.Screenshot("layer-save-window-named");
  screen_.ClickControl(window, kLayerSaveWindowLayout, "ButtonOK");
  ASSERT_TRUE(WaitUntil([&] { return SaveWindowGone(); })) << "the window stayed";

  const std::vector<std::string> lines = BaseLines();
  ASSERT_EQ(lines.size(), records + 1);
  EXPECT_TRUE(lines.back().starts_with(std::to_string(kHairType) + ";")) << lines.back();
  EXPECT_TRUE(lines.back().ends_with(";My bob;?UsCr=Y;")) << lines.back();
  EXPECT_TRUE(fs::exists(run_.ProgramFolder() / "Hair" / FileOf(lines.back())));

  DeleteTheHair(bare);
  ChooseTheLastHairstyle();
  ASSERT_TRUE(WaitUntil([&] { return Near(ShownAt(kHair), recoloured.pixel(100, 40)); }))
      << "the saved hairstyle was not laid where it was";
  const QImage again = HairShown();
  EXPECT_LE(Differing(again, recoloured), again.width() * again.height() / 100) << "the hair lies elsewhere";
}

TEST_F(LayerSaveTest, ARegionSavedFromTheRegionsWindowComesBackWithoutItsMask) {
  LayTheSampleFace();
  const QRgb bare = ShownAt(kHair);
  LayAHairstyle();
  const QRgb laid = ShownAt(kHair);
  const size_t records = BaseLines().size();

  OpenActions();
  ClickWhenShown("ButtonLayerRegions");
  std::optional<ShownWindow> regions;
  ASSERT_TRUE(WaitUntil([&] { return (regions = screen_.Window(kRegionsWindowLayout)).has_value(); }));
  ASSERT_TRUE(WaitUntil([&] { return screen_.Drawn(regions->rect); }));
  const ScreenRect list = LumenaScreen::Control(regions->rect, kRegionsWindowLayout, "ListBox");
  const QPoint entry{list.left + list.width / 2, list.top + kRegionsItemHeight + kRegionsItemHeight / 2};
  x_.MoveTo(entry.x(), entry.y());
  x_.Click(entry.x(), entry.y());
  ASSERT_TRUE(WaitUntil([&] { return Near(screen_.PixelAt(list.left + list.width - 8, entry.y()), 0x000080); }))
      << "region 1 was not chosen";
  screen_.ClickControl(regions->rect, kRegionsWindowLayout, "ButtonSaveRegion");
  WaitForSaveWindow();
  screen_.Screenshot("layer-save-window-region");
  x_.Key("Return");  // the proposed name under the hair's type
  ASSERT_TRUE(WaitUntil([&] { return SaveWindowGone(); })) << "the window stayed";

  const std::vector<std::string> lines = BaseLines();
  ASSERT_EQ(lines.size(), records + 1);
  const fs::path picture = run_.ProgramFolder() / "Hair" / FileOf(lines.back());
  EXPECT_TRUE(lines.back().ends_with(";?UsCr=Y;")) << lines.back();
  EXPECT_TRUE(fs::exists(picture));
  EXPECT_FALSE(fs::exists(fs::path(picture).replace_extension(".msk"))) << "a region carries no mask";

  screen_.ClickControl(regions->rect, kRegionsWindowLayout, "ButtonExit");
  // Gone first, so that the click on the hair and the Delete key reach the desk.
  ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kRegionsWindowLayout); })) << "the regions window stayed";
  DeleteTheHair(bare);
  ChooseTheLastHairstyle();
  EXPECT_TRUE(WaitUntil([&] { return Near(ShownAt(kHair), laid); })) << "the region does not lie where it was";
}

}  // namespace
}  // namespace lumena::e2e
