// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of hourly candles that `candora-data realism` prints, on bars whose every number
// follows from the fixture, and the command as a user runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Realism.h"
#include "SessionRhythm.h"
#include "ToolRunner.h"
#include "DateTime.h"

using namespace candora;
using namespace candora::data;
using candora::testing::runTool;
using candora::testing::TempDir;
using candora::testing::ToolRun;

namespace {

// Hourly bars from 09:00 whose closes alternate 100000, 101000, …; each opens at the close before
// it, reaches 10 above its body and 20 below it. `skip` leaves that hour's slot empty.
std::vector<HistoricalRecord> alternatingHours(int32_t day, int hours, int skip = -1) {
  std::vector<HistoricalRecord> bars;
  int32_t previousClose = 101000;
  for (int h = 0; h < hours; ++h) {
    const int32_t close = h % 2 == 0 ? 100000 : 101000;
    if (h != skip) {
      HistoricalRecord r;
      r.time = day + (9 + h) * 60;
      r.open = previousClose;
      r.close = close;
      r.high = std::max(r.open, r.close) + 10;
      r.low = std::min(r.open, r.close) - 20;
      bars.push_back(r);
    }
    previousClose = close;
  }
  return bars;
}

}  // namespace

TEST(Realism, AlternatingHoursHaveThinTailsPerfectReversalAndTheirOwnRangeOverBody) {
  const int32_t day = minutesOf(2017, 5, 3);
  const double a = std::log(1.01) * 1e4;  // each move, in basis points
  const Realism r = measureRealism(alternatingHours(day, 9), day, day + 1440);
  EXPECT_EQ(r.bars, 9u);
  ASSERT_EQ(r.returns, 8u);                             // the first bar has no hour before it
  EXPECT_NEAR(r.sdBp, a * std::sqrt(8.0 / 7.0), 1e-9);  // four +a, four −a, mean 0
  EXPECT_NEAR(r.excessKurtosis, -2.0, 1e-9);            // two points: the thinnest tails there are
  EXPECT_NEAR(r.largestMoveBp, a, 1e-9);
  EXPECT_NEAR(r.lag1Autocorrelation, -1.0, 1e-9);
  EXPECT_NEAR(r.rangeOverBody, 1030.0 / 1000.0, 1e-12);
  EXPECT_EQ(r.returnsByHour[9], 0u);
  EXPECT_EQ(r.returnsByHour[10], 1u);
  EXPECT_EQ(r.returnsByHour[17], 1u);
  EXPECT_NEAR(r.sdByHourBp[12], 0.0, 1e-12);    // one return: no spread
  EXPECT_NEAR(r.meanAbsByHourBp[12], a, 1e-9);  // but its size
  EXPECT_EQ(r.meanAbsByHourBp[9], 0.0);         // no return ends there

  // An empty hour breaks the chain: neither move across it counts, nor the pair around it.
  const Realism gap = measureRealism(alternatingHours(day, 9, 4), day, day + 1440);
  EXPECT_EQ(gap.bars, 8u);
  EXPECT_EQ(gap.returns, 6u);
  EXPECT_EQ(gap.returnsByHour[13], 0u);
  EXPECT_EQ(gap.returnsByHour[14], 0u);
  EXPECT_NEAR(gap.lag1Autocorrelation, -1.0, 1e-9);

  // Only bars starting within the range count.
  const Realism part = measureRealism(alternatingHours(day, 9), day + 11 * 60, day + 14 * 60);
  EXPECT_EQ(part.bars, 3u);
  EXPECT_EQ(part.returns, 2u);
}

TEST(Realism, ProfileCorrelationComparesShapesNotSizes) {
  std::array<double, 24> busyAfternoon{}, twiceAsBig{}, reversed{};
  for (std::size_t h = 0; h < 24; ++h) {
    busyAfternoon[h] = 1.0 + static_cast<double>(h);
    twiceAsBig[h] = 2.0 * busyAfternoon[h];
    reversed[h] = 24.0 - static_cast<double>(h);
  }
  EXPECT_NEAR(profileCorrelation(busyAfternoon, twiceAsBig), 1.0, 1e-12);
  EXPECT_NEAR(profileCorrelation(busyAfternoon, reversed), -1.0, 1e-12);
  EXPECT_EQ(profileCorrelation(busyAfternoon, std::array<double, 24>{}), 0.0);
}

