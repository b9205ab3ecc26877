#pragma once
// The image view: a widget that shows a layer stack composed bottom to top at scale 1, over its own
// background colour, and hands mouse clicks to the layer they were pressed on. Everything it shows
// lives in the stack, so whatever draws there can be tested without this widget.

#include <functional>

#include <QWidget>

#include "untBitmap32.h"
#include "untBitmapLayer.h"

namespace candora {

class TImgView32 : public QWidget {
public:
  explicit TImgView32(QWidget* parent = nullptr);

  TLayerStack& getLayers() { return layers_; }
  const TLayerStack& getLayers() const { return layers_; }

  // What shows where no layer covers the view; opaque black unless set.
  void setBackgroundColor(TColor32 color);
  TColor32 getBackgroundColor() const { return backgroundColor_; }

  // Called after every change of the view's size (the first showing included).
  void setOnResize(std::function<void()> handler) { onResize_ = std::move(handler); }

  // The picture the view shows at its current size.
  TBitmap32 compose() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void composeInto(TBitmap32& target) const;

  TLayerStack layers_;
  TBitmap32 canvas_;
  TColor32 backgroundColor_ = 0xFF000000;
  std::function<void()> onResize_;
};

}  // namespace candora
