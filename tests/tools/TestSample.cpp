// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled sample: real daily rates at the noon fixings, synthesized movement in between.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "BridgePath.h"
#include "DataReport.h"
#include "DateTime.h"
#include "MarketCalendar.h"
#include "PriceFiles.h"
#include "RatesTable.h"
#include "Realism.h"
#include "TextParsing.h"
#include "ToolRunner.h"

using namespace candora;
using namespace candora::data;
using candora::testing::runTool;
using candora::testing::TempDir;
using candora::testing::ToolRun;

namespace {

// The published rates of one column by date, read the simple way.
std::map<std::string, double> publishedRates(const std::string& column) {
  std::ifstream in(CANDORA_RATES_CSV);
  std::string header;
  std::getline(in, header);
  const std::vector<std::string> names = splitCommaText(header);
  const auto index = static_cast<std::size_t>(std::find(names.begin(), names.end(), column) - names.begin());
  std::map<std::string, double> rates;
  for (std::string line; std::getline(in, line);) {
    // Empty cells kept apart: no rate that day.
    const std::vector<std::string_view> cells = splitAt(line, ',');
    if (index < cells.size() && !cells[index].empty())
      rates[std::string(cells[0])] = std::stod(std::string(cells[index]));
  }
  return rates;
}

int32_t fixingOf(const std::string& date) {
  return fixingMinute(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)));
}

std::string fileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SampleTest : public ::testing::Test {
protected:
  ToolRun sample(const std::string& out, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"sample", "--rates",    CANDORA_RATES_CSV, "--out",
                                     out,      "--pairinfo", CANDORA_PAIRINFO};
    args.insert(args.end(), extra.begin(), extra.end());
    return runTool(args);
  }
  TempDir dir;
};

}  // namespace

TEST_F(SampleTest, DefaultSampleCoversEveryDayOfTheRatesAndOpensEveryFixingHourAtThePublishedRate) {
  // Price files alone, so that 26 years stay quick to build.
  const ToolRun run = sample(dir.file("default"), {"--steps", "1時間,1日", "--no-indicators"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("default/valueList")));
  const PriceFile hours = readWholePriceFile(dir.file("default/ohlc/USDJPY_1時間.hst"));
  const auto rates = publishedRates("DEXJPUS");
  // From the first published rate to the last: noon in New York is 17:00 UTC in both winters, so
  // the first hour opens at 17:00 on the first day and the last closes then on the last.
  ASSERT_EQ(rates.begin()->first, "1999-01-04");
  ASSERT_EQ(rates.rbegin()->first, "2024-11-29");
  EXPECT_EQ(hours.header.firstTime, minutesOf(1999, 1, 4, 17));
  EXPECT_EQ(hours.header.lastTime, minutesOf(2024, 11, 29, 16));
  EXPECT_NEAR(hours.series.slots.back().close, rates.rbegin()->second * 1000, 1.0);
  const PriceFile days = readWholePriceFile(dir.file("default/ohlc/USDJPY_1日間.hst"));
  EXPECT_EQ(days.header.firstTime, minutesOf(1999, 1, 4));
  EXPECT_EQ(days.header.lastTime, minutesOf(2024, 11, 29));

  int checked = 0;
  for (const auto& [date, rate] : rates) {
    const int32_t t = fixingOf(date);
    if (t > hours.header.lastTime) continue;
    const HistoricalRecord& bar = hours.series.slots.at(static_cast<std::size_t>((t - hours.header.firstTime) / 60));
    ASSERT_EQ(bar.time, t);
    EXPECT_NEAR(bar.open, rate * 1000, 1.0) << date;
    ++checked;
  }
  EXPECT_GT(checked, 6400);

  // No bar in the weekend closure; every bar a candle.
  for (const HistoricalRecord& bar : hours.series.slots) {
    if (bar.close == -999999) continue;
    ASSERT_TRUE(isMarketOpen(bar.time)) << formatIsoMinutes(bar.time);
    ASSERT_LE(bar.low, std::min(bar.open, bar.close));
    ASSERT_GE(bar.high, std::max(bar.open, bar.close));
  }
  EXPECT_TRUE(std::filesystem::exists(dir.file("default/etc/pairinfo.txt")));
  // The conversion table spans the same days.
  std::ifstream table(dir.file("default/etc/conversionrate.txt"));
  std::string first, last;
  std::getline(table, first);
  for (std::string line; std::getline(table, line);) last = line;
  EXPECT_EQ(splitCommaText(first).at(0), std::to_string(minutesOf(1999, 1, 4)));
  EXPECT_EQ(splitCommaText(last).at(0), std::to_string(minutesOf(2024, 11, 29)));
}

