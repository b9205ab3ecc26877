// SPDX-License-Identifier: GPL-3.0-or-later
// The chart drawn for a screen at twice the pixels: the same layout in logical pixels, drawn at the
// device resolution rather than enlarged, with lines and wicks two device pixels wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "ChartFixture.h"

namespace candora::testing {
namespace {

class ChartAtRatio2 : public ChartTest {
protected:
  void SetUp() override {
    ChartTest::SetUp();
    chart->setDevicePixelRatio(2.0);
  }

  Bitmap32 composedAt2() const { return composed(2 * kViewWidth, 2 * kViewHeight); }
};

// The share of 2 × 2 blocks of the area that are not one colour, with the blocks' grid starting at
// (left + dx, top + dy). A picture drawn at 1× and doubled gives 0 at one of the four alignments.
double nonUniformShare(const Bitmap32& b, const PlotRect& area, int dx, int dy) {
  int blocks = 0, mixed = 0;
  for (int32_t y = area.top + dy; y + 1 < area.bottom; y += 2) {
    for (int32_t x = area.left + dx; x + 1 < area.right; x += 2) {
      const Color32 c = b.pixel(x, y);
      ++blocks;
      if (b.pixel(x + 1, y) != c || b.pixel(x, y + 1) != c || b.pixel(x + 1, y + 1) != c) ++mixed;
    }
  }
  return blocks == 0 ? 0.0 : double(mixed) / blocks;
}

// The least and the greatest share over the four alignments.
std::pair<double, double> nonUniformShares(const Bitmap32& b, const PlotRect& area) {
  double least = 1.0, most = 0.0;
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      least = std::min(least, nonUniformShare(b, area, dx, dy));
      most = std::max(most, nonUniformShare(b, area, dx, dy));
    }
  }
  return {least, most};
}

// Ink weighted by coverage, in whole pixels.
double inkOf(const Bitmap32& b) {
  double sum = 0.0;
  for (const Color32 c : b.bits()) sum += alphaOf(c) / 255.0;
  return sum;
}

TEST_F(ChartAtRatio2, TheLayoutIsTheLogicalOneRoundedOnceInDevicePixels) {
  writeBars(risingBars(60));
  show(20);
  EXPECT_EQ(chart->layerWidth(), 846);  // the size stays logical
  EXPECT_EQ(chart->deviceWidth(), 1691);
  EXPECT_EQ(chart->deviceHeight(), 931);
  EXPECT_EQ(layer(ChartLayer::Candle).width(), 1691);
  EXPECT_EQ(layer(ChartLayer::Frame).height(), 931);
  EXPECT_EQ(chart->plotRect(), (PlotRect{154, 76, 1538, 832}));
  // 154 + Round(34.6), not twice the 94 of 1×: positions are placed, not doubled.
  EXPECT_EQ(chart->barX(0), 189);
  EXPECT_EQ(chart->halfBodyWidth(), 17);  // Round(17.3)
}

TEST_F(ChartAtRatio2, ACandleHasItsBodyAtDeviceEdgesAndAWickTwoPixelsWide) {
  writeBars(risingBars(20));
  show(20);
  const Bitmap32& candles = layer(ChartLayer::Candle);
  const int32_t x = chart->barX(0), h = chart->halfBodyWidth();
  const int32_t yMid = (chart->priceY(100000) + chart->priceY(100025)) / 2;
  // The body: x − h to x + h − 1, exactly the up colour, nothing either side.
  EXPECT_EQ(countPixels(candles, x - h - 5, yMid, x + h + 5, yMid + 1, [](Color32 c) { return c == kUpColor; }), 2 * h);
  EXPECT_EQ(candles.pixel(x - h - 1, yMid), Color32(0));
  EXPECT_EQ(candles.pixel(x + h, yMid), Color32(0));
  // The upper wick: columns x and x + 1 from the high down to the body, silver, and bare beside.
  const int32_t yHigh = chart->priceY(100040), bodyTop = chart->priceY(100025);
  ASSERT_LT(yHigh, bodyTop);
  for (int32_t y = yHigh; y < bodyTop; ++y) {
    EXPECT_EQ(candles.pixel(x, y), kWickColor) << y;
    EXPECT_EQ(candles.pixel(x + 1, y), kWickColor) << y;
    EXPECT_EQ(candles.pixel(x - 1, y), Color32(0)) << y;
    EXPECT_EQ(candles.pixel(x + 2, y), Color32(0)) << y;
  }
  EXPECT_EQ(candles.pixel(x, yHigh - 1), Color32(0));
}

