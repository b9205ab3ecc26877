// SPDX-License-Identifier: GPL-3.0-or-later
// Luck or skill: the call rate with its interval and coin-flip chance, the verdict, the baselines on
// the user's own questions, the speed thirds and the progress line.

#include <gtest/gtest.h>

#include <filesystem>

#include "DataFolders.h"
#include "BinomialMath.h"
#include "EdgeStatistics.h"
#include "EdgeTexts.h"
#include "HistoricalDataWriter.h"
#include "LanguageScope.h"
#include "MissingValue.h"
#include "RecordsFixture.h"
#include "ScoreHistory.h"

using namespace candora;
using namespace candora::testing;

namespace {

// --- the figures against values worked out by hand ----------------------------------------------

TEST(EdgeFigures, WilsonIntervalAndCoinFlipChanceOfKnownCounts) {
  const WilsonInterval sixtyOfHundred = wilsonInterval(60, 100);
  EXPECT_NEAR(sixtyOfHundred.low, 0.502, 0.0005);
  EXPECT_NEAR(sixtyOfHundred.high, 0.691, 0.0005);
  EXPECT_NEAR(coinFlipProbability(60, 100), 0.0284, 0.00005);

  // Exact binomial tails: 2^-10, and 638/1024 for at least five heads of ten.
  EXPECT_DOUBLE_EQ(coinFlipProbability(10, 10), 1.0 / 1024.0);
  EXPECT_NEAR(coinFlipProbability(5, 10), 638.0 / 1024.0, 1e-12);
  EXPECT_DOUBLE_EQ(coinFlipProbability(0, 10), 1.0);
  // Far beyond where binomial coefficients overflow a double: half of 5000 flips is about even.
  EXPECT_NEAR(coinFlipProbability(2500, 5000), 0.5056, 0.0005);

  // The interval stays inside [0, 1] at the extremes and is empty without trials.
  EXPECT_DOUBLE_EQ(wilsonInterval(0, 10).low, 0.0);
  EXPECT_DOUBLE_EQ(wilsonInterval(10, 10).high, 1.0);
  EXPECT_NEAR(wilsonInterval(10, 10).low, 0.7225, 0.0005);
  EXPECT_DOUBLE_EQ(wilsonInterval(0, 0).high, 0.0);
}

TEST(EdgeFigures, CallsNeededAtThePresentRate) {
  // At 70% the interval clears one half from 25 calls on (24.01 is the bound).
  EXPECT_EQ(callsNeededAtRate(0.7, 10), 15);
  EXPECT_EQ(callsNeededAtRate(0.6, 100), 0);
  EXPECT_EQ(callsNeededAtRate(0.5, 10), std::nullopt);
  EXPECT_EQ(callsNeededAtRate(0.3, 10), std::nullopt);
  // 51% needs (1.96 / 0.02)² ≈ 9604 calls in all.
  EXPECT_EQ(callsNeededAtRate(0.51, 0), 9604);
}

// --- the figures from a history ----------------------------------------------------------------

class EdgeTest : public RecordsTest {
protected:
  // A complete USDJPY test: `wins` Long answers up 100, `losses` Long answers down 100, then Stay.
  std::unique_ptr<PracticeTest> calledTest(int wins, int losses) const {
    std::vector<Answer> answers;
    answers.insert(answers.end(), static_cast<std::size_t>(wins), Answer{kLong, 100});
    answers.insert(answers.end(), static_cast<std::size_t>(losses), Answer{kLong, -100});
    answers.resize(kSessionCount, Answer{kStay, 100});
    return makeTest(answers);
  }

  EdgeStatistics edgeOf(const PracticeTestList& tests, const QuestionClosesReader& reader = noBars) const {
    return calculateEdgeStatistics(tests, *table, reader);
  }

