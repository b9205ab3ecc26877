// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled and the user's price files of one pair and step read as one series, merged by time:
// the user's bar wins where both have one, the bundled ones fill the rest.

#include <gtest/gtest.h>

#include <filesystem>

#include "DataFolders.h"
#include "DateTime.h"
#include "Errors.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "MissingValue.h"
#include "PriceSeries.h"
#include "TestSupport.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

const Pair kEurUsd(Pair::EURUSD);
const TimeStep kHour = TimeStep::H1;
const int32_t kBundledStart = minutesOf(2008, 3, 3);
const int32_t kOwnStart = minutesOf(2023, 3, 6);

// Only time and close are checked below; the other three fields are derived from close so that
// every bar is a full record.
HistoricalRecord bar(int32_t time, int32_t close) { return {time, close - 30, close + 30, close - 5, close}; }

class PriceLayersTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Both user folders point at one temporary folder. TearDown clears them so that no later test
    // reads from it.
    setUserFolders(dir.file("user"), dir.file("user"));
    // The bundled hundred hours of 2008, closing 100000 + i.
    std::vector<HistoricalRecord> bundled;
    for (int i = 0; i < 100; ++i) bundled.push_back(bar(kBundledStart + 60 * i, 100000 + i));
    // The trailing slash matters because write appends ohlc straight onto the folder name.
    write(dir.file("root/"), bundled);
  }
  void TearDown() override { setUserFolders("", ""); }

  static void write(const std::string& folder, const std::vector<HistoricalRecord>& bars) {
    std::filesystem::create_directories(folder + "ohlc");
    writeHistoricalDataFile(folder + priceFileRelativeName(kEurUsd, kHour), kEurUsd, kHour, bars);
  }
  // The user's own: hours 40 to 59 of the bundled span (hour 50 left out) and fifty hours of 2023.
  void writeOwn() const {
    // Own closes are 200000 + i over the shared span and 300000 + i in 2023, so each expected
    // close shows which layer it came from.
    std::vector<HistoricalRecord> own;
    for (int i = 40; i < 60; ++i)
      if (i != 50) own.push_back(bar(kBundledStart + 60 * i, 200000 + i));
    for (int i = 0; i < 50; ++i) own.push_back(bar(kOwnStart + 60 * i, 300000 + i));
    write(userDataPath(), own);
  }

  TempDir dir;
  // Declared after dir because its initializer uses dir, and members are built in declaration
  // order.
  ApplicationPathScope root{dir.file("root")};
};

}  // namespace

TEST_F(PriceLayersTest, TheUsersBarWinsWhereBothHaveOneAndTheBundledFillTheRest) {
  writeOwn();
  ASSERT_EQ(priceLayerFiles(kEurUsd, kHour).size(), 2u);
  HistoricalData window;
  // Forty hours from hour 30 cover hours 30 to 69. Hours 40 to 59 come from the user's file except
  // hour 50; the rest come from the bundled file.
  window.load(kEurUsd, kHour, kBundledStart + 60 * 30, 40);
  ASSERT_EQ(window.count(), 40);
  for (int k = 0; k < 40; ++k) {
    const int i = 30 + k;
    const int32_t expected = i >= 40 && i < 60 && i != 50 ? 200000 + i : 100000 + i;
    EXPECT_EQ(window.at(k).time, kBundledStart + 60 * i);
    EXPECT_EQ(window.at(k).close, expected) << "hour " << i;
  }
  window.load(kEurUsd, kHour, kOwnStart + 60 * 10, 5);
  EXPECT_EQ(window.at(0).close, 300010);

  // The whole series: one grid from 2008 to 2023, the same bars.
  const PriceSeries series = readLayeredSeries(kEurUsd, kHour);
  EXPECT_EQ(series.firstTime, kBundledStart);
  EXPECT_EQ(series.lastTime(), kOwnStart + 60 * 49);
  // A time seven minutes into hour 45 still finds that hour's slot.
  EXPECT_EQ(series.slotAt(kBundledStart + 60 * 45 + 7)->close, 200045);
  EXPECT_EQ(series.slotAt(kBundledStart + 60 * 50)->close, 100050);
  // Hour 100 lies past the bundled hundred hours and before 2023, so its slot exists but holds the
  // missing value.
  EXPECT_FALSE(isValidValue(series.slotAt(kBundledStart + 60 * 100)->close));  // between the two
  // A time before the first slot has no slot at all.
  EXPECT_EQ(series.slotAt(kBundledStart - 60), nullptr);
}

