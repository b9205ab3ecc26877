// SPDX-License-Identifier: GPL-3.0-or-later
// candora-data import, bars, values, conversion and check, run as a user runs them, on CSV files
// small enough to work out every expected number by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "DataFolders.h"
#include "DateTime.h"
#include "MissingValue.h"
#include "ToolRunner.h"
#include "ValueList.h"

using namespace candora;
using candora::testing::linesOf;
using candora::testing::runTool;
using candora::testing::TempDir;
using candora::testing::ToolRun;

namespace {

// Formats thousandths of a unit as text: 100025 → "100.025", 99985 → "99.985".
std::string price(int32_t units) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%03d", units / 1000, units % 1000);
  return text;
}

// Six-hour bars, four a day, whose day closes at `close`: the day's open is close − 15, its high
// close + 25 (06:00 bar) and its low close − 30 (12:00 bar).
struct DayBars {
  int month, day;
  int32_t close;
};
// Each row holds the hour, then open, high, low and close as offsets from the day's close. For the
// 100000 day the 00:00 bar is 99985, 99995, 99980, 99990.
constexpr int32_t kSixHourBars[4][5] = {
    // hour, open, high, low, close relative to the day's close
    {0, -15, -5, -20, -10},
    {6, -10, 25, -12, 5},
    {12, 5, 10, -30, -2},
    {18, -2, 3, -8, 0},
};

// Wednesday 2008-03-05 to Wednesday 03-12, no bars on the weekend of 03-08 and 03-09.
const DayBars kDays[] = {{3, 5, 100000},  {3, 6, 100010},  {3, 7, 100020},
                         {3, 10, 100040}, {3, 11, 100030}, {3, 12, 100060}};

// Writes four lines per day of kDays, 24 in all, each "date,hour,open,high,low,close,100" with a
// volume last. The weekend days have no lines.
std::string sixHourCsv() {
  std::string csv;
  for (const DayBars& d : kDays)
    for (const auto& b : kSixHourBars) {
      char line[128];
      std::snprintf(line, sizeof line, "2008.%02d.%02d,%02d:00,%s,%s,%s,%s,100\n", d.month, d.day, b[0],
                    price(d.close + b[1]).c_str(), price(d.close + b[2]).c_str(), price(d.close + b[3]).c_str(),
                    price(d.close + b[4]).c_str());
      csv += line;
    }
  return csv;
}

class ImportToolTest : public ::testing::Test {
protected:
  // Imports `csv` as USDJPY into dir/data and returns the run.
  ToolRun import(const std::string& csv, const std::string& steps, const std::string& pair = "USDJPY") {
    // Each call writes pair.csv in the same TempDir, replacing an earlier input of that pair, and
    // imports into the one data folder the test shares.
    const std::string input = dir.write(pair + ".csv", csv);
    return runTool({"import", "--pair", pair, "--input", input, "--out", data(), "--steps", steps, "--pairinfo",
                    CANDORA_PAIRINFO});
  }
  std::string data() const { return dir.file("data"); }

  // Reads count daily slots of one USDJPY daily indicator file from `from` on. The read happens
  // within the scope that roots valueListPath() at data(). Slots without a value come back as M.
  std::vector<float> values(uint8_t type, uint8_t period, int32_t from, int count) {
    const ApplicationPathScope root(data());
    ValueList list;
    list.loadFile(
        indicatorFileName(valueListPath(), Pair::USDJPY, TimeStep::D1, CalcValueType(type), CalcPeriod(period)), from,
        from + count * 1440);
    std::vector<float> result;
    for (const ValueRecord& r : list.records()) result.push_back(r.value);
    return result;
  }

  TempDir dir;
};

// The value the indicator files hold for a slot without a result.
constexpr float M = kMissingFloat;

}  // namespace

