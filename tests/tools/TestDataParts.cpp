// SPDX-License-Identifier: GPL-3.0-or-later
// The small pure pieces of the data builder: its random generator, the market calendar, the text
// parsers, bar aggregation and the recognition of data file names.

#include <gtest/gtest.h>

#include <cmath>

#include "BarAggregator.h"
#include "CommandLine.h"
#include "CsvBarLine.h"
#include "DataRandom.h"
#include "DateFields.h"
#include "Importer.h"
#include "MarketCalendar.h"
#include "PriceFiles.h"
#include "DateTime.h"

using namespace candora;
using namespace candora::data;

TEST(DataRandom, FollowsTheReferenceXoshiroSequence) {
  // Reference outputs of xoshiro256** seeded through splitmix64: a seed must give the same sample
  // data everywhere, so the sequence itself is the contract.
  Random zero(0);
  // Two draws from seed 0 and three from seed 1 pin both the seeding step and the state update, so
  // a change to either shows up in the very first word.
  EXPECT_EQ(zero.next(), 0x99ec5f36cb75f2b4ULL);
  EXPECT_EQ(zero.next(), 0xbf6e1f784956452aULL);
  Random one(1);
  EXPECT_EQ(one.next(), 0xb3f2af6d0fc710c5ULL);
  EXPECT_EQ(one.next(), 0x853b559647364ceaULL);
  EXPECT_EQ(one.next(), 0x92f89756082a4514ULL);
}

TEST(DataRandom, NormalDeviatesHaveUnitVarianceAndStreamsDiffer) {
  Random random(42);
  double sum = 0, squares = 0, fourth = 0;
  // With 200000 draws the standard error of the mean is 1/sqrt(200000) ≈ 0.0022, of the mean
  // square sqrt(2/200000) ≈ 0.0032 and of the fourth power sqrt(96/200000) ≈ 0.022, so each bound
  // below leaves four to five standard errors of room.
  constexpr int n = 200000;
  for (int i = 0; i < n; ++i) {
    const double z = random.nextNormal();
    sum += z;
    squares += z * z;
    fourth += z * z * z * z;
  }
  EXPECT_NEAR(sum / n, 0.0, 0.01);
  EXPECT_NEAR(squares / n, 1.0, 0.015);
  EXPECT_NEAR(fourth / n, 3.0, 0.1);  // normal tails, not uniform ones

  // Equal arguments must repeat the first draw, and changing either of the last two arguments
  // alone must change it.
  Random a = Random::forStream(7, 1, 100), b = Random::forStream(7, 1, 100);
  Random c = Random::forStream(7, 1, 101), d = Random::forStream(7, 2, 100);
  const uint64_t first = a.next();
  EXPECT_EQ(first, b.next());
  EXPECT_NE(first, c.next());
  EXPECT_NE(first, d.next());
}

