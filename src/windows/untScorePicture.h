#pragma once
// Shows one 32-bit bitmap at its natural size at the top-left corner, pixel for pixel.

#include <QImage>
#include <QWidget>

#include "untBitmap32.h"

namespace candora {

class TScorePicture : public QWidget {
public:
  explicit TScorePicture(QWidget* parent = nullptr);

  // Takes a copy: the widget keeps showing it whatever happens to the bitmap later.
  void setBitmap(const TBitmap32& bitmap);
  const QImage& getImage() const { return image_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage image_;
};

}  // namespace candora