  static std::optional<QuestionCloses> noBars(const SessionRecord&) { return std::nullopt; }
};

TEST_F(EdgeTest, SixtyOfHundredShowsSkill) {
  PracticeTestList tests;
  for (int i = 0; i < 5; ++i) tests.add(calledTest(12, 8));
  const EdgeStatistics edge = edgeOf(tests);
  EXPECT_EQ(edge.testCount, 5);
  EXPECT_EQ(edge.calls.winCount, 60);
  EXPECT_EQ(edge.calls.lossCount, 40);
  EXPECT_EQ(edge.calls.stayCount, 0);
  EXPECT_DOUBLE_EQ(edge.calls.rate(), 0.6);
  EXPECT_NEAR(edge.calls.wilsonLow(), 0.502, 0.0005);
  EXPECT_NEAR(edge.calls.coinFlipProbability(), 0.0284, 0.00005);
  EXPECT_EQ(edge.verdict, EdgeVerdict::SkillShown);
  EXPECT_EQ(edge.callsNeeded, std::nullopt);
  EXPECT_EQ(edgeVerdictText(edge), "Skill shown: even the low end of the 95% interval, 50.2%, is above 50%.");
}

TEST_F(EdgeTest, SevenOfTenIsNotYetDistinguishableAndNamesTheCallsNeeded) {
  PracticeTestList tests;
  tests.add(calledTest(7, 3));
  const EdgeStatistics edge = edgeOf(tests);
  EXPECT_EQ(edge.calls.stayCount, 10);
  EXPECT_EQ(edge.calls.callCount(), 10);
  EXPECT_EQ(edge.verdict, EdgeVerdict::NotYetDistinguishable);
  EXPECT_EQ(edge.callsNeeded, 15);
  EXPECT_EQ(edgeVerdictText(edge), "Not yet distinguishable from chance: about 15 more calls at 70% would show it.");
  const LanguageScope japanese("ja");
  EXPECT_EQ(edgeVerdictText(edge), "まだ偶然と区別できません: 的中率 70% のまま、あと約 15 回の予測で実力と示せます。");
}

TEST_F(EdgeTest, AtOrBelowHalfNoNumberOfCallsWouldShowSkill) {
  PracticeTestList tests;
  tests.add(calledTest(4, 6));
  const EdgeStatistics edge = edgeOf(tests);
  EXPECT_EQ(edge.verdict, EdgeVerdict::NotYetDistinguishable);
  EXPECT_EQ(edge.callsNeeded, std::nullopt);
  EXPECT_EQ(edgeVerdictText(edge),
            "Not yet distinguishable from chance: at 40% no number of further calls would show skill.");
}

TEST_F(EdgeTest, OnlyStayAnswersHaveNoCallRateAndSaySo) {
  PracticeTestList tests;
  tests.add(makeTest(all({kStay, 100})));
  // An unfinished test's wins do not count.
  tests.add(makeTest(std::vector<Answer>(7, {kLong, 100})));
  const EdgeStatistics edge = edgeOf(tests);
  EXPECT_EQ(edge.testCount, 1);
  EXPECT_FALSE(edge.calls.hasRate());
  EXPECT_EQ(edge.calls.stayCount, 20);
  EXPECT_EQ(edge.verdict, EdgeVerdict::NoCalls);
  EXPECT_EQ(edgeVerdictText(edge), "No call rate yet: no LONG or SHORT answer of a complete test was won or lost.");
  EXPECT_DOUBLE_EQ(edge.calls.coinFlipProbability(), 1.0);
  for (const SpeedThird& third : edge.speedThirds) EXPECT_FALSE(third.calls.hasRate());
  // The questions were still asked, so always-LONG has twenty winning calls on them.
  EXPECT_EQ(edge.baseline(EdgeStrategy::AlwaysLong).calls.winCount, 20);
}

TEST_F(EdgeTest, EvenTradesAreLeftOutOfTheCallRate) {
  std::vector<Answer> answers(kSessionCount, Answer{kLong, 0});
  answers[0] = {kLong, 100};
  answers[1] = {kShort, 100};
  PracticeTestList tests;
  tests.add(makeTest(answers));
  const EdgeStatistics edge = edgeOf(tests);
  EXPECT_EQ(edge.calls.winCount, 1);
  EXPECT_EQ(edge.calls.lossCount, 1);
  EXPECT_EQ(edge.calls.evenCount, 18);
  EXPECT_DOUBLE_EQ(edge.calls.rate(), 0.5);
}

// --- baselines -------------------------------------------------------------------------------

TEST_F(EdgeTest, BaselinesAnswerTheSameQuestionsWithTheSameSpreadAndConversion) {
  // Moves +300 ×8, −100 ×6, 0 ×6; the user goes Long on the first ten, Short on five, Stays on five.
  std::vector<Answer> answers;
  answers.insert(answers.end(), 8, Answer{kLong, 300});
  answers.insert(answers.end(), 2, Answer{kLong, -100});
  answers.insert(answers.end(), 4, Answer{kShort, -100});
  answers.insert(answers.end(), 1, Answer{kShort, 0});
  answers.insert(answers.end(), 5, Answer{kStay, 0});
  PracticeTestList tests;
  tests.add(makeTest(answers));
  ScoreHistory history(*table);
  history.addTestResult(makeTest(answers));

  // Momentum sees the first bars' closes rise on sessions 1–10, fall on 11–15, stay flat on 16,
  // and session 17's bars cannot be read.
  const auto reader = [](const SessionRecord& s) -> std::optional<QuestionCloses> {
    if (s.sessionNo <= 10) return QuestionCloses{100, 200};
    if (s.sessionNo <= 15) return QuestionCloses{200, 100};
    if (s.sessionNo == 17) return std::nullopt;
    if (s.sessionNo == 18) return QuestionCloses{kMissingValue, 100};
    return QuestionCloses{150, 150};
  };
  const EdgeStatistics edge = edgeOf(tests, reader);

  // USDJPY: 0.001 yen per rate unit, a spread of 8 units, yen rate 1.
  struct Row {
    EdgeStrategy strategy;
    int wins, losses, evens, stays, questions, skipped;
    double netYenPerUnit;
  };
  const Row expected[] = {
      // 8×(300−8) + 2×(−100−8) + 4×(100−8) + (0−8)
      {EdgeStrategy::User, 12, 2, 1, 5, 20, 0, (8 * 292 - 2 * 108 + 4 * 92 - 8) * 0.001},
      // 8×292 − 6×108 − 6×8
      {EdgeStrategy::AlwaysLong, 8, 6, 6, 0, 20, 0, (8 * 292 - 6 * 108 - 6 * 8) * 0.001},
      // −8×308 + 6×92 − 6×8
      {EdgeStrategy::AlwaysShort, 6, 8, 6, 0, 20, 0, (-8 * 308 + 6 * 92 - 6 * 8) * 0.001},
      // Long on 1–10 (8 wins, 2 losses), Short on 11–15 (4 wins, 1 even), Stay on 16, 19, 20.
      {EdgeStrategy::Momentum, 12, 2, 1, 3, 18, 2, (8 * 292 - 2 * 108 + 4 * 92 - 8) * 0.001},
      {EdgeStrategy::Contrarian, 2, 12, 1, 3, 18, 2, (-8 * 308 + 2 * 92 - 4 * 108 - 8) * 0.001},
  };
  for (const Row& r : expected) {
    const BaselineRow& row = edge.baseline(r.strategy);
    const std::string name = edgeStrategyCaption(r.strategy);
    EXPECT_EQ(row.strategy, r.strategy) << name;
    EXPECT_EQ(row.calls.winCount, r.wins) << name;
    EXPECT_EQ(row.calls.lossCount, r.losses) << name;
    EXPECT_EQ(row.calls.evenCount, r.evens) << name;
    EXPECT_EQ(row.calls.stayCount, r.stays) << name;
    EXPECT_EQ(row.questionCount, r.questions) << name;
    EXPECT_EQ(row.skippedCount, r.skipped) << name;
    EXPECT_NEAR(row.netTotal, r.netYenPerUnit, 1e-5) << name;
  }
  // The user's own row is the history's net total to the last bit, as the score board shows it.
  EXPECT_EQ(edge.baseline(EdgeStrategy::User).netTotal, history.net.total);
  EXPECT_EQ(edge.calls.winCount, edge.baseline(EdgeStrategy::User).calls.winCount);
}

TEST(EdgeRules, MomentumFollowsTheQuestionBarsAndContrarianOpposesThem) {
  struct Case {
    int32_t first, last;
    Position momentum, contrarian;
  };
  for (const Case c : {Case{100, 101, Position::Long, Position::Short}, Case{101, 100, Position::Short, Position::Long},
                       Case{100, 100, Position::Stay, Position::Stay}}) {
    EXPECT_EQ(momentumPosition({c.first, c.last}), c.momentum) << c.first << " " << c.last;
    EXPECT_EQ(contrarianPosition({c.first, c.last}), c.contrarian) << c.first << " " << c.last;
  }
}

// The closes read from a real price file written to a temporary data folder.
class EdgePriceFileTest : public EdgeTest {
protected:
  void SetUp() override {
    EdgeTest::SetUp();
    setApplicationPath(dir.path().string());
    std::filesystem::create_directories(dir.path() / "ohlc");
  }
  void TearDown() override {
    setApplicationPath("");
    EdgeTest::TearDown();
  }

