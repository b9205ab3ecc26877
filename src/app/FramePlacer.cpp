// SPDX-License-Identifier: GPL-3.0-or-later
#include "FramePlacer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace candora {

FramePlacer::FramePlacer(QWidget& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
  timer_.setInterval(kFrameCheckMillis);
  connect(&timer_, &QTimer::timeout, this, [this] { checkFrame(); });
}

void FramePlacer::place(QPoint frameTopLeft) {
  place_ = frameTopLeft;
  apply();
}

void FramePlacer::resizeFrame(QSize frameSize) {
  size_ = frameSize;
  apply();
}

// A window not yet on show takes a move as the place of its frame (the window manager is asked to
// keep the frame there), and a window without a window manager has no frame at all: in both cases
// what is applied now is right. A window on show whose frame is not known yet gets it again later.
bool FramePlacer::frameKnown() const {
  const QWindow* handle = window_.windowHandle();
  return handle && !handle->frameMargins().isNull();
}

namespace {

// The frame that the window manager drew last. A window not yet framed is sized with it, so that
// it shows at its size at once rather than being resized a moment later; every window of the
// program is framed alike.
QMargins& learntFrame() {
  static QMargins frame;
  return frame;
}

}  // namespace

void FramePlacer::apply() {
  if (frameKnown()) learntFrame() = window_.windowHandle()->frameMargins();
  const QMargins frame = learntFrame();
  if (size_)
    window_.resize(size_->width() - frame.left() - frame.right(), size_->height() - frame.top() - frame.bottom());
  if (place_) window_.move(*place_);
  waitingForFrame_ = !frameKnown();
  if (waitingForFrame_ && window_.isVisible()) watchForFrame();
}

// The frame arrives with no event of its own to the widget (the window manager may keep the
// inside where it is), so it is looked for a few times while the window is new on screen.
void FramePlacer::watchForFrame() {
  checksLeft_ = kFrameChecks;
  timer_.start();
}

void FramePlacer::checkFrame() {
  if (frameKnown()) {
    timer_.stop();
    apply();
  } else if (--checksLeft_ <= 0) {
    timer_.stop();  // no window manager draws frames here: what was applied stands
  }
}

bool FramePlacer::eventFilter(QObject* watched, QEvent* event) {
  if (waitingForFrame_ && watched == &window_ && event->type() == QEvent::Show) watchForFrame();
  return QObject::eventFilter(watched, event);
}

}  // namespace candora