TEST_F(PriceLayersTest, OneLayerIsReadAsItIsAndNoneNamesTheBundledFile) {
  HistoricalData window;
  window.load(kEurUsd, kHour, kBundledStart, 3);
  EXPECT_EQ(window.at(2).close, 100002);
  // Only the user's: read alone.
  std::filesystem::remove(dir.file("root/ohlc/EURUSD_1時間.hst"));
  writeOwn();
  // With only the user's file, hour 39 is missing and hour 40 is the user's first bar; nothing
  // fills the gap.
  window.load(kEurUsd, kHour, kBundledStart + 60 * 39, 3);
  EXPECT_FALSE(isValidValue(window.at(0).close));
  EXPECT_EQ(window.at(1).close, 200040);
  std::filesystem::remove(userDataPath() + "ohlc/EURUSD_1時間.hst");
  try {
    window.load(kEurUsd, kHour, kBundledStart, 3);
    ADD_FAILURE() << "read without any price file";
  } catch (const FileError& e) {
    // With no layer left, the error names the bundled file's path.
    EXPECT_NE(std::string(e.what()).find(dir.file("root/ohlc/EURUSD_1時間.hst")), std::string::npos) << e.what();
  }
}

TEST_F(PriceLayersTest, ALayerOfAnotherPairOrStepIsRefusedByName) {
  std::filesystem::create_directories(userDataPath() + "ohlc");
  // A six-hour file is written under the hourly name, and both the series reader and the window
  // loader must refuse it with ConvertError.
  writeHistoricalDataFile(userDataPath() + "ohlc/EURUSD_1時間.hst", kEurUsd, TimeStep::H6, {bar(kOwnStart, 1)});
  try {
    readLayeredSeries(kEurUsd, kHour);
    ADD_FAILURE() << "a six-hour file read as hours";
  } catch (const ConvertError& e) {
    EXPECT_NE(std::string(e.what()).find(userDataPath() + "ohlc/EURUSD_1時間.hst"), std::string::npos) << e.what();
  }
  HistoricalData window;
  EXPECT_THROW(window.load(kEurUsd, kHour, kBundledStart, 3), ConvertError);
}

// Lower has days 0, 1 and 3, and upper has days 3 and 6. The merged daily grid runs from day 0 to
// day 6, takes 23 from upper at day 3, and leaves days 2, 4 and 5 missing.
TEST(PriceSeriesTest, AnUpperSeriesOverALowerOneKeepsTheGridAndCountsTheGapBetween) {
  const TimeStep day = TimeStep::D1;
  const int32_t d0 = minutesOf(2008, 3, 3);
  const PriceSeries lower = seriesFromBars(day, {bar(d0, 10), bar(d0 + 1440, 11), bar(d0 + 3 * 1440, 13)});
  const PriceSeries upper = seriesFromBars(day, {bar(d0 + 3 * 1440, 23), bar(d0 + 6 * 1440, 26)});
  const PriceSeries merged = overlaySeries(lower, upper);
  std::vector<int32_t> closes;
  for (const HistoricalRecord& r : merged.slots) closes.push_back(r.close);
  EXPECT_EQ(closes, (std::vector<int32_t>{10, 11, kMissingValue, 23, kMissingValue, kMissingValue, 26}));
  EXPECT_EQ(slotsBetween(lower, upper), 0);  // they overlap
  const PriceSeries later = seriesFromBars(day, {bar(d0 + 10 * 1440, 30)});
  // The series later starts at day 10 and lower ends at day 3, leaving the six days 4 to 9 between
  // them.
  EXPECT_EQ(slotsBetween(later, lower), 6);  // days 4 to 9
  // Only the four present slots become bars.
  EXPECT_EQ(barsOf(merged).size(), 4u);
  // One hour past midnight is off the daily grid, so the overlay refuses it.
  const PriceSeries offGrid = seriesFromBars(day, {bar(d0 + 60, 1)});
  EXPECT_THROW(overlaySeries(lower, offGrid), ConvertError);
}
