// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScorePicture.h"

#include <QPainter>

namespace candora {

ScorePicture::ScorePicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ScorePicture::setBitmap(const Bitmap32& bitmap, double scale) {
  if (bitmap.isEmpty()) {
    image_ = QImage();
  } else {
    // Bitmap32 pixels are straight-alpha 0xAARRGGBB, exactly QImage's ARGB32.
    const QImage view(reinterpret_cast<const uchar*>(bitmap.bits().data()), bitmap.width(), bitmap.height(),
                      bitmap.width() * 4, QImage::Format_ARGB32);
    image_ = view.copy();
    image_.setDevicePixelRatio(scale);
  }
  update();
}

void ScorePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  // On a screen of the picture's own ratio Qt copies it pixel for pixel; at 1.25 or 1.5 it brings a
  // 2× score view down to the screen in one smooth resample, which keeps the digits' shapes better
  // than digit sheets redrawn at every fractional size would gain.
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (!image_.isNull()) p.drawImage(QPoint(0, 0), image_);
}

}  // namespace candora
