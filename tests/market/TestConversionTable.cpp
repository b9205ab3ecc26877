// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ConversionTable.h"
#include "DataFolders.h"
#include "Errors.h"
#include "DateTime.h"
#include "MissingValue.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

// Columns: minutes, USDJPY, EURJPY, GBPJPY, CHFJPY, AUDJPY, NZDJPY.
std::string row(int32_t day, int usd, int eur, int gbp = 200000, int chf = 90000, int aud = 80000, int nzd = -999999) {
  return std::to_string(day) + "," + std::to_string(usd) + "," + std::to_string(eur) + "," + std::to_string(gbp) + "," +
         std::to_string(chf) + "," + std::to_string(aud) + "," + std::to_string(nzd) + "\r\n";
}

class ConversionTest : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string pairs =
        "0,EURUSD,0.00000,0.00001,5,10\n1,GBPUSD,0.00000,0.00001,5,15\n2,USDCHF,0.00000,0.00001,5,15\n"
        "3,USDJPY,0.000,0.001,3,8\n4,EURGBP,0.00000,0.00001,5,12\n5,EURCHF,0.00000,0.00001,5,20\n"
        "6,EURJPY,0.000,0.001,3,12\n7,GBPCHF,0.00000,0.00001,5,30\n8,GBPJPY,0.000,0.001,3,20\n"
        "9,CHFJPY,0.000,0.001,3,25\n10,USDCAD,0.00000,0.00001,5,18\n11,EURCAD,0.00000,0.00001,5,25\n"
        "12,AUDUSD,0.00000,0.00001,5,12\n13,AUDJPY,0.000,0.001,3,15\n14,NZDUSD,0.00000,0.00001,5,20\n"
        "15,NZDJPY,0.000,0.001,3,25\n";
    pairList = std::make_unique<PairList>(dir.write("pairinfo.txt", pairs));
    pairListScope = std::make_unique<PairListScope>(pairList.get());
  }
  ConversionTable threeDays() {
    const std::string text =
        row(day0, 110000, 160000) + row(day0 + 1440, 111000, -999999) + row(day0 + 2880, 112000, 162000);
    return ConversionTable(dir.write("conversionrate.txt", text));
  }

  const int32_t day0 = minutesOf(2008, 3, 3);
  TempDir dir;
  std::unique_ptr<PairList> pairList;
  std::unique_ptr<PairListScope> pairListScope;  // installs pairList while the test runs
};

}  // namespace

TEST_F(ConversionTest, YenPairsNeedNoTable) {
  const ConversionTable empty(dir.file("absent.txt"));
  EXPECT_EQ(empty.count(), 0);
  for (Pair p : {Pair::USDJPY, Pair::EURJPY, Pair::NZDJPY}) EXPECT_EQ(empty.yenRate(p, day0, 100000), 1.0);
  EXPECT_EQ(threeDays().yenRate(Pair::GBPJPY, day0 + 1440, 150000), 1.0);
}

TEST_F(ConversionTest, OtherPairsConvertThroughTheirBaseCurrency) {
  const ConversionTable table = threeDays();
  // A price difference is in the quote currency: EURUSD moves in dollars, worth EURJPY / EURUSD
  // yen each, which is the dollar's yen rate.
  EXPECT_DOUBLE_EQ(table.baseYenRate(Pair::EURUSD, day0), 160.0);
  EXPECT_DOUBLE_EQ(table.yenRate(Pair::EURUSD, day0, 145455), 160.0 / 1.45455);
  EXPECT_DOUBLE_EQ(table.yenRate(Pair::EURUSD, day0, 160000), 100.0);
  EXPECT_DOUBLE_EQ(table.yenRate(Pair::USDCHF, day0 + 2880 + 5, 140000), 80.0);
  EXPECT_DOUBLE_EQ(table.yenRate(Pair::AUDUSD, day0, 72727), 80.0 / 0.72727);
  EXPECT_DOUBLE_EQ(table.yenRate(Pair::EURGBP, day0, 80000), 200.0);
  // CAD has no yen column of its own and still converts through the pair's own price.
  EXPECT_DOUBLE_EQ(table.yenRate(Pair::USDCAD, day0, 125000), 88.0);
  EXPECT_EQ(table.yenRate(Pair::EURUSD, day0, kMissingValue), 0.0);
}

TEST_F(ConversionTest, DaysOutsideOrMissingUseTheColumnsValidEnds) {
  const ConversionTable table = threeDays();
  const Pair eurjpy(Pair::EURJPY), usdjpy(Pair::USDJPY);
  struct Row {
    int32_t time;
    Pair pair{};
    int32_t rate;
  };
  const Row rows[] = {{day0 - 1, usdjpy, 110000},           // the day before the table: first valid
                      {day0 + 1439, usdjpy, 110000},        // 23:59 stays on its own day
                      {day0 + 1440, usdjpy, 111000},        //
                      {day0 + 1440 + 600, eurjpy, 162000},  // a missing day: last valid, not yesterday's
                      {day0 + 10 * 1440, usdjpy, 112000},   // after the table: last valid
                      {day0 - 5 * 1440, eurjpy, 160000},
                      // Times of an edited score file at the ends of a serial: their distance from
                      // the first row does not fit a serial, and must not wrap to the other end.
                      {INT32_MIN + 5, usdjpy, 110000},
                      {INT32_MAX, usdjpy, 112000}};
  for (const Row& r : rows) EXPECT_EQ(table.rate(r.pair, r.time), r.rate) << formatIsoMinutes(r.time);
  // A column without any valid rate yields 0 everywhere.
  EXPECT_EQ(table.rate(Pair::NZDJPY, day0), 0);
  EXPECT_EQ(table.yenRate(Pair::NZDUSD, day0, 60000), 0.0);
  EXPECT_EQ(table.firstValidRates()[conversionSlotOf(eurjpy)], 160000);
  EXPECT_EQ(table.lastValidRates()[conversionSlotOf(eurjpy)], 162000);
}

