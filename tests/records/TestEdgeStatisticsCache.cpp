// SPDX-License-Identifier: GPL-3.0-or-later
// The Edge figures kept between drawings: given back while nothing they come from changed, and
// worked out afresh, exactly as without keeping them, after any change that moves a figure.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "ChangeStamp.h"
#include "EdgeStatisticsCache.h"
#include "RecordsFixture.h"
#include "ScoreHistory.h"

using namespace candora;
using namespace candora::testing;

namespace {

class EdgeCacheTest : public RecordsTest {
protected:
  // EURUSD, so that both the yen rate of the day and the spread reach the net figures.
  std::unique_ptr<PracticeTest> eurTest() const {
    std::vector<Answer> answers = all({kLong, 40});
    for (std::size_t i = 0; i < answers.size(); i += 3) answers[i] = {kShort, 40};
    return makeTest(answers, Pair::EURUSD);
  }

  // The sixteen pairs with the units of the fixture's list and one spread for all.
  static std::string pairListWithSpread(int32_t spread) {
    std::string rows;
    for (uint8_t p = 0; p < kPairCount; ++p) {
      const bool yen = quoteCurrency(Pair(p)) == "JPY";
      rows +=
          std::to_string(p) + ",X," + (yen ? "0.000,0.001,3," : "0.00000,0.00001,5,") + std::to_string(spread) + "\r\n";
    }
    return rows;
  }

  // Twenty EURUSD answers of test `n`, the first `answered` of them given: calls won, lost and even,
  // Stays, and answer times that tie within the test and with other tests, so that the order of
  // every sum and of the speed thirds' cuts shows in the figures.
  std::unique_ptr<PracticeTest> variedTest(int n, int answered = kSessionCount) const {
    const Position positions[] = {kLong, kShort, kStay};
    std::vector<Answer> answers;
    for (int k = 0; k < answered; ++k) answers.push_back({positions[(k + n) % 3], ((k * 37 + n * 11) % 9 - 4) * 10});
    auto test = makeTest(answers, Pair::EURUSD);
    test->testDateTime += n;
    for (int k = 1; k <= kSessionCount; ++k) test->session(k).answerMillis = 1000 * ((k + n) % 5) + n % 2;
    return test;
  }

  // Yen rates that no float sum keeps exact, so that summing in another order changes the bits.
  void replaceTableWithUnevenRates() {
    *table = ConversionTable(
        dir.write("etc/conversionrate.txt", std::to_string(day125) + ",123457,150013,171929,111111,97531,86421\r\n"));
  }

  EdgeStatistics fresh(const ScoreHistory& history) const {
    return calculateEdgeStatistics(history.results(), *table, reader);
  }

  int reads = 0;
  bool barsRise = true;
  // Momentum goes Long while the bars rise, Short once they are read falling.
  QuestionClosesReader reader = [this](const SessionRecord&) -> std::optional<QuestionCloses> {
    ++reads;
    return QuestionCloses{100000, barsRise ? 100050 : 99950};
  };
};

TEST_F(EdgeCacheTest, KeptFiguresAreGivenBackUntilTheirSourcesChange) {
  ScoreHistory history(*table);
  history.addTestResult(eurTest());
  EdgeStatisticsCache cache;
  uint64_t closesStamp = newChangeStamp();

  const EdgeStatistics first = cache.statisticsOf(history, reader, closesStamp);
  EXPECT_EQ(first, fresh(history));
  EXPECT_EQ(first.testCount, 1);
  reads = 0;
  EXPECT_EQ(cache.statisticsOf(history, reader, closesStamp), first);
  EXPECT_EQ(reads, 0) << "drawn again without a change, no question is read";

  std::unique_ptr<PairList> otherPairs;
  std::unique_ptr<PairListScope> otherPairsScope;
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"a test added", [&] { history.addTestResult(eurTest()); }},
      {"a new conversion table, the history calculated again",
       [&] {
         *table = ConversionTable(dir.write("etc/conversionrate.txt",
                                            std::to_string(day125) + ",125000,150000,125000,125000,125000,125000\r\n"));
         history.calculate();
       }},
      {"the question bars read again",
       [&] {
         barsRise = false;
         closesStamp = newChangeStamp();
       }},
      {"another pair list",
       [&] {
         otherPairs = std::make_unique<PairList>(dir.write("etc/other-pairinfo.txt", pairListWithSpread(3)));
         otherPairsScope = std::make_unique<PairListScope>(otherPairs.get());
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    const EdgeStatistics before = cache.statisticsOf(history, reader, closesStamp);
    c.make();
    const EdgeStatistics after = cache.statisticsOf(history, reader, closesStamp);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, fresh(history));
  }

  // Forgotten on demand, and worked out again to the same figures.
  reads = 0;
  cache.clear();
  EXPECT_EQ(cache.statisticsOf(history, reader, closesStamp), fresh(history));
  EXPECT_EQ(reads, 2 * 2 * kSessionCount) << "once for the kept figures and once for the fresh ones";
}

TEST_F(EdgeCacheTest, EachChangeReadsOnlyTheTestsItTouchesAndTheFiguresStayExactToTheBit) {
  replaceTableWithUnevenRates();
  ScoreHistory history(*table);
  for (int n = 0; n < 3; ++n) history.addTestResult(variedTest(n));
  EdgeStatisticsCache cache;
  uint64_t closesStamp = newChangeStamp();
  cache.statisticsOf(history, reader, closesStamp);

  const struct {
    const char* change;
    std::function<void()> make;
    int testsRead;
  } steps[] = {
      {"a finished test added", [&] { history.addTestResult(variedTest(3)); }, 1},
      {"an unfinished test added", [&] { history.addTestResult(variedTest(4, 7)); }, 0},
      {"the unfinished test finished",
       [&] {
         history.currentTestResult()->sessions = variedTest(4)->sessions;
         history.calculate();
       },
       1},
      {"two more finished tests",
       [&] {
         history.addTestResult(variedTest(5));
         history.addTestResult(variedTest(6));
       },
       2},
      {"the conversion table replaced, the history calculated again",
       [&] {
         *table = ConversionTable(dir.write("etc/conversionrate.txt",
                                            std::to_string(day125) + ",98765,132109,156781,103333,91357,79531\r\n"));
         history.calculate();
       },
       7},
      {"the question bars read again",
       [&] {
         barsRise = false;
         closesStamp = newChangeStamp();
       },
       7},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.make();
    reads = 0;
    const EdgeStatistics kept = cache.statisticsOf(history, reader, closesStamp);
    EXPECT_EQ(reads, step.testsRead * kSessionCount);
    EXPECT_EQ(kept, fresh(history));
  }
}

TEST_F(EdgeCacheTest, AnotherHistoryAtTheSameAddressIsWorkedOutAfresh) {
  EdgeStatisticsCache cache;
  const uint64_t closesStamp = newChangeStamp();
  std::optional<ScoreHistory> history;
  history.emplace(*table);
  history->addTestResult(variedTest(0));
  const EdgeStatistics first = cache.statisticsOf(*history, reader, closesStamp);

  // Reloaded: the new history stands where the old one stood, its one test most likely where the
  // old test was freed.
  history.emplace(*table);
  history->addTestResult(variedTest(1));
  const EdgeStatistics second = cache.statisticsOf(*history, reader, closesStamp);
  EXPECT_NE(second, first);
  EXPECT_EQ(second, fresh(*history));
}

}  // namespace
