// SPDX-License-Identifier: GPL-3.0-or-later
// Statistics of the score history over its complete tests.

#include <gtest/gtest.h>

#include <tuple>

#include "RecordsFixture.h"
#include "ScoreHistory.h"

using namespace candora;
using namespace candora::testing;

namespace {

// Fixture over RecordsTest whose builders return tests with hand-checked tallies, so every
// expectation below can be traced back to the answers; the builders default to USDJPY at H1, which
// lands in score column 3.
class HistoryTest : public RecordsTest {
protected:
  // Wins 1.0 ×5, loses 0.5 ×5, wins 0.2 ×5, stays ×5: gross 3.5 of 8.5 traded, net 3.38.
  std::unique_ptr<PracticeTest> mixedTest(Pair pair = Pair::USDJPY, TimeStep step = TimeStep::H1) const {
    std::vector<Answer> answers;
    // Each answer is inserted five times in order, so sessions 1–5 win 1.0, 6–10 lose 0.5 as a
    // short against a rise, 11–15 win 0.2 and 16–20 stay; the group evaluations later depend on
    // this order.
    for (const Answer a : {Answer{kLong, 1000}, Answer{kShort, 500}, Answer{kLong, 200}, Answer{kStay, 300}})
      answers.insert(answers.end(), 5, a);
    return makeTest(answers, pair, step);
  }
  // Wins 0.3 twenty times: gross 6.0, net 5.84.
  std::unique_ptr<PracticeTest> winningTest(Pair pair = Pair::USDJPY, TimeStep step = TimeStep::H1) const {
    // A short on a fall of 300 earns +300 points in every one of the 20 sessions: 0.3 gross and
    // 0.292 net after USDJPY's spread of 8.
    return makeTest(all({kShort, -300}), pair, step);
  }
  // Seven big wins, then unanswered.
  std::unique_ptr<PracticeTest> unfinishedTest() const { return makeTest(std::vector<Answer>(7, {kLong, 9000})); }

