// The icons of the buttons around the desk: the windows the program opens,
// the publisher's pages, the template types and the desktop tools.
#include <QFont>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "icon_art.h"

namespace lumena::tools {

namespace {

// Two strokes meet at a tip 0.5k from c toward direction: +1 points right, -1 points left.
void DrawChevron(QPainter& p, QPointF c, double k, double direction) {
  p.drawLine(c + QPointF(-direction * k * 0.5, -k), c + QPointF(direction * k * 0.5, 0));
  p.drawLine(c + QPointF(direction * k * 0.5, 0), c + QPointF(-direction * k * 0.5, k));
}

// A head circle 0.6k above c and shoulders below. Qt arc angles are sixteenths of a degree, so
// 180*16 is the upper half-circle starting at 3 o'clock.
void DrawPerson(QPainter& p, QPointF c, double k) {
  p.drawEllipse(c + QPointF(0, -k * 0.6), k * 0.5, k * 0.5);
  p.drawArc(Box(c + QPointF(0, k * 0.9), k * 0.9, k * 0.8), 0, 180 * 16);
}

// Rim and hub circles plus eight teeth, one every π/4, each running from 0.9k out to 1.35k.
void DrawGear(QPainter& p, QPointF c, double k) {
  p.drawEllipse(c, k * 0.9, k * 0.9);
  p.drawEllipse(c, k * 0.3, k * 0.3);
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    const QPointF d(std::cos(a), std::sin(a));
    p.drawLine(c + d * k * 0.9, c + d * k * 1.35);
  }
}

// Two cubic curves form the hook, ending 0.5k below c. The dot is a single point 1.2k below c, so
// its size follows the pen width.
void DrawQuestionMark(QPainter& p, QPointF c, double k) {
  QPainterPath hook;
  hook.moveTo(c + QPointF(-k * 0.7, -k * 0.6));
  hook.cubicTo(c + QPointF(-k * 0.7, -k * 1.5), c + QPointF(k * 0.9, -k * 1.5), c + QPointF(k * 0.7, -k * 0.5));
  hook.cubicTo(c + QPointF(k * 0.5, 0), c + QPointF(0, 0), c + QPointF(0, k * 0.5));
  p.drawPath(hook);
  p.drawPoint(c + QPointF(0, k * 1.2));
}

// The windows the system buttons open.
void DrawSystemIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  // Like every drawer below, this one handles only its own icons and falls through default for all
  // others.
  switch (icon) {
    // One closed outline: the left side rises to a tab, which steps down at -0.2k to the lower top
    // edge.
    case ButtonIcon::LoadSave: {
      QPainterPath folder;
      folder.moveTo(c + QPointF(-k * 1.4, k * 1.1));
      folder.lineTo(c + QPointF(-k * 1.4, -k * 1.0));
      folder.lineTo(c + QPointF(-k * 0.5, -k * 1.0));
      folder.lineTo(c + QPointF(-k * 0.2, -k * 0.6));
      folder.lineTo(c + QPointF(k * 1.4, -k * 0.6));
      folder.lineTo(c + QPointF(k * 1.4, k * 1.1));
      folder.closeSubpath();
      p.drawPath(folder);
      break;
    }
    // Body, the paper feeding in above and the sheet coming out below, as three rectangles stacked
    // on c.
    case ButtonIcon::Print:
      p.drawRect(Box(c, k * 1.4, k * 0.6));
      p.drawRect(Box(c + QPointF(0, -k * 1.0), k * 0.8, k * 0.4));
      p.drawRect(Box(c + QPointF(0, k * 0.9), k * 0.8, k * 0.5));
      break;
    case ButtonIcon::Internet:
      // Globe: an outer circle, a narrower ellipse for a meridian, and the equator line.
      p.drawEllipse(c, k * 1.4, k * 1.4);
      p.drawEllipse(c, k * 0.6, k * 1.4);
      p.drawLine(c + QPointF(-k * 1.4, 0), c + QPointF(k * 1.4, 0));
      break;
    case ButtonIcon::Messages: {
      // A speech balloon raised 0.3k, with an open three-point tail below its left half.
      p.drawRoundedRect(Box(c + QPointF(0, -k * 0.3), k * 1.4, k * 0.9), k * 0.4, k * 0.4);
      QPolygonF tail;
      tail << c + QPointF(-k * 0.6, k * 0.6) << c + QPointF(-k * 0.9, k * 1.4) << c + QPointF(0, k * 0.6);
      p.drawPolyline(tail);
      break;
    }
    case ButtonIcon::Queries:
      DrawQuestionMark(p, c, k);
      break;
    case ButtonIcon::Setup:
      DrawGear(p, c, k);
      break;
    case ButtonIcon::Help:
      p.drawEllipse(c, k * 1.4, k * 1.4);
      p.drawPoint(c + QPointF(0, -k * 0.7));
      p.drawLine(c + QPointF(0, -k * 0.1), c + QPointF(0, k * 0.8));
      break;
    case ButtonIcon::Catalog:
      p.drawRect(Box(c + QPointF(-k * 0.7, 0), k * 0.7, k * 1.1));
      p.drawRect(Box(c + QPointF(k * 0.7, 0), k * 0.7, k * 1.1));
      break;
    case ButtonIcon::ExitMain:
      // The arc starts at 120° and sweeps 300°, leaving a 60° gap at the top that the vertical
      // line passes through.
      p.drawArc(Box(c, k * 1.2, k * 1.2), 120 * 16, 300 * 16);
      p.drawLine(c + QPointF(0, -k * 1.5), c + QPointF(0, -k * 0.2));
      break;
    default:
      break;
  }
}

