/*
 * Paints the default lipsticks over the lips of the standard face. For each row, StandardLips
 * moves the outer edges by the row's fullness, and each lip is then filled as a soft-edged shape
 * with a vertical gradient on layer 1. Fine random creases and a shade along the upper lip's inner
 * edge are painted on top. Glossy rows finish with highlight ellipses on layer 2. The random
 * source makes the crease spacing, and its strength, differ from crease to crease.
 */
#include <QLinearGradient>

#include "paint_tools.h"
#include "random_source.h"
#include "template_kinds.h"

namespace lumena::tools {

namespace {

using Points = std::vector<QPointF>;

// One lipstick's colour and shape settings. The colours, opacity and gloss feed LipBrush,
// DrawCreases and DrawGloss, while fullness reshapes the lips.
struct LipColour {
  QColor colour;
  QColor middle;  // the colour towards the mouth's middle (an ombre when it differs)
  // The alpha from 0 to 255 given to every stop of the gradient and to the inner shade, which uses
  // a third of it.
  int opacity;
  double gloss;     // 0 matte .. 1 wet shine
  double fullness;  // pixels the outer edges move out (negative: slimmer)
};
using Lipstick = TemplateRow<LipColour>;

// Most rows set middle close to colour. The cherry ombre instead runs from (110,8,28) at the edges
// to (232,64,84) towards the opening.
const Lipstick kLipsticks[] = {
    {{"lips_classic_red", "Classic red",
      "?COLOUR=RED;?FINISH=SATIN;?SHAPE=NATURAL;?OCCASION=EVENING,PARTY;?TONE=COOL;"},
     {{178, 18, 38}, {178, 18, 38}, 215, 0.5, 0}},
    {{"lips_nude_satin", "Nude satin", "?COLOUR=NUDE;?FINISH=SATIN;?SHAPE=NATURAL;?OCCASION=DAY;?TONE=WARM,NEUTRAL;"},
     {{190, 118, 106}, {200, 130, 116}, 170, 0.35, 0}},
    {{"lips_rose_gloss", "Rose gloss, fuller",
      "?COLOUR=PINK;?FINISH=GLOSS;?SHAPE=FULL;?OCCASION=DAY,PARTY;?TONE=COOL;"},
     {{206, 88, 118}, {220, 108, 134}, 165, 1.0, 1.5}},
    {{"lips_berry_matte", "Berry matte", "?COLOUR=BERRY;?FINISH=MATTE;?SHAPE=NATURAL;?OCCASION=EVENING;?TONE=COOL;"},
     {{118, 22, 60}, {118, 22, 60}, 220, 0.05, 0}},
    {{"lips_coral_shine", "Coral shine", "?COLOUR=CORAL;?FINISH=GLOSS;?SHAPE=NATURAL;?OCCASION=DAY,PARTY;?TONE=WARM;"},
     {{232, 100, 80}, {240, 118, 92}, 185, 0.7, 0.5}},
    {{"lips_plum_full", "Plum, full lips", "?COLOUR=PLUM;?FINISH=SATIN;?SHAPE=FULL;?OCCASION=EVENING;?TONE=COOL;"},
     {{96, 28, 66}, {110, 36, 76}, 205, 0.3, 2.5}},
    {{"lips_soft_pink_slim", "Soft pink, slimmer",
      "?COLOUR=PINK;?FINISH=GLOSS;?SHAPE=SLIM;?OCCASION=DAY;?TONE=COOL,NEUTRAL;"},
     {{228, 132, 162}, {236, 150, 176}, 150, 0.8, -1}},
    {{"lips_cherry_ombre", "Cherry ombre",
      "?COLOUR=RED;?FINISH=GLOSS;?SHAPE=NATURAL;?STYLE=OMBRE;?OCCASION=PARTY;?TONE=NEUTRAL;"},
     {{110, 8, 28}, {232, 64, 84}, 210, 0.6, 0.5}},
    {{"lips_mocha", "Mocha", "?COLOUR=BROWN;?FINISH=SATIN;?SHAPE=NATURAL;?OCCASION=DAY,EVENING;?TONE=WARM;"},
     {{118, 64, 54}, {128, 72, 60}, 190, 0.2, 0}},
};

// The lips of the standard face, measured on its smiling mouth: each lip's
// outer edge and the edge towards the opening, corner to corner.
struct LipEdges {
  // Every edge runs from left corner to right corner, roughly x 179 to 260. Each upper pair shares
  // both corners at (179,297) and (260,298), and each lower pair shares (181,299) and (258,300),
  // so ShapeBetween closes each lip.
  Points upperOuter, upperInner, lowerInner, lowerOuter;
};

// Only the outer edges move, and their corners stay fixed. With fullness 2.5, the upper peak at
// 289 rises to 286.5 and the lower bottom at 324.5 drops to 327.5. With -1 for the slimmer pink,
// the same points become 290 and 323.3.
LipEdges StandardLips(double fullness) {
  const double up = -fullness, down = fullness * 1.2;
  return {
      {{179, 297},
       {186, 293 + up},
       {197, 290 + up},
       {209, 289 + up},
       {219, 291.5 + up},
       {228, 289 + up},
       {240, 289.5 + up},
       {251, 292 + up},
       {260, 298}},
      {{179, 297}, {188, 300}, {200, 302}, {219, 303}, {238, 302}, {251, 300}, {260, 298}},
      {{181, 299}, {192, 306}, {205, 311.5}, {220, 313.5}, {236, 311.5}, {249, 306}, {258, 300}},
      {{181, 299},
       {190, 310 + down},
       {203, 319.5 + down},
       {220, 324.5 + down},
       {238, 320.5 + down},
       {250, 311 + down},
       {258, 300}},
  };
}

// Darker at the lips' outer edges, the chosen middle colour towards the
// opening.
QBrush LipBrush(const LipColour& l, double outerY, double innerY) {
  // The gradient is vertical. For the lower lip outerY lies below innerY, so its gradient runs
  // upward toward the opening.
  QLinearGradient gradient(0, outerY, 0, innerY);
  gradient.setColorAt(0, WithAlpha(Shade(l.colour, -0.15), l.opacity));
  gradient.setColorAt(0.55, WithAlpha(Mix(l.colour, l.middle, 0.6), l.opacity));
  gradient.setColorAt(1, WithAlpha(l.middle, l.opacity));
  return gradient;
}

// Fine upright creases, a little darker, so that the colour keeps the lips'
// texture.
void DrawCreases(QPainter& p, const QPainterPath& lip, const LipColour& l, RandomSource& random) {
  // The clip is saved and restored so that later strokes on the same painter, such as the inner
  // shade, are not cut to this lip.
  p.save();
  p.setClipPath(lip);
  const QRectF box = lip.boundingRect();
  // Steps of 1.6 to 2.8 pixels, drawn at random, cover the lip's bounding box; the clip trims each
  // crease to the lip's shape.
  for (double x = box.left(); x < box.right(); x += random.Uniform(1.6, 2.8)) {
    // Creases fan out from x 220, the mouth's middle. At x 180 the lean is -3.2 pixels, and at 260
    // it is +3.2.
    const double lean = (x - 220) * 0.08;
    StrokePath(p, SmoothCurve(Points{{x, box.top()}, {x + lean, box.bottom()}}),
               WithAlpha(Shade(l.colour, -0.35), static_cast<int>(random.Uniform(14, 34))), 0.7);
  }
  p.restore();
}

void DrawGloss(TemplateCanvas& canvas, const LipColour& l) {
  // Rows with gloss of 0.05 or less, such as the berry matte, get no highlights.
  if (l.gloss <= 0.05) return;
  // Full gloss gives an alpha of 170 for the lower-lip highlight, 113 for the small one and 85 for
  // the upper pair. The coral shine at 0.7 gives 119, 79 and 59.
  const int alpha = static_cast<int>(170 * l.gloss);
  canvas.Draw({2}, [&](QPainter& p) {
    // The lower highlight follows the lower lip down by 0.6 of the fullness, and the upper pair
    // rise by half of it, so fuller lips keep their shine on the flesh.
    SoftEllipse(p, {221, 318 + l.fullness * 0.6}, 13, 3.2, WithAlpha(QColor(255, 246, 244), alpha), 0.2);
    SoftEllipse(p, {206, 316}, 5, 1.8, WithAlpha(QColor(255, 246, 244), alpha * 2 / 3), 0.2, 12);
    SoftEllipse(p, {209, 294 - l.fullness * 0.5}, 6, 1.5, WithAlpha(QColor(255, 246, 244), alpha / 2), 0.2, -8);
    SoftEllipse(p, {232, 294 - l.fullness * 0.5}, 6, 1.5, WithAlpha(QColor(255, 246, 244), alpha / 2), 0.2, 8);
  });
}

void DrawLipstick(TemplateCanvas& canvas, const LipColour& l, RandomSource& random) {
  const LipEdges lips = StandardLips(l.fullness);
  const QPainterPath upper = ShapeBetween(lips.upperOuter, lips.upperInner);
  const QPainterPath lower = ShapeBetween(lips.lowerOuter, lips.lowerInner);
  // 289 - fullness follows the upper outer peak as StandardLips moves it, and 303 is the upper
  // inner edge's lowest point.
  canvas.DrawSoft({1}, upper, LipBrush(l, 289 - l.fullness, 303), 1);
  // 325 + fullness sits near the moved lower bottom (324.5 + 1.2·fullness), and 312 near the lower
  // inner edge.
  canvas.DrawSoft({1}, lower, LipBrush(l, 325 + l.fullness, 312), 1);
  canvas.Paint([&](QPainter& p) {
    DrawCreases(p, upper, l, random);
    DrawCreases(p, lower, l, random);
    // The shade where the lips turn into the mouth.
    StrokePath(p, SmoothCurve(lips.upperInner), WithAlpha(Shade(l.colour, -0.5), l.opacity / 3), 1.2);
  });
  // Gloss comes last and on its own layer, after the colour and creases.
  DrawGloss(canvas, l);
}

}  // namespace

// Every lipstick is placed as a face template.
void DrawLips(TemplateWriter& writer) { WriteTable(writer, kLipsticks, Placement::Face, DrawLipstick); }

}  // namespace lumena::tools