TEST_F(ChartAtRatio2, LabelsAreDrawnAtTwiceTheSizeAndSmoothed) {
  writeBars(risingBars(20));
  show(20);
  const Bitmap32 labels2 = layer(ChartLayer::Axis);
  const PlotRect p2 = chart->plotRect();
  chart->setDevicePixelRatio(1.0);
  chart->redraw();
  const Bitmap32& labels1 = layer(ChartLayer::Axis);
  // Four times the ink, give or take the glyphs' own hinting at the larger size.
  const double ink1 = inkOf(labels1), ink2 = inkOf(labels2);
  ASSERT_GT(ink1, 0);
  EXPECT_GT(ink2 / ink1, 3.0);
  EXPECT_LT(ink2 / ink1, 5.0);
  // Smoothed edges: partly transparent pixels, which the unsmoothed 1× labels never have.
  const auto partial = [](Color32 c) { return alphaOf(c) != 0 && alphaOf(c) != 255; };
  EXPECT_EQ(countPixels(labels1, 0, 0, labels1.width(), labels1.height(), partial), 0);
  EXPECT_GT(countPixels(labels2, 0, 0, labels2.width(), labels2.height(), partial), 100);
  // The left price labels end 20 logical (40 device) pixels left of the plot.
  EXPECT_GT(countOpaque(labels2, p2.left - 140, p2.top, p2.left - 40, p2.bottom), 0);
  EXPECT_EQ(countOpaque(labels2, p2.left - 36, p2.top, p2.left, p2.bottom), 0);
}

TEST_F(ChartAtRatio2, AnswerLinesAreTwoPixelsHighFromBodyEdgeToBodyEdge) {
  writeBars(risingBars(30));
  show(30);
  chart->drawPriceLine(19, 19, 29, kMarkLineColor);
  const Bitmap32& marks = layer(ChartLayer::Mark);
  const int32_t h = chart->halfBodyWidth();
  const int32_t left = chart->barX(19) - h, right = chart->barX(29) + h;
  const int32_t y = chart->priceY(100190);
  for (const int32_t row : {y, y + 1}) {
    EXPECT_EQ(countPixels(marks, 0, row, marks.width(), row + 1, [](Color32 c) { return c == kMarkLineColor; }),
              right - left + 1)
        << row;
    EXPECT_EQ(marks.pixel(left, row), kMarkLineColor);
    EXPECT_EQ(marks.pixel(right, row), kMarkLineColor);
  }
  EXPECT_EQ(countOpaque(marks, 0, y - 1, marks.width(), y), 0);
  EXPECT_EQ(countOpaque(marks, 0, y + 2, marks.width(), y + 3), 0);
}

TEST_F(ChartAtRatio2, ThePlotIsNotADoubledPictureOnTheQuestionPageNorUnderTheCard) {
  writeBars(risingBars(30));
  show(20);
  // On a bare black plot only the candles' edges and wicks make mixed blocks (about 1 % here; the
  // program's own background adds more). A doubled picture has none at one alignment; this one has
  // nearly as many at its worst alignment as at its best.
  const PlotRect plot = chart->plotRect();
  const auto [least, most] = nonUniformShares(composedAt2(), plot);
  EXPECT_GT(least, 0.005);
  EXPECT_GT(least, 0.6 * most);

  show(30);
  chart->drawPriceLine(19, 19, 29, kMarkLineColor);
  chart->drawPriceLine(29, 19, 29, kMarkLineColor);
  chart->highlightBars(0, 19, kVeilColor);
  // A card of the result card's size, itself a 1× picture: what lies around it must carry the share.
  Bitmap32 card(340, 271);
  card.clear(Color32(0xFF336699));
  chart->showOverlay(card);
  const auto [leastUnder, mostUnder] = nonUniformShares(composedAt2(), plot);
  EXPECT_GT(leastUnder, 0.005);
  EXPECT_GT(leastUnder, 0.6 * mostUnder);
}

TEST_F(ChartAtRatio2, BackAtRatioOneEveryLayerIsPixelForPixelAChartNeverDrawnAt2) {
  writeBars(risingBars(30));
  show(30);
  chart->drawPriceLine(19, 19, 29, kMarkLineColor);
  chart->setDevicePixelRatio(1.0);
  chart->redraw();
  LayerStack otherStack;
  CandleChart other(otherStack, kViewWidth, kViewHeight);
  other.setData(load(30));
  other.redraw();
  other.drawPriceLine(19, 19, 29, kMarkLineColor);
  for (const ChartLayer which : {ChartLayer::Frame, ChartLayer::Axis, ChartLayer::Candle, ChartLayer::Mark}) {
    EXPECT_EQ(layer(which).width(), 846);
    EXPECT_TRUE(layer(which).bits() == other.layer(which).bitmap().bits()) << int(which);
  }
}

}  // namespace
}  // namespace candora::testing
