// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window on a screen at 200 %: the view composes its layers at device size, Qt shows
// that picture unscaled, and clicks land where they are seen. A program of its own, because the
// scale factor holds for the whole application.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "ChartWindow.h"
#include "DataFolders.h"
#include "HistoricalDataWriter.h"
#include "PictureStore.h"
#include "PixelBlocks.h"
#include "RecordsFixture.h"
#include "SessionDisplay.h"

namespace {
// Read when the shared application is made, which is after every static initialiser has run.
const bool kScaledScreen = setenv("QT_SCALE_FACTOR", "2", 1) == 0;
}  // namespace

#include "WidgetApplication.h"

namespace candora::testing {
namespace {

TEST(ChartWindowAt2, ComposesAtDeviceSizeAndShowsItUnscaled) {
  ASSERT_TRUE(kScaledScreen);
  ChartWindow window;
  int redraws = 0;
  window.setOnChartResized([&] { ++redraws; });
  window.show();
  ASSERT_TRUE(processEventsUntil([&] { return redraws > 0; }, 3000));
  LayeredImageView& view = window.view();
  ASSERT_EQ(view.composeRatio(), 2.0);
  EXPECT_EQ(view.size(), QSize(845, 465));  // the layout stays in logical pixels
  CandleChart& chart = window.chart();
  EXPECT_EQ(chart.devicePixelRatio(), 2.0);
  EXPECT_EQ(chart.deviceWidth(), 1691);
  EXPECT_EQ(chart.layer(ChartLayer::Frame).bitmap().height(), 931);

  Bitmap32 card(100, 60);
  card.clear(Color32(0xFF2080C0));
  window.showOverlay(card, 0);  // logically (373, 203) to (473, 263)
  const Bitmap32 composed = view.compose();
  ASSERT_EQ(composed.width(), 1690);
  ASSERT_EQ(composed.height(), 930);
  EXPECT_EQ(composed.pixel(746, 406), Color32(0xFF2080C0));
  EXPECT_EQ(composed.pixel(745, 406), Color32(0xFF000000));
  // What Qt shows is that picture pixel for pixel, not one enlarged from 845 × 465.
  const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), QSize(1690, 930));
  int differing = 0;
  for (int y = 0; y < 930; ++y)
    for (int x = 0; x < 1690; ++x) differing += shown.pixel(x, y) != composed.pixel(x, y).argb();
  EXPECT_EQ(differing, 0);

  // A click in logical pixels reaches the overlay where it is shown.
  const QPoint at(470, 260);
  QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&view, &release);
  EXPECT_FALSE(chart.isOverlayVisible());
}

// A session played on the chart window as the program plays it: the question, its prompt, the
// answer and the result card, with the pictures the build makes.
class SessionAt2 : public RecordsTest {
protected:
  void SetUp() override {
    RecordsTest::SetUp();
    path = std::make_unique<ApplicationPathScope>(dir.path().string() + "/");
    std::vector<HistoricalRecord> bars;
    const int32_t start = test->session(1).chartStartTime.serial();
    for (int32_t i = 0; i < 60; ++i) {
      const int32_t base = 100000 + 10 * i;
      // Alternately up and down, so that the plot holds candles of both colours.
      bars.push_back(i % 2 == 0 ? HistoricalRecord{start + 60 * i, base - 20, base + 40, base, base + 25}
                                : HistoricalRecord{start + 60 * i, base - 15, base + 45, base + 25, base});
    }
    std::filesystem::create_directories(dir.path() / "ohlc");
    writeHistoricalDataFile(historicalDataFileName(Pair::USDJPY, TimeStep::H1), Pair::USDJPY, TimeStep::H1, bars);
    test->calculate(*table);
    window.setOnChartResized([this] { ++redraws; });
    // 1200 × 920 device pixels: a window of a laptop's 200 % screen.
    window.resize(600, 460);
    window.show();
    ASSERT_TRUE(processEventsUntil([&] { return redraws > 0; }, 3000));
    display = std::make_unique<SessionDisplay>(window, nullptr, images, setups, *table);
  }

  // The overlay's place in the composed picture, in device pixels.
  Rect overlayArea() {
    const FloatRect at = window.chart().layer(ChartLayer::Overlay).location();
    return {int32_t(at.left), int32_t(at.top), int32_t(at.right), int32_t(at.bottom)};
  }

  std::unique_ptr<PracticeTest> test = makeTest({{kLong, 100}});
  std::unique_ptr<ApplicationPathScope> path;
  const PictureStore images{CANDORA_IMAGE_DIR "/ja"};
  LineChartSetupList setups;
  int redraws = 0;
  ChartWindow window;
  std::unique_ptr<SessionDisplay> display;
};

TEST_F(SessionAt2, QuestionPromptAndResultCardAreDrawnAtTwiceThePixelsNotEnlarged) {
  ASSERT_TRUE(images.hasDoubleSet());
  EXPECT_EQ(window.size() * window.devicePixelRatio(), QSize(1200, 920));
  const CandleChart& chart = window.chart();
  const PlotRect p = chart.plotRect();
  const Rect plot{p.left, p.top, p.right, p.bottom};

  display->showQuestion(*test, 1);
  EXPECT_GE(leastNonUniformShare(window.view().compose(), plot), 0.02);
  // The corner tab comes from the 2× set, shown pixel for pixel.
  EXPECT_TRUE(chart.layer(ChartLayer::Mask).bitmap().bits() == images.forRatio(2).picture(Picture::BgMask).bits());

  display->showPrompt(*test, 1);
  const Bitmap32& prompt = chart.layer(ChartLayer::Overlay).bitmap();
  EXPECT_EQ(prompt.width(), 2 * images.picture(Picture::Prompt).width());
  Rect at = overlayArea();
  EXPECT_EQ(at.width(), prompt.width());
  EXPECT_GE(leastNonUniformShare(window.view().compose(), at), 0.1);

  display->showAnswer(*test, 1);
  display->showResult(*test, 1);
  const Bitmap32& card = chart.layer(ChartLayer::Overlay).bitmap();
  EXPECT_EQ(card.width(), 2 * images.picture(Picture::Correct).width());
  EXPECT_EQ(card.height(), 2 * images.picture(Picture::Correct).height());
  at = overlayArea();
  EXPECT_EQ(at.width(), card.width());
  const Bitmap32 shown = window.view().compose();
  EXPECT_GE(leastNonUniformShare(shown, plot), 0.02);
  // A 1× card enlarged over the chart still mixes about 2 % where it lets the candles through; one
  // drawn at 2× mixes ten times as many.
  EXPECT_GE(leastNonUniformShare(shown, at), 0.1);
  // The profit line "100円" in white at the card's x 94 and y 80 in logical pixels, nothing white
  // between the band above (to logical y 68) and it.
  auto whiteIn = [&card](const Rect& r) {
    int n = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) n += card.pixel(x, y) == Color32(0xFFFFFFFF);
    return n;
  };
  EXPECT_GT(whiteIn(Rect{2 * 94, 2 * 80, 2 * 200, 2 * 115}), 200);
  EXPECT_EQ(whiteIn(Rect{2 * 94, 2 * 69, card.width(), 2 * 80}), 0);
}

}  // namespace
}  // namespace candora::testing