TEST_F(SampleTest, CrossRatesPassThroughTheProductOfTheirLegs) {
  const ToolRun run = sample(dir.file("cross"), {"--pairs", "EURJPY,EURUSD", "--steps", "1時間", "--from", "2008-01-01",
                                                 "--to", "2008-03-31"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto yen = publishedRates("DEXJPUS"), euro = publishedRates("DEXUSEU");
  const PriceFile eurjpy = readWholePriceFile(dir.file("cross/ohlc/EURJPY_1時間.hst"));
  const PriceFile eurusd = readWholePriceFile(dir.file("cross/ohlc/EURUSD_1時間.hst"));
  int checked = 0;
  for (const auto& [date, rate] : euro) {
    if (date < "2008-01-02" || date > "2008-03-31" || !yen.contains(date)) continue;
    const auto slot = [&](const PriceFile& f) {
      return f.series.slots.at(static_cast<std::size_t>((fixingOf(date) - f.header.firstTime) / 60));
    };
    EXPECT_NEAR(slot(eurusd).open, rate * 100000, 1.0) << date;
    EXPECT_NEAR(slot(eurjpy).open, rate * yen.at(date) * 1000, 1.0) << date;
    ++checked;
  }
  EXPECT_GT(checked, 55);
}

TEST_F(SampleTest, TheConversionTableGivesEveryYenPairOnEveryDayTheRatesCover) {
  // A sample of one pair and a few weeks still values every pair on every day of the rates.
  const ToolRun run =
      sample(dir.file("short"), {"--pairs", "EURUSD", "--steps", "1日", "--from", "2008-01-01", "--to", "2008-01-31"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(dir.file("short/etc/conversionrate.txt"));
  std::map<int32_t, std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields = splitCommaText(line);
    ASSERT_EQ(fields.size(), 7u) << line;
    rows[std::stoi(fields[0])] = fields;
  }
  const int32_t first = minutesOf(1999, 1, 4), last = minutesOf(2024, 11, 29);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>((last - first) / 1440 + 1));
  EXPECT_EQ(rows.begin()->first, first);
  EXPECT_EQ(rows.rbegin()->first, last);
  for (const auto& [day, fields] : rows)
    for (std::size_t c = 1; c < 7; ++c) ASSERT_NE(fields[c], "-999999") << formatIsoMinutes(day);

  // Columns USDJPY, EURJPY, GBPJPY, CHFJPY, AUDJPY, NZDJPY from the legs published that day.
  const auto yen = publishedRates("DEXJPUS"), euro = publishedRates("DEXUSEU"), pound = publishedRates("DEXUSUK"),
             franc = publishedRates("DEXSZUS"), aussie = publishedRates("DEXUSAL"), kiwi = publishedRates("DEXUSNZ");
  const auto at = [&](const std::string& date, std::size_t column) {
    return std::stoi(rows.at(
        minutesOf(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2))))[column]);
  };
  for (const std::string date : {"1999-01-04", "2008-09-15", "2016-06-24", "2024-11-29"}) {
    const double usdjpy = yen.at(date);
    EXPECT_NEAR(at(date, 1), usdjpy * 1000, 0.5) << date;
    EXPECT_NEAR(at(date, 2), euro.at(date) * usdjpy * 1000, 0.5) << date;
    EXPECT_NEAR(at(date, 3), pound.at(date) * usdjpy * 1000, 0.5) << date;
    EXPECT_NEAR(at(date, 4), usdjpy / franc.at(date) * 1000, 0.5) << date;
    EXPECT_NEAR(at(date, 5), aussie.at(date) * usdjpy * 1000, 0.5) << date;
    EXPECT_NEAR(at(date, 6), kiwi.at(date) * usdjpy * 1000, 0.5) << date;
  }
  // A Saturday takes Friday's fixing, the nearer one; a Sunday Monday's.
  EXPECT_EQ(at("2008-09-13", 1), at("2008-09-12", 1));
  EXPECT_EQ(at("2008-09-14", 2), at("2008-09-15", 2));
}