  // Twenty hourly bars from the fixture's chart start, closing from `first` up by `step` each bar.
  void writeBars(int32_t first, int32_t step) const {
    const int32_t start = day125 + 600;
    std::vector<HistoricalRecord> bars;
    for (int i = 0; i < 20; ++i) {
      const int32_t close = first + i * step;
      bars.push_back({start + i * 60, close - 50, close + 50, close, close});
    }
    writeHistoricalDataFile(historicalDataFileName(Pair::USDJPY, TimeStep::H1), Pair::USDJPY, TimeStep::H1, bars);
  }
};

TEST_F(EdgePriceFileTest, ReadsTheFirstAndLastQuestionClosesFromThePriceFile) {
  writeBars(100000, 10);
  const SessionRecord s = session(1, {kLong, 100});
  const auto closes = readQuestionClosesFromPriceFile(s);
  ASSERT_TRUE(closes.has_value());
  EXPECT_EQ(closes->first, 100000);
  EXPECT_EQ(closes->last, 100190);

  // A chart before the file's first bar, and a pair without any price file.
  SessionRecord early = s;
  early.chartStartTime = MinuteTime(s.chartStartTime.serial() - 24 * 60);
  EXPECT_EQ(readQuestionClosesFromPriceFile(early), std::nullopt);
  EXPECT_EQ(readQuestionClosesFromPriceFile(session(1, {kLong, 100}, Pair::EURJPY)), std::nullopt);
}

TEST_F(EdgePriceFileTest, QuestionsWithoutBarsAreSkippedAndCounted) {
  writeBars(100000, -10);  // falling: momentum goes Short
  PracticeTestList tests;
  tests.add(makeTest(all({kLong, 100})));
  tests.add(makeTest(all({kLong, 100}), Pair::EURJPY));  // no EURJPY price file
  const EdgeStatistics edge = calculateEdgeStatistics(tests, *table);
  const BaselineRow& momentum = edge.baseline(EdgeStrategy::Momentum);
  EXPECT_EQ(momentum.questionCount, 20);
  EXPECT_EQ(momentum.skippedCount, 20);
  EXPECT_EQ(momentum.calls.lossCount, 20);
  EXPECT_EQ(edge.baseline(EdgeStrategy::Contrarian).calls.winCount, 20);
  EXPECT_EQ(edge.baseline(EdgeStrategy::AlwaysLong).questionCount, 40);
}

// --- speed ------------------------------------------------------------------------------------

TEST(EdgeSpeed, ThirdsCutEvenlyAndKeepTiedAnswerTimesTogether) {
  struct Case {
    const char* name;
    std::vector<int32_t> millis;  // answers in history order; odd places lost
    std::array<int, 3> counts;
    std::array<double, 3> fastest, slowest;
  };
  const Case cases[] = {
      {"nine distinct", {9000, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000}, {3, 3, 3}, {1, 4, 7}, {3, 6, 9}},
      {"ten: the odd one to the fastest",
       {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000},
       {4, 3, 3},
       {1, 5, 8},
       {4, 7, 10}},
      {"eleven",
       {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000},
       {4, 4, 3},
       {1, 5, 9},
       {4, 8, 11}},
      {"a tie across the first cut goes to the fastest",
       {1000, 2000, 3000, 3000, 3000, 4000, 5000, 6000, 7000},
       {5, 1, 3},
       {1, 4, 5},
       {3, 4, 7}},
      {"a tie across the second cut",
       {1000, 2000, 3000, 4000, 5000, 6000, 6000, 7000, 8000},
       {3, 4, 2},
       {1, 4, 7},
       {3, 6, 8}},
      {"all tied", {2500, 2500, 2500, 2500}, {4, 0, 0}, {2.5, 0, 0}, {2.5, 0, 0}},
      {"two", {2000, 1000}, {1, 1, 0}, {1, 2, 0}, {1, 2, 0}},
      {"none", {}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<TimedCall> calls;
    for (std::size_t i = 0; i < c.millis.size(); ++i) calls.push_back({c.millis[i], i % 2 == 0});
    const auto thirds = splitIntoSpeedThirds(calls);
    int wins = 0;
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(thirds[t].calls.callCount(), c.counts[t]) << c.name << " third " << t;
      EXPECT_DOUBLE_EQ(thirds[t].fastestSeconds, c.fastest[t]) << c.name << " third " << t;
      EXPECT_DOUBLE_EQ(thirds[t].slowestSeconds, c.slowest[t]) << c.name << " third " << t;
      wins += thirds[t].calls.winCount;
    }
    EXPECT_EQ(wins, static_cast<int>((c.millis.size() + 1) / 2)) << c.name;
  }
}

TEST(EdgeSpeed, ThirdsOrderAnswerTimesOfEverySizeAndKeepEachCallsOutcome) {
  // Times that differ only in their high bytes, and a negative one from an edited file.
  const std::vector<int32_t> millis{70000000, -5, 300, 16777216, 65536, 255, 256, 0, 1};
  std::vector<TimedCall> calls;
  for (std::size_t i = 0; i < millis.size(); ++i) calls.push_back({millis[i], i % 2 == 0});
  const auto thirds = splitIntoSpeedThirds(calls);
  const std::array<int, 3> wins{1, 2, 2};
  const std::array<double, 3> fastest{-0.005, 0.255, 65.536}, slowest{0.001, 0.3, 70000.0};
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(thirds[t].calls.callCount(), 3) << "third " << t;
    EXPECT_EQ(thirds[t].calls.winCount, wins[t]) << "third " << t;
    EXPECT_DOUBLE_EQ(thirds[t].fastestSeconds, fastest[t]) << "third " << t;
    EXPECT_DOUBLE_EQ(thirds[t].slowestSeconds, slowest[t]) << "third " << t;
  }
}

