// The Edge figures kept between drawings: given back while nothing they come from changed, and
// worked out afresh, exactly as without keeping them, after any change that moves a figure.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
    for (uint8_t p = 0; p < Pair::kCount; ++p) {
      const bool yen = Pair(p).getQuoteCurrency() == "JPY";
      rows += std::to_string(p) + ",X," + (yen ? "0.000,0.001,3," : "0.00000,0.00001,5,") + std::to_string(spread) +
              "\r\n";
    }
    return rows;
  }

  EdgeStatistics fresh(const ScoreHistory& history) const {
    return calculateEdgeStatistics(history.getResults(), *table, reader);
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
         *table = ConversionTable(dir.write("etc/conversionrate.txt", std::to_string(day125) +
                                                                          ",125000,150000,125000,125000,125000,125000\r\n"));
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

}  // namespace