// The publisher's logo and the three pages it offers.
void DrawPublisherIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::PublisherLogo: {
      // A four-pointed sparkle and the name in a gold serif.
      QPainterPath sparkle;
      // The sparkle sits 4.6k left of c, clear of the text box to its right.
      const QPointF at = c + QPointF(-k * 4.6, 0);
      sparkle.moveTo(at + QPointF(0, -k * 1.5));
      // Each quadTo bends through the centre at, pinching the four tips into a star.
      sparkle.quadTo(at, at + QPointF(k * 1.1, 0));
      sparkle.quadTo(at, at + QPointF(0, k * 1.5));
      sparkle.quadTo(at, at + QPointF(-k * 1.1, 0));
      sparkle.quadTo(at, at + QPointF(0, -k * 1.5));
      p.fillPath(sparkle, p.pen().color());
      QFont font("DejaVu Serif");
      font.setBold(true);
      font.setItalic(true);
      // A pixel size of 2k makes the lettering scale with the icon: with k = 6 it is 12 pixels.
      font.setPixelSize(static_cast<int>(k * 2.0));
      p.setFont(font);
      // The text box runs from 3.2k left of c to 5.3k right of it, 3k tall.
      p.drawText(QRectF(c.x() - k * 3.2, c.y() - k * 1.5, k * 8.5, k * 3.0), Qt::AlignCenter, "Lumena");
      break;
    }
    case ButtonIcon::Subscribe:
      p.drawRect(Box(c, k * 1.4, k * 0.9));
      p.drawLine(c + QPointF(-k * 1.4, -k * 0.9), c + QPointF(0, k * 0.2));
      p.drawLine(c + QPointF(0, k * 0.2), c + QPointF(k * 1.4, -k * 0.9));
      break;
    case ButtonIcon::MoreGames:
      // i%2 chooses left or right and i/2 chooses top or bottom, so i = 0..3 draws the four cells
      // of a 2×2 grid 0.65k from c.
      for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(Box(c + QPointF((i % 2 ? 0.65 : -0.65) * k, (i / 2 ? 0.65 : -0.65) * k), k * 0.5, k * 0.5),
                          k * 0.15, k * 0.15);
      break;
    case ButtonIcon::TellaFriend:
      // Two smaller persons, the right one slightly lower, side by side.
      DrawPerson(p, c + QPointF(-k * 0.6, 0), k * 0.8);
      DrawPerson(p, c + QPointF(k * 0.7, k * 0.1), k * 0.8);
      break;
    default:
      break;
  }
}

