// SPDX-License-Identifier: GPL-3.0-or-later
// The Review window on a screen at 200 %: the question's chart is drawn at twice the pixels on the
// 2× pictures and shown unscaled.
#include <gtest/gtest.h>

#include "PictureStore.h"
#include "PixelBlocks.h"
#include "ReviewFixture.h"
#include "ReviewWindow.h"
#include "ScorePicture.h"
#include "WidgetApplication.h"

namespace candora::testing {
namespace {

using ReviewWindowAt2 = ReviewTest;

TEST_F(ReviewWindowAt2, TheQuestionIsDrawnAtTwiceThePixelsAndShownPixelForPixel) {
  const PictureStore images(CANDORA_IMAGE_DIR "/ja");
  LineChartSetupList setups;
  ReviewWindow window;
  window.show();
  ASSERT_EQ(window.devicePixelRatioF(), 2.0);
  window.open(tests, *table, &setups, &images);

  const Bitmap32& chart = window.chartPicture();
  // 760 × 420 logical and the last pixel, as the chart's layers are.
  ASSERT_EQ(chart.width(), 2 * ReviewWindow::kChartWidth + 1);
  ASSERT_EQ(chart.height(), 2 * ReviewWindow::kChartHeight + 1);
  // The plot (77, 38) to (width − 77, height − 50) in logical pixels, drawn rather than doubled.
  EXPECT_GE(leastNonUniformShare(chart, Rect{154, 76, chart.width() - 154, chart.height() - 100}), 0.02);
  // Qt shows that picture unscaled.
  ScorePicture* area = window.findChild<ScorePicture*>();
  ASSERT_NE(area, nullptr);
  const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_GE(shown.width(), chart.width() - 1);
  ASSERT_GE(shown.height(), chart.height() - 1);
  int differing = 0;
  for (int y = 0; y + 1 < chart.height(); ++y)
    for (int x = 0; x + 1 < chart.width(); ++x) differing += shown.pixel(x, y) != chart.pixel(x, y).argb();
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace candora::testing
