// SPDX-License-Identifier: GPL-3.0-or-later
// The seven pictures, compared pixel for pixel with the sheet plus exactly the numbers, labels and
// bars the board's layout puts there.
#include <gtest/gtest.h>

#include "ScoreFixture.h"

namespace candora::testing {
namespace {

using ViewsTest = ScoreTest;

TEST_F(ViewsTest, JustStartedTestShowsNumberOneZerosAndUndividedFactors) {
  history->addTestResult(makeTest({}));
  Bitmap32 canvas;
  drawTestResult(canvas, *history, sheets());

  Bitmap32 pairLabel, stepLabel;
  images().drawPairLabel(pairLabel, Pair::USDJPY);
  images().drawTimeStepLabel(stepLabel, TimeStep::H1);
  ExpectedPicture today = expect(images().picture(Picture::Today));
  // The pair and time-step labels are drawn by the same picture set the board uses, so the
  // expected picture holds exactly their pixels at (30, 86) and (166, 86).
  today.picture(30, 86, pairLabel).picture(166, 86, stepLabel).text(204, 22, "000001", kNeutral, kSmall);
  today.textEndingAt(143, 153, "0", kGain, kSmall).textEndingAt(270, 153, "0", kGain, kSmall);
  for (int top : {213, 238}) {
    today.text(43, top, "000", kNeutral, kSmall);
    for (int x : {140, 187, 235}) today.text(x, top, "00", kNeutral, kSmall);
  }
  today.text(43, 307, "999", kNeutral, kSmall).text(163, 307, "999", kNeutral, kSmall);
  today.text(43, 365, "000", kNeutral, kSmall);
  // Without an area, samePixels compares the whole canvas, so any figure drawn or missed anywhere
  // on the sheet fails the test.
  EXPECT_TRUE(samePixels(canvas, today.get()));

  // The same canvas is drawn over with the totals view of the same one-test history; only the
  // Total sheet and its zero-padded figures are expected.
  drawTotalResult(canvas, *history, sheets());
  ExpectedPicture total = expect(images().picture(Picture::Total));
  total.textEndingAt(387, 29, "0", kNeutral, kMedium);
  total.textEndingAt(387, 69, "0", kNeutral, kMedium).textEndingAt(627, 69, "0", kNeutral, kMedium);
  total.text(330, 109, "000", kNeutral, kMedium).text(570, 109, "000", kNeutral, kMedium);
  for (int right : {387, 627})
    for (int top : {149, 189, 229}) total.textEndingAt(right, top, "0", kNeutral, kMedium);
  for (int x : {330, 570})
    for (int top : {269, 309}) total.text(x, top, "999", kNeutral, kMedium);
  total.text(330, 349, "000", kNeutral, kMedium);
  EXPECT_TRUE(samePixels(canvas, total.get()));
}

// A EURUSD test whose exits are priced on the day the yen rates are 1.000: a move of one rate unit
// is then 0.00001 yen a unit, which rounds to 0 yen for 1,000 units.
std::vector<Answer> mixedAnswers() {
  // The five answers repeat four times to fill all twenty sessions, so session k shows the (k - 1)
  // % 5th answer's profit.
  std::vector<Answer> a;
  for (int k = 0; k < 4; ++k) {
    a.push_back({kLong, 25000});   // +250
    a.push_back({kShort, 25000});  // -250
    a.push_back({kStay, 25000});   // 0
    a.push_back({kShort, 1});      // a loss of a hundredth of a yen: 0, yet a loss
    a.push_back({kLong, -12000});  // -120
  }
  return a;
}

TEST_F(ViewsTest, SessionProfitsLineUpInFourRowsOfFiveWithTheSignsColour) {
  auto test = makeTest(mixedAnswers(), Pair::EURUSD);
  // session() exits on the 125 day by default; moving every exit to dayOne is what makes the
  // EURUSD profits exact as the comment above mixedAnswers says.
  for (int k = 1; k <= kSessionCount; ++k) test->session(k).exitTime = MinuteTime(dayOne + 720);
  history->addTestResult(std::move(test));
  Bitmap32 canvas;
  drawTestResult(canvas, *history, sheets());

  struct Shown {
    const char* text;
    int32_t row;
  };
  // The two zeros differ only in colour: the stay answer's zero is a gain, while the one-unit
  // short loss rounds to zero yet keeps the loss colour.
  const Shown shown[5] = {{"250", kGain}, {"-250", kLoss}, {"0", kGain}, {"0", kLoss}, {"-120", kLoss}};
  ExpectedPicture today = expect(images().picture(Picture::Today));
  today.text(204, 22, "000001", kNeutral, kSmall);  // the finished first test keeps its number
  std::vector<Rect> slots;
  for (int k = 1; k <= kSessionCount; ++k) {
    // Five slots a row, 88 pixels apart, rows 96 apart: session 7 ends at x = 388 + 88 = 476 and
    // sits at top = 64 + 96 = 160.
    const int right = 388 + 88 * ((k - 1) % 5), top = 64 + 96 * ((k - 1) / 5);
    const Shown& s = shown[(k - 1) % 5];
    today.textEndingAt(right, top, s.text, s.row, kSmall);
    slots.push_back({right - 80, top, right, top + 20});
  }
  // Only the test number (six digits 13 wide) and the twenty profit slots are compared.
  EXPECT_TRUE(samePixels(canvas, today.get(), {204, 22, 204 + 6 * 13, 42}));
  for (const Rect& slot : slots) EXPECT_TRUE(samePixels(canvas, today.get(), slot)) << slot.left << "," << slot.top;
}

TEST_F(ViewsTest, UnansweredSessionsStayBlank) {
  history->addTestResult(
      makeTest({{kLong, 250}, {kShort, 250}, {kLong, 250}, {kShort, -500}, {kLong, 250}, {kLong, 250}}));
  Bitmap32 canvas;
  drawTestResult(canvas, *history, sheets());
  ExpectedPicture today = expect(images().picture(Picture::Today));
  today.text(204, 22, "000001", kNeutral, kSmall);
  today.textEndingAt(388, 64, "250", kGain, kSmall).textEndingAt(476, 64, "-250", kLoss, kSmall);
  today.textEndingAt(564, 64, "250", kGain, kSmall).textEndingAt(652, 64, "500", kGain, kSmall);
  // The sixth answer wraps to the second row's first slot: right edge 388, top 160.
  today.textEndingAt(740, 64, "250", kGain, kSmall).textEndingAt(388, 160, "250", kGain, kSmall);
  // Everything right of the left panel: six answered sessions, the other fourteen untouched.
  EXPECT_TRUE(samePixels(canvas, today.get(), {300, 0, 768, 410}));
}

TEST_F(ViewsTest, RatingCellsTakeTheirColourFromTheSinglePrecisionAverage) {
  struct Cell {
    int pair, scale, tests;
    float sum;
    const char* text;  // nullptr: blank
    int32_t row;
  };
  // The shown text is the average sum / tests as a percent; 1.0 over 2 tests gives "50", and a
  // zero sum over 3 tests or 0.0002 over 4 tests leaves the cell blank.
  const Cell cells[] = {
      {0, 0, 1, 0.70f, "70", kGain},    {1, 2, 1, 0.30f, "30", kLoss},  {2, 5, 2, 1.0f, "50", kNeutral},
      {3, 1, 1, 0.65f, "65", kNeutral}, {4, 3, 1, 0.35f, "35", kLoss},  {5, 4, 3, 0.0f, nullptr, 0},
      {15, 5, 1, 1.0f, "100", kGain},   {9, 3, 4, 0.0002f, nullptr, 0},
  };
  ExpectedPicture table = expect(images().picture(Picture::Table));
  for (const Cell& c : cells) {
    // Cells are written straight into the history, without addTestResult, so only these eight
    // cells differ from an empty table.
    ScoreCell& cell = history->pairRows[std::size_t(c.pair)].timeScaleCells[std::size_t(c.scale)];
    cell.testCount = c.tests;
    cell.sumEvaluation = c.sum;
    // Columns are 102 pixels apart and rows 22: pair 15 at scale 5 is written at (669, 374).
    if (c.text) table.text(159 + 102 * c.scale, 44 + 22 * c.pair, c.text, c.row, kSmall);
  }
  Bitmap32 canvas;
  drawRating(canvas, *history, sheets());
  EXPECT_TRUE(samePixels(canvas, table.get()));
}

TEST_F(ViewsTest, BestTestTableLeavesCellsOfLosingTestsBlank) {
  history->addTestResult(makeTest(all({kShort, 250})));                             // USDJPY 1 hour: every session lost
  history->addTestResult(makeTest(all({kLong, -100})));                             // and again
  // 20 × 250 = 5000; the later 20 × 100 = 2000 test in the same cell must not replace it, and the
  // USDJPY cell stays blank since both its tests lost.
  history->addTestResult(makeTest(all({kLong, 250}), Pair::GBPJPY, TimeStep::D1));  // GBPJPY 1 day: 20 × 250
  history->addTestResult(makeTest(all({kLong, 100}), Pair::GBPJPY, TimeStep::D1));  // a smaller one in the same cell
  // Guards that all four tests were counted before the table is judged.
  ASSERT_EQ(history->testCount, 4);
  Bitmap32 canvas;
  drawMaxProfit(canvas, *history, sheets());
  const ExpectedPicture table =
      expect(images().picture(Picture::MaxProfit))
          .textEndingAt(219 + 102 * 5, 44 + 22 * ordinal(Pair::GBPJPY), "5000", kNeutral, kSmall);
  EXPECT_TRUE(samePixels(canvas, table.get()));
}

TEST_F(ViewsTest, NumbersLongerThanTheirPaddingAreNotCut) {
  history->addTestResult(makeTest(all({kLong, 250})));
  // Set after addTestResult, so these values override whatever the test produced.
  history->gross.profitFactor = 12.5f;
  history->net.payoffRatio = 0.05f;
  history->gross.total = -1.5f;  // money of the totals view is neutral whatever its sign
  Bitmap32 canvas;
  drawTotalResult(canvas, *history, sheets());
  // 12.5 shows as "1250" and 0.05 as "005": the figure is a hundredfold value, and four digits
  // overflow the three-digit padding rather than being cut.
  const ExpectedPicture total = expect(images().picture(Picture::Total))
                                    .text(330, 269, "1250", kNeutral, kMedium)
                                    .text(570, 309, "005", kNeutral, kMedium)
                                    .textEndingAt(387, 69, "-1500", kNeutral, kMedium);
  // Each area is one figure: digits 19 wide and 28 high from its left or up to its right edge.
  EXPECT_TRUE(samePixels(canvas, total.get(), {330, 269, 330 + 4 * 19, 297}));
  EXPECT_TRUE(samePixels(canvas, total.get(), {570, 309, 570 + 3 * 19, 337}));
  EXPECT_TRUE(samePixels(canvas, total.get(), {240, 69, 387, 97}));
}

TEST(BarTop, EvaluationToPixels) {
  EXPECT_EQ(barTopOf(0.5f), 191);
  EXPECT_EQ(barTopOf(1.0f), 42);
  EXPECT_EQ(barTopOf(0.0f), 340);
  EXPECT_EQ(barTopOf(0.7f), 131);  // 30 × 2.98 = 89.4
}

TEST_F(ViewsTest, BarsStandOnTheBaseLineAsHighAsTheirEvaluation) {
  const Color32 green = kScoreBarColor;
  // The evaluation of a total is its sum divided by its test count, as the trailing comments give.
  history->pairRows[0].total = {2, 0, 0, 0, 1.0f};   // 0.5
  history->pairRows[1].total = {1, 0, 0, 0, 1.0f};   // 1
  history->pairRows[15].total = {4, 0, 0, 0, 2.8f};  // 0.7
  history->allPairsRow.timeScaleCells[0] = {2, 0, 0, 0, 1.0f};
  history->allPairsRow.timeScaleCells[5] = {1, 0, 0, 0, 1.0f};
  // The third evaluation is 0, whose top is the base line itself, so drawBar shows no bar for it.
  history->barsAfterEvaluation = {0.5f, 1.0f, 0.0f, 0.7f};

  struct View {
    void (*draw)(Bitmap32&, const ScoreHistory&, const ScoreSheets&, Color32);
    const Bitmap32* sheet;
    std::vector<Rect> bars;
  };
  // Bars step by fixed widths: pair bars 29 wide every 39 pixels from 90 (pair 15 at 675),
  // time-scale bars every 106 from 100, and after-bars 128 wide every 168 from 92.
  const View views[] = {
      {drawPair, &images().picture(Picture::Pair), {{90, 191, 119, 340}, {129, 42, 158, 340}, {675, 131, 704, 340}}},
      {drawTimeScale, &images().picture(Picture::TimeStep), {{100, 191, 186, 340}, {630, 42, 716, 340}}},
      {drawBar, &images().picture(Picture::BarAfter), {{92, 191, 220, 340}, {260, 42, 388, 340}, {596, 131, 724, 340}}},
  };
  for (const View& v : views) {
    // Traces the view's index so a failure names which of the three views it was.
    SCOPED_TRACE(&v - views);
    Bitmap32 canvas;
    v.draw(canvas, *history, sheets(), green);
    ExpectedPicture expected = expect(*v.sheet);
    for (const Rect& r : v.bars) expected.bar(r, green);
    EXPECT_TRUE(samePixels(canvas, expected.get()));
    // The first bar of each view has evaluation 0.5: its top row is 191, the row above is the sheet's.
    const Rect first = v.bars.front();
    // The bar's right and bottom edges are exclusive, so the column at first.right keeps the
    // sheet's pixel.
    EXPECT_EQ(canvas.pixel(first.left, 190), v.sheet->pixel(first.left, 190));
    // The bar colour is blended over the sheet rather than replacing it.
    EXPECT_EQ(canvas.pixel(first.left, 191), blendSourceOver(green, v.sheet->pixel(first.left, 191)));
    EXPECT_EQ(canvas.pixel(first.right, 250), v.sheet->pixel(first.right, 250));
  }
}

}  // namespace
}  // namespace candora::testing
