// SPDX-License-Identifier: GPL-3.0-or-later
// What a data folder offers to practise on, and where a test's charts start in a price file.

#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "MissingValue.h"
#include "PracticeData.h"
#include "PracticeEngine.h"
#include "DataFolders.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

const TimeStep kThirtyMinutes = TimeStep::M30, kHour = TimeStep::H1, kTwoHours = TimeStep::H2, kSixHours = TimeStep::H6,
               kDay = TimeStep::D1;

class PracticeDataTest : public ::testing::Test {
protected:
  void SetUp() override {
    setApplicationPath(dir.path().string());
    setUserFolders(dir.file("user"), dir.file("user"));
  }
  void TearDown() override {
    setUserFolders("", "");
    setApplicationPath("");
  }

  // `count` bars of the step from `first` into the bundled data or the user's own.
  void writeData(Pair pair, TimeStep step, int count, bool own = false, int32_t first = minutesOf(2008, 3, 3)) {
    std::vector<HistoricalRecord> bars;
    for (int i = 0; i < count; ++i) bars.push_back({first + i * minutesOf(step), 990, 1010, 1000, 1000 + i});
    const std::string folder = own ? userDataPath() : applicationPath();
    std::filesystem::create_directories(folder + "ohlc");
    writeHistoricalDataFile(folder + priceFileRelativeName(pair, step), pair, step, bars);
  }

  TempDir dir;
};

}  // namespace

TEST_F(PracticeDataTest, OffersThePairsAndScalesWhosePriceFilesCanHoldATest) {
  // No indicator file anywhere: they are made when a chart first needs them.
  writeData(Pair::USDJPY, kHour, 100);
  writeData(Pair::EURUSD, kThirtyMinutes, 100);
  writeData(Pair::EURUSD, kDay, 100);
  writeData(Pair::AUDUSD, kHour, PracticeEngine::kLongestChartBars - 1);  // too short for the last sessions
  writeData(Pair::NZDUSD, kTwoHours, 100);                                // not a scale of the score tables
  writeData(Pair::USDCHF, kHour, 100);
  std::filesystem::resize_file(dir.file("ohlc/USDCHF_1時間.hst"), 20 * 16 + 99 * 16);
  writeData(Pair::USDCAD, kDay, 100);
  // A price file under another pair's name describes that other pair.
  std::filesystem::rename(dir.file("ohlc/USDCAD_1日間.hst"), dir.file("ohlc/EURJPY_1日間.hst"));
  // The user's own bars: a pair the bundled data lacks, and a bundled file too short on its own.
  writeData(Pair::GBPUSD, kSixHours, 100, /*own=*/true);
  writeData(Pair::AUDUSD, kHour, 100, /*own=*/true, minutesOf(2023, 3, 6));

  const PracticeOffer offer = findPracticeData();
  std::vector<std::string> pairs;
  for (const Pair p : offer.pairs()) pairs.push_back(toString(p));
  EXPECT_EQ(pairs, (std::vector<std::string>{"EURUSD", "GBPUSD", "USDJPY", "AUDUSD"}));
  auto scalesOf = [&](Pair pair) {
    std::vector<int> scales;
    for (const ScoreTimeScale s : offer.scales(pair)) scales.push_back(ordinal(s));
    return scales;
  };
  EXPECT_EQ(scalesOf(Pair::EURUSD), (std::vector<int>{2, 5}));
  EXPECT_EQ(scalesOf(Pair::USDJPY), std::vector<int>{3});
  EXPECT_EQ(scalesOf(Pair::GBPUSD), std::vector<int>{4});
  EXPECT_EQ(scalesOf(Pair::AUDUSD), std::vector<int>{3});

  // A damaged layer is read by every chart of the pair and step: not offered, whatever the other.
  writeData(Pair::USDCHF, kHour, 100, /*own=*/true);
  EXPECT_FALSE(findPracticeData().has(Pair::USDCHF, ScoreTimeScale::H1));
  writeData(Pair::USDCHF, kHour, 100);
  EXPECT_TRUE(findPracticeData().has(Pair::USDCHF, ScoreTimeScale::H1));
}

