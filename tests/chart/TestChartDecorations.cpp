// SPDX-License-Identifier: GPL-3.0-or-later
// The frame, the axis labels, the answer marks and the place of the overlay.
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "LanguageScope.h"

namespace candora::testing {
namespace {

using ChartDecorations = ChartTest;

// Whether any pixel of the region is drawn.
bool anyPixel(const Bitmap32& b, int left, int top, int right, int bottom) {
  return countOpaque(b, left, top, right, bottom) > 0;
}

TEST_F(ChartDecorations, TheTitleStandsInTheTabOfTheTopEdge) {
  // The first edition's tab, in its words.
  const LanguageScope japanese("ja");
  writeBars(risingBars(20));
  show(20);
  const Bitmap32& frame = layer(ChartLayer::Frame);
  // Top edge y = 33 from x = 77 to 608, then the step down to the tab's edge at y = 43.
  EXPECT_EQ(frame.pixel(77, 33), kFrameColor);
  EXPECT_EQ(frame.pixel(608, 33), kFrameColor);
  EXPECT_EQ(frame.pixel(609, 32), Color32(0));
  EXPECT_EQ(frame.pixel(619, 43), kFrameColor);
  EXPECT_EQ(frame.pixel(769, 43), Color32(0));  // the last pixel of each line is left out
  // The two texts, drawn alone at (629, 26) and (694, 26), give exactly the tab's pixels.
  Bitmap32 expected(846, 466);
  expected.setFont(kDefaultFontName, 11);
  expected.renderText(629, 26, "USDJPY", kTextColor, false);
  expected.renderText(694, 26, "1時間足", kTextColor, false);
  ASSERT_GT(countOpaque(expected), 0);
  for (int y = 18; y < 43; ++y)
    for (int x = 621; x < 770; ++x) ASSERT_EQ(frame.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST_F(ChartDecorations, RailsCarryATickEveryFivePixels) {
  writeBars(risingBars(20));
  show(20);
  const Bitmap32& frame = layer(ChartLayer::Frame);
  for (int y = 38; y <= 416; ++y) {
    const bool tick = (y - 38) % 5 == 0;
    EXPECT_EQ(frame.pixel(66, y) != Color32(0), tick) << y;     // left, x = L − 11 to L − 9
    EXPECT_EQ(frame.pixel(780, y) != Color32(0), tick) << y;    // right, x = R + 11 to R + 9
    EXPECT_EQ(frame.pixel(69, y) != Color32(0), y < 416) << y;  // left rail, its last pixel left out
  }
}

// Bars whose time tick (rows B to B + 3 under the bar's centre) is drawn.
std::vector<int> tickedBars(const CandleChart& chart, const Bitmap32& axes) {
  std::vector<int> bars;
  const int32_t b = chart.plotRect().bottom;
  for (int i = 0; i < chart.history().count(); ++i)
    if (axes.pixel(chart.barX(i), b + 2) == kFrameColor) bars.push_back(i);
  return bars;
}

TEST_F(ChartDecorations, TimeLabelsStepByHalfAPlotOfSampleWidths) {
  Bitmap32 probe;
  probe.setFont(kDefaultFontName, 9);
  ASSERT_EQ(probe.textWidth("99#99"), 30) << "the label spacing below assumes the fixed-pitch gothic";
  writeBars(risingBars(60));
  struct Case {
    int bars;
    std::vector<int> labelled;
  };
  const Case cases[] = {
      {20, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
      {30, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}},  // Round(2.5) = 2
      {40, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39}},
      {60, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}},
  };
  for (const Case& c : cases) {
    show(c.bars);
    EXPECT_EQ(tickedBars(*chart, layer(ChartLayer::Axis)), c.labelled) << c.bars << " bars";
  }
}

TEST_F(ChartDecorations, AStepRoundingToZeroLabelsEveryBar) {
  writeBars(risingBars(20));
  chart->setSize(3000, 465);  // 20 bars over 2,847 pixels: Round(20 / 47) = 0
  show(20);
  std::vector<int> all(20);
  for (int i = 0; i < 20; ++i) all[std::size_t(i)] = i;
  EXPECT_EQ(tickedBars(*chart, layer(ChartLayer::Axis)), all);
}

TEST_F(ChartDecorations, TheDateStandsUnderTheFirstLabelOfEachDay) {
  writeBars(risingBars(30));
  show(30);  // 09:00 on day one; midnight falls on bar 15, the first label of day two is bar 16
  const Bitmap32& axes = layer(ChartLayer::Axis);
  const int32_t dateTop = chart->plotRect().bottom + 22;
  std::vector<int> dated;
  for (int i = 0; i < 30; i += 2)
    if (anyPixel(axes, chart->barX(i) - 10, dateTop, chart->barX(i) + 10, dateTop + 13)) dated.push_back(i);
  EXPECT_EQ(dated, (std::vector<int>{0, 16}));
}

TEST_F(ChartDecorations, PriceLabelsStandAtMultiplesOfTheStepOnBothSides) {
  // A range of 500 units over 15 rows of 13 pixels: the step is Round(500 / 15) = 33.
  std::vector<Bar> bars(10, Bar{100200, 100300, 100100, 100250});
  bars[0] = {100000, 100500, 100000, 100400};
  writeBars(bars);
  show(10);
  Bitmap32 probe;
  probe.setFont(kDefaultFontName, 9);
  ASSERT_EQ(probe.textHeight("999.99"), 13);
  const Bitmap32& axes = layer(ChartLayer::Axis);
  const PlotRect p = chart->plotRect();
  // Labels sit centred on 100.023, 100.056, ... 100.485 (multiples of 33); none at 100.000.
  for (int32_t price = 100000; price <= 100500; ++price) {
    const int32_t y = chart->priceY(price);
    const bool labelled = price % 33 == 0;
    if (!labelled) continue;
    EXPECT_TRUE(anyPixel(axes, p.left - 80, y - 3, p.left - 20, y + 3)) << price;
    EXPECT_TRUE(anyPixel(axes, p.right + 20, y - 3, p.right + 80, y + 3)) << price;
  }
  // Nothing closer than 20 pixels to the plot, and nothing beside the bottom price 100.000 (17
  // pixels below the nearest label, 100.023).
  EXPECT_FALSE(anyPixel(axes, p.left - 19, 0, p.left, p.bottom + 5));
  EXPECT_FALSE(anyPixel(axes, p.right + 1, 0, p.right + 20, p.bottom + 5));
  EXPECT_FALSE(anyPixel(axes, p.left - 80, p.bottom - 1, p.left - 20, p.bottom + 1));
}

TEST_F(ChartDecorations, ASmallRangeShowsNoPriceLabels) {
  std::vector<Bar> bars(10, Bar{100000, 100007, 100000, 100003});  // 7 units over 15 rows: step 0
  writeBars(bars);
  show(10);
  const PlotRect p = chart->plotRect();
  EXPECT_FALSE(anyPixel(layer(ChartLayer::Axis), 0, 0, p.left, p.bottom));
}

TEST_F(ChartDecorations, AnswerMarksSitOnTheEntryAndExitClosesAndVeilTheQuestionBars) {
  writeBars(risingBars(30));
  show(30);
  chart->drawPriceLine(19, 19, 29, kMarkLineColor);
  chart->drawPriceLine(29, 19, 29, kMarkLineColor);
  chart->highlightBars(0, 19, kVeilColor);
  const Bitmap32& marks = layer(ChartLayer::Mark);
  const int32_t h = chart->halfBodyWidth();
  const int32_t left = chart->barX(19) - h, right = chart->barX(29) + h;
  const int32_t yEntry = chart->priceY(100190);  // bar 19 closes at its base
  const int32_t yExit = chart->priceY(100290);
  for (const int32_t y : {yEntry, yExit}) {
    EXPECT_EQ(marks.pixel(left - 1, y), kVeilColor);   // the veil alone: the line starts at the body edge
    EXPECT_EQ(marks.pixel(right, y), kMarkLineColor);  // the last pixel is included
    EXPECT_EQ(marks.pixel(right + 1, y), Color32(0));
    // Right of the veil the line is bare silver.
    EXPECT_EQ(countPixels(marks, left + 2 * h, y, right + 1, y + 1, [](Color32 c) { return c == kMarkLineColor; }),
              right - left - 2 * h + 1);
  }
  // The veil: bar 0's left body edge to bar 19's right one, over the whole price range.
  const int32_t vLeft = chart->barX(0) - h, vRight = chart->barX(19) + h;
  const int32_t vTop = chart->priceY(int32_t(chart->maxPrice()));
  const int32_t vBottom = chart->priceY(int32_t(chart->minPrice()));
  EXPECT_EQ(vTop, 38);
  EXPECT_EQ(vBottom, 416);
  EXPECT_EQ(marks.pixel(vLeft, vTop), kVeilColor);
  EXPECT_EQ(marks.pixel(vRight - 1, vBottom - 1), kVeilColor);
  EXPECT_EQ(marks.pixel(vLeft - 1, 200), Color32(0));
  EXPECT_EQ(marks.pixel(vRight, 200), Color32(0));
  EXPECT_EQ(marks.pixel(vLeft, vBottom), Color32(0));
  // Where the entry line runs under the veil, the veil lies over it.
  EXPECT_EQ(marks.pixel(left, yEntry), blendSourceOver(kVeilColor, kMarkLineColor));
}

TEST_F(ChartDecorations, AResizeRedrawsTheAnswerMarksAtTheNewSize) {
  writeBars(risingBars(30));
  show(30);
  chart->drawPriceLine(19, 19, 29, kMarkLineColor);
  chart->highlightBars(0, 19, kVeilColor);
  chart->setSize(1200, 700);
  chart->redraw();
  const Bitmap32& marks = layer(ChartLayer::Mark);
  EXPECT_EQ(marks.width(), 1201);
  const int32_t right = chart->barX(29) + chart->halfBodyWidth();
  EXPECT_EQ(marks.pixel(right, chart->priceY(100190)), kMarkLineColor);
  EXPECT_EQ(marks.pixel(chart->barX(19) + chart->halfBodyWidth() - 1, chart->plotRect().bottom - 1), kVeilColor);
  // Drawn once each: the veil is not blended twice.
  EXPECT_EQ(marks.pixel(chart->barX(0), 100), kVeilColor);
}

TEST_F(ChartDecorations, TheOverlayIsCentredAtItsNaturalSize) {
  Bitmap32 card(340, 271);
  card.clear(Color32(0xFF336699));
  chart->showOverlay(card);
  EXPECT_EQ(chart->layer(ChartLayer::Overlay).location(), (FloatRect{253.0f, 97.5f, 593.0f, 368.5f}));
  EXPECT_TRUE(chart->isOverlayVisible());
  // A picture larger than the chart hangs over every edge.
  Bitmap32 huge(1000, 500);
  chart->showOverlay(huge);
  EXPECT_EQ(chart->layer(ChartLayer::Overlay).location(), (FloatRect{-77.0f, -17.0f, 923.0f, 483.0f}));
  // In the composed picture the card's pixels fill exactly its centred rectangle.
  chart->showOverlay(card);
  const Bitmap32 picture = composed();
  EXPECT_EQ(countPixels(picture, 0, 0, 845, 465, [](Color32 c) { return c == Color32(0xFF336699); }), 340 * 271);
  EXPECT_EQ(picture.pixel(253, 98), Color32(0xFF336699));
  EXPECT_EQ(picture.pixel(252, 98), Color32(0xFF000000));
}

}  // namespace
}  // namespace candora::testing
