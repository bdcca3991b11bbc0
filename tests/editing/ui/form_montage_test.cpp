// The desk window shows the composed desk picture as it is: its colours are
// already laid over white, whatever the window showed before.
#include "editing/ui/form_montage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "editing/scripted_questions.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

TEST(FormMontageTest, HalfTransparentEdgesShowTheDeskColoursOverWhatWasShownBefore) {
  testing::DeskFixture f;
  TWorkDesk& desk = f.desk;
  desk.ShowActiveFrame = false;
  f.Add(300, 300, 60, 30, {200, 40, 10, 128}, 0, "Hair");
  desk.RefreshAll();
  testing::ScriptedQuestions questions;
  EditingSession session(desk, questions);
  QWidget main;
  TFormMontage montage(&main, session, [](DeskCursor) { return QCursor(); });

  const Picture& desked = desk.DeskImage();
  ASSERT_TRUE(std::ranges::any_of(desked.Pixels(), [](Pixel p) { return p.a == 128; }))
      << "the layer never reached the desk";
  // Shown twice over black, as a repaint lands over the last one.
  QImage shown(montage.size(), QImage::Format_RGB32);
  shown.fill(Qt::black);
  montage.render(&shown);
  montage.render(&shown);
  int wrong = 0;
  for (int y = 0; y < desked.Height(); ++y)
    for (int x = 0; x < desked.Width(); ++x) {
      const Pixel p = desked.At(x, y);
      wrong += shown.pixel(x, y) != qRgb(p.r, p.g, p.b);
    }
  EXPECT_EQ(wrong, 0);
}

// The names of the layer menu's items on a layer; `choose` is triggered
// while the menu is open.
std::vector<QString> MenuOn(TFormMontage& montage, int layer, const QString& choose = {}) {
  std::vector<QString> items;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      items.push_back(action->objectName());
      if (action->objectName() == choose) action->trigger();
    }
    menu->close();
  });
  montage.OpenPopup(layer, {10, 10});
  return items;
}

TEST(FormMontageTest, TheLayerMenuShowsTheCatalogPageOfALayerThatHasOne) {
  testing::DeskFixture f;
  f.Add(300, 300, 60, 30, {200, 40, 10, 255}, 0, "Hair").SetSourcePath("Hair\\bob.psd");
  f.Add(300, 300, 60, 30, {20, 40, 200, 255}, 0, "Lips");
  testing::ScriptedQuestions questions;
  EditingSession session(f.desk, questions);
  QWidget main;
  TFormMontage montage(&main, session, [](DeskCursor) { return QCursor(); });
  const int hair = f.desk.Layer(0).SourcePath().empty() ? 1 : 0;
  const auto hasCatalog = [&](int layer) {
    return std::ranges::count(MenuOn(montage, layer), "PopupLayerShowCatalog") == 1;
  };
  EXPECT_FALSE(hasCatalog(hair)) << "not wired";

  std::vector<std::string> shown;
  montage.layerCatalog = {[](const TLayer& layer) { return !layer.SourcePath().empty(); },
                          [&](const TLayer& layer) { shown.push_back(layer.DisplayName()); }};
  EXPECT_TRUE(hasCatalog(hair));
  EXPECT_FALSE(hasCatalog(1 - hair));
  MenuOn(montage, hair, "PopupLayerShowCatalog");
  EXPECT_EQ(shown, std::vector<std::string>{"Hair"});
}

}  // namespace
}  // namespace lumena