TEST_F(PracticeDataTest, ChartsStartInTheUsersOwnBarsWhenTheyCanHoldOne) {
  const int32_t y2005 = minutesOf(2005, 1, 3), y2023 = minutesOf(2023, 1, 2);
  writeData(Pair::EURUSD, kSixHours, 4 * 365 * 7, false, y2005);  // the bundled seven years
  const auto bundled = PracticeEngine::drawRange(Pair::EURUSD, kSixHours);
  ASSERT_TRUE(bundled);
  EXPECT_EQ(bundled->earliest, PracticeEngine::kEarliestStart);

  writeData(Pair::EURUSD, kSixHours, 100, /*own=*/true, y2023);
  const auto own = PracticeEngine::drawRange(Pair::EURUSD, kSixHours);
  ASSERT_TRUE(own);
  EXPECT_EQ(formatIsoMinutes(own->earliest), formatIsoMinutes(y2023));
  EXPECT_EQ(formatIsoMinutes(own->latest), formatIsoMinutes(y2023 + (100 - 60) * 360));

  // Too few of the user's own for a test: the bundled ones are drawn from.
  writeData(Pair::EURUSD, kSixHours, 30, /*own=*/true, y2023);
  EXPECT_EQ(PracticeEngine::drawRange(Pair::EURUSD, kSixHours)->earliest, PracticeEngine::kEarliestStart);
}

TEST(PracticeOfferTest, AStoredChoiceWithoutDataFallsBackToTheDefaultOrTheFirstOffered) {
  PracticeOffer offer;
  EXPECT_EQ(offer.resolve(0, 2), kDefaultPracticeChoice);  // nothing offered
  offer.add(Pair::GBPUSD, ScoreTimeScale::D1);
  offer.add(Pair::GBPUSD, ScoreTimeScale::H6);
  offer.add(Pair::EURJPY, ScoreTimeScale::H1);
  EXPECT_EQ(offer.resolve(1, 5), (PracticeChoice{Pair::GBPUSD, ScoreTimeScale::D1}));
  // No USDJPY here: the first pair offered, with its first scale as it has no 1時間足.
  for (const auto& [pair, scale] : {std::pair{3, 3}, {6, 1}, {1, 3}, {-1, 99}, {300, 4}})
    EXPECT_EQ(offer.resolve(pair, scale), (PracticeChoice{Pair::GBPUSD, ScoreTimeScale::H6})) << pair << " " << scale;
  offer.add(Pair::USDJPY, ScoreTimeScale::H1);
  EXPECT_EQ(offer.resolve(6, 1), kDefaultPracticeChoice);
  EXPECT_EQ(offer.resolve(6, 3), (PracticeChoice{Pair::EURJPY, ScoreTimeScale::H1}));
}

TEST(ChartStartRangeTest, TheFixedYearsWhenCoveredOtherwiseTheFilesOwnSpan) {
  const int32_t hour = 60;
  const int32_t tail = (PracticeEngine::kLongestChartBars - 1) * hour;
  struct Case {
    int32_t first, last;
    std::optional<ChartStartRange> expected;
  };
  const int32_t y2005 = minutesOf(2005, 1, 1), y2015 = minutesOf(2015, 1, 1), y2017 = minutesOf(2017, 1, 1);
  const Case cases[] = {
      {y2005, minutesOf(2011, 12, 31), ChartStartRange{PracticeEngine::kEarliestStart, PracticeEngine::kLatestStart}},
      {PracticeEngine::kEarliestStart, PracticeEngine::kLatestStart + tail,
       ChartStartRange{PracticeEngine::kEarliestStart, PracticeEngine::kLatestStart}},
      // One bar short of the longest answer after 2011-01-01: the file's own span.
      {PracticeEngine::kEarliestStart, PracticeEngine::kLatestStart + tail - hour,
       ChartStartRange{PracticeEngine::kEarliestStart, PracticeEngine::kLatestStart - hour}},
      {y2015, y2017, ChartStartRange{y2015, y2017 - tail}},
      {y2015, y2015 + tail, ChartStartRange{y2015, y2015}},
      {y2015, y2015 + tail - hour, std::nullopt},
      {y2017, y2015, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto range = PracticeEngine::chartStartRange(kHour, c.first, c.last);
    SCOPED_TRACE(formatIsoMinutes(c.first) + " to " + formatIsoMinutes(c.last));
    ASSERT_EQ(range.has_value(), c.expected.has_value());
    if (!range) continue;
    EXPECT_EQ(formatIsoMinutes(range->earliest), formatIsoMinutes(c.expected->earliest));
    EXPECT_EQ(formatIsoMinutes(range->latest), formatIsoMinutes(c.expected->latest));
  }
}
