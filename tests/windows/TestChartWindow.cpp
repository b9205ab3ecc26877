// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window: its layout, status lines, resize redraw, the timing of the chart's overlay, and
// the image view it shows the chart in.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include "WidgetApplication.h"
#include "ChartWindow.h"

namespace candora::testing {
namespace {

// Each test gets a fresh, hidden window whose chart-resized callback counts redraws, so a test can
// tell whether and when a resize led to one.
class ChartWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_unique<ChartWindow>();
    window->setOnChartResized([this] { ++redraws; });
  }

  // Shows the window and waits out the redraw its first showing starts.
  void showSettled() {
    window->show();
    // Showing the window triggers a redraw of its own; zeroing the count afterwards means later
    // checks see only the test's own resizes.
    ASSERT_TRUE(processEventsUntil([&] { return redraws > 0; }, 3000));
    redraws = 0;
  }

  std::unique_ptr<ChartWindow> window;
  int redraws = 0;
};

TEST_F(ChartWindowTest, IsAPlainWindowWithTheChartBetweenTwoStatusLines) {
  // The 503-pixel height is the 465-pixel view plus 19 above it and 19 below (503 − 465 − 19 = 19)
  // for the two status lines; the chart layers are one pixel wider and taller than the view, 846 ×
  // 466.
  EXPECT_EQ(window->size(), QSize(845, 503));
  EXPECT_EQ(window->view().size(), QSize(845, 465));
  EXPECT_EQ(window->view().pos(), QPoint(0, 19));
  EXPECT_EQ(window->chart().layerWidth(), 846);
  EXPECT_EQ(window->chart().layerHeight(), 466);
  const Qt::WindowFlags flags = window->windowFlags();
  // A plain window, not a tool or dialog one, which a window manager would keep above the main window.
  EXPECT_EQ(window->windowType(), Qt::Window);
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  // Nothing here calls show, so these sizes are checked before any redraw.
  EXPECT_FALSE(window->isVisible());

  window->setCaption("Session 7");
  EXPECT_EQ(window->windowTitle(), QString("Session 7"));
  window->setTopText("   10 Bar ( 10 時間 ) 後を予想しなさい。");
  window->setBottomText("   [総収支]  -250円 (-258円)");
  EXPECT_EQ(window->topText(), "   10 Bar ( 10 時間 ) 後を予想しなさい。");
  EXPECT_EQ(window->bottomText(), "   [総収支]  -250円 (-258円)");
}

TEST_F(ChartWindowTest, ResizesInQuickSuccessionGiveOneRedraw400MsAfterTheFirst) {
  showSettled();
  QElapsedTimer clock;
  clock.start();
  const QSize sizes[] = {{900, 600}, {950, 620}, {1000, 640}};
  int firstRemaining = 0;
  for (int i = 0; i < 3; ++i) {
    // Resizes 100 ms apart come well inside the 400 ms delay, so a timer restarted on each one
    // would never fire in between.
    if (i > 0) processEventsFor(100);
    window->resize(sizes[i]);
    // Waits until the view has taken the new width, so the resize event has been handled before
    // the timer is checked.
    ASSERT_TRUE(processEventsUntil([&] { return window->view().width() == sizes[i].width(); }, 1000));
    ASSERT_TRUE(window->isResizeTimerActive());
    if (i == 0) firstRemaining = window->resizeTimerRemaining();
  }
  const qint64 resizing = clock.elapsed();
  // Not restarted by the later events: less time is left than after the first.
  EXPECT_LT(window->resizeTimerRemaining(), firstRemaining - 100);
  ASSERT_TRUE(processEventsUntil([&] { return redraws > 0; }, 3000));
  const qint64 redrawnAt = clock.elapsed();
  processEventsFor(600);
  // If the three resizes took 400 ms or more, the timer could have fired between them, and the
  // count and timing below would say nothing.
  if (resizing >= 400) GTEST_SKIP() << "the machine stalled: the resizes took " << resizing << " ms";
  EXPECT_EQ(redraws, 1);
  // 380 rather than 400 leaves room for the timer firing a little early.
  EXPECT_GE(redrawnAt, 380);
  EXPECT_FALSE(window->isResizeTimerActive());
  // The layers follow the last size: width 1000 + 1 = 1001, height 640 − 38 for the status lines +
  // 1 = 603.
  EXPECT_EQ(window->chart().layerWidth(), 1001);
  EXPECT_EQ(window->chart().layerHeight(), 640 - 38 + 1);
}

