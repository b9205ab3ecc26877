#pragma once
// Shows one 32-bit bitmap at its natural size at the top-left corner, pixel for pixel.

#include <QImage>
#include <QWidget>

#include "Bitmap32.h"

namespace candora {

class ScorePicture : public QWidget {
public:
  explicit ScorePicture(QWidget* parent = nullptr);

  // Takes a copy: the widget keeps showing it whatever happens to the bitmap later.
  void setBitmap(const Bitmap32& bitmap);
  const QImage& getImage() const { return image_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage image_;
};

}  // namespace candora