TEST_F(EdgeTest, SpeedThirdsHoldTheCallsOfCompleteTestsOnly) {
  // The fixture answers session k after k seconds. Fast answers win, slow ones lose; Stays and
  // evens in the middle are no calls.
  std::vector<Answer> answers(kSessionCount, Answer{kLong, -100});
  for (int k = 0; k < 6; ++k) answers[static_cast<std::size_t>(k)] = {kShort, -100};
  answers[6] = {kStay, 100};
  answers[7] = {kLong, 0};
  PracticeTestList tests;
  tests.add(makeTest(answers));
  const EdgeStatistics edge = edgeOf(tests);
  // Eighteen calls: 1–6 s won, 9–14 s and 15–20 s lost.
  EXPECT_EQ(edge.speedThirds[0].calls.winCount, 6);
  EXPECT_DOUBLE_EQ(edge.speedThirds[0].slowestSeconds, 6.0);
  EXPECT_EQ(edge.speedThirds[1].calls.lossCount, 6);
  EXPECT_DOUBLE_EQ(edge.speedThirds[1].fastestSeconds, 9.0);
  EXPECT_DOUBLE_EQ(edge.speedThirds[2].calls.rate(), 0.0);
  EXPECT_DOUBLE_EQ(edge.speedThirds[2].slowestSeconds, 20.0);
}

