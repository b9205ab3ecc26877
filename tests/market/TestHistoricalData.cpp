// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "MissingValue.h"
#include "PriceMask.h"
#include "RecordFile.h"

#include <filesystem>
#include <fstream>
#include "DataFolders.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

const TimeStep kHour = TimeStep::H1;
const Pair kUsdJpy = Pair::USDJPY;

// Hourly bars from 2008-03-03 00:00, with bar k priced around 100000 + 10k.
std::vector<HistoricalRecord> hourlyBars(int count, int32_t first = minutesOf(2008, 3, 3)) {
  std::vector<HistoricalRecord> bars;
  for (int k = 0; k < count; ++k) {
    // Bar k has low base-5, high base+7, open base and close base+3, in the struct order time,
    // low, high, open, close. Times are minute serials, 60 apart.
    const int32_t base = 100000 + 10 * k;
    bars.push_back({first + 60 * k, base - 5, base + 7, base, base + 3});
  }
  return bars;
}

// root points the application path at this test's TempDir, so historicalDataFileName resolves into
// ohlc/ there, which SetUp creates. dir must be declared before root, because members are built in
// declaration order and root reads dir.path().
class PriceFileTest : public ::testing::Test {
protected:
  void SetUp() override { std::filesystem::create_directories(dir.path() / "ohlc"); }

  std::string writeHourly(const std::vector<HistoricalRecord>& bars) {
    const std::string file = historicalDataFileName(kUsdJpy, kHour);
    writeHistoricalDataFile(file, kUsdJpy, kHour, bars);
    return file;
  }

  TempDir dir;
  ApplicationPathScope root{dir.path().string()};
};

}  // namespace

TEST_F(PriceFileTest, FileNameCarriesPairAndSpanText) {
  EXPECT_EQ(historicalDataFileName(kUsdJpy, kHour), dir.file("ohlc/USDJPY_1時間.hst"));
  EXPECT_EQ(historicalDataFileName(Pair::EURUSD, TimeStep::M30), dir.file("ohlc/EURUSD_30分間.hst"));
}

TEST_F(PriceFileTest, LoadsAWindowFromTheBarContainingTheTime) {
  writeHourly(hourlyBars(100));
  HistoricalData data;
  // 10:37 lies in the 10:00 bar, bar 10, so slot i holds bar 10+i with open 100000 + 10·(10+i).
  // Thirty hourly slots from 10:00 end at 15:00 the next day.
  data.load(kUsdJpy, kHour, minutesOf(2008, 3, 3, 10, 37), 30);
  ASSERT_EQ(data.count(), 30);
  EXPECT_EQ(data.pair, Pair::USDJPY);
  // Ordinal 5 is the hourly step; HeaderGovernsTheGrid expects 6 for two hours.
  EXPECT_EQ(ordinal(data.timeStep), 5);
  for (int i = 0; i < 30; ++i) {
    const HistoricalRecord& r = data.at(i);
    ASSERT_EQ(r.time, minutesOf(2008, 3, 3, 10) + 60 * i);
    const int32_t base = 100000 + 10 * (10 + i);
    EXPECT_EQ(r.open, base);
    EXPECT_EQ(r.high, base + 7);
    EXPECT_EQ(r.low, base - 5);
    EXPECT_EQ(r.close, base + 3);
  }
  EXPECT_EQ(data.at(29).time, minutesOf(2008, 3, 4, 15));
}

TEST_F(PriceFileTest, WindowsReachingPastTheFileAreFilledWithTheMarker) {
  writeHourly(hourlyBars(10));
  const int32_t first = minutesOf(2008, 3, 3);
  HistoricalData data;
  // The window runs from five hours before the first bar to three hours after it, end exclusive,
  // giving 8 slots. The first 5 lie before the file and hold kMissingValue, and slot 5 holds bar
  // 0.
  data.loadFile(historicalDataFileName(kUsdJpy, kHour), first - 5 * 60, first + 3 * 60);
  ASSERT_EQ(data.count(), 8);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(data.at(i).time, first - (5 - i) * 60);
    EXPECT_EQ(data.at(i).close, kMissingValue);
    EXPECT_EQ(data.at(i).low, kMissingValue);
  }
  EXPECT_EQ(data.at(5).open, 100000);

  // This window starts at bar 8 and has four slots. Slot 1 is bar 9, with close 100000 + 90 + 3,
  // and slots 2 and 3 lie past the last bar.
  data.loadFile(historicalDataFileName(kUsdJpy, kHour), first + 8 * 60, first + 12 * 60);
  ASSERT_EQ(data.count(), 4);
  EXPECT_EQ(data.at(1).close, 100000 + 90 + 3);
  EXPECT_EQ(data.at(2).close, kMissingValue);
}