  // A history bound to the fixture's table that holds no results; each test adds its own through
  // addTestResult.
  ScoreHistory emptyHistory() { return ScoreHistory(*table); }
};

// Checks the state of a history with no complete test: counts, sums, rates, averages and group
// evaluations at 0, and the four ratios at kUndividedFactor, since there is no loss to divide by.
// Only the pair rows' totals are checked, not their cells or allPairsRow.
void expectNoStatistics(const ScoreHistory& h) {
  for (int32_t count : {h.testCount, h.answeredCount, h.gross.winCount, h.gross.lossCount, h.gross.evenCount,
                        h.net.winCount, h.net.lossCount, h.net.evenCount})
    EXPECT_EQ(count, 0);
  for (float value :
       {h.gross.total, h.gross.winSum, h.gross.lossSum, h.gross.winRate, h.gross.averageWin, h.gross.averageLoss,
        h.net.total, h.net.winSum, h.net.lossSum, h.net.winRate, h.net.averageWin, h.net.averageLoss, h.evaluation})
    EXPECT_EQ(value, 0.0f);
  for (float value : h.barsAfterEvaluation) EXPECT_EQ(value, 0.0f);
  for (float factor : {h.gross.profitFactor, h.net.profitFactor, h.gross.payoffRatio, h.net.payoffRatio})
    EXPECT_EQ(factor, kUndividedFactor);
  for (const ScoreRow& row : h.pairRows) EXPECT_EQ(row.total.testCount, 0);
}

TEST_F(HistoryTest, EmptyHistoryHasNoStatisticsAndNoCurrentTest) {
  ScoreHistory h = emptyHistory();
  EXPECT_EQ(h.results().count(), 0);
  EXPECT_EQ(h.currentTestResult(), nullptr);
  EXPECT_FALSE(h.hasUnfinishedTest());
  expectNoStatistics(h);
}

TEST_F(HistoryTest, UnfinishedTestIsCurrentButOutOfEveryStatistic) {
  ScoreHistory h = emptyHistory();
  // addTestResult takes the unique_ptr and returns a reference to the test it now holds; that test
  // becomes current, while its 7 answered sessions keep it out of every tally below.
  PracticeTest& added = h.addTestResult(unfinishedTest());
  EXPECT_EQ(h.currentTestResult(), &added);
  EXPECT_TRUE(h.hasUnfinishedTest());
  // Seven longs on a rise of 9000 each give 7 × 9.0 = 63.0 gross.
  EXPECT_FLOAT_EQ(added.gross.total, 63.0f);  // adding evaluates the test itself
  expectNoStatistics(h);
}

TEST_F(HistoryTest, AnsweringTheTwentiethSessionBringsTheTestIn) {
  ScoreHistory h = emptyHistory();
  h.addTestResult(makeTest({}));
  PracticeTest& t = *h.currentTestResult();
  // Each pass answers one more session and recalculates the test, then the history; the check at
  // the top of pass k sees k − 1 answers, so even 19 answered sessions leave testCount at 0.
  for (int k = 1; k <= kSessionCount; ++k) {
    EXPECT_EQ(h.testCount, 0) << "before session " << k;
    t.session(k).position = kShort;
    t.session(k).answerMillis = 500;
    t.calculate(*table);
    h.calculate();
  }
  EXPECT_FALSE(h.hasUnfinishedTest());
  EXPECT_EQ(h.testCount, 1);
  EXPECT_EQ(h.answeredCount, 20);
  EXPECT_EQ(h.gross.lossCount, 20);  // makeTest moves unanswered sessions up by 250
}

// Pools one mixed test (10 wins, 5 losses, 5 stays) with one winning test (20 wins); the two
// unfinished tests add nothing, so answeredCount is 40, not 54.
TEST_F(HistoryTest, TotalsPoolTheCompleteTests) {
  ScoreHistory h = emptyHistory();
  h.addTestResult(mixedTest());
  h.addTestResult(unfinishedTest());
  h.addTestResult(winningTest());
  h.addTestResult(unfinishedTest());

  EXPECT_EQ(h.testCount, 2);
  EXPECT_EQ(h.answeredCount, 40);
  EXPECT_EQ(h.gross.winCount, 30);
  EXPECT_EQ(h.gross.lossCount, 5);
  EXPECT_EQ(h.gross.evenCount, 5);
  // 3.5 + 6.0 = 9.5 gross, and the wins sum to 6.0 + 6.0 = 12.0.
  EXPECT_FLOAT_EQ(h.gross.total, 9.5f);
  EXPECT_FLOAT_EQ(h.gross.winSum, 12.0f);
  EXPECT_FLOAT_EQ(h.gross.lossSum, -2.5f);
  // The win rate divides wins by every answered session, stays included: 30 / 40 = 0.75.
  EXPECT_FLOAT_EQ(h.gross.winRate, 0.75f);
  // 12.0 / 30 = 0.4 per win and −2.5 / 5 = −0.5 per loss, so the profit factor is 12.0 / 2.5 = 4.8
  // and the payoff ratio 0.4 / 0.5 = 0.8.
  EXPECT_FLOAT_EQ(h.gross.averageWin, 0.4f);
  EXPECT_FLOAT_EQ(h.gross.averageLoss, -0.5f);
  EXPECT_FLOAT_EQ(h.gross.profitFactor, 4.8f);
  EXPECT_FLOAT_EQ(h.gross.payoffRatio, 0.8f);
  // Pooled: 12 won of 14.5 traded, not the mean of the tests' 12/17 and 1.
  EXPECT_FLOAT_EQ(h.evaluation, 12.0f / 14.5f);
  // Per group, the mean of the tests' group evaluations.
  EXPECT_FLOAT_EQ(h.barsAfterEvaluation[0], 1.0f);
  // The mixed test's groups are 1, 0, 1, 0 and the winning test's are all 1, giving means of 1,
  // 0.5, 1 and 0.5.
  EXPECT_FLOAT_EQ(h.barsAfterEvaluation[1], 0.5f);
  EXPECT_FLOAT_EQ(h.barsAfterEvaluation[2], 1.0f);
  EXPECT_FLOAT_EQ(h.barsAfterEvaluation[3], 0.5f);

  EXPECT_EQ(h.net.winCount, 30);
  EXPECT_EQ(h.net.lossCount, 5);
  EXPECT_EQ(h.net.evenCount, 5);
  // Net wins are 0.992 ×5 and 0.192 ×5 from the mixed test plus 0.292 ×20, together 11.76; with
  // −2.54 of losses that gives 9.22, and 11.76 / 30 = 0.392 per win.
  EXPECT_FLOAT_EQ(h.net.total, 9.22f);
  EXPECT_FLOAT_EQ(h.net.winSum, 11.76f);
  EXPECT_FLOAT_EQ(h.net.lossSum, -2.54f);
  EXPECT_FLOAT_EQ(h.net.averageWin, 0.392f);
  EXPECT_FLOAT_EQ(h.net.averageLoss, -0.508f);
  EXPECT_FLOAT_EQ(h.net.profitFactor, 11.76f / 2.54f);
  EXPECT_FLOAT_EQ(h.net.payoffRatio, 0.392f / 0.508f);
  EXPECT_FLOAT_EQ(h.net.winRate, 0.75f);
}

TEST_F(HistoryTest, OneCompleteTestGivesTheHistoryTheTestsOwnTallies) {
  // A history tallies its tests as a test tallies its sessions: with one test they agree field by field.
  ScoreHistory h = emptyHistory();
  const PracticeTest& t = h.addTestResult(mixedTest());
  // Each tuple copies the history's and the test's tally structs, and SCOPED_TRACE names the
  // failing side. EXPECT_EQ on the floats requires the history to reach exactly the same values,
  // not merely close ones.
  for (const auto& [name, mine, its] : {std::tuple{"gross", h.gross, t.gross}, std::tuple{"net", h.net, t.net}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(mine.winCount, its.winCount);
    EXPECT_EQ(mine.lossCount, its.lossCount);
    EXPECT_EQ(mine.evenCount, its.evenCount);
    for (const auto& [a, b] : {std::pair{mine.total, its.total},
                               {mine.absTotal, its.absTotal},
                               {mine.winSum, its.winSum},
                               {mine.lossSum, its.lossSum},
                               {mine.winRate, its.winRate},
                               {mine.average, its.average},
                               {mine.averageWin, its.averageWin},
                               {mine.averageLoss, its.averageLoss},
                               {mine.profitFactor, its.profitFactor},
                               {mine.payoffRatio, its.payoffRatio}})
      EXPECT_EQ(a, b);
    EXPECT_EQ(mine.isPlus, its.isPlus);
    EXPECT_EQ(mine.isMinus, its.isMinus);
    EXPECT_EQ(mine.isEven, its.isEven);
  }
  EXPECT_FLOAT_EQ(t.gross.averageWin, 0.6f);  // 6.0 over ten wins
  // An average net win of 5.92 / 10 = 0.592 against an average loss of 2.54 / 5 = 0.508 gives a
  // payoff ratio of about 1.165.
  EXPECT_FLOAT_EQ(t.net.payoffRatio, (5.92f / 10) / (2.54f / 5));
}

// Two winning tests on different pairs both count in the pooled totals; with no loss, all four
// ratios stay at kUndividedFactor, which is displayed as 999.
TEST_F(HistoryTest, NoLosingSessionGivesUndividedFactorsGrossAndNet) {
  ScoreHistory h = emptyHistory();
  h.addTestResult(winningTest());
  h.addTestResult(winningTest(Pair::EURJPY));
  EXPECT_EQ(h.gross.lossSum, 0.0f);
  EXPECT_EQ(h.gross.averageLoss, 0.0f);
  for (float factor : {h.gross.profitFactor, h.net.profitFactor, h.gross.payoffRatio, h.net.payoffRatio})
    EXPECT_EQ(factor, kUndividedFactor);
  EXPECT_EQ(ratioToDisplay(h.gross.profitFactor), 999);
  // Everything traded was won: 12.0 of 12.0.
  EXPECT_FLOAT_EQ(h.evaluation, 1.0f);
}

TEST_F(HistoryTest, StayOnlyTestIsEvenAndAddsNoTradedMovement) {
  ScoreHistory h = emptyHistory();
  // A rise of 800 answered with stay in all twenty sessions: every session is even, and nothing is
  // traded or netted.
  h.addTestResult(makeTest(all({kStay, 800})));
  h.addTestResult(winningTest());
  EXPECT_EQ(h.testCount, 2);
  EXPECT_EQ(h.gross.evenCount, 20);
  EXPECT_EQ(h.net.evenCount, 20);
  EXPECT_FLOAT_EQ(h.evaluation, 1.0f);  // the stays add nothing to the traded total
  // Both tests take the default USDJPY at H1 and so share cell 3; averageEvaluation divides
  // sumEvaluation by testCount.
  const ScoreCell& cell = h.pairRows[ordinal(Pair::USDJPY)].timeScaleCells[3];
  EXPECT_EQ(cell.testCount, 2);
  EXPECT_FLOAT_EQ(cell.averageEvaluation(), 0.5f);  // 0 and 1
}

TEST_F(HistoryTest, CellsRowTotalsAndAllPairsRow) {
  ScoreHistory h = emptyHistory();
  h.addTestResult(mixedTest());                                               // USDJPY 1 hour: 3.5, 12/17
  h.addTestResult(winningTest());                                             // USDJPY 1 hour: 6.0, 1
  h.addTestResult(makeTest(all({kLong, -300}), Pair::USDJPY, TimeStep::D1));  // USDJPY 1 day: −6.0, 0
  h.addTestResult(winningTest(Pair::EURJPY, TimeStep::H1));                   // EURJPY 1 hour: 6.0, 1
  h.addTestResult(unfinishedTest());                                          // USDJPY 1 hour, left out

  // The H1 cell holds the mixed and winning tests: 3.5 + 6.0 = 9.5 and evaluations of 12/17 + 1,
  // with both maxima taken from the winning test.
  const ScoreCell& hour = h.pairRows[ordinal(Pair::USDJPY)].timeScaleCells[3];
  EXPECT_EQ(hour.testCount, 2);
  EXPECT_FLOAT_EQ(hour.sumGrossTotal, 9.5f);
  EXPECT_FLOAT_EQ(hour.sumEvaluation, 12.0f / 17.0f + 1.0f);
  EXPECT_FLOAT_EQ(hour.maxGrossTotal, 6.0f);
  EXPECT_FLOAT_EQ(hour.maxEvaluation, 1.0f);
  EXPECT_FLOAT_EQ(hour.averageEvaluation(), (12.0f / 17.0f + 1.0f) / 2.0f);

  // Column 5 holds the D1 test of twenty losing longs: 20 × −0.3 = −6.0.
  const ScoreCell& day = h.pairRows[ordinal(Pair::USDJPY)].timeScaleCells[5];
  EXPECT_EQ(day.testCount, 1);
  EXPECT_FLOAT_EQ(day.sumGrossTotal, -6.0f);
  EXPECT_EQ(day.maxGrossTotal, 0.0f);  // a cell of losing tests keeps its maximum at 0
  EXPECT_EQ(day.maxEvaluation, 0.0f);

  // The row total pools the pair's three complete tests across their steps: 3.5 + 6.0 − 6.0 = 3.5.
  const ScoreCell& usdTotal = h.pairRows[ordinal(Pair::USDJPY)].total;
  EXPECT_EQ(usdTotal.testCount, 3);
  EXPECT_FLOAT_EQ(usdTotal.sumGrossTotal, 3.5f);
  EXPECT_FLOAT_EQ(usdTotal.maxGrossTotal, 6.0f);
  EXPECT_FLOAT_EQ(usdTotal.maxEvaluation, 1.0f);
  EXPECT_EQ(h.pairRows[ordinal(Pair::EURJPY)].total.testCount, 1);
  EXPECT_EQ(h.pairRows[ordinal(Pair::EURUSD)].total.testCount, 0);
  // With testCount 0, averageEvaluation returns 0.
  EXPECT_EQ(h.pairRows[ordinal(Pair::EURUSD)].total.averageEvaluation(), 0.0f);

  // The all-pairs H1 cell gathers both pairs' H1 tests, 9.5 from USDJPY and 6.0 from EURJPY: 15.5
  // over 3 tests. Its maximum is still the single best test's 6.0.
  const ScoreCell& allHour = h.allPairsRow.timeScaleCells[3];
  EXPECT_EQ(allHour.testCount, 3);
  EXPECT_FLOAT_EQ(allHour.sumGrossTotal, 15.5f);
  EXPECT_FLOAT_EQ(allHour.maxGrossTotal, 6.0f);
  EXPECT_EQ(h.allPairsRow.timeScaleCells[5].testCount, 1);
  EXPECT_EQ(h.allPairsRow.timeScaleCells[0].testCount, 0);
  EXPECT_EQ(h.allPairsRow.total.testCount, 0);  // never filled
  EXPECT_EQ(h.allPairsRow.total.sumGrossTotal, 0.0f);
}

// M2 has no score column of its own, so the test is counted in column 0; the recorder, made before
// the history, receives no message.
TEST_F(HistoryTest, TimeStepWithoutScoreColumnIsCountedInTheFirstWithoutAMessage) {
  MessageRecorder messages;
  ScoreHistory h = emptyHistory();
  h.addTestResult(winningTest(Pair::USDJPY, TimeStep::M2));
  EXPECT_EQ(h.pairRows[ordinal(Pair::USDJPY)].timeScaleCells[0].testCount, 1);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(HistoryTest, AddingNothingIsRefused) {
  ScoreHistory h = emptyHistory();
  // A null test throws IndexError, and the history's result list stays empty.
  EXPECT_THROW(h.addTestResult(nullptr), IndexError);
  EXPECT_EQ(h.results().count(), 0);
}

}  // namespace
