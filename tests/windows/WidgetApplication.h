// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Widgets need a QApplication. The window tests share one, made before the first test and deleted
// after the last, while Qt's own globals still exist (deleting it among the static destructors at
// exit crashes).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <memory>

namespace candora::testing {

class WidgetApplication : public ::testing::Environment {
public:
  void SetUp() override {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

private:
  int argc_ = 1;
  char name_[13] = "test_windows";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

// One application for the whole test program, however many test files include this.
inline ::testing::Environment* const kWidgetApplication = ::testing::AddGlobalTestEnvironment(new WidgetApplication);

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