TEST_F(SampleTest, ASeedAlwaysGivesTheSameFilesAndARangeTheSameMovement) {
  const std::vector<std::string> range = {"--steps", "1時間", "--from", "2007-01-01", "--to", "2007-02-28"};
  ASSERT_EQ(sample(dir.file("a"), range).status, 0);
  ASSERT_EQ(sample(dir.file("b"), range).status, 0);
  std::vector<std::string> otherSeed = range, pricesAlone = range;
  otherSeed.insert(otherSeed.end(), {"--seed", "7"});
  ASSERT_EQ(sample(dir.file("c"), otherSeed).status, 0);
  pricesAlone.push_back("--no-indicators");
  ASSERT_EQ(sample(dir.file("e"), pricesAlone).status, 0);
  ASSERT_EQ(sample(dir.file("d"), {"--steps", "1時間", "--from", "2007-02-01", "--to", "2007-03-31"}).status, 0);

  const std::string hours = "/ohlc/USDJPY_1時間.hst";
  EXPECT_EQ(fileBytes(dir.file("a") + hours), fileBytes(dir.file("b") + hours));
  EXPECT_EQ(fileBytes(dir.file("a") + "/valueList/3_5_3_2.vll"), fileBytes(dir.file("b") + "/valueList/3_5_3_2.vll"));
  EXPECT_NE(fileBytes(dir.file("a") + hours), fileBytes(dir.file("c") + hours));
  // Leaving out the indicator files changes no price.
  EXPECT_EQ(fileBytes(dir.file("a") + hours), fileBytes(dir.file("e") + hours));
  EXPECT_TRUE(std::filesystem::exists(dir.file("a") + "/valueList/3_5_3_2.vll"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("e") + "/valueList"));
  const ToolRun check = runTool({"check", dir.file("a")});
  EXPECT_EQ(check.status, 0) << check.out;

  // February is the same minute for minute whichever range it was built in.
  const PriceFile a = readWholePriceFile(dir.file("a") + hours), d = readWholePriceFile(dir.file("d") + hours);
  int compared = 0;
  for (const HistoricalRecord& bar : a.series.slots) {
    if (bar.time < minutesOf(2007, 2, 1) || bar.close == -999999) continue;
    const HistoricalRecord& other = d.series.slots.at(static_cast<std::size_t>((bar.time - d.header.firstTime) / 60));
    ASSERT_EQ(std::tie(bar.open, bar.high, bar.low, bar.close),
              std::tie(other.open, other.high, other.low, other.close))
        << formatIsoMinutes(bar.time);
    ++compared;
  }
  EXPECT_GT(compared, 400);
}