TEST_F(ImportToolTest, AggregatesSixHourBarsAndComputesIndicatorsWorkedOutByHand) {
  // The three steps include the 12-hour and daily files read below.
  const ToolRun run = import(sixHourCsv(), "7,8,9");
  ASSERT_EQ(run.status, 0) << run.err;

  // Daily bars: open of the 00:00 bar, high of the 06:00 bar, low of the 12:00 bar, close of 18:00.
  const ToolRun daily = runTool({"bars", data() + "/ohlc/USDJPY_1日間.hst", "--all"});
  ASSERT_EQ(daily.status, 0) << daily.err;
  std::vector<std::string> expected = {"time,open,high,low,close"};
  for (const DayBars& d : kDays) {
    // The daily file has a slot for every day, and --all prints the empty Saturday and Sunday
    // slots with blank fields, so they go in before Monday 03-10.
    if (d.day == 10) {
      expected.push_back("2008-03-08 00:00,,,,");
      expected.push_back("2008-03-09 00:00,,,,");
    }
    char line[128];
    std::snprintf(line, sizeof line, "2008-03-%02d 00:00,%s,%s,%s,%s", d.day, price(d.close - 15).c_str(),
                  price(d.close + 25).c_str(), price(d.close - 30).c_str(), price(d.close).c_str());
    expected.push_back(line);
  }
  EXPECT_EQ(linesOf(daily.out), expected);

  // 12-hour bars of the first day: 00:00 + 06:00, then 12:00 + 18:00.
  const ToolRun halfDays = runTool({"bars", data() + "/ohlc/USDJPY_12時間.hst", "--count", "2"});
  // First bar: open 99985, high max(99995, 100025), low min(99980, 99988), close 100005. Second
  // bar: open 100005, high max(100010, 100003), low min(99970, 99992), close 100000.
  EXPECT_EQ(linesOf(halfDays.out),
            (std::vector<std::string>{"time,open,high,low,close", "2008-03-05 00:00,99.985,100.025,99.980,100.005",
                                      "2008-03-05 12:00,100.005,100.010,99.970,100.000"}));

  // Slots Wed 03-05, Thu, Fri, Sat, Sun, Mon 03-10, Tue, Wed 03-12.
  const int32_t wed = minutesOf(2008, 3, 5);
  // Type 0 reads the daily closes; the weekend slots hold M.
  EXPECT_EQ(values(0, 0, wed, 8), (std::vector<float>{100000, 100010, 100020, M, M, 100040, 100030, 100060}));
  // "5 Bar" counts bars, not slots: full on the fifth bar (Tue), the weekend skipped.
  // Tue: closes 100000 100010 100020 100040 100030, mean 100020, squares 400+100+0+400+100 → SD √200.
  // Wed: closes 100010 100020 100040 100030 100060, mean 100032, squares 484+144+64+4+784 → SD √296.
  const std::vector<float> minusMa = values(4, 0, wed, 8);
  const std::vector<float> sd = values(3, 0, wed, 8);
  // Indices 0 to 5 are Wed, Thu, Fri, Sat, Sun, Mon. Monday is only the fourth bar and the weekend
  // slots have no bar, so all six are missing.
  for (int i : {0, 1, 2, 3, 4, 5}) {
    EXPECT_EQ(minusMa[static_cast<std::size_t>(i)], M) << i;
    EXPECT_EQ(sd[static_cast<std::size_t>(i)], M) << i;
  }
  // Close minus the 5-bar mean: Tue 100030 − 100020 = 10, Wed 100060 − 100032 = 28.
  EXPECT_FLOAT_EQ(minusMa[6], 10.0f);
  EXPECT_FLOAT_EQ(sd[6], std::sqrt(200.0f));
  EXPECT_FLOAT_EQ(minusMa[7], 28.0f);
  EXPECT_FLOAT_EQ(sd[7], std::sqrt(296.0f));
  // Close − highest high and − lowest low over 5 bars: Tue 100030 − 100065, 100030 − 99970;
  // Wed 100060 − 100085, 100060 − 99980.
  EXPECT_EQ(values(5, 0, wed, 8), (std::vector<float>{M, M, M, M, M, M, -35, -25}));
  EXPECT_EQ(values(6, 0, wed, 8), (std::vector<float>{M, M, M, M, M, M, 60, 80}));
  // "2 日": the bars that start within the last 2880 minutes. Wed 03-05 is not full (its window
  // reaches 03-04); Mon sees only itself across the empty Sunday; Tue sees Mon and Tue.
  EXPECT_EQ(values(5, 7, wed, 8), (std::vector<float>{M, -25, -25, M, M, -25, -35, -25}));
  // Lowest lows are close − 30 of each day: Thu 100010 − 99970 = 40, Fri 100020 − 99980 = 40, Mon
  // 100040 − 100010 = 30, Tue 100030 − 100000 = 30, Wed 100060 − 100000 = 60.
  EXPECT_EQ(values(6, 7, wed, 8), (std::vector<float>{M, 40, 40, M, M, 30, 30, 60}));
  // "3 日": Fri holds Wed..Fri (low 99970); Mon's window holds only Sat, Sun and Mon.
  EXPECT_EQ(values(6, 8, wed, 8), (std::vector<float>{M, M, 50, M, M, 30, 30, 60}));
}