TEST_F(PriceFileTest, BarsOutsideTheRangeAreNeverRead) {
  // Cut the file after its header: any read of a bar record would now fail, so windows outside
  // the header's range prove that they touch no bar record.
  const std::string file = writeHourly(hourlyBars(10));
  // 16 × 20 bytes is exactly the header of twenty 16-byte records that precedes the first bar.
  std::filesystem::resize_file(file, 16 * 20);
  const int32_t first = minutesOf(2008, 3, 3);
  HistoricalData data;
  // These are 40 slots after the last bar, all missing. The next window is 30 slots ending at the
  // first bar's time.
  data.loadFile(file, first + 10 * 60, first + 50 * 60);
  EXPECT_EQ(data.count(), 40);
  for (const auto& r : data.records()) EXPECT_EQ(r.high, kMissingValue);
  data.loadFile(file, first - 30 * 60, first);
  EXPECT_EQ(data.count(), 30);

  // A count of 0 gives an empty window without an error.
  data.load(kUsdJpy, kHour, first, 0);
  EXPECT_EQ(data.count(), 0);
  EXPECT_EQ(ordinal(data.timeStep), 5);
}

TEST_F(PriceFileTest, EmptySlotsStayMissingAndPricesAreUnmaskedPerField) {
  auto bars = hourlyBars(6);
  bars.erase(bars.begin() + 2);  // a gap in the source becomes an empty slot
  const std::string file = writeHourly(bars);

  // The stored bytes are masked: neither the plain price nor the same offset for every field.
  RecordFile raw(file);
  unsigned char record[16];
  // Offset 16 × 21 is the record after the 20 header records and the first bar, which is the 01:00
  // bar. Its first field is open, and byte 12 holds close.
  raw.readAt(16 * 21, record, sizeof record);
  const int32_t t1 = minutesOf(2008, 3, 3, 1);
  EXPECT_EQ(readInt32LE(record), 100010 + priceTimeOffset(t1) + priceFieldOffset(PriceField::Open));
  EXPECT_EQ(readInt32LE(record + 12), 100013 + priceTimeOffset(t1) + priceFieldOffset(PriceField::Close));
  // The next record is the slot of the erased 02:00 bar, and all four of its fields hold
  // kMissingValue unmasked.
  raw.readAt(16 * 22, record, sizeof record);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(readInt32LE(record + 4 * f), kMissingValue);

  HistoricalData data;
  data.load(kUsdJpy, kHour, minutesOf(2008, 3, 3), 6);
  EXPECT_EQ(data.at(1).open, 100010);
  EXPECT_EQ(data.at(2).open, kMissingValue);
  EXPECT_EQ(data.at(2).close, kMissingValue);
  EXPECT_EQ(data.at(3).close, 100033);
}

TEST_F(PriceFileTest, MaskOffsetsDifferByTimeAndField) {
  for (PriceField f : {PriceField::Open, PriceField::High, PriceField::Low, PriceField::Close})
    for (int32_t t = 0; t < 17; ++t) {
      // Masking round-trips for every field and for the times 0 to 16, and kMissingValue passes
      // through both directions unchanged.
      EXPECT_EQ(unmaskPrice(maskPrice(1234, f, t), f, t), 1234);
      EXPECT_EQ(maskPrice(kMissingValue, f, t), kMissingValue);
      EXPECT_EQ(unmaskPrice(kMissingValue, f, t), kMissingValue);
    }
  EXPECT_NE(priceTimeOffset(0), priceTimeOffset(1));
  EXPECT_NE(priceFieldOffset(PriceField::Open), priceFieldOffset(PriceField::Close));
  // Time -1 gets the offset of time 16, so times before zero are expected to reuse the offsets of
  // the 17 times tested above.
  EXPECT_EQ(priceTimeOffset(-1), priceTimeOffset(16));
}

