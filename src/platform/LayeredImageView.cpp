#include "LayeredImageView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <exception>

namespace candora {

LayeredImageView::LayeredImageView(QWidget* parent) : QWidget(parent) {
  // The view paints every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  layers_.setOnChange([this] { update(); });
}

void LayeredImageView::setBackgroundColor(Color32 color) {
  backgroundColor_ = opaque(color);
  update();
}

void LayeredImageView::composeInto(Bitmap32& target) const {
  target.setSize(width(), height());
  target.clear(backgroundColor_);
  layers_.composite(target);
}

Bitmap32 LayeredImageView::compose() const {
  Bitmap32 picture;
  composeInto(picture);
  return picture;
}

void LayeredImageView::paintEvent(QPaintEvent*) {
  try {
    composeInto(canvas_);
  } catch (const std::exception&) {
    // No memory for a picture of the view's size: the view shows its background. A box from here
    // would be painted over and shown again at every paint; the chart's own drawing reports it.
    QPainter(this).fillRect(rect(), QColor::fromRgb(backgroundColor_.argb()));
    return;
  }
  if (canvas_.isEmpty()) return;
  // The canvas is opaque, so its straight-alpha pixels are already what Qt's ARGB32 expects.
  const QImage image(reinterpret_cast<const uchar*>(canvas_.scanLine(0)), canvas_.getWidth(), canvas_.getHeight(),
                     QImage::Format_ARGB32);
  QPainter painter(this);
  painter.drawImage(0, 0, image);
}

void LayeredImageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResize_) onResize_();
}

namespace {

MouseButton toMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return MouseButton::mbRight;
    case Qt::MiddleButton: return MouseButton::mbMiddle;
    default: return MouseButton::mbLeft;
  }
}

}  // namespace

void LayeredImageView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  layers_.mouseDown(p.x(), p.y());
}

void LayeredImageView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  layers_.mouseUp(toMouseButton(event->button()), p.x(), p.y());
}

}  // namespace candora
