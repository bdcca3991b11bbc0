// Clips as a user watches them: the video icon of a template plays the
// clips of its folder; a help page's clip link plays in the clip window,
// whose full-screen button shows it over the whole screen until a click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "e2e/support/looks.h"
#include "media/help_window_layout.h"
#include "media/video_window_layout.h"

namespace lumena::e2e {
namespace {

// The video icon's blue.
const QColor kVideoIconBlue(70, 120, 200);

class VideoTest : public LooksTest {
 protected:
  QImage Grab(const ScreenRect& r) const { return x_.GrabScreen().copy(r.left, r.top, r.width, r.height); }
  static ScreenRect Panel(const ScreenRect& window) {
    return {window.left + kVideoPanel.left, window.top + kVideoPanel.top, kVideoPanel.width, kVideoPanel.height};
  }
  static bool Close(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
  }
  // The centre of the pixels of this colour in `rect`; nothing when none.
  std::optional<QPoint> CentreOf(const ScreenRect& rect, const QColor& colour) const {
    const QImage shot = Grab(rect);
    QRect found;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (Close(shot.pixelColor(x, y), colour, 12)) found |= QRect(x, y, 1, 1);
    if (found.isNull()) return std::nullopt;
    return QPoint(rect.left, rect.top) + found.center();
  }
  // The first point of a link's blue text in `rect`, from the top.
  std::optional<QPoint> LinkIn(const ScreenRect& rect) const {
    const QImage shot = Grab(rect);
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.blue() > 180 && c.red() < 90 && c.green() < 90) return QPoint(rect.left + x, rect.top + y);
      }
    return std::nullopt;
  }
  // Mostly neither black nor white: a frame is drawn, not a black panel,
  // its words or a page.
  static bool Shows(const QImage& shot) {
    int drawn = 0, all = 0;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4, ++all) {
        const QRgb c = shot.pixel(x, y) & 0xFFFFFFu;
        drawn += c != 0 && c != 0xFFFFFFu;
      }
    return drawn > all / 2;
  }
  // The panel of the window of this layout, where it is now.
  std::function<ScreenRect()> PanelOf(const WindowLayout& layout) const {
    return [this, &layout] {
      const std::optional<ShownWindow> shown = screen_.Window(layout);
      return shown ? Panel(shown->rect) : ScreenRect{};
    };
  }
  // The clip moves: a drawn frame, then two others, each saved (the first
  // look may be whatever lay there before the window was painted).
  bool Plays(const std::function<ScreenRect()>& place, const std::string& screenshot) const {
    const auto drawn = [&](QImage& shot) {
      const ScreenRect rect = place();
      return rect.width > 0 && Shows(shot = Grab(rect));
    };
    QImage before;
    if (!WaitUntil([&] { return drawn(before); })) return false;
    for (const char* step : {"-1", "-2"}) {
      QImage later;
      if (!WaitUntil([&] { return drawn(later) && later != before; })) return false;
      screen_.Screenshot(screenshot + step);
      before = later;
    }
    return true;
  }
  // The full-screen view covers the screen as the backdrop does.
  size_t ScreenCovers() const {
    size_t count = 0;
    for (const ShownWindow& w : x_.ShownWindows())
      count += w.rect == ScreenRect{0, 0, x_.ScreenWidth(), x_.ScreenHeight()};
    return count;
  }
};

TEST_F(VideoTest, ATemplatesVideoIconPlaysTheClipsOfItsFolder) {
  StartLumena();
  const ScreenRect templates = OpenType(0);
  const ScreenRect grid = LumenaScreen::Control(templates, kTemplatesWindowLayout, "ResImage");
  std::optional<QPoint> icon;
  ASSERT_TRUE(WaitUntil([&] { return (icon = CentreOf(grid, kVideoIconBlue)).has_value(); }))
      << "no template shows the video icon";
  screen_.Screenshot("video-icon");
  ClickAt(*icon);
  const std::optional<ShownWindow> video = WaitForWindow(kVideoWindowLayout);
  ASSERT_TRUE(video);
  EXPECT_TRUE(Plays(PanelOf(kVideoWindowLayout), "video-folder-window")) << "the clip does not play";

  screen_.ClickControl(video->rect, kVideoWindowLayout, "ButtonExit");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kVideoWindowLayout); })) << "the clip window stayed";
}

TEST_F(VideoTest, AHelpClipPlaysGoesFullScreenAndComesBackByAClick) {
  StartLumena();
  OpenType(0);
  const std::optional<ShownWindow> templates = screen_.Window(kTemplatesWindowLayout);
  ASSERT_TRUE(templates);
  ASSERT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(templates->id); })) << "the templates have no keyboard";
  x_.Key("F1");
  const std::optional<ShownWindow> help = WaitForWindow(kHelpWindowLayout);
  ASSERT_TRUE(help);
  const ScreenRect viewer{help->rect.left + kHelpViewerBox.left, help->rect.top + kHelpViewerBox.top,
                          kHelpViewerBox.width, kHelpViewerBox.height};
  std::optional<QPoint> link;
  ASSERT_TRUE(WaitUntil([&] { return (link = LinkIn(viewer)).has_value(); })) << "the page shows no clip link";
  ClickAt(*link + QPoint(2, 0));
  std::optional<ShownWindow> clip = WaitForWindow(kVideoClipWindowLayout);
  ASSERT_TRUE(clip);
  ASSERT_TRUE(Plays(PanelOf(kVideoClipWindowLayout), "video-clip-window")) << "the clip does not play";

  const size_t covers = ScreenCovers();
  screen_.ClickControl(clip->rect, kVideoClipWindowLayout, "ButtonMaximize");
  ASSERT_TRUE(WaitUntil([&] { return ScreenCovers() > covers && !screen_.Window(kVideoClipWindowLayout); }))
      << "no full-screen view";
  const ScreenRect middle{x_.ScreenWidth() / 4, x_.ScreenHeight() / 4, x_.ScreenWidth() / 2, x_.ScreenHeight() / 2};
  EXPECT_TRUE(Plays([&] { return middle; }, "video-full-screen")) << "the full-screen view shows no moving clip";

  ClickAt({x_.ScreenWidth() / 2, x_.ScreenHeight() / 2});
  ASSERT_TRUE(WaitUntil([&] { return ScreenCovers() == covers && (clip = screen_.Window(kVideoClipWindowLayout)); }))
      << "the click did not bring the clip window back";
  EXPECT_TRUE(Plays(PanelOf(kVideoClipWindowLayout), "video-clip-back")) << "the clip stopped on its way back";

  screen_.ClickControl(clip->rect, kVideoClipWindowLayout, "ButtonExit");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kVideoClipWindowLayout); })) << "the clip window stayed";
}

}  // namespace
}  // namespace lumena::e2e