// --- progress ---------------------------------------------------------------------------------

TEST_F(EdgeTest, ProgressIsEachCompleteTestWithATenTestMovingAverage) {
  // Test i (0..11) wins i of its twenty Long answers by equal moves: evaluation i/20. An unfinished
  // test sits between the fourth and the fifth.
  PracticeTestList tests;
  for (int i = 0; i < 12; ++i) {
    if (i == 4) tests.add(makeTest({{kLong, 100}}));
    tests.add(calledTest(i, kSessionCount - i));
  }
  const EdgeStatistics edge = edgeOf(tests);
  ASSERT_EQ(edge.progress.size(), 12u);
  EXPECT_EQ(edge.progress[3].historyIndex, 3);
  EXPECT_EQ(edge.progress[4].historyIndex, 5);
  EXPECT_FLOAT_EQ(edge.progress[7].evaluation, 7.0f / 20.0f);
  // First three: the mean so far.
  EXPECT_EQ(edge.progress[2].averagedCount, 3);
  EXPECT_NEAR(edge.progress[2].movingAverage, (0 + 1 + 2) / 60.0, 1e-7);
  // Tenth and twelfth: the last ten.
  EXPECT_EQ(edge.progress[9].averagedCount, 10);
  EXPECT_NEAR(edge.progress[9].movingAverage, 45 / 200.0, 1e-7);
  EXPECT_EQ(edge.progress[11].averagedCount, 10);
  EXPECT_NEAR(edge.progress[11].movingAverage, (2 + 11) * 10 / 2 / 200.0, 1e-7);
}

