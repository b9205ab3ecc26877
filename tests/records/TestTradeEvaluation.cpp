// SPDX-License-Identifier: GPL-3.0-or-later
// Judging one trade and summing up one test.

#include <gtest/gtest.h>

#include "LanguageScope.h"
#include "RecordsFixture.h"
#include "PracticeTest.h"

using namespace candora;
using namespace candora::testing;

namespace {

using TradeTest = RecordsTest;

// Gross points are the move for a long, its negation for a short and 0 otherwise. Only longs and
// shorts pay the spread, and USDJPY points become profit at 0.001 each: a short on −400 gives 400
// gross, 392 net and a profit of 0.4.
TEST_F(TradeTest, PointsFollowThePositionAndOnlyTradesPayTheSpread) {
  struct Case {
    Position position;
    int32_t move, gross, net;
  };
  // USDJPY's spread is 8 rate units.
  const Case cases[] = {{kLong, 500, 500, 492},    {kLong, -300, -300, -308}, {kShort, -400, 400, 392},
                        {kShort, 100, -100, -108}, {kStay, 700, 0, 0},        {kUndefined, 700, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "position " << int(c.position) << " move " << c.move);
    const SessionRecord s = session(3, {c.position, c.move});
    EXPECT_EQ(s.grossPoints(), c.gross);
    EXPECT_EQ(s.netPoints(), c.net);
    EXPECT_FLOAT_EQ(s.grossProfit(*table), c.gross * 0.001f);
    EXPECT_FLOAT_EQ(s.netProfit(*table), c.net * 0.001f);
    // A stay counts as answered; only kUndefined does not.
    EXPECT_EQ(s.isAnswered(), c.position != kUndefined);
  }
}

TEST_F(TradeTest, SessionKnowsItsBarsAfterAndRateTexts) {
  SessionRecord s = session(1, {kLong, 2345});
  // barsAfter depends only on sessionNo: 10 for sessions 1–5 and 40 for 16–20, with 20 and 30 in
  // between, as the pairs checked here show.
  for (const auto& [no, bars] : {std::pair{1, 10}, {5, 10}, {6, 20}, {15, 30}, {16, 40}, {20, 40}}) {
    s.sessionNo = no;
    EXPECT_EQ(s.barsAfter(), bars) << "session " << no;
  }
  // The exit sits at 100000 rate units and the entry the move below it, 100000 − 2345 = 97655,
  // shown with three decimals.
  EXPECT_EQ(s.entryRateString(), "97.655");
  EXPECT_EQ(s.exitRateString(), "100.000");
}

TEST_F(TradeTest, OtherPairsConvertToYenAndDisplayHalvesGoToEven) {
  // EURUSD: 50 rate units × 0.00001 × 125 yen = 0.0625 yen per euro, 62.5 yen per 1,000.
  const SessionRecord small = session(1, {kLong, 50}, Pair::EURUSD);
  // 0.0625 is exact in float, so the comparison can be exact; ×1000 gives 62.5, and the half goes
  // to the even 62.
  EXPECT_EQ(small.grossProfit(*table), 0.0625f);
  EXPECT_EQ(moneyToDisplay(small.grossProfit(*table)), 62);
  // The net move is 50 − 10 = 40 units, which is 0.05 and is shown as 50.
  EXPECT_EQ(moneyToDisplay(small.netProfit(*table)), 50);  // spread 10

  const SessionRecord larger = session(1, {kShort, -150}, Pair::EURUSD);
  // A short on −150 gains 150 units: 150 × 0.00001 × 125 = 0.1875, so 187.5 is shown as the even
  // 188.
  EXPECT_EQ(larger.grossProfit(*table), 0.1875f);
  EXPECT_EQ(moneyToDisplay(larger.grossProfit(*table)), 188);
}

// Each answer must match both the session's own grossProfit/netProfit and a reference product that
// is taken in long double and rounded to float only once.
TEST_F(TradeTest, OneSessionsProfitGivesEveryAnswerTheProfitOfTheHistory) {
  // The sums the history keeps were made this way; any other rounding would move stored totals.
  auto reference = [this](const SessionRecord& s, int64_t points) {
    const float yen = static_cast<float>(table->yenRate(s.pair, s.exitTime.serial(), s.exitRate));
    return static_cast<float>(static_cast<long double>(points) * static_cast<long double>(rateFactorOf(s.pair)) * yen);
  };
  // Exits off round prices and on both days make the yen factors inexact, as real ones are.
  for (Pair pair : {Pair::USDJPY, Pair::EURUSD, Pair::GBPCHF, Pair::EURGBP, Pair::AUDUSD})
    for (int32_t exitRate : {100000, 123457, 98761})
      for (int32_t day : {day125, dayOne})
        for (int32_t move : {1, -37, 5129}) {
          // The session starts unanswered; the exit is then moved and the entry set to exit −
          // move, so the points stay equal to move whatever the exit.
          SessionRecord s = session(1, {kUndefined, move}, pair, day);
          s.exitRate = exitRate;
          s.entryRate = exitRate - move;
          SessionProfit profit(s, *table);
          // Answers that trade nothing come first: they must not leave the factor unlooked-up.
          for (const Position position : {kStay, kUndefined, kLong, kShort}) {
            SCOPED_TRACE(::testing::Message() << "pair " << int(pair) << " exit " << exitRate << " day " << day
                                              << " move " << move << " position " << int(position));
            s.position = position;
            // Both values come from the one SessionProfit made before the position loop, so the
            // long and short answers rely on whatever the earlier non-trading answers left in it.
            const float gross = profit.grossFor(s.position), net = profit.netFor(s.position);
            EXPECT_EQ(gross, s.grossProfit(*table));
            EXPECT_EQ(net, s.netProfit(*table));
            EXPECT_EQ(gross, position == kLong || position == kShort ? reference(s, s.grossPoints()) : 0.0f);
            EXPECT_EQ(net, position == kLong || position == kShort ? reference(s, s.netPoints()) : 0.0f);
          }
        }
}

// moneyToDisplay scales by 1000 and ratioToDisplay by 100, and both round exact halves to even:
// 312.5 → 312, −437.5 → −438, 12.5 → 12, 37.5 → 38.
TEST(DisplayForms, RoundHalvesToEvenFromTheSingleValue) {
  // 1.2345 as a single lies just above 1.2345, so it is no half and rounds up.
  for (const auto& [value, shown] : {std::pair{0.0625f, 62},
                                     {0.1875f, 188},
                                     {-0.0625f, -62},
                                     {0.3125f, 312},
                                     {-0.4375f, -438},
                                     {0.0f, 0},
                                     {1.2345f, 1235}})
    EXPECT_EQ(moneyToDisplay(value), shown) << value;
  // 0.705882 × 100 = 70.59 rounds to 71, and 9.99 becomes 999.
  for (const auto& [value, shown] :
       {std::pair{0.125f, 12}, {0.375f, 38}, {9.99f, 999}, {1.0f, 100}, {12.5f, 1250}, {0.705882f, 71}})
    EXPECT_EQ(ratioToDisplay(value), shown) << value;
  // With true, the unit follows in the current language; LanguageScope switches to Japanese only
  // inside its block, and without the flag no unit is written.
  EXPECT_EQ(moneyToString(0.0625f, true), "62 yen");
  {
    const LanguageScope japanese("ja");
    EXPECT_EQ(moneyToString(0.0625f, true), "62円");
  }
  EXPECT_EQ(moneyToString(-1.5f), "-1500");
}

// With no answers, every count and sum is 0, both profit factors are kUndividedFactor, and the
// tallies are even, neither plus nor minus.
TEST_F(TradeTest, FreshTestHasNothingToCountAndUndividedFactors) {
  auto t = makeTest({});
  t->calculate(*table);
  EXPECT_EQ(t->answeredCount(), 0);
  EXPECT_FALSE(t->isComplete());
  for (int32_t count :
       {t->gross.winCount, t->gross.lossCount, t->gross.evenCount, t->net.winCount, t->net.lossCount, t->net.evenCount})
    EXPECT_EQ(count, 0);
  for (float value :
       {t->gross.total, t->gross.absTotal, t->gross.winSum, t->gross.lossSum, t->gross.winRate, t->gross.average,
        t->net.total, t->net.winSum, t->net.lossSum, t->net.winRate, t->net.average, t->evaluation})
    EXPECT_EQ(value, 0.0f);
  for (float value : t->barsAfterEvaluation) EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(t->gross.profitFactor, kUndividedFactor);
  EXPECT_EQ(t->net.profitFactor, kUndividedFactor);
  EXPECT_TRUE(t->gross.isEven && t->net.isEven);
  EXPECT_FALSE(t->gross.isPlus || t->gross.isMinus || t->net.isPlus || t->net.isMinus);
}

TEST_F(TradeTest, AnsweredCountFollowsTheLastAnsweredSession) {
  auto t = makeTest(std::vector<Answer>(7, {kStay, 100}));
  // Seven stays count as seven answered sessions even though they trade nothing; answering
  // sessions 8–20 then makes the test complete.
  EXPECT_EQ(t->answeredCount(), 7);
  EXPECT_FALSE(t->isComplete());
  for (int k = 8; k <= kSessionCount; ++k) t->session(k).position = kShort;
  EXPECT_EQ(t->answeredCount(), 20);
  EXPECT_TRUE(t->isComplete());
  EXPECT_EQ(t->session(20).sessionNo, 20);
  // Sessions are numbered 1 through kSessionCount, and 0 and 21 throw IndexError.
  EXPECT_THROW(t->session(0), IndexError);
  EXPECT_THROW(t->session(21), IndexError);
}

// Twenty stays give 20 even sessions and nothing traded, so the evaluation and win rate are 0 and
// the profit factors stay undivided.
TEST_F(TradeTest, StayThroughoutIsEvenEverywhere) {
  auto t = makeTest(all({kStay, 700}));
  t->calculate(*table);
  EXPECT_TRUE(t->isComplete());
  EXPECT_EQ(t->gross.evenCount, 20);
  EXPECT_EQ(t->net.evenCount, 20);
  EXPECT_EQ(t->gross.total, 0.0f);
  EXPECT_EQ(t->net.total, 0.0f);
  EXPECT_EQ(t->evaluation, 0.0f);
  EXPECT_EQ(t->gross.winRate, 0.0f);
  EXPECT_EQ(t->net.winRate, 0.0f);
  EXPECT_EQ(t->gross.profitFactor, kUndividedFactor);
  EXPECT_EQ(t->net.profitFactor, kUndividedFactor);
}

TEST_F(TradeTest, OnlyWinsAndOnlyLosses) {
  auto wins = makeTest(all({kShort, -300}));
  wins->calculate(*table);
  // Twenty gross wins of 0.3: the evaluation of 1 is shown as 100, and with no loss the profit
  // factor stays undivided and is shown as 999.
  EXPECT_EQ(wins->evaluation, 1.0f);
  EXPECT_EQ(ratioToDisplay(wins->evaluation), 100);
  EXPECT_EQ(wins->gross.profitFactor, kUndividedFactor);
  EXPECT_EQ(ratioToDisplay(wins->gross.profitFactor), 999);
  EXPECT_EQ(wins->gross.winRate, 1.0f);
  EXPECT_TRUE(wins->gross.isPlus && wins->net.isPlus);

  auto losses = makeTest(all({kLong, -300}));
  losses->calculate(*table);
  // Twenty longs against a fall give an evaluation of 0, a profit factor of 0 since there is no
  // win, and an average of −6.0 / 20 = −0.3.
  EXPECT_EQ(losses->evaluation, 0.0f);
  EXPECT_EQ(losses->gross.profitFactor, 0.0f);
  EXPECT_EQ(losses->gross.lossCount, 20);
  EXPECT_FLOAT_EQ(losses->gross.average, -0.3f);
  EXPECT_TRUE(losses->gross.isMinus && losses->net.isMinus);
}

// A long on +5 gains 5 points gross but 5 − 8 = −3 net.
TEST_F(TradeTest, CorrectAnswerSmallerThanTheSpreadIsAGrossWinAndANetLoss) {
  auto t = makeTest({{kLong, 5}});
  t->calculate(*table);
  const SessionRecord& s = t->session(1);
  EXPECT_TRUE(s.isGrossWin(*table));
  EXPECT_TRUE(s.isNetLoss(*table));
  EXPECT_FALSE(s.isGrossLoss(*table) || s.isNetWin(*table));
  EXPECT_EQ(t->gross.winCount, 1);
  EXPECT_EQ(t->net.lossCount, 1);
  // The evaluation follows the gross result, 0.005 won of 0.005 traded, so it is 1 even though the
  // net side has no win and a profit factor of 0.
  EXPECT_EQ(t->evaluation, 1.0f);
  EXPECT_EQ(t->net.profitFactor, 0.0f);
  EXPECT_TRUE(t->gross.isPlus);
  EXPECT_TRUE(t->net.isMinus);
}

TEST_F(TradeTest, ProfitWithinTheZeroToleranceIsEvenYetCounted) {
  // EURUSD, 5 rate units on the day the yen factor is 1: a profit of 0.00005.
  auto t = makeTest({});
  // Assigning a whole session replaces session 1 of the fresh test; its profit falls within the
  // tolerance and counts as even, not as a win, yet still enters total and absTotal.
  t->session(1) = session(1, {kLong, 5}, Pair::EURUSD, dayOne);
  t->calculate(*table);
  EXPECT_FLOAT_EQ(t->session(1).grossProfit(*table), 0.00005f);
  EXPECT_TRUE(t->session(1).isGrossEven(*table));
  EXPECT_EQ(t->gross.evenCount, 1);
  EXPECT_EQ(t->gross.winCount + t->gross.lossCount, 0);
  EXPECT_FLOAT_EQ(t->gross.total, 0.00005f);
  EXPECT_FLOAT_EQ(t->gross.absTotal, 0.00005f);
  EXPECT_TRUE(t->gross.isEven);
  EXPECT_EQ(t->evaluation, 0.0f);  // an absolute total this small counts as nothing traded
}

TEST_F(TradeTest, MixedTestSumsRatesFactorsAndGroupEvaluations) {
  // Sessions 1–5 win 1.0 each, 6–10 lose 0.5 each, 11–15 win 0.2 each, 16–20 stay.
  std::vector<Answer> answers;
  for (int k = 0; k < 5; ++k) answers.push_back({kLong, 1000});
  for (int k = 0; k < 5; ++k) answers.push_back({kShort, 500});
  for (int k = 0; k < 5; ++k) answers.push_back({kLong, 200});
  for (int k = 0; k < 5; ++k) answers.push_back({kStay, 300});
  auto t = makeTest(answers);
  t->calculate(*table);

  // Ten wins, five losses and five even stays: 6.0 − 2.5 = 3.5 gross over 8.5 traded.
  EXPECT_EQ(t->gross.winCount, 10);
  EXPECT_EQ(t->gross.lossCount, 5);
  EXPECT_EQ(t->gross.evenCount, 5);
  EXPECT_FLOAT_EQ(t->gross.total, 3.5f);
  EXPECT_FLOAT_EQ(t->gross.absTotal, 8.5f);
  EXPECT_FLOAT_EQ(t->gross.winSum, 6.0f);
  EXPECT_FLOAT_EQ(t->gross.lossSum, -2.5f);
  // The profit factor is 6.0 / 2.5 = 2.4; the win rate of 10 / 20 keeps the stays in the
  // denominator; the average is 3.5 / 20 = 0.175.
  EXPECT_FLOAT_EQ(t->gross.profitFactor, 2.4f);
  EXPECT_FLOAT_EQ(t->gross.winRate, 0.5f);
  EXPECT_FLOAT_EQ(t->gross.average, 0.175f);
  // The evaluation is won over traded, 6.0 / 8.5 = 12/17 ≈ 0.706, shown as 71.
  EXPECT_FLOAT_EQ(t->evaluation, 12.0f / 17.0f);
  EXPECT_EQ(ratioToDisplay(t->evaluation), 71);
  // The stay-only group is 0 while the test as a whole keeps its evaluation.
  EXPECT_FLOAT_EQ(t->barsAfterEvaluation[0], 1.0f);
  // Sessions 6–10 all lose, so their group evaluation is 0.
  EXPECT_FLOAT_EQ(t->barsAfterEvaluation[1], 0.0f);
  EXPECT_FLOAT_EQ(t->barsAfterEvaluation[2], 1.0f);
  EXPECT_EQ(t->barsAfterEvaluation[3], 0.0f);

  // Net: 0.992, −0.508 and 0.192 per trade; stays pay nothing.
  EXPECT_EQ(t->net.winCount, 10);
  EXPECT_EQ(t->net.lossCount, 5);
  EXPECT_EQ(t->net.evenCount, 5);
  // 4.96 + 0.96 − 2.54 = 3.38 net, and 3.38 / 20 = 0.169 per session.
  EXPECT_FLOAT_EQ(t->net.total, 3.38f);
  EXPECT_FLOAT_EQ(t->net.winSum, 5.92f);
  EXPECT_FLOAT_EQ(t->net.lossSum, -2.54f);
  EXPECT_FLOAT_EQ(t->net.profitFactor, 5.92f / 2.54f);
  EXPECT_FLOAT_EQ(t->net.average, 0.169f);
  EXPECT_TRUE(t->gross.isPlus && t->net.isPlus);
}

}  // namespace
