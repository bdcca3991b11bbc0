#pragma once
// The icons of the default interface's buttons: simple gold line drawings,
// each readable without its hint.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "interface/window_layout.h"

namespace lumena::tools {

inline const QColor kGold(253, 218, 121);

QColor IconColour(ButtonIcon icon);
// Draws the icon centred in `r` with the painter's pen of that colour.
void DrawIcon(QPainter& p, ButtonIcon icon, const QRectF& r, const QColor& colour);

// A rectangle by its centre and half sides.
inline QRectF Box(QPointF c, double halfWidth, double halfHeight) {
  return {c.x() - halfWidth, c.y() - halfHeight, halfWidth * 2, halfHeight * 2};
}

// An arrow from `from` to `to` with a two-stroke head.
void DrawArrow(QPainter& p, QPointF from, QPointF to, double head);
// An almond eye with its pupil; `lid` and `pupil` in fifths of the face.
void DrawEye(QPainter& p, QPointF c, double k, double lid = 1.5, double pupil = 0.4);
// The icons of the system, publisher, template and desktop buttons; `k` is
// a fifth of the face.
void DrawWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The templates window's buttons: scrolling, filter, replace, the nails.
void DrawTemplatesWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The camera window's buttons: the video source, format and display, the snapshot.
void DrawCameraWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The load and save window's buttons: loading, saving and sending.
void DrawLoadSaveWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The layer regions window's and the region editor's buttons.
void DrawRegionsWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The bald-head window's buttons: the dome and the fill.
void DrawBaldHeadWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The colour calibration window's buttons.
void DrawCalibrationWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The catalog window's buttons: the contents and a step back.
void DrawCatalogWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The catalog icon, `side` pixels square on a transparent ground.
QImage DrawCatalogInfoIcon(int side);
// The queries window's buttons: its two modes and the quiz's result.
void DrawQueriesWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The clip windows' buttons: play, stop, pause, a frame back and on, full screen.
void DrawVideoWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The video icon of a template with a clip, `side` pixels square.
QImage DrawVideoInfoIcon(int side);
// The help window's buttons: the tips toggle and the page about the program.
void DrawHelpWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The setup window's buttons: adding and playing music, the hint sounds, saving.
void DrawSetupWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The internet services window's buttons: the site, downloads, the gallery, the chat, the postcard.
void DrawInetModesWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The postcard windows' buttons: adding a text, the background's colour and placing.
void DrawPostcardWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);
// The print window's buttons: the page layouts, the folder, the printer's setup.
void DrawPrintWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k);

}  // namespace lumena::tools
