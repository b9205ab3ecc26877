// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's geometry, loading, scale, candles and lines, and what a new picture and redraw leave behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "ChartFixture.h"
#include "MissingValue.h"
#include "Rounding.h"

namespace candora::testing {
namespace {

using CandleChartTest = ChartTest;

TEST_F(CandleChartTest, TakesTheViewSizePlusOnePixelAndNeverLessThan400By360) {
  EXPECT_EQ(chart->layerWidth(), 846);
  EXPECT_EQ(chart->layerHeight(), 466);
  EXPECT_EQ(chart->plotRect(), (PlotRect{77, 38, 769, 416}));
  chart->setSize(300, 200);
  EXPECT_EQ(chart->layerWidth(), 401);
  EXPECT_EQ(chart->layerHeight(), 361);
  chart->setSize(1920, 1080);
  EXPECT_EQ(chart->plotRect(), (PlotRect{77, 38, 1844, 1031}));
}

TEST_F(CandleChartTest, SpreadsBarsOverThePlotWithBodiesAQuarterSlotWide) {
  writeBars(risingBars(60));
  show(20);
  EXPECT_EQ(chart->barX(0), 94);  // 77 + Round(17.3)
  EXPECT_EQ(chart->halfBodyWidth(), 9);
  // Bar 0 is an up bar: 18 body pixels from x = 85 to 102 on a transparent layer, exactly upColor.
  const Bitmap32& candles = layer(ChartLayer::Candle);
  const int32_t yMid = (chart->priceY(100000) + chart->priceY(100025)) / 2;
  EXPECT_EQ(countPixels(candles, 80, yMid, 110, yMid + 1, [](Color32 c) { return c == kUpColor; }), 18);
  EXPECT_EQ(candles.pixel(85, yMid), kUpColor);
  EXPECT_EQ(candles.pixel(102, yMid), kUpColor);
  EXPECT_EQ(candles.pixel(84, yMid), Color32(0));
  EXPECT_EQ(candles.pixel(103, yMid), Color32(0));
  // Bar 1 closes below its open.
  const int32_t yMid1 = (chart->priceY(100010) + chart->priceY(100035)) / 2;
  EXPECT_EQ(candles.pixel(chart->barX(1) - 3, yMid1), kDownColor);

  show(40);
  EXPECT_EQ(chart->halfBodyWidth(), 4);
  show(60);
  EXPECT_EQ(chart->halfBodyWidth(), 3);
}

TEST_F(CandleChartTest, ScaleRunsFromTheLowestLowAtTheBottomToTheHighestHighAtTheTop) {
  writeBars(risingBars(20));
  show(20);
  EXPECT_EQ(chart->minPrice(), 99980.0f);
  EXPECT_EQ(chart->maxPrice(), 100235.0f);  // bar 19: 100190 + 45
  EXPECT_EQ(chart->priceY(99980), 416);
  EXPECT_EQ(chart->priceY(100235), 38);
  // The wick of the highest bar starts on the plot's top row.
  const int32_t x19 = chart->barX(19);
  EXPECT_EQ(layer(ChartLayer::Candle).pixel(x19, 38), kWickColor);
  EXPECT_EQ(layer(ChartLayer::Candle).pixel(x19, 37), Color32(0));
}

TEST_F(CandleChartTest, AnEvenBarIsAnUpBarWhoseWicksMeetWithoutABody) {
  std::vector<Bar> bars = risingBars(5);
  bars[3] = {100030, 100080, 99990, 100030};
  writeBars(bars);
  show(5);
  const Bitmap32& candles = layer(ChartLayer::Candle);
  const int32_t x = chart->barX(3), h = chart->halfBodyWidth();
  const int32_t yHigh = chart->priceY(100080), yLow = chart->priceY(99990);
  // One unbroken silver column from the high down to (not including) the low, nothing beside it.
  for (int32_t y = yHigh; y < yLow; ++y) EXPECT_EQ(candles.pixel(x, y), kWickColor) << y;
  EXPECT_EQ(countOpaque(candles, x - h, 0, x, candles.height()), 0);
  EXPECT_EQ(countOpaque(candles, x + 1, 0, x + h + 1, candles.height()), 0);
}

TEST_F(CandleChartTest, ABarWithoutOpenDrawsNothingAndKeepsItsSlot) {
  std::vector<Bar> bars = risingBars(5);
  bars[2].open = kMissingValue;  // high, low and close are there
  writeBars(bars);
  show(5);
  const Bitmap32& candles = layer(ChartLayer::Candle);
  const float slot = float(692.0 / 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(chart->barX(i), 77 + roundHalfEven((i + 0.5) * double(slot)));
  const int32_t x2 = chart->barX(2), h = chart->halfBodyWidth();
  EXPECT_EQ(countOpaque(candles, x2 - h - 1, 0, x2 + h + 2, candles.height()), 0);
  const int32_t x3 = chart->barX(3);
  EXPECT_GT(countOpaque(candles, x3 - h, 0, x3 + h, candles.height()), 0);
}

TEST_F(CandleChartTest, AFlatChartDrawsNoCandleLineOrPriceLabel) {
  writeBars(std::vector<Bar>(10, Bar{100000, 100000, 100000, 100000}));
  writeValueFile(CalcValueType::Close, CalcPeriod::Bars5, std::vector<float>(10, 100000.0f));
  LineChartSetupList closeLine;
  closeLine.loadSettingsText("0,0");
  show(10, &closeLine);
  EXPECT_EQ(chart->maxPrice(), chart->minPrice());
  EXPECT_EQ(chart->priceY(100000), kMissingValue);
  EXPECT_EQ(countOpaque(layer(ChartLayer::Candle)), 0);
  EXPECT_EQ(countOpaque(layer(ChartLayer::Line)), 0);
  const Bitmap32& axes = layer(ChartLayer::Axis);
  const PlotRect p = chart->plotRect();
  EXPECT_EQ(countOpaque(axes, 0, 0, p.left, p.bottom), 0);
  EXPECT_EQ(countOpaque(axes, p.right, 0, axes.width(), p.bottom), 0);
  EXPECT_GT(countOpaque(axes, 0, p.bottom, axes.width(), axes.height()), 0);  // time labels stay
  EXPECT_GT(countOpaque(layer(ChartLayer::Frame)), 0);
}

TEST_F(CandleChartTest, LinesAreJoinedBarToBarAndBrokenByAMissingValue) {
  writeBars(risingBars(6));
  const float m = kMissingFloat;
  writeValueFile(CalcValueType::Close, CalcPeriod::Bars5, {100000, 100010, 100020, m, 100040, 100050});
  LineChartSetupList closeLine;
  closeLine.loadSettingsText("0,0");
  show(6, &closeLine);
  const Bitmap32& lines = layer(ChartLayer::Line);
  const Color32 aqua = lineChartColor(0);
  EXPECT_EQ(aqua, Color32(0xFF00FFFF));
  auto at = [&](int bar, int32_t price) { return lines.pixel(chart->barX(bar), chart->priceY(price)); };
  EXPECT_EQ(at(0, 100000), aqua);
  EXPECT_EQ(at(2, 100020), aqua);
  EXPECT_EQ(at(4, 100040), aqua);
  // Nothing between bars 1 and 4 but the segment 1–2: no pixel right of bar 2 until bar 4.
  const int32_t gapLeft = chart->barX(2) + 1, gapRight = chart->barX(4);
  EXPECT_EQ(countOpaque(lines, gapLeft, 0, gapRight, lines.height()), 0);
  EXPECT_GT(countOpaque(lines, chart->barX(4), 0, chart->barX(5) + 1, lines.height()), 0);
}

TEST_F(CandleChartTest, ALineAboveEveryHighRaisesTheScale) {
  writeBars(risingBars(10));  // highs up to 100135
  writeLines(std::vector<float>(10, 100500.0f), CalcPeriod::Bars20, std::vector<float>(10, 100400.0f),
             std::vector<float>(10, 50.0f));
  LineChartSetupList band;
  band.loadSettingsText("5,2");  // ±2SD over 20 bars: 100400 ± 100
  show(10, &band);
  EXPECT_EQ(chart->maxPrice(), 100500.0f);
  EXPECT_EQ(chart->minPrice(), 99980.0f);
  // The candles no longer reach the plot's top rows.
  const Bitmap32& candles = layer(ChartLayer::Candle);
  EXPECT_EQ(countOpaque(candles, 0, 0, candles.width(), chart->priceY(100136)), 0);
  ASSERT_EQ(chart->lines().size(), 2u);
  EXPECT_EQ(chart->lines()[0].values.at(0).value, 100500.0f);
  EXPECT_EQ(chart->lines()[1].values.at(0).value, 100300.0f);
}

TEST_F(CandleChartTest, EachSetupTakesTheColourOfItsPlaceAndABandTwoListsOfIt) {
  writeBars(risingBars(4));
  writeLines(std::vector<float>(4, 100000.0f), CalcPeriod::Bars20, std::vector<float>(4, 100000.0f),
             std::vector<float>(4, 10.0f));
  writeValueFile(CalcValueType::Close, CalcPeriod::Bars5, std::vector<float>(4, 100000.0f));
  LineChartSetupList setups;
  setups.add(ChartValueType::Band1, CalcPeriod::Bars20);  // ±1SD band: two lines
  for (int i = 1; i < 16; ++i) setups.add(ChartValueType::Close, CalcPeriod::Bars5);
  show(4, &setups);
  const std::vector<ChartLine>& lines = chart->lines();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0].color, lineChartColor(0));
  EXPECT_EQ(lines[1].color, lineChartColor(0));
  EXPECT_EQ(lines[2].color, lineChartColor(1));
  EXPECT_EQ(lines[16].color, lines[0].color);  // the 16th setup
  EXPECT_NE(lines[15].color, lines[0].color);
}

TEST_F(CandleChartTest, AFileThatCannotBeReadLeavesTheChartAsItWas) {
  writeBars(risingBars(20));
  writeLines(std::vector<float>(20, 100100.0f), CalcPeriod::Bars20, std::vector<float>(20, 100100.0f),
             std::vector<float>(20, 10.0f));
  LineChartSetupList band;
  band.loadSettingsText("5,2");
  show(20, &band);
  chart->drawPriceLine(10, 5, 15, kMarkLineColor);
  std::vector<Bitmap32> before;
  for (int i = 0; i < kChartLayerCount; ++i) before.push_back(layer(ChartLayer(i)));
  const float maxBefore = chart->maxPrice();

  struct Case {
    std::string file;
    int barCount;
  };
  const Case cases[] = {
      {valueListFileName(kUsdJpy, kOneHour, CalcValueType::StdDev, CalcPeriod::Bars20), 30},
      {historicalDataFileName(kUsdJpy, kOneHour), 30},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(c.file);
    try {
      show(c.barCount, &band);  // read first, then drawn, as the session displays do
      ADD_FAILURE() << "the chart was shown from a missing file: " << c.file;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(std::filesystem::path(c.file).filename().string()), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(chart->history().count(), 20);
    EXPECT_EQ(chart->lines().size(), 2u);
    EXPECT_EQ(chart->maxPrice(), maxBefore);
    for (int i = 0; i < kChartLayerCount; ++i)
      EXPECT_EQ(layer(ChartLayer(i)).bits(), before[std::size_t(i)].bits()) << "layer " << i;
  }
  // What is still loaded redraws as before.
  chart->redraw();
  EXPECT_EQ(layer(ChartLayer::Candle).bits(), before[int(ChartLayer::Candle)].bits());
  EXPECT_EQ(layer(ChartLayer::Mark).bits(), before[int(ChartLayer::Mark)].bits());
}

TEST_F(CandleChartTest, ClearLayersEmptiesAllButTheMask) {
  writeBars(risingBars(20));
  Bitmap32 background(50, 40), mask(30, 10);
  background.clear(Color32(0xFF102030));
  mask.clear(Color32(0x80FFFFFF));
  mask.setDrawMode(DrawMode::Blend);
  chart->setBackgroundImage(&background);
  chart->setMaskImage(&mask);
  show(20);
  chart->highlightBars(0, 5, kVeilColor);
  chart->showOverlay(mask);
  EXPECT_EQ(chart->layer(ChartLayer::Mask).location(), (FloatRect{0, 0, 29, 9}));
  EXPECT_EQ(chart->layer(ChartLayer::Background).location(), (FloatRect{0, 0, 845, 465}));

  chart->clearLayers();
  for (int i = 0; i < kChartLayerCount; ++i) {
    if (ChartLayer(i) == ChartLayer::Mask) continue;
    EXPECT_EQ(countOpaque(layer(ChartLayer(i))), 0) << "layer " << i;
  }
  EXPECT_EQ(layer(ChartLayer::Mask).bits(), mask.bits());
  // A redraw brings back the pictures but not the marks or the overlay.
  chart->redraw();
  EXPECT_GT(countOpaque(layer(ChartLayer::Candle)), 0);
  EXPECT_EQ(countOpaque(layer(ChartLayer::Mark)), 0);
  EXPECT_EQ(countOpaque(layer(ChartLayer::Overlay)), 0);
}

TEST_F(CandleChartTest, BeforeAnyDataARedrawDrawsOnlyTheFrame) {
  chart->redraw();
  EXPECT_GT(countOpaque(layer(ChartLayer::Frame)), 0);
  for (ChartLayer l : {ChartLayer::Axis, ChartLayer::Candle, ChartLayer::Line, ChartLayer::Mark})
    EXPECT_EQ(countOpaque(layer(l)), 0) << int(l);
}

TEST_F(CandleChartTest, TheComposedPictureShowsCandlesOverTheBackground) {
  writeBars(risingBars(20));
  Bitmap32 background(846, 466);
  background.clear(Color32(0xFF000000));
  chart->setBackgroundImage(&background);
  show(20);
  const Bitmap32 picture = composed();
  const int32_t yMid = (chart->priceY(100000) + chart->priceY(100025)) / 2;
  // Color32(0xCC0000FF) over black: blue 255 · 204 / 255 = 204.
  EXPECT_EQ(picture.pixel(90, yMid), Color32(0xFF0000CC));
  EXPECT_EQ(picture.pixel(94, chart->priceY(100039)), kWickColor);
  // Layers shown at their natural size: the 846-pixel chart is not squeezed into the 845 view.
  for (int32_t x = 0; x < 845; ++x) {
    ASSERT_EQ(picture.pixel(x, 421), blendSourceOver(layer(ChartLayer::Frame).pixel(x, 421), Color32(0xFF000000))) << x;
  }
}

TEST_F(CandleChartTest, ANewPictureLeavesNothingOfThePictureBefore) {
  // Layers are cleared only where they were drawn on; what a chart shows after several pictures,
  // with the next picture's bitmaps made ready in between, must be what a fresh chart shows of the
  // last one alone.
  std::vector<Bar> bars = risingBars(60);
  for (int i = 30; i < 60; ++i) std::swap(bars[std::size_t(i)].high, bars[std::size_t(i)].low);  // odd shapes
  writeBars(bars);
  writeLines(std::vector<float>(60, 100300.0f), CalcPeriod::Bars20, std::vector<float>(60, 100200.0f),
             std::vector<float>(60, 30.0f));
  LineChartSetupList bands;
  bands.loadSettingsText("4,2,6,2");
  show(60, &bands);
  chart->prepareNextRedraw();
  chart->drawPriceLine(19, 19, 59, kMarkLineColor);
  chart->highlightBars(0, 19, kVeilColor);
  chart->setSize(1000, 600);
  chart->redraw();
  chart->prepareNextRedraw();
  chart->setSize(kViewWidth, kViewHeight);
  chart->prepareNextRedraw();
  show(20);
  chart->drawPriceLine(5, 0, 19, kMarkLineColor);

  LayerStack freshStack;
  CandleChart fresh(freshStack, kViewWidth, kViewHeight);
  fresh.setData(load(20));
  fresh.redraw();
  fresh.drawPriceLine(5, 0, 19, kMarkLineColor);
  for (int i = 0; i < kChartLayerCount; ++i)
    EXPECT_TRUE(layer(ChartLayer(i)).bits() == fresh.layer(ChartLayer(i)).bitmap().bits()) << "layer " << i;

  // Composed by where each layer was drawn on or pixel by pixel, the picture is the same.
  LayerStack plain;
  for (int i = 0; i < stack.count(); ++i) {
    BitmapLayer& copy = plain.addLayer();
    copy.assignBitmap(stack.layer(i).bitmap());
    copy.setLocation(stack.layer(i).location());
    copy.setVisible(stack.layer(i).isVisible());
  }
  Bitmap32 expected(kViewWidth, kViewHeight);
  expected.clear(Color32(0xFF000000));
  plain.composite(expected);
  EXPECT_TRUE(composed().bits() == expected.bits());
}

TEST_F(CandleChartTest, APartWithoutItsPriceIsLeftOutNotStretchedToTheMarker) {
  std::vector<Bar> bars = risingBars(5);
  bars[1].low = kMissingValue;
  bars[2].high = kMissingValue;
  bars[3].close = kMissingValue;
  writeBars(bars);
  show(5);
  const Bitmap32& candles = layer(ChartLayer::Candle);
  const int32_t bottom = chart->plotRect().bottom, h = chart->halfBodyWidth();
  // No wick runs below the plot to where the marker would lie, none rises above it.
  EXPECT_EQ(countOpaque(candles, 0, bottom + 1, candles.width(), candles.height()), 0);
  EXPECT_EQ(countOpaque(candles, 0, 0, candles.width(), chart->plotRect().top), 0);
  // Bar 3 without a close keeps its wicks and shows no body.
  const int32_t x3 = chart->barX(3);
  EXPECT_EQ(countOpaque(candles, x3 - h, 0, x3, candles.height()), 0);
  EXPECT_GT(countOpaque(candles, x3, 0, x3 + 1, candles.height()), 0);
}

TEST_F(CandleChartTest, BarsWithoutPricesTakeTheirScaleFromTheLines) {
  // The price file starts 10 bars after the chart: the first bars are all missing, and with them
  // a chart of only those bars has no low and no high. The line alone sets the scale then.
  std::vector<Bar> bars(10, Bar{kMissingValue, kMissingValue, kMissingValue, kMissingValue});
  bars.push_back({100000, 100010, 99990, 100005});
  writeBars(bars);
  writeValueFile(CalcValueType::Close, CalcPeriod::Bars5, {100100, 100200, 100150, 100120, 100180, 100110});
  LineChartSetupList closeLine;
  closeLine.loadSettingsText("0,0");
  show(6, &closeLine);
  EXPECT_EQ(chart->maxPrice(), 100200.0f);
  EXPECT_EQ(chart->minPrice(), 100100.0f);
  EXPECT_EQ(chart->priceY(100100), chart->plotRect().bottom);
  EXPECT_GT(countOpaque(layer(ChartLayer::Line)), 0);
}

}  // namespace
}  // namespace candora::testing
