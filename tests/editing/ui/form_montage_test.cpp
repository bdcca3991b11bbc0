// The desk window shows the composed desk picture as it is: its colours are
// already laid over white, whatever the window showed before.
#include "editing/ui/form_montage.h"

#include <gtest/gtest.h>

#include <QImage>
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

}  // namespace
}  // namespace lumena