TEST_F(ImportToolTest, BarsPrintsTheSameOhlcAsTheCsvAtItsOwnStep) {
  const std::string csv = sixHourCsv();
  ASSERT_EQ(import(csv, "6時間").status, 0);
  // Without --all only slots with a bar are printed, so the weekend leaves no rows and the output
  // lines up with the CSV.
  const ToolRun bars = runTool({"bars", data() + "/ohlc/USDJPY_6時間.hst"});
  ASSERT_EQ(bars.status, 0) << bars.err;
  std::vector<std::string> fromCsv = {"time,open,high,low,close"};
  for (const std::string& line : linesOf(csv)) {
    // 2008.03.05,06:00,O,H,L,C,100 → 2008-03-05 06:00,O,H,L,C
    std::string row = line.substr(0, line.rfind(','));
    row[4] = row[7] = '-';
    row[10] = ' ';
    fromCsv.push_back(row);
  }
  EXPECT_EQ(linesOf(bars.out), fromCsv);

  const ToolRun window =
      runTool({"bars", data() + "/ohlc/USDJPY_6時間.hst", "--from", "2008-03-07T12:00", "--count", "3"});
  // 03-07 12:00 is the eleventh CSV line (two days of four lines, then the third bar), hence
  // fromCsv[11] behind the header. The three bars run on to 03-10 00:00 across the weekend.
  EXPECT_EQ(linesOf(window.out), (std::vector<std::string>{fromCsv[0], fromCsv[11], fromCsv[12], fromCsv[13]}));
  const ToolRun raw = runTool({"bars", data() + "/ohlc/USDJPY_6時間.hst", "--raw", "--count", "1"});
  // --raw prints the stored integers, so the first bar's 99.985, 99.995, 99.980, 99.990 appear in
  // thousandths.
  EXPECT_EQ(linesOf(raw.out).at(1), "2008-03-05 00:00,99985,99995,99980,99990");
}

TEST_F(ImportToolTest, BadLinesAreReportedWithLineNumbersSkippedAndCounted) {
  const std::string csv =
      "Date,Time,Open,High,Low,Close,Volume\n"                // 1 header
      "2008.03.05,10:00,100.000,100.050,99.950,100.010,5\n"   // 2
      "2008.03.05,11:00,100.010,oops,99.950,100.020,5\n"      // 3 malformed
      "\n"                                                    // 4 blank
      "2008.03.05,13:00,100.020,100.060,99.990,100.030,5\n"   // 5
      "2008.03.05,12:00,100.020,100.040,100.000,100.020,5\n"  // 6 out of order
      "2008.03.05,13:00,101.000,101.000,101.000,101.000,5\n"  // 7 repeats line 5
      "2008.03.05,14:00,100.030,100.000,99.990,100.030,5\n";  // 8 high below open
  // Status 1 means the import finished but skipped lines.
  const ToolRun run = import(csv, "1時間");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 3: 'oops' is not a price"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("line 8: the high is below"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("line 6: 2008-03-05 12:00 comes after 2008-03-05 13:00 on line 5"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("line 7: 2008-03-05 13:00 repeats line 5"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("skipped 2 malformed lines of 6"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("line 1:"), std::string::npos) << "the header is not a problem";

  // The good bars were written, sorted, with the first of the repeated times.
  const ToolRun bars = runTool({"bars", data() + "/ohlc/USDJPY_1時間.hst"});
  EXPECT_EQ(linesOf(bars.out),
            (std::vector<std::string>{"time,open,high,low,close", "2008-03-05 10:00,100.000,100.050,99.950,100.010",
                                      "2008-03-05 12:00,100.020,100.040,100.000,100.020",
                                      "2008-03-05 13:00,100.020,100.060,99.990,100.030"}));
}