TEST_F(SampleTest, AGeneratedYearHasFatTailsAndTheYenIsBusyInTokyo) {
  const ToolRun run = sample(
      dir.file("year"), {"--pairs", "USDJPY,EURUSD", "--steps", "1時間", "--from", "2010-01-01", "--to", "2010-12-31"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto realism = [&](const char* pair) {
    const PriceFile file = readWholePriceFile(dir.file("year/ohlc/") + pair + "_1時間.hst");
    return measureRealism(file.series.slots, minutesOf(2010, 1, 1), minutesOf(2011, 1, 1));
  };
  const Realism yen = realism("USDJPY"), euro = realism("EURUSD");
  ASSERT_GT(yen.returns, 6000u);
  for (const Realism& r : {yen, euro}) {
    EXPECT_GT(r.excessKurtosis, 5.0);
    EXPECT_LT(std::fabs(r.lag1Autocorrelation), 0.1);
    EXPECT_GT(r.rangeOverBody, 1.8);
    EXPECT_LT(r.rangeOverBody, 2.3);
  }
  // Mean deviation over UTC hours [from, to).
  const auto hours = [](const Realism& r, int from, int to) {
    double sum = 0;
    for (int h = from; h < to; ++h) sum += r.sdByHourBp[static_cast<std::size_t>(h)];
    return sum / (to - from);
  };
  // Tokyo's morning (00–02 UTC) stands out from the late New York hours before it and from
  // Tokyo's lunch after it, and weighs far more beside London's morning than it does for the euro.
  EXPECT_GT(hours(yen, 0, 2), 1.4 * hours(yen, 20, 22));
  EXPECT_GT(hours(yen, 0, 2), 1.4 * hours(yen, 3, 5));
  EXPECT_GT(hours(yen, 0, 2) / hours(yen, 7, 9), 1.3 * hours(euro, 0, 2) / hours(euro, 7, 9));
}

TEST(BridgePath, MovementFollowsTheActivityProfileAndTheRealDailyVariance) {
  std::ostringstream quiet;
  DataReport report(quiet);
  const RatesTable table = readRatesTable(CANDORA_RATES_CSV, report);
  const std::vector<Fixing> fixings = legFixings(table, legOf("JPY"));
  const int32_t start = minutesOf(2007, 1, 1), end = minutesOf(2009, 1, 1);
  BridgeSettings settings;
  settings.seed = 3;
  const LegPath path = buildLegPath(fixings, legOf("JPY"), start, end, settings);

  // Through every fixing in the range, exactly.
  for (const Fixing& f : fixings)
    if (f.minute >= start && f.minute <= end) {
      ASSERT_EQ(path.at(f.minute), f.logValue);
    }

  // Busy hours move more than quiet ones, and the weekend hardly at all.
  double overlap = 0, lateNewYork = 0, weekend = 0;
  int overlapMinutes = 0, lateMinutes = 0, weekendMinutes = 0;
  for (int32_t t = start; t < end; ++t) {
    const double move = path.at(t + 1) - path.at(t);
    const int64_t hour = floorMod(t, 1440) / 60;
    if (!isMarketOpen(t)) {
      weekend += move * move;
      ++weekendMinutes;
    } else if (hour >= 13 && hour < 16) {
      overlap += move * move;
      ++overlapMinutes;
    } else if (hour >= 20 && hour < 22) {
      lateNewYork += move * move;
      ++lateMinutes;
    }
  }
  EXPECT_GT(overlap / overlapMinutes, 3 * lateNewYork / lateMinutes);
  EXPECT_LT(weekend / weekendMinutes, 0.05 * lateNewYork / lateMinutes);

  // Over two years the movement within the days adds up to about the real day-to-day variance.
  double realized = 0, real = 0;
  int days = 0;
  for (std::size_t i = 0; i + 1 < fixings.size(); ++i) {
    if (fixings[i].minute < start || fixings[i + 1].minute > end) continue;
    const double move = fixings[i + 1].logValue - fixings[i].logValue;
    real += move * move;
    for (int32_t t = fixings[i].minute; t < fixings[i + 1].minute; ++t)
      realized += (path.at(t + 1) - path.at(t)) * (path.at(t + 1) - path.at(t));
    ++days;
  }
  EXPECT_GT(days, 450);
  EXPECT_GT(realized / real, 0.7);
  EXPECT_LT(realized / real, 1.5);
}

TEST(BridgePath, ADayFarBeyondTheRecentOnesComesInOneBurst) {
  // Thirty calm days of ±0.1 %, then a day of +5 %: beyond two recent standard deviations it comes
  // in one minute (4.8 %, give or take the day's ordinary moves) that overshoots by a fifth and
  // takes the overshoot back over the next hours, and the fixings still hold.
  std::vector<Fixing> fixings;
  double value = std::log(0.01);
  for (int32_t day = minutesOf(2010, 3, 1) / 1440, k = 0; k < 45; ++day) {
    const int32_t minute = day * 1440 + 17 * 60;
    const int weekday = weekdayOf(minute);
    if (weekday == 0 || weekday == 6) continue;
    fixings.push_back({minute, value});
    value += k == 31 ? 0.05 : (k % 2 ? 0.001 : -0.001);
    ++k;
  }
  BridgeSettings settings;
  settings.seed = 9;
  const int32_t start = fixings[25].minute, end = fixings[40].minute;
  const LegPath path = buildLegPath(fixings, legOf("JPY"), start, end, settings);
  for (std::size_t i = 25; i <= 40; ++i) ASSERT_EQ(path.at(fixings[i].minute), fixings[i].logValue);
  const auto largestMoveAt = [&](std::size_t i) {
    int32_t at = fixings[i].minute;
    for (int32_t t = fixings[i].minute; t < fixings[i + 1].minute; ++t)
      if (std::fabs(path.at(t + 1) - path.at(t)) > std::fabs(path.at(at + 1) - path.at(at))) at = t;
    return at;
  };
  const int32_t burst = largestMoveAt(31);
  EXPECT_GT(path.at(burst + 1) - path.at(burst), 0.053);
  EXPECT_LT(path.at(burst + 1) - path.at(burst), 0.062);
  const int32_t settled = std::min(burst + 6 * 60, fixings[32].minute);
  EXPECT_NEAR(path.at(settled) - path.at(burst), 0.048, 0.004);
  const int32_t calm = largestMoveAt(30);  // an ordinary day has no burst
  EXPECT_LT(std::fabs(path.at(calm + 1) - path.at(calm)), 0.003);
}

TEST(BridgePath, ACalmSpellAfterATurbulentOneIsSizedByTheDaysAroundIt) {
  // Thirty days of ±2 %, then thirty of ±0.1 %. From the tenth calm day on, the days around each
  // one are all calm, so its minutes move about as much as its day does; sized by the twenty days
  // before it instead, the walk would swing some fifty times further within the day and be pulled
  // back at the fixing, and each hour would lean against the one before.
  std::vector<Fixing> fixings;
  double value = std::log(0.01);
  for (int32_t day = minutesOf(2010, 3, 1) / 1440, k = 0; k < 61; ++day) {
    const int32_t minute = day * 1440 + 17 * 60;
    const int weekday = weekdayOf(minute);
    if (weekday == 0 || weekday == 6) continue;
    fixings.push_back({minute, value});
    value += (k % 2 ? 1 : -1) * (k < 30 ? 0.02 : 0.001);
    ++k;
  }
  BridgeSettings settings;
  settings.seed = 5;
  const LegPath path = buildLegPath(fixings, legOf("EUR"), fixings[35].minute, fixings[60].minute, settings);
  double within = 0, days = 0;
  for (std::size_t i = 40; i < 60; ++i) {
    const double move = fixings[i + 1].logValue - fixings[i].logValue;
    days += move * move;
    for (int32_t t = fixings[i].minute; t < fixings[i + 1].minute; ++t)
      within += (path.at(t + 1) - path.at(t)) * (path.at(t + 1) - path.at(t));
  }
  EXPECT_GT(within / days, 0.5);
  EXPECT_LT(within / days, 2.5);
}
