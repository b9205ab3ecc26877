// SPDX-License-Identifier: GPL-3.0-or-later
// The Edge view: what it writes for known statistics, where, and that a history without a complete
// test gets no figure at all.
#include <gtest/gtest.h>

#include <map>

#include "GuiApplication.h"
#include "LanguageScope.h"
#include "ScoreFixture.h"
#include "EdgeLayout.h"
#include "EdgeView.h"

namespace candora::testing {
namespace {

// The views' text goes through Qt's fonts, so the whole program needs a QGuiApplication first.
class GuiEnvironment : public ::testing::Environment {
public:
  void SetUp() override { ensureGuiApplication(); }
};
[[maybe_unused]] ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

using EdgeViewTest = ScoreTest;

// Every question's chart rose from its first bar to its last: momentum buys, contrarian sells.
const QuestionClosesReader kRisingCharts = [](const SessionRecord&) -> std::optional<QuestionCloses> {
  return QuestionCloses{100, 200};
};

std::map<std::string, std::string> textsByKey(const EdgeDrawing& drawn) {
  std::map<std::string, std::string> texts;
  for (const EdgeFigure& f : drawn.figures) texts[f.key] = f.text;
  return texts;
}

TEST_F(EdgeViewTest, WithoutACompleteTestOnlyTheVerdictSaysWhy) {
  Bitmap32 canvas;
  const EdgeDrawing empty = drawEdge(canvas, *history, sheets(), kRisingCharts);
  history->addTestResult(makeTest(std::vector<Answer>(12, {kLong, 250})));  // twelve answers: not complete
  const EdgeDrawing unfinished = drawEdge(canvas, *history, sheets(), kRisingCharts);

  for (const EdgeDrawing* drawn : {&empty, &unfinished}) {
    EXPECT_TRUE(drawn->figures.empty());
    EXPECT_TRUE(drawn->bars.empty());
    EXPECT_EQ(drawn->verdictHeading, "No call rate yet");
    EXPECT_EQ(drawn->verdictDetail, "no LONG or SHORT answer of a complete test was won or lost.");
  }
  const Bitmap32& sheet = images().picture(Picture::Edge);
  ASSERT_EQ(canvas.width(), sheet.width());
  // Everything but the verdict band is the sheet as it is.
  EXPECT_TRUE(samePixels(canvas, sheet, {0, 0, 768, edge_layout::kVerdictBand.top}));
  EXPECT_TRUE(samePixels(canvas, sheet, {0, edge_layout::kVerdictBand.bottom, 768, 410}));
  EXPECT_FALSE(samePixels(canvas, sheet, edge_layout::kVerdictBand));
}

TEST_F(EdgeViewTest, OnlyStaysGiveNoRateAndMissingBarsLeaveTheRulesOut) {
  history->addTestResult(makeTest(all({kStay, 250})));
  Bitmap32 canvas;
  const EdgeDrawing drawn =
      drawEdge(canvas, *history, sheets(), [](const SessionRecord&) { return std::optional<QuestionCloses>(); });
  const auto texts = textsByKey(drawn);
  // Counts, yes; a rate of nothing, no.
  EXPECT_EQ(texts.at("calls.stayCount"), "20");
  EXPECT_EQ(texts.at("calls.winCount"), "0");
  EXPECT_EQ(texts.count("calls.rate"), 0u);
  EXPECT_EQ(texts.count("calls.wilsonLow"), 0u);
  EXPECT_EQ(texts.count("baselines.you.calls.rate"), 0u);
  EXPECT_EQ(texts.at("baselines.you.netTotal"), "0");
  // Always LONG still traded every question; momentum and contrarian could read no bars.
  EXPECT_EQ(texts.at("baselines.alwaysLong.calls.rate"), "100.0%");
  EXPECT_EQ(texts.count("baselines.momentum.calls.rate"), 0u);
  EXPECT_EQ(texts.count("baselines.momentum.netTotal"), 0u);
  EXPECT_EQ(texts.at("baselines.momentum.skippedCount"), "20");
  for (const char* third : {"0", "1", "2"}) {
    EXPECT_EQ(texts.at(std::string("speedThirds.") + third + ".calls.callCount"), "0");
    EXPECT_EQ(texts.count(std::string("speedThirds.") + third + ".calls.rate"), 0u);
  }
  for (const EdgeBar& bar : drawn.bars) EXPECT_TRUE(bar.key.starts_with("baselines.always")) << bar.key;
  EXPECT_EQ(drawn.verdictHeading, "No call rate yet");
}

class KnownCallsTest : public EdgeViewTest {
protected:
  // Five complete tests of twelve won and eight lost LONG calls of 250 units: 60 of 100.
  void SetUp() override {
    EdgeViewTest::SetUp();
    std::vector<Answer> answers(12, {kLong, 250});
    answers.insert(answers.end(), 8, {kLong, -250});
    for (int t = 0; t < 5; ++t) history->addTestResult(makeTest(answers));
    drawn = drawEdge(canvas, *history, sheets(), kRisingCharts);
  }

