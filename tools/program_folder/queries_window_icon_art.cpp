// The queries window's own buttons: the questions that narrow the
// templates (a question mark), the quiz (ticked answers) and the quiz's
// result (a medal). Its filter, reset and print buttons share their
// icons with the templates window, the layer commands and the main window.
#include <QFont>
#include <QPainterPath>

#include "icon_art.h"

namespace lumena::tools {

namespace {

void DrawQuestionSign(QPainter& p, QPointF c, double k) {
  QFont font("Arial");
  font.setPixelSize(static_cast<int>(k * 3.2));
  font.setBold(true);
  p.setFont(font);
  p.drawText(Box(c, k * 1.5, k * 1.5), Qt::AlignCenter, "?");
}

// Two ticked answers, each with its line.
void DrawTickedList(QPainter& p, QPointF c, double k) {
  for (const double row : {-0.7, 0.7}) {
    const QPointF at = c + QPointF(-k * 0.8, row * k);
    QPainterPath tick;
    tick.moveTo(at + QPointF(-k * 0.5, 0));
    tick.lineTo(at + QPointF(-k * 0.15, k * 0.35));
    tick.lineTo(at + QPointF(k * 0.45, -k * 0.4));
    p.drawPath(tick);
    p.drawLine(at + QPointF(k * 1.0, 0), at + QPointF(k * 2.2, 0));
  }
}

// A medal on two ribbons.
void DrawRosette(QPainter& p, QPointF c, double k) {
  const QPointF medal = c + QPointF(0, -k * 0.45);
  p.drawEllipse(medal, k * 0.8, k * 0.8);
  for (const double side : {-1.0, 1.0})
    p.drawLine(medal + QPointF(side * k * 0.35, k * 0.8), medal + QPointF(side * k * 0.7, k * 1.9));
}

}  // namespace

void DrawQueriesWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::QueryFilterMode:
      DrawQuestionSign(p, c, k);
      break;
    case ButtonIcon::QuizMode:
      DrawTickedList(p, c, k);
      break;
    case ButtonIcon::QuizResult:
      DrawRosette(p, c, k);
      break;
    default:
      break;
  }
}

}  // namespace lumena::tools
