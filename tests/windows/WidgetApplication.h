#pragma once
// Widgets need a QApplication; the window tests make one on first use, headless unless the
// environment already chose a platform.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdlib>

namespace candora::testing {

inline void ensureWidgetApplication() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "test_windows";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

// Runs the event loop until the condition holds or the time is up; returns the condition.
template <class Condition>
bool processEventsUntil(Condition condition, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return condition();
}

inline void processEventsFor(int ms) {
  processEventsUntil([] { return false; }, ms);
}

}  // namespace candora::testing