TEST_F(ChartWindowTest, ASmallWindowKeepsTheChartAt401By361) {
  showSettled();
  // A 300 × 250 window leaves a view smaller than the minimum chart, yet the layers stay at 401 ×
  // 361.
  window->resize(300, 250);
  ASSERT_TRUE(processEventsUntil([&] { return redraws > 0; }, 3000));
  EXPECT_EQ(window->chart().layerWidth(), 401);
  EXPECT_EQ(window->chart().layerHeight(), 361);
}

TEST_F(ChartWindowTest, TheOverlayHidesWhenItsTimeIsUpUnlessTheTimeIsZero) {
  const CandleChart& chart = window->chart();
  Bitmap32 picture(40, 30);
  picture.clear(Color32(0xFFFFFFFF));
  window->showOverlay(picture, 3000);
  EXPECT_TRUE(chart.isOverlayVisible());
  EXPECT_TRUE(window->isOverlayTimerActive());
  EXPECT_EQ(window->overlayTimerInterval(), 3000);
  // The second call replaces the 3000 ms timer with a 30 ms one, so the overlay hides well inside
  // the 5000 ms wait.
  window->showOverlay(picture, 30);
  EXPECT_TRUE(processEventsUntil([&] { return !chart.isOverlayVisible(); }, 5000));
  // A new overlay replaces the picture and shows it again.
  window->showOverlay(picture, 0);
  EXPECT_FALSE(window->isOverlayTimerActive());
  EXPECT_TRUE(chart.isOverlayVisible());
  // With no timer running, the overlay is still visible when the 150 ms wait ends, so the wait
  // returns false.
  EXPECT_FALSE(processEventsUntil([&] { return !chart.isOverlayVisible(); }, 150));
}

TEST_F(ChartWindowTest, AClickOnTheOverlayHidesItAndElsewhereDoesNothing) {
  CandleChart& chart = window->chart();
  LayerStack& stack = window->view().layers();
  Bitmap32 picture(100, 60);
  picture.clear(Color32(0xFFFFFFFF));
  window->showOverlay(picture, 0);  // (373, 203) to (473, 263)
  // (300, 100) lies left of and above the overlay's rectangle, so this click misses it.
  stack.mouseDown(300, 100);
  stack.mouseUp(MouseButton::Left, 300, 100);
  EXPECT_TRUE(chart.isOverlayVisible());
  stack.mouseDown(380, 210);
  stack.mouseUp(MouseButton::Left, 380, 210);
  EXPECT_FALSE(chart.isOverlayVisible());
  // Hidden, it takes no clicks; setOverlayVisible shows it again without a new picture.
  stack.mouseDown(380, 210);
  stack.mouseUp(MouseButton::Left, 380, 210);
  chart.setOverlayVisible(true);
  EXPECT_TRUE(chart.isOverlayVisible());
  // The first pixel is still white, so the earlier picture was kept while hidden.
  EXPECT_EQ(chart.layer(ChartLayer::Overlay).bitmap().pixel(0, 0), Color32(0xFFFFFFFF));
  // A click ends a timed overlay's time with it.
  window->showOverlay(picture, 3000);
  stack.mouseDown(380, 210);
  stack.mouseUp(MouseButton::Left, 380, 210);
  EXPECT_FALSE(chart.isOverlayVisible());
  EXPECT_FALSE(window->isOverlayTimerActive());
}

TEST_F(ChartWindowTest, TheViewShowsTheComposedLayersAndPassesClicksToTheOverlay) {
  showSettled();
  CandleChart& chart = window->chart();
  Bitmap32 card(100, 60);
  card.clear(Color32(0xFF2080C0));
  // The position comes from centring: (846 − 100) / 2 = 373 and (466 − 60) / 2 = 203.
  window->showOverlay(card, 0);  // centred in the 846 × 466 chart: (373, 203) to (473, 263)
  const QImage shown = window->view().grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), QSize(845, 465));
  EXPECT_EQ(shown.pixel(373, 203), 0xFF2080C0u);
  // (472, 262) is the last pixel inside, since the right and bottom edges 473 and 263 lie outside;
  // (372, 203) just left of it shows the black background.
  EXPECT_EQ(shown.pixel(472, 262), 0xFF2080C0u);
  EXPECT_EQ(shown.pixel(372, 203), 0xFF000000u);
  const Bitmap32 composed = window->view().compose();
  EXPECT_EQ(composed.pixel(400, 230), Color32(0xFF2080C0));

  // Unlike the previous test, which called the layer stack directly, these clicks go through Qt's
  // event delivery to the view in its own coordinates.
  auto click = [&](QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, window->view().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&window->view(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, window->view().mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&window->view(), &release);
  };
  click({100, 100});
  EXPECT_TRUE(chart.isOverlayVisible());
  click({400, 230});
  EXPECT_FALSE(chart.isOverlayVisible());
}

}  // namespace
}  // namespace candora::testing
