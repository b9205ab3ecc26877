// What a data folder offers to practise on, and where a test's charts start in a price file.

#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "untHistoricalData.h"
#include "untHistoricalDataWriter.h"
#include "untMyMath.h"
#include "untPracticeData.h"
#include "untTest.h"
#include "untValueListWriter.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

const TTimeStep kThirtyMinutes(4), kHour(5), kTwoHours(6), kSixHours(7), kDay(9);

class PracticeDataTest : public ::testing::Test {
protected:
  void SetUp() override {
    setApplicationPath(dir.path().string());
    std::filesystem::create_directories(dir.path() / "ohlc");
    std::filesystem::create_directories(dir.path() / "valueList");
  }
  void TearDown() override { setApplicationPath(""); }

  // `count` bars of the step from 2008-03-03, and every indicator file over the same slots.
  void writeData(TPair pair, TTimeStep step, int count, bool indicators = true) {
    const int32_t first = minutesOf(2008, 3, 3);
    std::vector<THistoricalRecord> bars;
    for (int i = 0; i < count; ++i) bars.push_back({first + i * step.getMinute(), 990, 1010, 1000, 1000 + i});
    writeHistoricalDataFile(getHistoricalDataFileName(pair, step), pair, step, bars);
    if (!indicators) return;
    for (const uint8_t type : {0, 3, 4, 5, 6}) {
      const int group = TCalcValueType(type).getPeriodGroup();
      for (int p = 0; p < (group == 0 ? 1 : group == 1 ? 6 : 16); ++p) {
        TValueListHeader header{pair, step, TCalcValueType(type), TCalcPeriod(uint8_t(p)), bars.front().time,
                                bars.back().time};
        writeValueListFile(getValueListFileName(pair, step, header.valueType, header.period), header,
                           std::vector<float>(bars.size(), MissingFloat));
      }
    }
  }

  TempDir dir;
};

}  // namespace

TEST_F(PracticeDataTest, OffersExactlyThePairsAndScalesWithAPriceFileAndAllItsIndicators) {
  writeData(TPair(TPair::USDJPY), kHour, 100);
  writeData(TPair(TPair::EURUSD), kThirtyMinutes, 100);
  writeData(TPair(TPair::EURUSD), kDay, 100, /*indicators=*/false);
  writeData(TPair(TPair::GBPUSD), kSixHours, 100);
  std::filesystem::remove(getValueListFileName(TPair(TPair::GBPUSD), kSixHours, TCalcValueType(6), TCalcPeriod(15)));
  writeData(TPair(TPair::AUDUSD), kHour, TTest::kLongestChartBars - 1);  // too short for the last sessions
  writeData(TPair(TPair::NZDUSD), kTwoHours, 100);                       // not a scale of the score tables
  writeData(TPair(TPair::USDCHF), kHour, 100);
  std::filesystem::resize_file(getHistoricalDataFileName(TPair(TPair::USDCHF), kHour), 20 * 16 + 99 * 16);
  writeData(TPair(TPair::USDCAD), kDay, 100);
  // A price file under another pair's name describes that other pair.
  std::filesystem::rename(getHistoricalDataFileName(TPair(TPair::USDCAD), kDay),
                          getHistoricalDataFileName(TPair(TPair::EURJPY), kDay));

  const TPracticeOffer offer = findPracticeData();
  std::vector<std::string> pairs;
  for (const TPair p : offer.getPairs()) pairs.push_back(p.getToString());
  EXPECT_EQ(pairs, (std::vector<std::string>{"EURUSD", "USDJPY"}));
  auto scalesOf = [&](uint8_t pair) {
    std::vector<int> scales;
    for (const TNivraTimeStep s : offer.getScales(TPair(pair))) scales.push_back(s.getOrdinal());
    return scales;
  };
  EXPECT_EQ(scalesOf(TPair::EURUSD), std::vector<int>{2});
  EXPECT_EQ(scalesOf(TPair::USDJPY), std::vector<int>{3});
  EXPECT_TRUE(scalesOf(TPair::GBPUSD).empty());
  EXPECT_TRUE(findPracticeData().has(TPair(TPair::USDJPY), TNivraTimeStep(3)));

  writeData(TPair(TPair::AUDUSD), kHour, TTest::kLongestChartBars);  // just long enough now
  EXPECT_TRUE(findPracticeData().has(TPair(TPair::AUDUSD), TNivraTimeStep(3)));
}

TEST(PracticeOfferTest, AStoredChoiceWithoutDataFallsBackToTheDefaultOrTheFirstOffered) {
  TPracticeOffer offer;
  EXPECT_EQ(offer.resolve(0, 2), kDefaultPracticeChoice);  // nothing offered
  offer.add(TPair(TPair::GBPUSD), TNivraTimeStep(5));
  offer.add(TPair(TPair::GBPUSD), TNivraTimeStep(4));
  offer.add(TPair(TPair::EURJPY), TNivraTimeStep(3));
  EXPECT_EQ(offer.resolve(1, 5), (TPracticeChoice{TPair(TPair::GBPUSD), TNivraTimeStep(5)}));
  // No USDJPY here: the first pair offered, with its first scale as it has no 1時間足.
  for (const auto& [pair, scale] : {std::pair{3, 3}, {6, 1}, {1, 3}, {-1, 99}, {300, 4}})
    EXPECT_EQ(offer.resolve(pair, scale), (TPracticeChoice{TPair(TPair::GBPUSD), TNivraTimeStep(4)}))
        << pair << " " << scale;
  offer.add(TPair(TPair::USDJPY), TNivraTimeStep(3));
  EXPECT_EQ(offer.resolve(6, 1), kDefaultPracticeChoice);
  EXPECT_EQ(offer.resolve(6, 3), (TPracticeChoice{TPair(TPair::EURJPY), TNivraTimeStep(3)}));
}

TEST(ChartStartRangeTest, TheFixedYearsWhenCoveredOtherwiseTheFilesOwnSpan) {
  const int32_t hour = 60;
  const int32_t tail = (TTest::kLongestChartBars - 1) * hour;
  struct Case {
    int32_t first, last;
    std::optional<TChartStartRange> expected;
  };
  const int32_t y2005 = minutesOf(2005, 1, 1), y2015 = minutesOf(2015, 1, 1), y2017 = minutesOf(2017, 1, 1);
  const Case cases[] = {
      {y2005, minutesOf(2011, 12, 31), TChartStartRange{TTest::kEarliestStart, TTest::kLatestStart}},
      {TTest::kEarliestStart, TTest::kLatestStart + tail, TChartStartRange{TTest::kEarliestStart, TTest::kLatestStart}},
      // One bar short of the longest answer after 2011-01-01: the file's own span.
      {TTest::kEarliestStart, TTest::kLatestStart + tail - hour,
       TChartStartRange{TTest::kEarliestStart, TTest::kLatestStart - hour}},
      {y2015, y2017, TChartStartRange{y2015, y2017 - tail}},
      {y2015, y2015 + tail, TChartStartRange{y2015, y2015}},
      {y2015, y2015 + tail - hour, std::nullopt},
      {y2017, y2015, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto range = TTest::chartStartRange(kHour, c.first, c.last);
    SCOPED_TRACE(formatIsoMinutes(c.first) + " to " + formatIsoMinutes(c.last));
    ASSERT_EQ(range.has_value(), c.expected.has_value());
    if (!range) continue;
    EXPECT_EQ(formatIsoMinutes(range->earliest), formatIsoMinutes(c.expected->earliest));
    EXPECT_EQ(formatIsoMinutes(range->latest), formatIsoMinutes(c.expected->latest));
  }
}
