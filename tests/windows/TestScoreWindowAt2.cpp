// SPDX-License-Identifier: GPL-3.0-or-later
// The score board on a screen at 200 %: the view is drawn at twice the pixels and Qt shows that
// picture unscaled.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ScoreFixture.h"
#include "ScorePicture.h"
#include "ScoreWindow.h"
#include "WidgetApplication.h"

namespace candora::testing {
namespace {

using ScoreWindowAt2 = ScoreTest;

// QT_SCALE_FACTOR must already be 2 when the application starts. The 768 × 410 picture is then
// drawn at 1536 × 820 for both views tried.
TEST_F(ScoreWindowAt2, TheViewIsDrawnAtTwiceThePixelsAndShownPixelForPixel) {
  ASSERT_STREQ(std::getenv("QT_SCALE_FACTOR"), "2");
  history->addTestResult(makeTest({{kLong, 250}, {kShort, 250}}));
  ScoreWindow window;
  const ScoreSheets s = sheets();
  window.setScoreSources(history.get(), &s.images, &s.numbering);
  window.show();
  ASSERT_EQ(window.devicePixelRatioF(), 2.0);
  for (const ScoreView view : {ScoreView::TestResult, ScoreView::Edge}) {
    SCOPED_TRACE(menuIndexOf(view));
    window.showView(view);
    const Bitmap32& picture = window.picture();
    ASSERT_EQ(picture.width(), 1536);
    ASSERT_EQ(picture.height(), 820);
    // A ratio of 2 on the image makes Qt show it at 768 × 410 logical pixels, one image pixel per
    // device pixel.
    EXPECT_EQ(window.pictureArea()->image().devicePixelRatio(), 2.0);
    const QImage shown = window.pictureArea()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_GE(shown.width(), 1536);
    ASSERT_GE(shown.height(), 820);
    // Every pixel of the grab must match the drawn picture, so any scaling or smoothing on the way
    // to the screen fails the test.
    int differing = 0;
    for (int y = 0; y < 820; ++y)
      for (int x = 0; x < 1536; ++x) differing += shown.pixel(x, y) != picture.pixel(x, y).argb();
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace candora::testing
