// SPDX-License-Identifier: GPL-3.0-or-later
// The extra lines of a chart come from indicator files the program makes itself, in its cache
// folder, from the bundled and the user's bars merged: no indicator file need come with the data.

#include <gtest/gtest.h>

#include <filesystem>

#include "ChartDataLoader.h"
#include "DataFolders.h"
#include "DateTime.h"
#include "HistoricalDataWriter.h"
#include "IndicatorCache.h"
#include "TestSupport.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

const Pair kEurUsd(Pair::EURUSD);
const TimeStep kHour = TimeStep::H1;
const int32_t kStart = minutesOf(2008, 3, 3);

class IndicatorCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    setUserFolders(dir.file("user"), dir.file("user"));
    setCacheFolder(dir.file("cache"));
    writeBars(dir.file("root/"), 0, 300, 100000);  // the bundled: 100000 + 10 i
    writeBars(userDataPath(), 100, 200, 200000);   // the user's own over hours 100 to 199
    fiveBarAverage.loadSettingsText("1,0");        // the moving average of 5 bars
  }
  void TearDown() override {
    setCacheFolder("");
    setUserFolders("", "");
  }

  static void writeBars(const std::string& folder, int from, int to, int32_t base) {
    std::vector<HistoricalRecord> bars;
    for (int i = from; i < to; ++i) {
      const int32_t close = base + 10 * i;
      bars.push_back({kStart + 60 * i, close - 50, close + 50, close, close});
    }
    std::filesystem::create_directories(folder + "ohlc");
    writeHistoricalDataFile(folder + priceFileRelativeName(kEurUsd, kHour), kEurUsd, kHour, bars);
  }

  // The average line at bar `i` of a chart that starts at bar `first`.
  float averageAt(int first, int i) const {
    const ChartData data = loadChartData({kEurUsd, kHour, kStart + 60 * first, 30}, fiveBarAverage);
    EXPECT_EQ(data.lines.size(), 1u);
    return data.lines.at(0).values.at(i - first).value;
  }

  TempDir dir;
  ApplicationPathScope root{dir.file("root")};
  LineChartSetupList fiveBarAverage;
};

}  // namespace

TEST_F(IndicatorCacheTest, LinesAreMadeFromTheMergedBarsInTheCacheAndAgainWhenAPriceFileChanges) {
  ASSERT_FALSE(std::filesystem::exists(dir.file("root/valueList")));
  // Bars 96 to 100 span the join: four bundled closes and the user's first.
  EXPECT_NEAR(averageAt(90, 100), (4 * 100000 + 10 * (96 + 97 + 98 + 99) + 201000) / 5.0, 0.01);
  EXPECT_NEAR(averageAt(90, 110), 200000 + 10 * 108, 0.01);
  EXPECT_TRUE(std::filesystem::exists(dir.file("cache/valueList/0_5_0.vll")));
  EXPECT_EQ(std::filesystem::file_size(dir.file("cache/valueList/0_5_4_0.vll")), (20u + 300u) * 4u);

  // Asked again without a change, nothing is made again.
  const auto made = std::filesystem::last_write_time(dir.file("cache/valueList/0_5_4_0.vll"));
  prepareIndicatorFiles(kEurUsd, kHour);
  EXPECT_EQ(std::filesystem::last_write_time(dir.file("cache/valueList/0_5_4_0.vll")), made);

  // Bars imported again over the same hours: the next chart has their lines.
  writeBars(userDataPath(), 100, 200, 300000);
  EXPECT_NEAR(averageAt(90, 110), 300000 + 10 * 108, 0.01);
  // A file of the cache gone: made again.
  std::filesystem::remove(dir.file("cache/valueList/0_5_0.vll"));
  EXPECT_NEAR(averageAt(250, 260), 100000 + 10 * 258, 0.01);
}