TEST(MarketCalendar, WeekendClosureRunsFromFriday22ToSunday22Utc) {
  // 2008-03-07 is a Friday.
  struct Case {
    int day, hour, minute;
    bool open;
  };
  // The cases sit one minute either side of each edge: Friday the 7th at 21:59 open and 22:00
  // closed, Sunday the 9th at 21:59 closed and 22:00 open, while Thursday evening and Monday
  // midnight stay open.
  const Case cases[] = {{7, 21, 59, true}, {7, 22, 0, false}, {8, 12, 0, false}, {9, 21, 59, false},
                        {9, 22, 0, true},  {10, 0, 0, true},  {6, 23, 0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(isMarketOpen(minutesOf(2008, 3, c.day, c.hour, c.minute)), c.open)
        << "2008-03-" << c.day << " " << c.hour << ":" << c.minute;
  EXPECT_EQ(weekdayOf(minutesOf(2008, 3, 7)), 5);
  EXPECT_EQ(weekdayOf(minutesOf(1999, 12, 31)), 5);  // before the serials' origin too
}

TEST(MarketCalendar, NoonFixingFollowsUsDaylightSaving) {
  // Both sides of each switch, under the rules before and after 2007.
  struct Case {
    int year, month, day;
    int utcHour;
  };
  // Each pair straddles a switch: under the old rules early April and late October, from 2007 the
  // second Sunday of March and the first of November; summer time puts the fixing at 16 UTC,
  // winter at 17.
  const Case cases[] = {
      {2006, 3, 31, 17}, {2006, 4, 3, 16},  {2006, 10, 27, 16}, {2006, 10, 30, 17},
      {2007, 3, 9, 17},  {2007, 3, 12, 16}, {2007, 11, 2, 16},  {2007, 11, 5, 17},
      {2011, 3, 11, 17}, {2011, 3, 14, 16}, {2011, 11, 4, 16},  {2011, 11, 7, 17},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fixingMinute(c.year, c.month, c.day), minutesOf(c.year, c.month, c.day, c.utcHour))
        << c.year << "-" << c.month << "-" << c.day;
}

TEST(CsvBars, TheThreeCommonLayoutsGiveTheSameBar) {
  // The lines differ in date and field separators, seconds present or not, an optional volume
  // column, a trailing carriage return and padding around fields, yet each must give the same
  // 10:00 bar.
  const char* lines[] = {
      "2008.03.05,10:00,106.123,106.200,106.050,106.180,1234",
      "20080305 100000;106.123;106.200;106.050;106.180;1234",
      "2008-03-05 10:00:00,106.123,106.200,106.050,106.180",
      "2008-03-05 10:00,106.123,106.200,106.050,106.180,17\r",
      "  2008-03-05T10:00 , 106.123 , 106.200 , 106.050 , 106.180 ",
  };
  for (const char* line : lines) {
    ParsedBar bar;
    std::string problem;
    ASSERT_EQ(parseBarLine(line, bar, problem), LineParse::Bar) << line << ": " << problem;
    EXPECT_EQ(bar.time, minutesOf(2008, 3, 5, 10, 0)) << line;
    EXPECT_DOUBLE_EQ(bar.open, 106.123);
    EXPECT_DOUBLE_EQ(bar.high, 106.2);
    EXPECT_DOUBLE_EQ(bar.low, 106.05);
    EXPECT_DOUBLE_EQ(bar.close, 106.18);
  }
}

TEST(CsvBars, MalformedLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* problemPart;
  };
  // Each case trips one check: February 30 is not a date, hour 25 not a time, 30 seconds not a
  // whole minute, four numbers lack a close, 1e3 and nan are refused as prices, and 2040 is
  // outside the accepted range.
  const Case cases[] = {
      {"2008.02.30,10:00,1,1,1,1", "not a date"},      {"2008.03.05,25:00,1,1,1,1", "not a time"},
      {"2008.03.05,10:00:30,1,1,1,1", "whole minute"}, {"2008.03.05,10:00,1,1,1", "open, high, low and close"},
      {"2008.03.05,10:00,1,1e3,1,1", "not a price"},   {"2008.03.05,10:00,1,nan,1,1", "not a price"},
      {"2040.03.05,10:00,1,1,1,1", "outside"},         {"garbage", "not a date"},
  };
  for (const Case& c : cases) {
    ParsedBar bar;
    std::string problem;
    EXPECT_EQ(parseBarLine(c.line, bar, problem), LineParse::Malformed) << c.line;
    EXPECT_NE(problem.find(c.problemPart), std::string::npos) << c.line << ": " << problem;
  }
  ParsedBar bar;
  std::string problem;
  // A line of only whitespace and a carriage return is reported as blank, not malformed, so it
  // carries no problem to report.
  EXPECT_EQ(parseBarLine(" \r", bar, problem), LineParse::Blank);
}

TEST(CsvBars, IsoTimesWithFractionsAndZonesLandOnTheirUtcMinute) {
  struct Case {
    const char* date;
    const char* time;
    int32_t utc;
  };
  // Every case is 12:00 UTC on 2019-11-08: 21:00 at +09:00 minus nine hours, 07:30 at -04:30 plus
  // four and a half, 02:00 at -10 plus ten; a date alone means midnight.
  const Case cases[] = {
      {"2019-11-08T12:00:00.000000000Z", "", minutesOf(2019, 11, 8, 12)},
      {"2019-11-08T21:00:00+09:00", "", minutesOf(2019, 11, 8, 12)},
      {"2019-11-08 07:30-0430", "", minutesOf(2019, 11, 8, 12)},
      {"2019-11-08T02:00:00.000-10", "", minutesOf(2019, 11, 8, 12)},
      {"2019-11-09T01:15+13:15", "", minutesOf(2019, 11, 8, 12)},    // back across midnight
      {"2019-11-07", "23:00:00-13:00", minutesOf(2019, 11, 8, 12)},  // forward across midnight
      {"2019.11.08", "120000", minutesOf(2019, 11, 8, 12)},
      {"2019-11-08", "", minutesOf(2019, 11, 8)},
  };
  for (const Case& c : cases) {
    int32_t minutes = 0;
    std::string problem;
    ASSERT_TRUE(parseBarTime(c.date, c.time, minutes, problem)) << c.date << " " << c.time << ": " << problem;
    // Compared as formatted text, so a mismatch prints two readable times instead of two minute
    // counts.
    EXPECT_EQ(formatIsoMinutes(minutes), formatIsoMinutes(c.utc)) << c.date << " " << c.time;
  }
  struct Bad {
    const char* date;
    const char* says;
  };
  // A nonzero fraction or nonzero seconds is not a whole minute, +25:00 is no zone, a named zone
  // or an empty fraction is no time, and 23:00 at -05:00 on 2030-12-31 lands on 2031-01-01 04:00
  // UTC, outside the range.
  const Bad bad[] = {{"2019-11-08T12:00:00.5Z", "whole minute"}, {"2019-11-08T12:00:30Z", "whole minute"},
                     {"2019-11-08T12:00+25:00", "not a zone"},   {"2019-11-08T12:00 EST", "not a time"},
                     {"2019-11-08T12:00:00.Z", "not a time"},    {"2030-12-31T23:00-05:00", "outside"}};
  for (const Bad& c : bad) {
    int32_t minutes = 0;
    std::string problem;
    EXPECT_FALSE(parseBarTime(c.date, "", minutes, problem)) << c.date;
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.date << ": " << problem;
  }
}

TEST(CsvBars, AHeaderNamingTheColumnsPlacesThemInAnyOrder) {
  struct Case {
    const char* header;
    const char* line;
  };
  // Names vary in case, quoting, angle brackets and abbreviation, separators are comma, semicolon
  // or tab, extra columns are ignored, and the time comes as one field or as separate date and
  // time in either order.
  const Case cases[] = {
      {",volume,time,Open,High,Low,Close,Pair",
       "0,716,2019-11-08T12:00:00.000000000Z,109.398,109.477,109.328,109.368,USD_JPY"},
      {"Close;LOW;<High>;open;DateTime", "109.368;109.328;109.477;109.398;2019-11-08T21:00:00+09:00"},
      {"\"c\",\"o\",\"h\",\"l\",\"Time\",\"Date\"", "109.368,109.398,109.477,109.328,12:00,2019.11.08"},
      {"Timestamp\tOpen\tHigh\tLow\tClose\tTick_Volume",
       "2019-11-08 12:00:00+00:00\t109.398\t109.477\t109.328\t109.368\t9"},
  };
  for (const Case& c : cases) {
    const std::optional<CsvColumns> columns = columnsFromHeader(c.header);
    ASSERT_TRUE(columns) << c.header;
    ParsedBar bar;
    std::string problem;
    ASSERT_EQ(parseBarLine(c.line, *columns, bar, problem), LineParse::Bar) << c.line << ": " << problem;
    EXPECT_EQ(bar.time, minutesOf(2019, 11, 8, 12)) << c.header;
    EXPECT_DOUBLE_EQ(bar.open, 109.398) << c.header;
    EXPECT_DOUBLE_EQ(bar.high, 109.477) << c.header;
    EXPECT_DOUBLE_EQ(bar.low, 109.328) << c.header;
    EXPECT_DOUBLE_EQ(bar.close, 109.368) << c.header;
  }
  // Headers that do not name a time and all four prices leave the lines to be read by their order.
  for (const char* header : {"Date,Time,Open,High,Low,Volume", "Open,High,Low,Close", "2008.03.05,10:00,1,1,1,1", ""})
    EXPECT_FALSE(columnsFromHeader(header)) << header;
  ParsedBar bar;
  std::string problem;
  // With a header in force, a line whose field count differs from the header's is refused and the
  // message gives both counts.
  EXPECT_EQ(parseBarLine("0,716", *columnsFromHeader(cases[0].header), bar, problem), LineParse::Malformed);
  EXPECT_NE(problem.find("2 fields where the header names 8"), std::string::npos) << problem;
}

TEST(BarAggregator, TakesFirstOpenExtremesAndLastCloseOnTheAnchoredGrid) {
  // Four 30-minute bars from 2008-03-05 09:30 into 1-hour bars: 09:00 gets one, 10:00 two, 11:00 one.
  const int32_t t = minutesOf(2008, 3, 5, 9, 30);
  // The fields after the time act here as low, high, open and close: the 10:00 hour takes open 110
  // from the 10:00 bar, high max(130, 140), low min(90, 80) and close 85 from the 10:30 bar.
  const std::vector<HistoricalRecord> bars = {
      {t, 95, 120, 100, 110}, {t + 30, 90, 130, 110, 105}, {t + 60, 80, 140, 105, 85}, {t + 90, 70, 90, 85, 75}};
  const std::vector<HistoricalRecord> hours = aggregateBars(bars, TimeStep::H1);
  ASSERT_EQ(hours.size(), 3u);
  EXPECT_EQ(hours[1].time, minutesOf(2008, 3, 5, 10));
  EXPECT_EQ(hours[1].open, 110);
  EXPECT_EQ(hours[1].high, 140);
  EXPECT_EQ(hours[1].low, 80);
  EXPECT_EQ(hours[1].close, 85);
  // 7-day bars start on Mondays, as 2007-01-01 was one; 2008-03-05 is a Wednesday.
  const std::vector<HistoricalRecord> weeks = aggregateBars(bars, TimeStep::D7);
  ASSERT_EQ(weeks.size(), 1u);
  EXPECT_EQ(weeks[0].time, minutesOf(2008, 3, 3));
  // The single week spans all four bars, so its low is min(95, 90, 80, 70) = 70.
  EXPECT_EQ(weeks[0].low, 70);
  EXPECT_EQ(weeks[0].high, 140);
}

TEST(Importer, InputResolutionIsTheFinestStepTheTimesAllow) {
  const auto barsAt = [](std::initializer_list<int32_t> times) {
    std::vector<HistoricalRecord> bars;
    for (const int32_t t : times) bars.push_back({t, 1, 1, 1, 1});
    return bars;
  };
  const int32_t day = minutesOf(2008, 3, 5);
  // Each expectation is the greatest common divisor of the times counted from midnight: 60, 120
  // and 300 give 60, while 30 and 90 give 30 though they lie 60 apart, so the offset from the hour
  // counts as well as the spacing.
  EXPECT_EQ(inputResolution(barsAt({day + 60, day + 120, day + 300})), 60);
  EXPECT_EQ(inputResolution(barsAt({day, day + 1440, day + 5 * 1440})), 1440);
  EXPECT_EQ(inputResolution(barsAt({day + 60, day + 61})), 1);
  EXPECT_EQ(inputResolution(barsAt({day + 30, day + 90})), 30);  // hourly bars at half past
}

TEST(DataFileNames, AreRecognisedOnlyWhenEveryPartIsValid) {
  const auto price = parsePriceFileName("USDJPY_1時間.hst");
  ASSERT_TRUE(price);
  EXPECT_EQ(price->pair, Pair::USDJPY);
  EXPECT_EQ(ordinal(price->step), 5);
  // Recognition needs the exact step suffix, the pair in upper case, nothing after the extension
  // and a known pair.
  for (const char* bad : {"USDJPY_1時間足.hst", "usdjpy_1時間.hst", "USDJPY_1時間.hst.tmp-abc", "XXXYYY_1日間.hst"})
    EXPECT_FALSE(parsePriceFileName(bad)) << bad;

  const auto value = parseValueFileName("3_5_4_2.vll");
  ASSERT_TRUE(value);
  EXPECT_EQ(ordinal(value->valueType), 4);
  EXPECT_EQ(ordinal(value->period), 2);
  // Whether a fourth part is needed depends on the third: 0 takes none and 4 needs one, which 6
  // exceeds while 15 is accepted after a third part of 6.
  EXPECT_TRUE(parseValueFileName("3_5_0.vll"));
  EXPECT_TRUE(parseValueFileName("15_13_6_15.vll"));
  for (const char* bad :
       {"3_5_0_1.vll", "3_5_4.vll", "3_5_4_6.vll", "16_5_0.vll", "3_14_0.vll", "03_5_0.vll", "3_5_0.vl"})
    EXPECT_FALSE(parseValueFileName(bad)) << bad;
}

TEST(CommandLine, OptionsSwitchesAndNames) {
  // An option's value may follow as the next argument or after an equals sign; switches take none.
  const Arguments a({"file.hst", "--from", "2008-03-05", "--count=3", "--all"}, {"from", "count"}, {"all"});
  EXPECT_EQ(a.positional(), std::vector<std::string>{"file.hst"});
  EXPECT_EQ(a.value("from"), "2008-03-05");
  EXPECT_EQ(a.value("count"), "3");
  EXPECT_TRUE(a.has("all"));
  // An unknown option, an option missing its value and an option given twice each throw.
  EXPECT_THROW(Arguments({"--nope"}, {"from"}, {}), UsageError);
  EXPECT_THROW(Arguments({"--from"}, {"from"}, {}), UsageError);
  EXPECT_THROW(Arguments({"--from", "a", "--from", "b"}, {"from"}, {}), UsageError);
  EXPECT_THROW(a.required("missing"), UsageError);

  // A step is accepted by its name with or without the trailing suffix, or by ordinal up to 13.
  EXPECT_EQ(ordinal(parseStepName("1時間足")), 5);
  EXPECT_EQ(ordinal(parseStepName("1時間")), 5);
  EXPECT_EQ(ordinal(parseStepName("13")), 13);
  EXPECT_THROW(parseStepName("14"), UsageError);
  // 1時間 is the same step as 5, so the list keeps two distinct steps; all gives the 14 steps and
  // the 16 pairs.
  EXPECT_EQ(parseStepList("9,5,1時間").size(), 2u);
  EXPECT_EQ(parseStepList("all").size(), 14u);
  EXPECT_EQ(parsePairName("usdjpy"), Pair::USDJPY);
  EXPECT_THROW(parsePairName("USDXYZ"), UsageError);
  EXPECT_EQ(parsePairList("all").size(), 16u);

  int32_t minutes = 0;
  // A date-time argument needs hours and minutes together, and a date outside the accepted range
  // is refused.
  EXPECT_TRUE(parseDateTimeArgument("2008-03-05T10:30", minutes));
  EXPECT_EQ(minutes, minutesOf(2008, 3, 5, 10, 30));
  EXPECT_FALSE(parseDateTimeArgument("2008-03-05T10", minutes));
  EXPECT_FALSE(parseDateTimeArgument("2099-01-01", minutes));
}
