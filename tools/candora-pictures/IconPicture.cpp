// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: three candles, up, down and up, on the chart's night-blue ground, drawn in
// proportion so every size is sharp.
#include <QPainter>
#include <QPainterPath>

#include "PictureKit.h"
#include "Pictures.h"

namespace pictures {

namespace {

struct Candle {
  qreal x;  // centre, as a share of the size
  qreal wickTop, bodyTop, bodyBottom, wickBottom;
  QColor color;
};

}  // namespace

QImage makeIcon(int size, int scale) {
  QImage image(size * scale, size * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);

  QPainterPath ground;
  ground.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  QLinearGradient fill(0, 8, 0, 248);
  fill.setColorAt(0, color::kBackgroundTop.lighter(130));
  fill.setColorAt(1, color::kBackgroundBottom);
  p.fillPath(ground, fill);
  p.setPen(QPen(color::kPanelBorder, 4));
  p.drawPath(ground);

  const Candle candles[] = {
      {0.27, 0.50, 0.58, 0.80, 0.88, color::kBlue},
      {0.50, 0.18, 0.26, 0.62, 0.72, color::kRed},
      {0.73, 0.22, 0.32, 0.56, 0.66, color::kBlue},
  };
  for (const Candle& c : candles) {
    const qreal x = 256 * c.x;
    p.setPen(QPen(color::kSilver, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 256 * c.wickTop), QPointF(x, 256 * c.wickBottom));
    p.setPen(Qt::NoPen);
    p.setBrush(c.color);
    p.drawRoundedRect(QRectF(x - 21, 256 * c.bodyTop, 42, 256 * (c.bodyBottom - c.bodyTop)), 5, 5);
  }
  return image;
}

}  // namespace pictures
