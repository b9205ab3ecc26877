// SPDX-License-Identifier: GPL-3.0-or-later
// Local times of exported files into UTC: the system's zone files read on their own, the yearly
// rule they end with, the repeated and the skipped hour, and a whole import of a file kept in a
// trading server's time against its UTC twin.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandLine.h"
#include "CsvBars.h"
#include "DataReport.h"
#include "DateTime.h"
#include "SourceClock.h"
#include "ToolRunner.h"
#include "ZoneRules.h"

using namespace candora;
using namespace candora::data;
using candora::testing::runTool;
using candora::testing::TempDir;

namespace {

int64_t unixSeconds(int year, int month, int day, int hour = 0, int minute = 0) {
  return (static_cast<int64_t>(minutesOf(year, month, day, hour, minute)) - minutesOf(1970, 1, 1)) * 60;
}

std::string readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

TEST(ZoneRules, OffsetsOfTheSystemsZonesMatchTheirPublishedChanges) {
  struct Case {
    const char* zone;
    int year, month, day, hour, minute;
    int32_t offsetHours;  // east of UTC
  };
  // Each pair straddles a change: New York changes at 07:00 / 06:00 UTC, the European Union at
  // 01:00 UTC, Sydney (southern summer over the new year) at 16:00 UTC; Tokyo keeps +9.
  const Case cases[] = {
      {"America/New_York", 2019, 3, 10, 6, 59, -5}, {"America/New_York", 2019, 3, 10, 7, 0, -4},
      {"America/New_York", 2019, 11, 3, 5, 59, -4}, {"America/New_York", 2019, 11, 3, 6, 0, -5},
      {"America/New_York", 2006, 4, 2, 7, 0, -4},   {"America/New_York", 2006, 3, 12, 7, 0, -5},
      {"Europe/Helsinki", 2019, 3, 31, 0, 59, 2},   {"Europe/Helsinki", 2019, 3, 31, 1, 0, 3},
      {"Europe/Helsinki", 2019, 10, 27, 0, 59, 3},  {"Europe/Helsinki", 2019, 10, 27, 1, 0, 2},
      {"Australia/Sydney", 2020, 1, 15, 0, 0, 11},  {"Australia/Sydney", 2020, 7, 15, 0, 0, 10},
      {"Asia/Tokyo", 2019, 7, 1, 0, 0, 9},          {"UTC", 2019, 7, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const ZoneRules zone = ZoneRules::load(c.zone);
    EXPECT_EQ(zone.offsetAt(unixSeconds(c.year, c.month, c.day, c.hour, c.minute)), c.offsetHours * 3600)
        << c.zone << " " << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST(ZoneRules, TheYearlyRuleCarriesOnAfterTheLastListedChange) {
  // Zone files list changes up to some year and end with the rule for the years after.
  const auto newYork = parseYearlyRule("EST5EDT,M3.2.0,M11.1.0");
  ASSERT_TRUE(newYork);
  EXPECT_EQ(newYork->standardOffset, -5 * 3600);
  EXPECT_EQ(newYork->summerOffset, -4 * 3600);
  const auto sydney = parseYearlyRule("AEST-10AEDT,M10.1.0,M4.1.0/3");
  ASSERT_TRUE(sydney);
  EXPECT_EQ(sydney->summerEnds.secondsIntoDay, 3 * 3600);
  EXPECT_TRUE(parseYearlyRule("<+0330>-3:30"));
  for (const char* bad : {"", "E5", "EST5EDT,M13.1.0,M11.1.0", "EST5EDT,M3.2.0", "EST"})
    EXPECT_FALSE(parseYearlyRule(bad)) << bad;

  // 2045 lies beyond every listed change: 2045-03-12 is the second Sunday of March.
  const ZoneRules zone = ZoneRules::load("America/New_York");
  EXPECT_EQ(zone.offsetAt(unixSeconds(2045, 3, 12, 6, 59)), -5 * 3600);
  EXPECT_EQ(zone.offsetAt(unixSeconds(2045, 3, 12, 7, 0)), -4 * 3600);
  EXPECT_EQ(zone.offsetAt(unixSeconds(2045, 11, 5, 6, 0)), -5 * 3600);
  const ZoneRules south = ZoneRules::load("Australia/Sydney");
  EXPECT_EQ(south.offsetAt(unixSeconds(2045, 1, 10)), 11 * 3600);
  EXPECT_EQ(south.offsetAt(unixSeconds(2045, 6, 10)), 10 * 3600);

  EXPECT_THROW(ZoneRules::fromTzif("TZif2 and then nothing", "Broken/Zone"), std::runtime_error);
}

TEST(SourceClock, ReadsNamesOffsetsAndShiftedZones) {
  struct Case {
    const char* option;
    int month, day, hour;           // a local time of 2019
    int utcMonth, utcDay, utcHour;  // its UTC time
  };
  const Case cases[] = {
      {"UTC", 7, 1, 12, 7, 1, 12},
      {"-05:00", 7, 1, 12, 7, 1, 17},  // standard time all year, summer or not
      {"+0200", 7, 1, 12, 7, 1, 10},
      {"+09", 7, 1, 12, 7, 1, 3},
      {"Asia/Tokyo", 7, 1, 9, 7, 1, 0},
      {"America/New_York", 1, 7, 12, 1, 7, 17},
      {"America/New_York", 7, 1, 12, 7, 1, 16},
      {"America/New_York+7", 1, 7, 0, 1, 6, 22},  // New York's 17:00 close at midnight
      {"America/New_York+7", 7, 1, 0, 6, 30, 21},
      {"Etc/GMT+5", 7, 1, 12, 7, 1, 17},  // a name holding a sign is a name
  };
  for (const Case& c : cases) {
    SourceClock clock = SourceClock::parse(c.option);
    const int32_t utc = clock.toUtc(minutesOf(2019, c.month, c.day, c.hour));
    EXPECT_EQ(utc, minutesOf(2019, c.utcMonth, c.utcDay, c.utcHour)) << c.option << " " << formatIsoMinutes(utc);
  }
  for (const char* bad : {"", "Mars/Olympus", "America/New_York+99", "+15:00", "-5", "../etc/passwd", "America"}) {
    try {
      SourceClock::parse(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("--time-zone '") + bad + "'"), std::string::npos) << e.what();
    }
  }
}

TEST(SourceClock, TheRepeatedHourKeepsBothPassesAndTheSkippedHourLosesNothing) {
  // New York 2019-11-03: 01:00-01:59 comes twice, first at UTC-4 (05:00 UTC), then at UTC-5.
  SourceClock clock = SourceClock::parse("America/New_York");
  std::vector<int32_t> utc;
  for (int m = 0; m < 60; ++m) utc.push_back(clock.toUtc(minutesOf(2019, 11, 3, 0, m)));
  for (int pass = 0; pass < 2; ++pass)
    for (int m = 0; m < 60; ++m) utc.push_back(clock.toUtc(minutesOf(2019, 11, 3, 1, m)));
  for (int m = 0; m < 60; ++m) utc.push_back(clock.toUtc(minutesOf(2019, 11, 3, 2, m)));
  ASSERT_EQ(utc.size(), 240u);
  for (std::size_t k = 0; k < utc.size(); ++k)
    EXPECT_EQ(utc[k], minutesOf(2019, 11, 3, 4) + static_cast<int32_t>(k)) << k << ": " << formatIsoMinutes(utc[k]);

  // A file that lists the repeated hour once reads it at its first passing and then jumps.
  SourceClock once = SourceClock::parse("America/New_York");
  EXPECT_EQ(once.toUtc(minutesOf(2019, 11, 3, 1, 30)), minutesOf(2019, 11, 3, 5, 30));
  EXPECT_EQ(once.toUtc(minutesOf(2019, 11, 3, 2, 0)), minutesOf(2019, 11, 3, 7, 0));

  // 2019-03-10: 02:00-02:59 does not exist; 01:59 and 03:00 are neighbours in UTC.
  SourceClock spring = SourceClock::parse("America/New_York");
  EXPECT_EQ(spring.toUtc(minutesOf(2019, 3, 10, 1, 59)), minutesOf(2019, 3, 10, 6, 59));
  EXPECT_EQ(spring.toUtc(minutesOf(2019, 3, 10, 3, 0)), minutesOf(2019, 3, 10, 7, 0));
}

TEST(SourceClock, ATimeThatGivesItsOwnOffsetIsNotMovedAgain) {
  TempDir dir;
  const std::string file = dir.write("mixed.csv",
                                     "2019-07-01T12:00Z,1.10000,1.10010,1.09990,1.10005\n"
                                     "2019-07-01 15:00,1.10005,1.10020,1.10000,1.10010\n"
                                     "2019-07-01T18:00+04:00,1.10010,1.10030,1.10000,1.10020\n");
  std::ostringstream notes;
  DataReport report(notes);
  const CsvImport csv = readCsvBars(file, 100000, report, SourceClock::parse("+02:00"));
  ASSERT_EQ(csv.bars.size(), 3u) << notes.str();
  EXPECT_EQ(csv.bars[0].time, minutesOf(2019, 7, 1, 12));
  EXPECT_EQ(csv.bars[1].time, minutesOf(2019, 7, 1, 13));
  EXPECT_EQ(csv.bars[2].time, minutesOf(2019, 7, 1, 14));
  EXPECT_EQ(csv.outOfOrder, 0u);
}

namespace {

// One-minute bars from Thursday 2019-03-07 to Wednesday 03-13 while the market is open, written
// once in UTC and once in a trading server's time: UTC+2, and UTC+3 from New York's change to
// summer time (2019-03-10 07:00 UTC) on. Each week of the server file opens Monday 00:00.
void writeTwins(const std::string& utcFile, const std::string& serverFile) {
  std::ofstream utc(utcFile), server(serverFile);
  const int32_t change = minutesOf(2019, 3, 10, 7);
  int32_t price = 111000;
  for (int32_t t = minutesOf(2019, 3, 7); t < minutesOf(2019, 3, 14); ++t) {
    const int weekday = static_cast<int>(((t / 1440) % 7 + 7 + 6) % 7);  // 2000-01-01 was a Saturday: 0 = Sunday
    const int minuteOfDay = t % 1440;
    if ((weekday == 5 && minuteOfDay >= 21 * 60) || weekday == 6 || (weekday == 0 && minuteOfDay < 21 * 60)) continue;
    price += static_cast<int32_t>(int64_t{t} * 7919 % 11) - 5;
    const auto line = [&](int32_t shown) {
      char text[128];
      std::snprintf(text, sizeof text, "%s,%d.%03d,%d.%03d,%d.%03d,%d.%03d\n", formatIsoMinutes(shown).c_str(),
                    price / 1000, price % 1000, (price + 9) / 1000, (price + 9) % 1000, (price - 7) / 1000,
                    (price - 7) % 1000, (price + 2) / 1000, (price + 2) % 1000);
      return std::string(text);
    };
    utc << line(t);
    server << line(t + (t < change ? 120 : 180));
  }
}

std::string hourlyPrices(const std::string& folder) { return readAll(folder + "/ohlc/USDJPY_1時間.hst"); }

}  // namespace

TEST(ImportTimeZone, AServerTimeFileImportsToTheSameBarsAsItsUtcTwin) {
  TempDir dir;
  writeTwins(dir.file("utc.csv"), dir.file("server.csv"));
  const auto import = [&](const std::string& input, const std::string& out, std::vector<std::string> extra) {
    std::vector<std::string> args = {"import",      "--pair",  "USDJPY",        "--input",    dir.file(input), "--out",
                                     dir.file(out), "--steps", "1分足,1時間足", "--pairinfo", CANDORA_PAIRINFO};
    args.insert(args.end(), extra.begin(), extra.end());
    return runTool(args);
  };
  const auto utc = import("utc.csv", "utc", {});
  ASSERT_EQ(utc.status, 0) << utc.err;
  const auto server = import("server.csv", "server", {"--time-zone", "America/New_York+7"});
  ASSERT_EQ(server.status, 0) << server.err;
  EXPECT_NE(server.err.find("(times in America/New_York+7)"), std::string::npos) << server.err;
  for (const std::string file : {"ohlc/USDJPY_1分間.hst", "ohlc/USDJPY_1時間.hst", "valueList/3_0_5_9.vll"})
    EXPECT_EQ(readAll(dir.file("server/" + file)), readAll(dir.file("utc/" + file))) << file;

  // Read as UTC, the same file's hours land two and three hours late.
  const auto asUtc = import("server.csv", "misread", {});
  ASSERT_EQ(asUtc.status, 0) << asUtc.err;
  EXPECT_NE(hourlyPrices(dir.file("misread")), hourlyPrices(dir.file("utc")));

  const auto wrong = import("server.csv", "wrong", {"--time-zone", "America/Nowhere"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("--time-zone 'America/Nowhere'"), std::string::npos) << wrong.err;
}