TEST_F(ImportToolTest, ALineLongerThanAnyBarIsRefusedByItsNumberAndTheOthersRead) {
  const std::string csv =
      "Date,Time,Open,High,Low,Close,Volume\n"
      "2008.03.05,10:00,100.000,100.050,99.950,100.010,5\n"
      "2008.03.05,11:00,100.010," +
      std::string(4 << 20, '1') +
      ",99.950,100.020,5\n"
      "2008.03.05,12:00,100.020,100.040,100.000,100.020,5\n"
      "2008.03.05,13:00,100.020,100.060,99.990,100.030,5";  // no LF at the end
  const ToolRun run = import(csv, "1時間");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 3: the line is longer than 4096 characters"), std::string::npos)
      << run.err.substr(0, 2000);
  EXPECT_NE(run.err.find("skipped 1 malformed lines of 4"), std::string::npos) << run.err.substr(0, 2000);
  // The error output stays under 4096 bytes, so the long line is not echoed.
  EXPECT_LT(run.err.size(), 4096u);
  EXPECT_EQ(linesOf(runTool({"bars", data() + "/ohlc/USDJPY_1時間.hst"}).out),
            (std::vector<std::string>{"time,open,high,low,close", "2008-03-05 10:00,100.000,100.050,99.950,100.010",
                                      "2008-03-05 12:00,100.020,100.040,100.000,100.020",
                                      "2008-03-05 13:00,100.020,100.060,99.990,100.030"}));
}

TEST_F(ImportToolTest, AnArchiveACompressedOrABinaryFileIsRefusedSayingWhatItLooksLike) {
  struct Case {
    std::string bytes;
    const char* says;
  };
  // Nine bytes holding NULs and high bytes, given an explicit length so the embedded NULs are
  // kept.
  const std::string noise("\x03\x00\x91\xFE\x7F\x00\x00\x12\x88", 9);
  // The first four inputs start with the well-known ZIP, gzip, OLE compound file and bzip2
  // signatures. The last starts like a CSV line and turns binary, and must be called binary.
  const std::vector<Case> cases = {
      {"PK\x03\x04\x14\x00\x00\x00\x08\x00" + noise, "looks like a ZIP archive"},
      {"\x1F\x8B\x08\x00" + noise, "looks like a gzip-compressed file"},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + noise, "looks like an older Office document"},
      {"BZh91AY&SY" + noise, "looks like a bzip2-compressed file"},
      {"2008.03.05,10:00" + noise, "looks like a binary file, not text"},
  };
  for (const Case& c : cases) {
    const ToolRun run = import(c.bytes, "1時間");
    EXPECT_NE(run.status, 0) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // NUL bytes alone must not make any of these look like UTF-16.
    EXPECT_EQ(run.err.find("UTF-16"), std::string::npos) << run.err;
  }
  // UTF-16 without a mark, in either byte order, is still told as what it is, with the way to convert it.
  const std::string text = "time,open,high,low,close\r\n2019-11-08T12:00:00Z,109.398,109.477,109.328,109.368\r\n";
  for (const bool big : {false, true}) {
    std::string bytes;
    // Each ASCII byte is followed (little-endian) or preceded (big-endian) by a NUL, with no byte
    // order mark.
    for (const char ch : text) bytes += big ? std::string{'\0', ch} : std::string{ch, '\0'};
    const ToolRun run = import(bytes, "1時間");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(big ? "iconv -f UTF-16BE" : "iconv -f UTF-16LE"), std::string::npos) << run.err;
  }
}

