// SPDX-License-Identifier: GPL-3.0-or-later
// Windows moved between a screen at 100 % and one at 200 %: each draws what it shows again at the
// new screen's ratio. A program of its own, on two headless screens of those ratios.
#include <gtest/gtest.h>

#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <string>

namespace {
// Read when the shared application is made, which is after every static initialiser has run.
const bool kTwoScreens =
    setenv("QT_QPA_PLATFORM", (std::string("offscreen:configfile=") + CANDORA_TWO_SCREENS).c_str(), 1) == 0;
}  // namespace

#include "ChartWindow.h"
#include "PictureStore.h"
#include "ReviewFixture.h"
#include "ReviewWindow.h"
#include "ScoreFixture.h"
#include "ScorePicture.h"
#include "ScoreWindow.h"
#include "WidgetApplication.h"

namespace candora::testing {
namespace {

// Moves the window onto screen `index` (0 at 100 %, 1 at 200 %) and lets it take in the change.
void moveToScreen(QWidget& window, int index) {
  QScreen* screen = QGuiApplication::screens().at(index);
  window.windowHandle()->setScreen(screen);
  window.move(screen->geometry().topLeft() + QPoint(20, 20));
  processEventsUntil([&] { return window.devicePixelRatioF() == screen->devicePixelRatio(); }, 3000);
  processEventsFor(50);
}

TEST(TwoScreens, OneAt100AndOneAt200) {
  ASSERT_TRUE(kTwoScreens);
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  EXPECT_EQ(QGuiApplication::screens().at(0)->devicePixelRatio(), 1.0);
  EXPECT_EQ(QGuiApplication::screens().at(1)->devicePixelRatio(), 2.0);
}

using ScoreBoardMoved = ScoreTest;

TEST_F(ScoreBoardMoved, TheViewShownIsDrawnAgainAtTheNewRatio) {
  history->addTestResult(makeTest({{kLong, 250}}));
  ScoreWindow window;
  const ScoreSheets s = sheets();
  window.setScoreSources(history.get(), &s.images, &s.numbering);
  window.show();
  moveToScreen(window, 0);
  window.showView(ScoreView::TotalResult);
  const Bitmap32 atOne = window.picture();
  ASSERT_EQ(atOne.width(), 768);

  moveToScreen(window, 1);
  EXPECT_EQ(window.selectedView(), ScoreView::TotalResult);
  EXPECT_EQ(window.picture().width(), 1536);
  EXPECT_EQ(window.pictureArea()->image().devicePixelRatio(), 2.0);

  moveToScreen(window, 0);
  EXPECT_TRUE(samePixels(window.picture(), atOne));
  EXPECT_EQ(window.pictureArea()->image().devicePixelRatio(), 1.0);
}

using ReviewMoved = ReviewTest;

TEST_F(ReviewMoved, TheQuestionShownIsDrawnAgainAtTheNewRatio) {
  const PictureStore images(CANDORA_IMAGE_DIR "/ja");
  LineChartSetupList setups;
  ReviewWindow window;
  window.show();
  moveToScreen(window, 0);
  window.open(tests, *table, &setups, &images);
  const Bitmap32 atOne = window.chartPicture();
  ASSERT_EQ(atOne.width(), ReviewWindow::kChartWidth + 1);

  moveToScreen(window, 1);
  EXPECT_EQ(window.chartPicture().width(), 2 * ReviewWindow::kChartWidth + 1);
  moveToScreen(window, 0);
  EXPECT_TRUE(window.chartPicture().bits() == atOne.bits());
}

TEST(ChartMoved, ACardShownKeepsItsLogicalSizeAndPlace) {
  ChartWindow window;
  int redraws = 0;
  window.setOnChartResized([&] { ++redraws; });
  window.show();
  moveToScreen(window, 0);
  ASSERT_TRUE(processEventsUntil([&] { return redraws > 0; }, 3000));
  Bitmap32 card(100, 60);
  card.clear(Color32(0xFF2080C0));
  window.showOverlay(card, 0);
  const FloatRect atOne = window.chart().layer(ChartLayer::Overlay).location();

  moveToScreen(window, 1);
  ASSERT_EQ(window.chart().devicePixelRatio(), 2.0);
  const FloatRect atTwo = window.chart().layer(ChartLayer::Overlay).location();
  EXPECT_FLOAT_EQ(atTwo.right - atTwo.left, 2 * (atOne.right - atOne.left));
  EXPECT_FLOAT_EQ(atTwo.left, 2 * atOne.left);
  EXPECT_FLOAT_EQ(atTwo.top, 2 * atOne.top);
  EXPECT_TRUE(window.chart().isOverlayVisible());
}

}  // namespace
}  // namespace candora::testing