  Bitmap32 canvas;
  EdgeDrawing drawn;
};

TEST_F(KnownCallsTest, FiguresReadAsTheStatisticsSay) {
  // USDJPY's spread is 8 yen a 1,000 units: a win nets 242, a loss -258.
  const std::map<std::string, std::string> expected = {
      {"testCount", "5"},
      {"questionCount", "100"},
      {"calls.rate", "60.0%"},
      {"calls.wilsonLow", "50.2%"},
      {"calls.wilsonHigh", "69.1%"},
      {"calls.coinFlipProbability", "2.8%"},
      {"calls.winCount", "60"},
      {"calls.lossCount", "40"},
      {"calls.evenCount", "0"},
      {"calls.stayCount", "0"},
      {"baselines.you.calls.rate", "60.0%"},
      {"baselines.you.netTotal", "+4,200"},
      {"baselines.alwaysLong.calls.rate", "60.0%"},
      {"baselines.alwaysShort.calls.rate", "40.0%"},
      {"baselines.alwaysShort.netTotal", "-5,800"},
      {"baselines.momentum.calls.rate", "60.0%"},
      {"baselines.contrarian.calls.rate", "40.0%"},
      {"baselines.contrarian.netTotal", "-5,800"},
      {"baselines.momentum.skippedCount", "0"},
      {"speedThirds.0.fastestSeconds", "1.0"},
      {"speedThirds.2.slowestSeconds", "20.0"},
      {"progress.4.evaluation", "60"},
      {"progress.4.movingAverage", "60"},
  };
  const auto texts = textsByKey(drawn);
  for (const auto& [key, text] : expected) {
    ASSERT_TRUE(texts.count(key)) << key;
    EXPECT_EQ(texts.at(key), text) << key;
  }
  EXPECT_EQ(drawn.verdictHeading, "Skill shown");
  EXPECT_EQ(drawn.verdictDetail, "even the low end of the 95% interval, 50.2%, is above 50%.");
}

TEST_F(KnownCallsTest, InJapaneseTheVerdictIsJapaneseAlone) {
  const LanguageScope japanese("ja");
  Bitmap32 canvas;
  const EdgeDrawing inJapanese = drawEdge(canvas, *history, sheets(), kRisingCharts);
  EXPECT_EQ(inJapanese.verdictHeading, "実力あり");
  EXPECT_EQ(inJapanese.verdictDetail, "95%区間の下端 50.2% も 50% を上回っています。");
  // The figures are the same in every language.
  ASSERT_EQ(inJapanese.figures.size(), drawn.figures.size());
  for (std::size_t i = 0; i < drawn.figures.size(); ++i) EXPECT_EQ(inJapanese.figures[i].text, drawn.figures[i].text);
}

TEST_F(KnownCallsTest, BarsEndAtTheirRatesAndWhiskersAtTheInterval) {
  std::map<std::string, Rect> bars;
  for (const EdgeBar& b : drawn.bars) bars[b.key] = b.rect;
  const auto& scale = edge_layout::kCallRateScale;
  EXPECT_EQ(bars.at("calls.rate").left, scale.left);
  EXPECT_EQ(bars.at("calls.rate").right, scale.xOf(0.6));
  EXPECT_EQ(bars.at("calls.wilsonLow").left, scale.xOf(0.5024));
  EXPECT_LT(bars.at("calls.wilsonLow").left, scale.xOf(0.5) + 2);  // the low whisker just right of 50%
  EXPECT_GT(bars.at("calls.wilsonHigh").right, scale.xOf(0.69));
  EXPECT_EQ(bars.at("baselines.alwaysShort.calls.rate").right, edge_layout::kBaselineScale.xOf(0.4));
  // The bar is on the canvas: the lane left of 60% is tinted, right of the whisker it is the sheet.
  const int32_t y = edge_layout::kCallRateBarTop + 2;
  EXPECT_NE(canvas.pixel(scale.xOf(0.3), y), images().picture(Picture::Edge).pixel(scale.xOf(0.3), y));
  EXPECT_EQ(canvas.pixel(scale.xOf(0.8), y), images().picture(Picture::Edge).pixel(scale.xOf(0.8), y));
}

TEST_F(KnownCallsTest, AtScale2EveryFigureAndBarLandsAtTwiceItsPlaceOnTheDoubleSheet) {
  Bitmap32 doubled;
  const EdgeDrawing at2 = drawEdge(doubled, *history, sheets(2), kRisingCharts);
  EXPECT_EQ(doubled.width(), 2 * edge_layout::kSheetWidth);
  EXPECT_EQ(doubled.height(), 2 * edge_layout::kSheetHeight);
  EXPECT_EQ(at2.verdictDetail, drawn.verdictDetail);
  ASSERT_EQ(at2.bars.size(), drawn.bars.size());
  for (std::size_t i = 0; i < drawn.bars.size(); ++i) {
    const Rect& one = drawn.bars[i].rect;
    EXPECT_EQ(at2.bars[i].rect, (Rect{2 * one.left, 2 * one.top, 2 * one.right, 2 * one.bottom})) << drawn.bars[i].key;
  }
  ASSERT_EQ(at2.figures.size(), drawn.figures.size());
  for (std::size_t i = 0; i < drawn.figures.size(); ++i) {
    const Rect& one = drawn.figures[i].box;
    const Rect& two = at2.figures[i].box;
    SCOPED_TRACE(drawn.figures[i].key);
    EXPECT_EQ(at2.figures[i].text, drawn.figures[i].text);
    // Left-aligned figures start, right-aligned ones end, at twice their place; text twice as tall.
    EXPECT_TRUE(two.left == 2 * one.left || two.right == 2 * one.right) << two.left << ".." << two.right;
    EXPECT_EQ(two.top, 2 * one.top);
    EXPECT_NEAR(two.height(), 2 * one.height(), 2);
    EXPECT_NEAR(two.width(), 2 * one.width(), 4 + one.width() / 10);
  }
}

TEST_F(KnownCallsTest, EveryFigureLiesOnTheSheetApartFromTheOthers) {
  ASSERT_FALSE(drawn.figures.empty());
  for (std::size_t i = 0; i < drawn.figures.size(); ++i) {
    const Rect& a = drawn.figures[i].box;
    SCOPED_TRACE(drawn.figures[i].key);
    EXPECT_GE(a.left, 0);
    EXPECT_LE(a.right, edge_layout::kSheetWidth);
    EXPECT_GE(a.top, 0);
    EXPECT_LE(a.bottom, edge_layout::kSheetHeight);
    for (std::size_t j = i + 1; j < drawn.figures.size(); ++j) {
      const Rect& b = drawn.figures[j].box;
      const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << "overlaps " << drawn.figures[j].key;
    }
  }
}

TEST(EdgeFormats, FiguresAreWrittenAsAUserReadsThem) {
  EXPECT_EQ(formatEdgeRate(0.6), "60.0%");
  EXPECT_EQ(formatEdgeRate(0.50244), "50.2%");
  EXPECT_EQ(formatEdgeRate(1.0), "100.0%");
  EXPECT_EQ(formatEdgeChance(0.0284), "2.8%");
  EXPECT_EQ(formatEdgeChance(0.0004), "<0.1%");  // never "0.0%": coin flips can always do it
  EXPECT_EQ(formatEdgeChance(1.0), "100.0%");
  EXPECT_EQ(formatEdgeCount(0), "0");
  EXPECT_EQ(formatEdgeCount(999), "999");
  EXPECT_EQ(formatEdgeCount(1234567), "1,234,567");
  EXPECT_EQ(formatEdgeMoney(4.2f), "+4,200");
  EXPECT_EQ(formatEdgeMoney(-1234.567f), "-1,234,567");
  EXPECT_EQ(formatEdgeMoney(-0.0001f), "0");  // less than a yen either way is no gain and no loss
  EXPECT_EQ(formatEdgeMoney(0.125f), "+125");
  EXPECT_EQ(formatEdgeSeconds(3.25), "3.2");
  EXPECT_EQ(formatEdgeSeconds(12.0), "12.0");
  EXPECT_EQ(formatEdgeEvaluation(0.625), "62");  // halves to even, as the other views
  EXPECT_EQ(formatEdgeEvaluation(0.635f), "63");
}

}  // namespace
}  // namespace candora::testing