TEST_F(ImportToolTest, UsageAndInputErrorsEndWithStatusTwoAndNeverCrash) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // A path that is never created.
  const std::string missing = dir.file("nothing.csv");
  // A header line only, with no rate rows.
  const std::string noRates = dir.write("header.csv", "date,DEXJPUS,DEXUSEU,DEXUSUK,DEXSZUS,DEXUSAL,DEXUSNZ,DEXCAUS\n");
  const Case cases[] = {
      {{"import", "--pair", "USDJPY", "--input", missing, "--out", data(), "--pairinfo", CANDORA_PAIRINFO},
       "nothing.csv"},
      {{"import", "--pair", "USDJPY", "--out", data()}, "--input is required"},
      {{"import", "--pair", "XXXYYY", "--input", missing, "--out", data()}, "not one of the 16 pairs"},
      {{"import", "--pair", "USDJPY", "--input", missing, "--out", data(), "--steps", "1週"}, "not a time step"},
      {{"bars", dir.file("none.hst")}, "none.hst"},
      {{"values", dir.file("none.vll")}, "none.vll"},
      {{"bars", dir.file("none.hst"), "--count", "-1"}, "--count"},
      {{"check", dir.file("no-folder")}, "no-folder"},
      {{"conversion", "--data", dir.path().string()}, "no price file of a yen pair"},
      {{"indicators", "--data", dir.path().string()}, "no price files"},
      {{"sample", "--rates", missing, "--out", data()}, "nothing.csv"},
      {{"sample", "--rates", missing, "--out", data(), "--from", "2008-02-30"}, "--from"},
      {{"sample", "--rates", noRates, "--out", data()}, "header.csv\" holds no rates"},
      // Past the last published rate, with no --to to say where to end.
      {{"sample", "--rates", CANDORA_RATES_CSV, "--out", data(), "--from", "2025-01-06"}, "last day lies before"},
      {{"frobnicate"}, "unknown command"},
      {{}, "usage"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.args);
    // Failure messages name the command by its first argument, or "(none)" for the empty argument
    // list.
    const std::string joined = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(run.status, 2) << joined << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << joined << ": " << run.err;
  }
  // An empty input and one of only malformed lines are input errors too.
  EXPECT_EQ(import("", "1時間").status, 2);
  const ToolRun junk = import("1,2,3\n4,5,6\n", "1時間");
  EXPECT_EQ(junk.status, 2);
  EXPECT_NE(junk.err.find("line 2"), std::string::npos) << junk.err;

  // help writes to standard output and ends with status 0.
  const ToolRun help = runTool({"help", "import"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: candora-data import"), std::string::npos);
}

TEST_F(ImportToolTest, ReadsAPandasExportOfBrokerCandlesByItsHeader) {
  // The index column, volume first, ISO times in UTC with nanoseconds, the pair last.
  std::string csv = ",volume,time,Open,High,Low,Close,Pair\n";
  const char* rows[] = {"0,716,2019-11-08T12:00:00.000000000Z,109.398,109.477,109.328,109.368,USD_JPY",
                        "1,802,2019-11-08T13:00:00.000000000Z,109.368,109.420,109.301,109.400,USD_JPY",
                        "2,655,2019-11-08T14:00:00.000000000Z,109.400,109.455,109.388,109.431,USD_JPY"};
  for (const char* row : rows) csv += std::string(row) + "\n";
  // Columns are found by their header names, and the output carries only time and OHLC.
  const ToolRun run = import(csv, "1時間");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("3 bars read"), std::string::npos) << run.err;
  const ToolRun bars = runTool({"bars", data() + "/ohlc/USDJPY_1時間.hst"});
  const std::vector<std::string> expected = {
      "time,open,high,low,close", "2019-11-08 12:00,109.398,109.477,109.328,109.368",
      "2019-11-08 13:00,109.368,109.420,109.301,109.400", "2019-11-08 14:00,109.400,109.455,109.388,109.431"};
  EXPECT_EQ(linesOf(bars.out), expected);

  // The same candles with the columns in another order and the times in Tokyo's zone: same file.
  const std::string tokyo =
      "Close;Low;High;Open;DateTime\n"
      "109.368;109.328;109.477;109.398;2019-11-08T21:00:00+09:00\n"
      "109.400;109.301;109.420;109.368;2019-11-08T22:00:00+09:00\n"
      "109.431;109.388;109.455;109.400;2019-11-08T23:00:00+09:00\n";
  // Semicolons, reordered columns and +09:00 offsets: 21:00+09:00 is 12:00 UTC, so the same bars
  // land in the same slots and the file matches expected.
  ASSERT_EQ(import(tokyo, "1時間").status, 0);
  EXPECT_EQ(linesOf(runTool({"bars", data() + "/ohlc/USDJPY_1時間.hst"}).out), expected);

  // A bad line in such a file names its line and the rest still comes in.
  const ToolRun damaged =
      import(",volume,time,Open,High,Low,Close,Pair\n" + std::string(rows[0]) +
                 "\n3,1,2019-11-08T15:00:00.500000000Z,1,1,1,1,USD_JPY\n" + rows[1] + "\n" + rows[2] + "\n",
             "1時間");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find("line 3: the bar starts at second 0.500000000"), std::string::npos) << damaged.err;
  EXPECT_EQ(linesOf(runTool({"bars", data() + "/ohlc/USDJPY_1時間.hst"}).out), expected);
}

