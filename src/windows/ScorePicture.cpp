#include "ScorePicture.h"

#include <QPainter>

namespace candora {

ScorePicture::ScorePicture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScorePicture::setBitmap(const Bitmap32& bitmap) {
  if (bitmap.isEmpty()) {
    image_ = QImage();
  } else {
    // Bitmap32 pixels are straight-alpha 0xAARRGGBB, exactly QImage's ARGB32.
    const QImage view(reinterpret_cast<const uchar*>(bitmap.getBits().data()), bitmap.getWidth(), bitmap.getHeight(),
                      bitmap.getWidth() * 4, QImage::Format_ARGB32);
    image_ = view.copy();
  }
  update();
}

void ScorePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (!image_.isNull()) p.drawImage(QPoint(0, 0), image_);
}

}  // namespace candora
