// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace candora {

namespace {

// Every picture is drawn on an 18 x 18 grid.
constexpr int kSide = 18;

void drawQuit(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
  p.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
}

// A table of rows: the score board's list of tests.
void drawScoreBoard(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 1.2));
  p.drawRect(QRectF(2.5, 3.5, 13, 11));
  for (const double y : {7.0, 10.5}) p.drawLine(QPointF(2.5, y), QPointF(15.5, y));
  p.drawLine(QPointF(6.5, 3.5), QPointF(6.5, 14.5));
}

// Candles under a curve, the extra line charts laid over them.
void drawExtraCharts(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 1.0));
  p.setBrush(ink);
  p.drawRect(QRectF(3.5, 8.5, 2, 6));
  p.drawRect(QRectF(8.5, 6.5, 2, 7));
  p.drawRect(QRectF(13.5, 9.5, 2, 5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(230, 160, 40), 1.6));
  p.drawPolyline(QPolygonF({QPointF(1.5, 7), QPointF(6, 4), QPointF(11, 5), QPointF(16.5, 2.5)}));
}

// An open folder: a file brought in.
void drawImport(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(2.5, 14.5), QPointF(2.5, 3.5), QPointF(7, 3.5), QPointF(8.5, 5.5),
                            QPointF(14.5, 5.5), QPointF(14.5, 8)}));
  p.setBrush(QColor(230, 180, 60));
  p.drawPolygon(QPolygonF({QPointF(2.5, 14.5), QPointF(5, 8.5), QPointF(16.5, 8.5), QPointF(14, 14.5)}));
}

// A question mark in a ring, drawn as lines rather than as a letter: drawing the first text sets up
// the whole font machinery, which the main window would then wait for before it is shown.
void drawHelp(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 1.2));
  p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
  QPainterPath mark;
  mark.moveTo(6.6, 7.0);
  mark.cubicTo(6.6, 4.1, 11.4, 4.1, 11.4, 7.0);
  mark.cubicTo(11.4, 8.7, 9.0, 8.8, 9.0, 10.7);
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(9.0, 13.4), 1.1, 1.1);
}

// A screen on its stand: the web site.
void drawWebSite(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 1.2));
  p.drawRoundedRect(QRectF(2.5, 3.5, 13, 9), 1, 1);
  p.drawLine(QPointF(9, 12.5), QPointF(9, 15));
  p.drawLine(QPointF(5.5, 15.5), QPointF(12.5, 15.5));
  p.fillRect(QRectF(4, 5, 10, 6), QColor(70, 130, 210));
}

void drawSpeaker(QPainter& p, const QColor& ink, bool on) {
  p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  p.drawPolygon(QPolygonF(
      {QPointF(2.5, 7), QPointF(5.5, 7), QPointF(9, 3.5), QPointF(9, 14.5), QPointF(5.5, 11), QPointF(2.5, 11)}));
  p.setBrush(Qt::NoBrush);
  if (on) {
    p.drawArc(QRectF(6, 6, 6, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(4, 3.5, 11, 11), -50 * 16, 100 * 16);
    return;
  }
  p.setPen(QPen(QColor(220, 70, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11.5, 6.5), QPointF(16, 11.5));
  p.drawLine(QPointF(16, 6.5), QPointF(11.5, 11.5));
}

// A globe, the sign for languages that needs no language to read.
void drawLanguage(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 1.2));
  const QRectF globe(2.5, 2.5, 13, 13);
  p.drawEllipse(globe);
  p.drawEllipse(globe.adjusted(3.5, 0, -3.5, 0));
  p.drawLine(QPointF(9, 2.5), QPointF(9, 15.5));
  p.drawLine(QPointF(2.5, 9), QPointF(15.5, 9));
  p.drawLine(QPointF(4, 5.5), QPointF(14, 5.5));
  p.drawLine(QPointF(4, 12.5), QPointF(14, 12.5));
}

void draw(QPainter& p, ToolBarIcon which, const QColor& ink) {
  switch (which) {
    case ToolBarIcon::Quit: drawQuit(p, ink); break;
    case ToolBarIcon::ScoreBoard: drawScoreBoard(p, ink); break;
    case ToolBarIcon::ExtraCharts: drawExtraCharts(p, ink); break;
    case ToolBarIcon::Import: drawImport(p, ink); break;
    case ToolBarIcon::Help: drawHelp(p, ink); break;
    case ToolBarIcon::WebSite: drawWebSite(p, ink); break;
    case ToolBarIcon::SoundOn: drawSpeaker(p, ink, true); break;
    case ToolBarIcon::SoundOff: drawSpeaker(p, ink, false); break;
    case ToolBarIcon::Language: drawLanguage(p, ink); break;
  }
}

}  // namespace

QIcon toolBarIcon(ToolBarIcon which, const QColor& ink) {
  QIcon icon;
  for (const int ratio : {1, 2}) {
    QPixmap pixmap(kSide * ratio, kSide * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, which, ink);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace candora