TEST_F(EdgeTest, AnEmptyHistoryGivesNoFigures) {
  const EdgeStatistics edge = edgeOf(PracticeTestList{});
  EXPECT_EQ(edge.testCount, 0);
  EXPECT_EQ(edge.verdict, EdgeVerdict::NoCalls);
  EXPECT_TRUE(edge.progress.empty());
  for (const BaselineRow& row : edge.baselines) {
    EXPECT_EQ(row.questionCount, 0);
    EXPECT_EQ(row.netTotal, 0.0f);
  }
}

}  // namespace

TEST_F(EdgeTest, TheCacheReadsEachQuestionOnceAndGivesWhatTheReaderGave) {
  auto test = calledTest(12, 8);
  for (int k = 1; k <= kSessionCount; ++k) {  // twenty questions from twenty places of the file
    test->session(k).chartStartTime = MinuteTime(day125 + 60 * k);
    test->session(k).entryTime = MinuteTime(day125 + 60 * k + 19 * 60);
  }
  PracticeTestList tests;
  tests.add(std::move(test));
  int reads = 0;
  QuestionClosesCache cache([&reads](const SessionRecord& s) -> std::optional<QuestionCloses> {
    ++reads;
    if (s.sessionNo % 2) return std::nullopt;
    return QuestionCloses{100000, 100000 + s.sessionNo};
  });
  const EdgeStatistics first = edgeOf(tests, cache.asReader());
  const int readsForOneDrawing = reads;
  const EdgeStatistics again = edgeOf(tests, cache.asReader());
  EXPECT_EQ(readsForOneDrawing, kSessionCount);
  EXPECT_EQ(reads, readsForOneDrawing);
  for (const EdgeStrategy s : {EdgeStrategy::Momentum, EdgeStrategy::Contrarian}) {
    EXPECT_EQ(again.baseline(s).skippedCount, 10);
    EXPECT_EQ(again.baseline(s).calls.winCount, first.baseline(s).calls.winCount);
    EXPECT_EQ(again.baseline(s).netTotal, first.baseline(s).netTotal);
  }
}
