// The bald head laid on the work: the portrait layer's picture replaced
// with one undo record that brings it back.
#include "editing/bald_head_action.h"

#include <gtest/gtest.h>

#include "work/undo.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

constexpr Pixel kHair{20, 30, 40, 255}, kSkin{120, 150, 200, 255};

struct BaldHeadFixture : testing::DeskFixture {
  // The portrait is 40 x 30, the same size as `bald`, so ApplyBaldHead accepts it; the third
  // test's 41 x 30 picture differs from it by a single column.
  TLayer& portrait = Add(420, 470, 40, 30, kHair);  // in the centred view
  // Built once per fixture as a picture of the portrait's size with every pixel kSkin, so a single
  // rendered pixel's red channel (120 rather than kHair's 20) tells which picture the desk shows.
  Picture bald = [] {
    Picture p(40, 30);
    for (Pixel& px : p.Pixels()) px = kSkin;
    return p;
  }();
  // ApplyBaldHead works on the desk's portrait layer, so it is registered here; with a null
  // portrait layer the action returns false, as the third test shows.
  BaldHeadFixture() { desk.SetPortraitLayer(&portrait); }
};

TEST(BaldHeadAction, ReplacesThePortraitInTheBaldModeAndRecordsTheAction) {
  BaldHeadFixture f;
  const Picture before = f.portrait.WorkPicture();
  // Cleared so that the later check on `painted` sees only repaints caused by the action, not
  // those from adding the layer.
  f.observer.painted.clear();
  ASSERT_TRUE(ApplyBaldHead(f.desk, f.bald));
  EXPECT_EQ(f.portrait.WorkPicture(), f.bald);
  EXPECT_EQ(f.portrait.TransformMode(), kModeBald);
  EXPECT_EQ(f.portrait.BasePicture(), before) << "the mode's snapshot was taken before the change";
  ASSERT_EQ(f.portrait.UndoList().Size(), 1u);
  EXPECT_EQ(f.portrait.UndoList().Newest().Kind, UndoKind::BaldHead);
  EXPECT_EQ(f.desk.LastAction(), EditingAction::ParametersChanged);
  EXPECT_FALSE(f.observer.painted.empty()) << "the layer's area is repainted";
  const Rect shown = f.portrait.DeskRendering().Area();
  ASSERT_FALSE(shown.Empty());
  EXPECT_EQ(f.portrait.DeskRendering().Image.At(0, 0).r, kSkin.r) << "rendered afresh";
}

TEST(BaldHeadAction, UndoBringsTheOldPictureBack) {
  BaldHeadFixture f;
  const Picture before = f.portrait.WorkPicture();
  ASSERT_TRUE(ApplyBaldHead(f.desk, f.bald));
  // Two applications leave two records: the first Undo gives back the first bald picture and the
  // second the hair picture with the normal mode.
  ASSERT_TRUE(ApplyBaldHead(f.desk, f.bald)) << "a second bald head over the first";
  EXPECT_EQ(f.portrait.UndoList().Size(), 2u);
  f.portrait.Undo();
  EXPECT_EQ(f.portrait.WorkPicture(), f.bald);
  f.portrait.Undo();
  EXPECT_EQ(f.portrait.WorkPicture(), before);
  EXPECT_EQ(f.portrait.TransformMode(), kModeNormal);
  EXPECT_EQ(f.portrait.DeskRendering().Image.At(0, 0).r, kHair.r);
}

TEST(BaldHeadAction, ChangesNothingWithoutAPortraitOrWithAnotherSize) {
  BaldHeadFixture f;
  const Picture before = f.portrait.WorkPicture();
  // The wrong size is refused first, then the missing portrait; neither refusal may change the
  // picture or leave an undo record.
  EXPECT_FALSE(ApplyBaldHead(f.desk, Picture(41, 30)));
  f.desk.SetPortraitLayer(nullptr);
  EXPECT_FALSE(ApplyBaldHead(f.desk, f.bald));
  EXPECT_EQ(f.portrait.WorkPicture(), before);
  EXPECT_TRUE(f.portrait.UndoList().Empty());
}

}  // namespace
}  // namespace lumena
