// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a widget's event may mean its device pixel ratio changed: it moved to another screen, or
// (Qt 6.6 and later) the screen it is on changed its ratio. Windows that draw their own pictures at
// the ratio compare it with the one they drew at and draw again.

#include <QEvent>
#include <QtGlobal>

namespace candora {

inline bool isScreenRatioEvent(const QEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) return true;
#endif
  return event->type() == QEvent::ScreenChangeInternal;
}

}  // namespace candora