TEST(RealismCommand, PrintsTheStatisticsOfAnHourlyFileAndRefusesLongerBars) {
  TempDir dir;
  std::string csv;
  for (const HistoricalRecord& bar : alternatingHours(minutesOf(2017, 5, 3), 9)) {
    const std::string time = formatIsoMinutes(bar.time);
    csv += time + "," + std::to_string(bar.open / 1000.0) + "," + std::to_string(bar.high / 1000.0) + "," +
           std::to_string(bar.low / 1000.0) + "," + std::to_string(bar.close / 1000.0) + "\n";
  }
  const std::string input = dir.write("bars.csv", csv);
  const std::string data = dir.file("data");
  ASSERT_EQ(runTool({"import", "--pair", "USDJPY", "--input", input, "--out", data, "--steps", "1時間,1日",
                     "--pairinfo", CANDORA_PAIRINFO})
                .status,
            0);
  const ToolRun text = runTool({"realism", data + "/ohlc/USDJPY_1時間.hst"});
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* says :
       {"9 hourly bars, 8 hourly returns", "excess kurtosis            -2.00",
        "largest hourly move        99.5 bp (0.9 SD)", "lag-1 autocorrelation      -1.000",
        "mean range / mean |body|   1.03",
        // the chart of mean absolute returns (beside the sessions' rhythm, which
        // SessionRhythm's test checks): every move is as large, none ends at 09
        "hour profile r, sessions", "\n  09   0.00 ", "\n  12  99.50 ", " ########################################\n"})
    EXPECT_NE(text.out.find(says), std::string::npos) << says << "\n" << text.out;
  const ToolRun json = runTool({"realism", data + "/ohlc/USDJPY_1時間.hst", "--from", "2017-05-03T11:00", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(json.out.starts_with("{\"bars\": 7, \"returns\": 6,")) << json.out;
  EXPECT_NE(json.out.find("\"session_r\": "), std::string::npos) << json.out;

  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"realism", data + "/ohlc/USDJPY_1日間.hst"}, "needs bars of one hour or less"},
      {{"realism", data + "/ohlc/USDJPY_1時間.hst", "--from", "2018-01-01"}, "fewer than two hourly returns"},
      {{"realism", data + "/ohlc/USDJPY_1時間.hst", "--to", "2017-13-01"}, "--to"},
      {{"realism", dir.file("none.hst")}, "none.hst"},
      {{"realism"}, "exactly one price file"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.says << ": " << run.err;
  }
}

TEST(RealismCommand, MinuteBarsAreGatheredIntoTheSameHours) {
  TempDir dir;
  const ToolRun built =
      runTool({"sample", "--rates", CANDORA_RATES_CSV, "--out", dir.file("data"), "--pairinfo", CANDORA_PAIRINFO,
               "--steps", "1分,1時間", "--from", "2010-03-01", "--to", "2010-03-14"});
  ASSERT_EQ(built.status, 0) << built.err;
  const ToolRun minutes = runTool({"realism", dir.file("data/ohlc/USDJPY_1分間.hst"), "--json"});
  const ToolRun hours = runTool({"realism", dir.file("data/ohlc/USDJPY_1時間.hst"), "--json"});
  ASSERT_EQ(minutes.status, 0) << minutes.err;
  EXPECT_NE(minutes.out.find("\"returns\": "), std::string::npos);
  EXPECT_EQ(minutes.out, hours.out);
}

TEST(SessionRhythm, EachPairIsBusiestWhereItsCurrenciesTradeAndFollowsEachCentresSummerTime) {
  const int32_t january = minutesOf(2019, 1, 7), july = minutesOf(2019, 7, 8);
  const auto week = [](Pair pair, int32_t monday) { return sessionRhythm(pair, monday, monday + 5 * 1440); };
  const auto busiest = [](const std::array<double, 24>& r) {
    return static_cast<int>(std::max_element(r.begin(), r.end()) - r.begin());
  };
  for (const Pair pair : {Pair::USDJPY, Pair::EURUSD, Pair::AUDUSD, Pair::EURGBP}) {
    double mean = 0;
    for (const double v : week(pair, january)) mean += v / 24;
    EXPECT_NEAR(mean, 1.0, 1e-12) << toString(pair);
  }
  // Tokyo's morning (00 UTC) weighs far more for the yen than for the euro; the euro and the pound
  // against each other are London's alone, quiet when New York is left on its own.
  const auto yen = week(Pair::USDJPY, january), euro = week(Pair::EURUSD, january);
  EXPECT_GT(yen[0], 1.0);
  EXPECT_LT(euro[0], 0.8);
  const auto europe = week(Pair::EURGBP, january);
  EXPECT_GT(europe[9], 1.5 * europe[19]);
  EXPECT_LT(europe[19] / europe[9], euro[19] / euro[9]);
  // Europe's morning starts with the continent's desks, an hour ahead of London's.
  EXPECT_GT(europe[7], 0.75 * europe[9]);
  // New York's morning, where the dollar pairs peak, comes an hour earlier in UTC in its summer.
  EXPECT_EQ(busiest(week(Pair::USDCAD, january)), 14);
  EXPECT_EQ(busiest(week(Pair::USDCAD, july)), 13);
  // A profile that is the rhythm correlates fully with it.
  Realism r;
  r.firstTime = january;
  r.lastTime = january + 5 * 1440 - 60;
  r.meanAbsByHourBp = week(Pair::AUDUSD, january);
  compareWithSessions(r, Pair::AUDUSD);
  EXPECT_NEAR(r.sessionCorrelation, 1.0, 1e-12);
}
