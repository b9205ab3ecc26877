// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayeredImageView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <new>

#include "ScreenRatioEvent.h"

namespace candora {

LayeredImageView::LayeredImageView(QWidget* parent) : QWidget(parent) {
  // The view paints every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  layers_.setOnChange([this] { update(); });
  ratio_ = devicePixelRatioF();
}

void LayeredImageView::setComposeRatio(double ratio) {
  ratio_ = ratio > 0.0 ? ratio : 1.0;
  update();
}

int32_t LayeredImageView::toDevice(double logical) const { return int32_t(std::lround(logical * ratio_)); }

bool LayeredImageView::followScreenRatio() {
  const double screenRatio = devicePixelRatioF();
  if (screenRatio == ratio_) return false;
  setComposeRatio(screenRatio);
  if (onRatioChange_) onRatioChange_();
  return true;
}

bool LayeredImageView::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  const bool screenChanged = isScreenRatioEvent(event);
  if (screenChanged) followScreenRatio();
  return handled;
}

void LayeredImageView::composeInto(Bitmap32& target) const {
  target.setSize(toDevice(width()), toDevice(height()));
  target.clear(kBackground);
  layers_.composite(target);
}

Bitmap32 LayeredImageView::compose() const {
  Bitmap32 picture;
  composeInto(picture);
  return picture;
}

void LayeredImageView::paintEvent(QPaintEvent*) {
  // A screen change that came without its event is caught here; the owner redraws its layers in
  // the handler, before they are composed below.
  followScreenRatio();
  try {
    composeInto(canvas_);
  } catch (const std::bad_alloc&) {
    // No memory for a picture of the view's size: the view shows its background until a later
    // paint succeeds. Not reported from here: a modal box inside a paint would be painted over and
    // raised again at every paint, and the layers of that same size were drawn by work that
    // reports its own failures.
    QPainter(this).fillRect(rect(), QColor::fromRgb(kBackground.argb()));
    return;
  }
  if (canvas_.isEmpty()) return;
  // The canvas is opaque, so its straight-alpha pixels are already what Qt's ARGB32 expects.
  QImage image(reinterpret_cast<const uchar*>(canvas_.scanLine(0)), canvas_.width(), canvas_.height(),
               QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio_);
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
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

}  // namespace

void LayeredImageView::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  layers_.mouseDown(toDevice(p.x()), toDevice(p.y()));
}

void LayeredImageView::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  layers_.mouseUp(toMouseButton(event->button()), toDevice(p.x()), toDevice(p.y()));
}

}  // namespace candora
