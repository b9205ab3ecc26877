// The chart window on a screen at 200 %: the view composes its layers at device size, Qt shows
// that picture unscaled, and clicks land where they are seen. A program of its own, because the
// scale factor holds for the whole application.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include <cstdlib>

#include "ChartWindow.h"

namespace {
// Read when the shared application is made, which is after every static initialiser has run.
const bool kScaledScreen = setenv("QT_SCALE_FACTOR", "2", 1) == 0;
}  // namespace

#include "WidgetApplication.h"

namespace candora::testing {
namespace {

TEST(ChartWindowAt2, ComposesAtDeviceSizeAndShowsItUnscaled) {
  ASSERT_TRUE(kScaledScreen);
  ChartWindow form;
  int redraws = 0;
  form.setOnChartResized([&] { ++redraws; });
  form.show();
  ASSERT_TRUE(processEventsUntil([&] { return redraws > 0; }, 3000));
  LayeredImageView& view = form.getView();
  ASSERT_EQ(view.getDevicePixelRatio(), 2.0);
  EXPECT_EQ(view.size(), QSize(845, 465));  // the layout stays in logical pixels
  CandleChart& chart = form.getChart();
  EXPECT_EQ(chart.getDevicePixelRatio(), 2.0);
  EXPECT_EQ(chart.getDeviceWidth(), 1691);
  EXPECT_EQ(chart.getLayer(ChartLayer::frame).getBitmap().getHeight(), 931);

  Bitmap32 card(100, 60);
  card.clear(Color32(0xFF2080C0));
  form.showOverlay(card, 0);  // logically (373, 203) to (473, 263)
  const Bitmap32 composed = view.compose();
  ASSERT_EQ(composed.getWidth(), 1690);
  ASSERT_EQ(composed.getHeight(), 930);
  EXPECT_EQ(composed.getPixel(746, 406), Color32(0xFF2080C0));
  EXPECT_EQ(composed.getPixel(745, 406), Color32(0xFF000000));
  // What Qt shows is that picture pixel for pixel, not one enlarged from 845 × 465.
  const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), QSize(1690, 930));
  int differing = 0;
  for (int y = 0; y < 930; ++y)
    for (int x = 0; x < 1690; ++x) differing += shown.pixel(x, y) != composed.getPixel(x, y).argb();
  EXPECT_EQ(differing, 0);

  // A click in logical pixels reaches the overlay where it is shown.
  const QPoint at(470, 260);
  QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&view, &release);
  EXPECT_FALSE(chart.getOverlayVisible());
}

}  // namespace
}  // namespace candora::testing