// The template types: what each kind of element lays on the portrait.
void DrawTemplateIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::Template: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        // Ten points start straight up at -π/2 and step π/5, alternating radius 1.4k and 0.6k,
        // making a five-pointed star.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << c + QPointF(std::cos(a), std::sin(a)) * k * (i % 2 ? 0.6 : 1.4);
      }
      p.drawPolygon(star);
      break;
    }
    case ButtonIcon::Hairstyles: {
      // A face oval below c, under a hair curve that rises above it and falls to both shoulders.
      p.drawEllipse(c + QPointF(0, k * 0.2), k * 0.8, k * 1.0);
      QPainterPath hair;
      hair.moveTo(c + QPointF(-k * 1.3, k * 1.3));
      hair.cubicTo(c + QPointF(-k * 1.6, -k * 1.8), c + QPointF(k * 1.6, -k * 1.8), c + QPointF(k * 1.3, k * 1.3));
      p.drawPath(hair);
      break;
    }
    case ButtonIcon::Makeup:
      p.drawEllipse(c + QPointF(-k * 0.5, k * 0.4), k * 0.9, k * 0.9);
      p.drawLine(c + QPointF(k * 0.3, -k * 0.2), c + QPointF(k * 1.4, -k * 1.4));
      p.drawEllipse(c + QPointF(k * 1.4, -k * 1.4), k * 0.25, k * 0.25);
      break;
    case ButtonIcon::Eyes:
      DrawEye(p, c, k, 1.4, 0.45);
      // Three lashes above the eye; their tops sit 0.9k apart against 0.7k at the base, so they
      // fan outward.
      for (int i = -1; i <= 1; ++i)
        p.drawLine(c + QPointF(i * k * 0.7, -k * 0.75), c + QPointF(i * k * 0.9, -k * 1.25));
      break;
    case ButtonIcon::Lips: {
      QPainterPath lips;
      // Two upper curves meet at a dip 0.4k above c, and one lower curve closes the mouth; the
      // line marks the lips' parting.
      lips.moveTo(c + QPointF(-k * 1.5, 0));
      lips.quadTo(c + QPointF(-k * 0.6, -k * 1.0), c + QPointF(0, -k * 0.4));
      lips.quadTo(c + QPointF(k * 0.6, -k * 1.0), c + QPointF(k * 1.5, 0));
      lips.quadTo(c + QPointF(0, k * 1.4), c + QPointF(-k * 1.5, 0));
      p.drawPath(lips);
      p.drawLine(c + QPointF(-k * 1.5, 0), c + QPointF(k * 1.5, 0));
      break;
    }
    case ButtonIcon::Nails:
      p.drawRoundedRect(Box(c + QPointF(0, k * 0.3), k * 0.7, k * 1.3), k * 0.7, k * 0.7);
      p.drawEllipse(c + QPointF(0, -k * 0.5), k * 0.4, k * 0.5);
      break;
    case ButtonIcon::Jewellery: {
      // A ring below c with a five-point stone on top of it.
      p.drawEllipse(c + QPointF(0, k * 0.5), k * 0.9, k * 0.9);
      QPolygonF stone;
      stone << c + QPointF(-k * 0.5, -k * 0.9) << c + QPointF(k * 0.5, -k * 0.9) << c + QPointF(k * 0.7, -k * 0.6)
            << c + QPointF(0, -k * 0.1) << c + QPointF(-k * 0.7, -k * 0.6);
      p.drawPolygon(stone);
      break;
    }
    case ButtonIcon::Clothes: {
      QPolygonF dress;
      // A narrow bodice from 1.4k up to 0.3k, widening to a skirt 2.4k across at the hem.
      dress << c + QPointF(-k * 0.5, -k * 1.4) << c + QPointF(k * 0.5, -k * 1.4) << c + QPointF(k * 0.4, -k * 0.3)
            << c + QPointF(k * 1.2, k * 1.4) << c + QPointF(-k * 1.2, k * 1.4) << c + QPointF(-k * 0.4, -k * 0.3);
      p.drawPolygon(dress);
      break;
    }
    case ButtonIcon::Glasses:
      // Two lenses 1.7k apart joined by a short bridge.
      p.drawEllipse(c + QPointF(-k * 0.85, 0), k * 0.65, k * 0.55);
      p.drawEllipse(c + QPointF(k * 0.85, 0), k * 0.65, k * 0.55);
      p.drawLine(c + QPointF(-k * 0.2, 0), c + QPointF(k * 0.2, 0));
      break;
    case ButtonIcon::Hats:
      p.drawEllipse(c + QPointF(0, k * 0.8), k * 1.5, k * 0.4);
      p.drawRoundedRect(Box(c + QPointF(0, -k * 0.2), k * 0.8, k * 0.9), k * 0.2, k * 0.2);
      break;
    case ButtonIcon::Frames:
      // Outer and inner rectangles joined corner to corner by diagonals, using the same sx, sy
      // pairs as the full-screen icon.
      p.drawRect(Box(c, k * 1.3, k * 1.5));
      p.drawRect(Box(c, k * 0.8, k * 1.0));
      for (const double sx : {-1.0, 1.0})
        for (const double sy : {-1.0, 1.0})
          p.drawLine(c + QPointF(sx * k * 0.8, sy * k * 1.0), c + QPointF(sx * k * 1.3, sy * k * 1.5));
      break;
    case ButtonIcon::ReadySolutions:
      // A whole look in one go: a face with its make-up under a sparkle.
      p.drawEllipse(c + QPointF(-k * 0.2, k * 0.3), k * 0.9, k * 1.1);
      p.drawEllipse(c + QPointF(-k * 0.55, k * 0.1), k * 0.18, k * 0.12);
      p.drawEllipse(c + QPointF(k * 0.15, k * 0.1), k * 0.18, k * 0.12);
      p.drawLine(c + QPointF(-k * 0.5, k * 0.8), c + QPointF(k * 0.1, k * 0.8));
      // Four lines through the sparkle's centre at 0°, 45°, 90° and 135° give eight rays of 0.4k.
      for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 4;
        const QPointF d = QPointF(std::cos(a), std::sin(a)) * k * 0.4;
        p.drawLine(c + QPointF(k * 1.1, -k * 1.1) - d, c + QPointF(k * 1.1, -k * 1.1) + d);
      }
      break;
    default:
      break;
  }
}