TEST_F(ImportToolTest, ImportSkipsStepsFinerThanTheInput) {
  // Requested explicitly, a step the bars cannot fill is a problem; with "all" it is left out.
  const ToolRun explicitly = import(sixHourCsv(), "1時間,1日");
  EXPECT_EQ(explicitly.status, 1);
  EXPECT_NE(explicitly.err.find("1 hour cannot be made"), std::string::npos) << explicitly.err;
  EXPECT_TRUE(std::filesystem::exists(data() + "/ohlc/USDJPY_1日間.hst"));
  EXPECT_FALSE(std::filesystem::exists(data() + "/ohlc/USDJPY_1時間.hst"));
  // With "all", the steps finer than six hours are left out with status 0, while six hours and
  // coarser steps up to 30 days are written.
  const ToolRun all = import(sixHourCsv(), "all");
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_FALSE(std::filesystem::exists(data() + "/ohlc/USDJPY_2時間.hst"));
  EXPECT_TRUE(std::filesystem::exists(data() + "/ohlc/USDJPY_6時間.hst"));
  EXPECT_TRUE(std::filesystem::exists(data() + "/ohlc/USDJPY_30日間.hst"));
}

TEST_F(ImportToolTest, ConversionTableRunsDayByDayFromDailyOrHourlyBars) {
  // USDJPY daily bars Mon, Tue, Thu; EURJPY only hourly bars, Tue and Fri, the later close counting.
  ASSERT_EQ(import("2008.03.03,00:00,105,106,104,105.5\n"
                   "2008.03.04,00:00,105.5,106,104,105.25\n"
                   "2008.03.06,00:00,105,106,104,104.75\n",
                   "1日")
                .status,
            0);
  // EURJPY has two hourly bars on 03-04, and the 11:00 close, 160.125, is that day's rate.
  ASSERT_EQ(import("2008.03.04,10:00,160,161,159,160.5\n"
                   "2008.03.04,11:00,160,161,159,160.125\n"
                   "2008.03.07,23:00,158,159,157,158.5\n",
                   "1時間", "EURJPY")
                .status,
            0);
  // Rates are written in thousandths, so 105.5 → 105500, and -999999 marks a pair with no rate
  // that day.
  const ToolRun run = runTool({"conversion", "--data", data()});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(data() + "/etc/conversionrate.txt");
  std::stringstream text;
  text << in.rdbuf();
  // Rows run from Mon 03-03 (k = 0) to Fri 03-07 (k = 4). Wed has a bar in neither file and is all
  // -999999; Fri has only EURJPY's 23:00 close.
  const int32_t day = minutesOf(2008, 3, 3);
  const auto row = [day](int k, const std::string& rates) { return std::to_string(day + k * 1440) + "," + rates; };
  EXPECT_EQ(linesOf(text.str()), (std::vector<std::string>{
                                     row(0, "105500,-999999,-999999,-999999,-999999,-999999"),
                                     row(1, "105250,160125,-999999,-999999,-999999,-999999"),
                                     row(2, "-999999,-999999,-999999,-999999,-999999,-999999"),
                                     row(3, "104750,-999999,-999999,-999999,-999999,-999999"),
                                     row(4, "-999999,158500,-999999,-999999,-999999,-999999"),
                                 }));
}