TEST_F(ConversionTest, BadLinesNameTheFileAndLine) {
  struct Row {
    std::string text;
    const char* message;
  };
  const Row rows[] = {{row(day0, 1, 2) + "5000,1,2,3\n", "line 2: 4 fields, 7 expected"},
                      {row(day0, 1, 2) + "\n", "line 2: 0 fields, 7 expected"},
                      {"5000,1,2,3,4,5,six\n", "line 1 field 7: 'six' is not a valid integer"}};
  for (const Row& r : rows) {
    const std::string file = dir.write("conversionrate.txt", r.text);
    try {
      ConversionTable table(file);
      ADD_FAILURE() << r.text;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(ConversionTest, ExtraFieldsAreIgnored) {
  const ConversionTable table(dir.write("conversionrate.txt", std::to_string(day0) + ",1,2,3,4,5,6,7,8\n"));
  EXPECT_EQ(table.rate(Pair::NZDJPY, day0), 6);
  EXPECT_EQ(table.rate(Pair::USDJPY, day0), 1);
}

TEST_F(ConversionTest, TheUsersRatesLieOverTheBundledOnesDayByDay) {
  // The bundled table: days 0 to 4, every pair. The user's, as importing USDJPY alone makes it:
  // USDJPY on days 2 to 6, nothing else.
  std::string bundled, own;
  for (int d = 0; d < 5; ++d) bundled += row(day0 + d * 1440, 110000 + d, 160000 + d, 200000, 90000, 80000, 70000);
  for (int d = 2; d < 7; ++d) own += row(day0 + d * 1440, 120000 + d, -999999, -999999, -999999, -999999, -999999);
  dir.write("root/etc/conversionrate.txt", bundled);
  dir.write("user/etc/conversionrate.txt", own);
  const ApplicationPathScope root(dir.file("root"));
  setUserFolders(dir.file("user"), dir.file("user"));
  const ConversionTable table;
  setUserFolders("", "");

  ASSERT_EQ(table.count(), 7);
  const Pair usdjpy(Pair::USDJPY), eurjpy(Pair::EURJPY);
  struct Case {
    int day;
    Pair pair;
    int32_t rate;
  };
  const Case cases[] = {
      {1, usdjpy, 110001},  {3, usdjpy, 120003},  // the user's where they have one
      {3, eurjpy, 160003},                        // the bundled where the user has none
      {6, eurjpy, 160004},                        // past the bundled days: its nearest
      {-3, usdjpy, 110000}, {9, usdjpy, 120006},  // outside both: the nearest end
  };
  for (const Case& c : cases) EXPECT_EQ(table.rate(c.pair, day0 + c.day * 1440 + 600), c.rate) << "day " << c.day;
  // An EURUSD trade on a day only the user's table lists still has a yen value.
  EXPECT_DOUBLE_EQ(table.yenRate(Pair::EURUSD, day0 + 6 * 1440, 145000), 160.004 / 1.45);
}

TEST_F(ConversionTest, AMissingRateTakesTheNearestDaysTheEarlierOnATie) {
  ConversionRows rows;
  const int32_t rates[] = {-999999, 5, -999999, -999999, 8, -999999, -999999, -999999, 12, -999999};
  for (int d = 0; d < 10; ++d) {
    ConversionTableRecord r;
    r.time = day0 + d * 1440;
    r.rates.fill(-999999);
    r.rates[static_cast<std::size_t>(conversionSlotOf(Pair::GBPJPY))] = rates[d];
    rows.push_back(r);
  }
  fillNearestRates(rows);
  std::vector<int32_t> filled, empty;
  for (const ConversionTableRecord& r : rows) {
    filled.push_back(r.rates[static_cast<std::size_t>(conversionSlotOf(Pair::GBPJPY))]);
    empty.push_back(r.rates[static_cast<std::size_t>(conversionSlotOf(Pair::NZDJPY))]);
  }
  EXPECT_EQ(filled, (std::vector<int32_t>{5, 5, 5, 8, 8, 8, 8, 12, 12, 12}));
  EXPECT_EQ(empty, std::vector<int32_t>(10, -999999));  // nothing known, nothing made up
}

TEST_F(ConversionTest, LayersMustRunOneRowPerDayAndAreWrittenBackAsRead) {
  const std::string skipping = dir.write("skip.txt", row(day0, 1, 2) + row(day0 + 2 * 1440, 1, 2));
  try {
    ConversionTable table;
    table.loadLayers({skipping});
    ADD_FAILURE() << "a table that skips a day laid over another";
  } catch (const ConvertError& e) {
    EXPECT_NE(std::string(e.what()).find(skipping + "\" line 2"), std::string::npos) << e.what();
  }
  const std::string text = row(day0, 110000, 160000) + row(day0 + 1440, 111000, -999999);
  const std::string file = dir.write("conversionrate.txt", text);
  std::string written = conversionTableText(readConversionRows(file));
  std::string expected = text;
  for (std::size_t at = expected.find('\r'); at != std::string::npos; at = expected.find('\r')) expected.erase(at, 1);
  EXPECT_EQ(written, expected);
}