// The desktop tools, the panels' open and close buttons and the small
// arrows.
void DrawDeskIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::LayerList:
      // Three bars 0.8k apart, stacked like layers.
      for (int i = -1; i <= 1; ++i) p.drawRect(Box(c + QPointF(0, i * k * 0.8), k * 1.2, k * 0.3));
      break;
    case ButtonIcon::ClearWork:
      // A handle from the upper right to 0.2k below c, then five bristles fanning from that point,
      // 0.3k apart at their ends.
      p.drawLine(c + QPointF(k * 1.3, -k * 1.4), c + QPointF(-k * 0.1, k * 0.2));
      for (int i = -2; i <= 2; ++i)
        p.drawLine(c + QPointF(-k * 0.1, k * 0.2), c + QPointF(-k * 1.0 + i * k * 0.3, k * 1.4));
      break;
    case ButtonIcon::Calibration:
      // Three overlapping circles, one above and two below.
      p.drawEllipse(c + QPointF(0, -k * 0.5), k * 0.75, k * 0.75);
      p.drawEllipse(c + QPointF(-k * 0.55, k * 0.45), k * 0.75, k * 0.75);
      p.drawEllipse(c + QPointF(k * 0.55, k * 0.45), k * 0.75, k * 0.75);
      break;
    case ButtonIcon::Preview: {
      p.drawRect(Box(c, k * 1.4, k * 1.1));
      QPolygonF hills;
      // Hills drawn as an open line across the picture's lower part, with a small sun above them.
      hills << c + QPointF(-k * 1.4, k * 1.0) << c + QPointF(-k * 0.4, -k * 0.1) << c + QPointF(k * 0.2, k * 0.5)
            << c + QPointF(k * 0.7, 0) << c + QPointF(k * 1.4, k * 0.8);
      p.drawPolyline(hills);
      p.drawEllipse(c + QPointF(k * 0.7, -k * 0.6), k * 0.2, k * 0.2);
      break;
    }
    case ButtonIcon::Shopping: {
      QPolygonF cart;
      // One polyline covers the handle, the basket's lower edge and the way back along its top;
      // two wheels sit below it.
      cart << c + QPointF(-k * 1.5, -k * 1.1) << c + QPointF(-k * 1.0, -k * 1.1) << c + QPointF(-k * 0.5, k * 0.5)
           << c + QPointF(k * 1.1, k * 0.5) << c + QPointF(k * 1.4, -k * 0.6) << c + QPointF(-k * 0.8, -k * 0.6);
      p.drawPolyline(cart);
      p.drawEllipse(c + QPointF(-k * 0.3, k * 1.1), k * 0.25, k * 0.25);
      p.drawEllipse(c + QPointF(k * 0.9, k * 1.1), k * 0.25, k * 0.25);
      break;
    }
    case ButtonIcon::PanelOpen:
      p.drawRoundedRect(Box(c, k * 1.3, k * 1.3), k * 0.3, k * 0.3);
      // A window with a title bar line and an arrow pointing down into it.
      p.drawLine(c + QPointF(-k * 1.3, -k * 0.6), c + QPointF(k * 1.3, -k * 0.6));
      DrawArrow(p, c + QPointF(0, -k * 0.2), c + QPointF(0, k * 0.9), k * 0.5);
      break;
    case ButtonIcon::PanelClose:
      // An upward chevron spanning 2.4k.
      p.drawLine(c + QPointF(-k * 1.2, k * 0.5), c + QPointF(0, -k * 0.6));
      p.drawLine(c + QPointF(0, -k * 0.6), c + QPointF(k * 1.2, k * 0.5));
      break;
    // The arrow and strip buttons share one chevron through fall-through.
    case ButtonIcon::ArrowLeft:
    case ButtonIcon::StripPrevious:
      DrawChevron(p, c, k, -1);
      break;
    case ButtonIcon::ArrowRight:
    case ButtonIcon::StripNext:
      DrawChevron(p, c, k, 1);
      break;
    default:
      break;
  }
}