TEST_F(ImportToolTest, ConversionMakesAMissingYenCrossFromUsdJpyAndItsDollarPair) {
  // USDJPY has Mon and Tue, EURUSD Mon to Wed, USDCHF Tue and Wed.
  ASSERT_EQ(import("2008.03.03,00:00,105,106,104,105.5\n2008.03.04,00:00,105.5,106,104,105.25\n", "1日").status, 0);
  ASSERT_EQ(import("2008.03.03,00:00,1.5,1.6,1.4,1.5\n2008.03.04,00:00,1.5,1.6,1.4,1.52\n"
                   "2008.03.05,00:00,1.5,1.6,1.4,1.53\n",
                   "1日", "EURUSD")
                .status,
            0);
  ASSERT_EQ(
      import("2008.03.04,00:00,1.04,1.06,1.03,1.05\n2008.03.05,00:00,1.05,1.06,1.03,1.04\n", "1日", "USDCHF").status,
      0);
  const ToolRun run = runTool({"conversion", "--data", data()});
  ASSERT_EQ(run.status, 0) << run.err;
  // The report names the files multiplied to make EURJPY.
  EXPECT_NE(run.err.find("EURUSD_1日間.hst × USDJPY"), std::string::npos) << run.err;
  std::ifstream in(data() + "/etc/conversionrate.txt");
  std::stringstream text;
  text << in.rdbuf();
  // Mon: 1.5 × 105.5 = 158.25 → 158250. Tue: 1.52 × 105.25 = 159.98 → 159980, and CHFJPY 105.25 /
  // 1.05 = 100.238… → 100238. Mon has no USDCHF, so no CHFJPY; Wed has no USDJPY, so no row.
  const int32_t day = minutesOf(2008, 3, 3);
  // EURJPY = EURUSD × USDJPY, CHFJPY = USDJPY / USDCHF, in yen rate units; only days of USDJPY.
  EXPECT_EQ(linesOf(text.str()), (std::vector<std::string>{
                                     std::to_string(day) + ",105500,158250,-999999,-999999,-999999,-999999",
                                     std::to_string(day + 1440) + ",105250,159980,-999999,100238,-999999,-999999",
                                 }));
}

TEST_F(ImportToolTest, ConversionKeepsEveryDayTheTableHadAndTakesTheNewRatesWhereThereAreSome) {
  ASSERT_EQ(import("2008.03.03,00:00,105,106,104,105.5\n2008.03.04,00:00,105,106,104,105.25\n"
                   "2008.03.05,00:00,105,106,104,105\n",
                   "1日")
                .status,
            0);
  // The first table holds 03-03 to 03-05 at 105500, 105250 and 105000.
  ASSERT_EQ(runTool({"conversion", "--data", data()}).status, 0);
  // The file imported again holds other days: the table keeps the days it had.
  ASSERT_EQ(import("2008.03.05,00:00,105,107,104,106\n2008.03.06,00:00,105,107,104,106.5\n"
                   "2008.03.07,00:00,105,107,104,107\n",
                   "1日")
                .status,
            0);
  // The re-imported daily file holds 03-05 to 03-07 only.
  const ToolRun run = runTool({"conversion", "--data", data()});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(data() + "/etc/conversionrate.txt");
  std::stringstream text;
  text << in.rdbuf();
  // 03-03 and 03-04 keep their old rates, 03-05 takes the new 106000 over 105000, and 03-06 and
  // 03-07 are added.
  const int32_t day = minutesOf(2008, 3, 3);
  std::vector<std::string> expected;
  for (const auto& [k, rate] :
       std::vector<std::pair<int, int>>{{0, 105500}, {1, 105250}, {2, 106000}, {3, 106500}, {4, 107000}})
    expected.push_back(std::to_string(day + k * 1440) + "," + std::to_string(rate) +
                       ",-999999,-999999,-999999,-999999,-999999");
  EXPECT_EQ(linesOf(text.str()), expected);
}

