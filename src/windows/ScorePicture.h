// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows one 32-bit bitmap at its natural size at the top-left corner, pixel for pixel; a bitmap
// drawn at 2× for a HiDPI screen is shown at its logical size.

#include <QImage>
#include <QWidget>

#include "Bitmap32.h"

namespace candora {

class ScorePicture : public QWidget {
public:
  explicit ScorePicture(QWidget* parent = nullptr);

  // Takes a copy: the widget keeps showing it whatever happens to the bitmap later. scale is the
  // bitmap's device pixels per logical pixel.
  void setBitmap(const Bitmap32& bitmap, double scale = 1.0);
  const QImage& image() const { return image_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage image_;
};

}  // namespace candora