TEST_F(PriceFileTest, HeaderGovernsTheGrid) {
  // A file of 2-hour bars under a 1-hour name: times follow the file.
  const std::string file = historicalDataFileName(kUsdJpy, kHour);
  std::vector<HistoricalRecord> bars = {{minutesOf(2008, 3, 3), 1, 2, 1, 2}, {minutesOf(2008, 3, 3, 2), 1, 2, 1, 2}};
  writeHistoricalDataFile(file, kUsdJpy, TimeStep::H2, bars);
  HistoricalData data;
  // Asked for 4 hourly slots, the load returns 2 on the header's two-hour grid.
  data.load(kUsdJpy, kHour, minutesOf(2008, 3, 3), 4);
  EXPECT_EQ(ordinal(data.timeStep), 6);
  ASSERT_EQ(data.count(), 2);
  EXPECT_EQ(data.at(1).time, minutesOf(2008, 3, 3, 2));
}

TEST_F(PriceFileTest, MissingOrShortFilesRaiseErrorsNamingTheFile) {
  HistoricalData data;
  try {
    data.load(kUsdJpy, kHour, minutesOf(2008, 3, 3), 5);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("USDJPY_1時間.hst"), std::string::npos) << e.what();
  }
  // The failed load leaves no records behind.
  EXPECT_EQ(data.count(), 0);

  const std::string file = writeHourly(hourlyBars(10));
  std::filesystem::resize_file(file, 16 * (20 + 4));  // header promises 10 bars, 4 remain
  try {
    data.load(kUsdJpy, kHour, minutesOf(2008, 3, 3), 8);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("beyond end of file"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
  }
  // The 4 bars read before the failure stay in data.
  EXPECT_EQ(data.count(), 4);

  std::filesystem::resize_file(file, 100);  // not even a whole header
  EXPECT_THROW(data.load(kUsdJpy, kHour, minutesOf(2008, 3, 3), 1), FileError);
}

TEST_F(PriceFileTest, MinMaxSkipsMissingBars) {
  auto bars = hourlyBars(4);
  bars.erase(bars.begin() + 1);
  writeHourly(bars);
  HistoricalData data;
  // The eight slots start two hours before the file. Slots 0–1 lie before it, slot 2 is bar 0,
  // slot 3 is the erased bar, slots 4–5 are bars 2 and 3, and slots 6–7 lie after it.
  data.load(kUsdJpy, kHour, minutesOf(2008, 3, 3) - 120, 8);
  int32_t low = 0, high = 0;
  data.minMax(low, high, 0, data.count() - 1);
  // Over all slots, missing ones are skipped, giving bar 0's low and bar 3's high.
  EXPECT_EQ(low, 100000 - 5);
  EXPECT_EQ(high, 100030 + 7);
  // A range holding only missing slots gives kMissingValue for both bounds.
  data.minMax(low, high, 0, 1);
  EXPECT_EQ(low, kMissingValue);
  EXPECT_EQ(high, kMissingValue);
  data.minMax(low, high, 2, 2);
  EXPECT_EQ(low, 99995);
  EXPECT_EQ(high, 100007);
  // A start past the end is an empty range and yields kMissingValue.
  data.minMax(low, high, 5, 4);
  EXPECT_EQ(high, kMissingValue);
}

TEST_F(PriceFileTest, WriterRejectsBarsOffTheGridAndLeavesOldFile) {
  const std::string file = writeHourly(hourlyBars(3));
  auto bad = hourlyBars(3);
  // Adding 30 minutes puts the last bar off the hourly grid, and the swap below puts the bars out
  // of order.
  bad[2].time += 30;
  EXPECT_THROW(writeHistoricalDataFile(file, kUsdJpy, kHour, bad), ConvertError);
  std::swap(bad[0], bad[1]);
  EXPECT_THROW(writeHistoricalDataFile(file, kUsdJpy, kHour, bad), ConvertError);
  // 16 × 23 bytes is the header plus the three original bars, so the refused writes left the file
  // as it was.
  EXPECT_EQ(std::filesystem::file_size(file), 16u * 23);
}