TEST_F(ImportToolTest, CheckFindsDamagedMismatchedAndMissingFiles) {
  // Six-hour and daily files with their indicator files, plus the conversion table, make a folder
  // that check passes.
  ASSERT_EQ(import(sixHourCsv(), "6時間,1日").status, 0);
  ASSERT_EQ(runTool({"conversion", "--data", data()}).status, 0);
  const ToolRun clean = runTool({"check", data()});
  EXPECT_EQ(clean.status, 0) << clean.out;
  // There are eight daily slots from 03-05 to 03-12, six of them with bars.
  EXPECT_NE(clean.out.find("ohlc/USDJPY_1日間.hst: 2008-03-05 00:00 .. 2008-03-12 00:00, 6 bars in 8 slots"),
            std::string::npos)
      << clean.out;
  EXPECT_NE(clean.out.find("no problems found"), std::string::npos);

  namespace fs = std::filesystem;
  // The folder is damaged three ways: a USDJPY file under an EURJPY name, a value file four bytes
  // short, and one indicator file removed.
  fs::copy_file(data() + "/ohlc/USDJPY_1日間.hst", data() + "/ohlc/EURJPY_1日間.hst");
  // A daily value file over the eight days holds 4 × (20 + 8) = 112 bytes; one value fewer leaves
  // 108.
  fs::resize_file(data() + "/valueList/3_9_4_2.vll", fs::file_size(data() + "/valueList/3_9_4_2.vll") - 4);
  fs::remove(data() + "/valueList/3_7_6_15.vll");
  const ToolRun damaged = runTool({"check", data()});
  EXPECT_EQ(damaged.status, 1);
  // The copied EURJPY file has none of its 45 indicator files.
  for (const char* says : {"ohlc/EURJPY_1日間.hst: the header says USDJPY 1 day, the name EURJPY 1 day",
                           "valueList/3_9_4_2.vll: 108 bytes where the header promises 112",
                           "USDJPY 6 hours: 1 of 45 indicator files are missing, e.g. valueList/3_7_6_15.vll",
                           "EURJPY 1 day: 45 of 45 indicator files are missing"})
    EXPECT_NE(damaged.out.find(says), std::string::npos) << says << "\n" << damaged.out;
}

TEST_F(ImportToolTest, UnicodeExportsInUtf16AreReadByTheirByteOrderMarkOrRefusedSayingHowToConvert) {
  const std::string csv =
      "time,Open,High,Low,Close\r\n2019-11-08T12:00:00Z,109.398,109.477,109.328,109.368\r\n"
      "2019-11-08T13:00:00Z,109.368,109.420,109.301,109.400\r\n";
  // Encodes each byte as a UTF-16 unit in the chosen order, preceded by FE FF or FF FE when a mark
  // is wanted.
  auto utf16 = [&csv](bool big, bool mark) {
    std::string bytes = mark ? (big ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : csv) {
      bytes += big ? '\0' : c;
      bytes += big ? c : '\0';
    }
    return bytes;
  };
  const std::vector<std::string> expected = {"time,open,high,low,close",
                                             "2019-11-08 12:00,109.398,109.477,109.328,109.368",
                                             "2019-11-08 13:00,109.368,109.420,109.301,109.400"};
  // With a mark, either byte order imports to the same bars; the file is replaced each time.
  for (const bool big : {false, true}) {
    const ToolRun run = import(utf16(big, true), "1時間");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(runTool({"bars", data() + "/ohlc/USDJPY_1時間.hst"}).out), expected) << big;
  }
  // Without a mark the import is refused, and the message names UTF-16 and iconv.
  const ToolRun bare = import(utf16(false, false), "1時間");
  EXPECT_NE(bare.status, 0);
  EXPECT_NE(bare.err.find("UTF-16"), std::string::npos) << bare.err;
  EXPECT_NE(bare.err.find("iconv"), std::string::npos) << bare.err;
  // The message carries no NUL, so none of the raw input is copied into it.
  EXPECT_EQ(bare.err.find('\0'), std::string::npos);
}
