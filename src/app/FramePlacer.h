// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places a top-level window by its outer frame, as the settings store it. Until the window manager
// has framed a window that is on show, a move would be taken as the place of its inside and a
// resize would leave out the frame, so a window's place would drift by its title bar at every
// start and its size would grow by its frame. The placer applies what it is given at once and
// again as soon as the frame is known.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <optional>

class QWidget;

namespace candora {

class FramePlacer : public QObject {
public:
  explicit FramePlacer(QWidget& window);

  // The outer frame's top-left corner.
  void place(QPoint frameTopLeft);
  // The outer frame's size.
  void resizeFrame(QSize frameSize);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  static constexpr int kFrameCheckMillis = 25;
  // Ten seconds: a loaded desktop can take seconds to frame a new window, and a window placed by its
  // inside before then would keep its title bar off the screen.
  static constexpr int kFrameChecks = 400;

  bool frameKnown() const;
  void apply();
  void watchForFrame();
  void checkFrame();

  QWidget& window_;
  std::optional<QPoint> place_;
  std::optional<QSize> size_;
  bool waitingForFrame_ = false;
  QTimer timer_;
  int checksLeft_ = 0;
};

}  // namespace candora
