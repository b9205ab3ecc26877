/*
 * Shows a layer stack on screen. Each paint clears a reused canvas to the background colour at the
 * widget's size, composites the layers onto it and draws it unscaled. Layer changes request a
 * repaint, and mouse presses and releases reach the stack at whole-pixel positions.
 */
#include "untImgView32.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace candora {

TImgView32::TImgView32(QWidget* parent) : QWidget(parent) {
  // The view paints every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  layers_.setOnChange([this] { update(); });
}

void TImgView32::setBackgroundColor(TColor32 color) {
  // Alpha is forced to opaque, so 0x00336699 becomes 0xFF336699. The paint relies on this when it
  // hands the canvas to Qt as ARGB32.
  backgroundColor_ = color | 0xFF000000u;
  update();
}

void TImgView32::composeInto(TBitmap32& target) const {
  target.setSize(width(), height());
  target.clear(backgroundColor_);
  layers_.composite(target);
}

TBitmap32 TImgView32::compose() const {
  TBitmap32 picture;
  composeInto(picture);
  return picture;
}

void TImgView32::paintEvent(QPaintEvent*) {
  composeInto(canvas_);
  if (canvas_.isEmpty()) return;
  // The canvas is opaque, so its straight-alpha pixels are already what Qt's ARGB32 expects.
  const QImage image(reinterpret_cast<const uchar*>(canvas_.scanLine(0)), canvas_.getWidth(), canvas_.getHeight(),
                     QImage::Format_ARGB32);
  QPainter painter(this);
  painter.drawImage(0, 0, image);
}

void TImgView32::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResize_) onResize_();
}

namespace {

TMouseButton toMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    // Any other button, extra side buttons included, counts as left.
    default: return TMouseButton::mbLeft;
  }
}

}  // namespace

void TImgView32::mousePressEvent(QMouseEvent* event) {
  // The fractional position is rounded to the nearest whole pixel.
  const QPoint p = event->position().toPoint();
  layers_.mouseDown(p.x(), p.y());
}

void TImgView32::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  layers_.mouseUp(toMouseButton(event->button()), p.x(), p.y());
}

}  // namespace candora