// What a portrait picture shows: a face, a hand, a body, a figure.
void DrawPortraitKindIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::Face:
      p.drawEllipse(c, k * 1.1, k * 1.4);
      p.drawPoint(c + QPointF(-k * 0.45, -k * 0.3));
      p.drawPoint(c + QPointF(k * 0.45, -k * 0.3));
      // The arc starts at 200° and sweeps 140°, the lower part of a small ellipse, drawing the
      // smile.
      p.drawArc(Box(c + QPointF(0, k * 0.3), k * 0.5, k * 0.4), 200 * 16, 140 * 16);
      break;
    case ButtonIcon::Hand:
      p.drawRoundedRect(Box(c + QPointF(0, k * 0.7), k * 0.9, k * 0.7), k * 0.3, k * 0.3);
      // i runs from -1 to 2, giving four fingers 0.45k apart; the last one, i = 2, is shorter at
      // 0.8k.
      for (int i = -1; i <= 2; ++i)
        p.drawLine(c + QPointF(i * k * 0.45 - k * 0.2, 0),
                   c + QPointF(i * k * 0.45 - k * 0.2, -k * (i == 2 ? 0.8 : 1.4)));
      // The thumb slants up and out from the palm's left edge.
      p.drawLine(c + QPointF(-k * 0.9, k * 0.5), c + QPointF(-k * 1.4, -k * 0.2));
      break;
    case ButtonIcon::Body:
      // A stick figure: head, spine, arms at -0.3k, and two legs from the hip at 0.5k.
      p.drawEllipse(c + QPointF(0, -k * 1.1), k * 0.4, k * 0.4);
      p.drawLine(c + QPointF(0, -k * 0.7), c + QPointF(0, k * 0.5));
      p.drawLine(c + QPointF(-k * 0.9, -k * 0.3), c + QPointF(k * 0.9, -k * 0.3));
      p.drawLine(c + QPointF(0, k * 0.5), c + QPointF(-k * 0.6, k * 1.5));
      p.drawLine(c + QPointF(0, k * 0.5), c + QPointF(k * 0.6, k * 1.5));
      break;
    case ButtonIcon::Figure:
      // Figure reuses the person shape at 1.2 times the scale.
      DrawPerson(p, c, k * 1.2);
      break;
    default:
      break;
  }
}

}  // namespace

// Hands the icon to every drawer in turn. Each drawer shown here ignores icons outside its own
// switch, so an icon that two drawers handled would be painted twice, in this order.
void DrawWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  DrawSystemIcon(p, icon, c, k);
  DrawPublisherIcon(p, icon, c, k);
  DrawTemplateIcon(p, icon, c, k);
  DrawDeskIcon(p, icon, c, k);
  DrawPortraitKindIcon(p, icon, c, k);
  DrawTemplatesWindowIcon(p, icon, c, k);
  DrawCameraWindowIcon(p, icon, c, k);
  DrawLoadSaveWindowIcon(p, icon, c, k);
  DrawRegionsWindowIcon(p, icon, c, k);
  DrawBaldHeadWindowIcon(p, icon, c, k);
  DrawCalibrationWindowIcon(p, icon, c, k);
  DrawCatalogWindowIcon(p, icon, c, k);
  DrawQueriesWindowIcon(p, icon, c, k);
  DrawVideoWindowIcon(p, icon, c, k);
  DrawHelpWindowIcon(p, icon, c, k);
  DrawSetupWindowIcon(p, icon, c, k);
  DrawInetModesWindowIcon(p, icon, c, k);
  DrawPostcardWindowIcon(p, icon, c, k);
  DrawPrintWindowIcon(p, icon, c, k);
}

}  // namespace lumena::tools
