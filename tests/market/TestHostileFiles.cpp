// SPDX-License-Identifier: GPL-3.0-or-later
// Price and indicator files whose headers or fields lie at the ends of what their numbers hold, as
// a damaged or crafted data folder holds them: each reads as an error naming the file or as
// missing values on the right times, never as wrapped numbers or a read at a wild offset.

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <optional>

#include "TestSupport.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "DateTime.h"
#include "MissingValue.h"
#include "PriceMask.h"
#include "RecordFile.h"
#include "ValueList.h"
#include "ValueListWriter.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

const int32_t kWindowStart = minutesOf(2008, 3, 3);
constexpr int kWindowBars = 3;

// A price file of hourly step (unless told) with `bars` records whose four stored fields are `stored`.
std::string priceFile(int32_t step, int32_t first, int32_t last, int bars, int32_t stored) {
  std::string bytes(static_cast<std::size_t>(16 * (20 + bars)), '\0');
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  writeInt32LE(p, ordinal(Pair::USDJPY));
  writeInt32LE(p + 16, step);
  writeInt32LE(p + 32, first);
  writeInt32LE(p + 48, last);
  for (int k = 0; k < bars; ++k)
    for (int f = 0; f < 4; ++f) writeInt32LE(p + 16 * (20 + k) + 4 * f, stored);
  return bytes;
}

std::string valueFile(float step, float first, float last, int values) {
  std::string bytes(static_cast<std::size_t>(4 * (20 + values)), '\0');
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  const float header[6] = {3, step, 0, 0, first, last};
  for (int i = 0; i < 6; ++i) writeInt32LE(p + 4 * i, static_cast<int32_t>(std::bit_cast<uint32_t>(header[i])));
  for (int k = 0; k < values; ++k) writeInt32LE(p + 4 * (20 + k), static_cast<int32_t>(std::bit_cast<uint32_t>(1.5f)));
  return bytes;
}

// The serial nearest `near` on the hourly grid of the window, so the file's slots meet the window's.
int32_t onWindowGrid(int64_t near) {
  const int64_t offset = (near - kWindowStart) % 60;
  return static_cast<int32_t>(near - offset);
}

struct HostileFile {
  const char* what;
  std::string bytes;
  bool isPriceFile;
  PriceField field;  // of a price file, the field looked at
  // Either the error the load must raise (a part of its text) or the window it must yield:
  // kWindowBars hourly slots from kWindowStart, with `value` in the first one.
  const char* error;
  std::optional<float> value;
};

}  // namespace

TEST(HostileFiles, ReadAsErrorsNamingTheFileOrAsMissingValuesNeverAsWrappedNumbers) {
  const int32_t hour = 60, t0 = kWindowStart;
  const int32_t early = onWindowGrid(INT32_MIN + hour);
  const auto open = PriceField::Open, close = PriceField::Close;
  const HostileFile files[] = {
      {"price header with an unknown time step", priceFile(200, t0, t0, 1, 100000), true, close, "time step 200", {}},
      {"price file at the first serials", priceFile(5, early, early + hour, 2, 100000), true, close, nullptr,
       kMissingFloat},
      {"stored price near INT32_MIN, unmasked below it", priceFile(5, t0, t0 + 2 * hour, 3, INT32_MIN + 1), true, open,
       nullptr, kMissingFloat},
      {"stored price at INT32_MAX, unmasked above it", priceFile(5, t0, t0 + 2 * hour, 3, INT32_MAX), true, close,
       nullptr, kMissingFloat},
      // The earliest time the header can give that lies on the window's grid.
      {"value file at the first serials", valueFile(5, -2147483520.0f, -2147483520.0f, 1), false, close, nullptr,
       kMissingFloat},
  };
  for (const HostileFile& f : files) {
    SCOPED_TRACE(f.what);
    TempDir dir;
    const std::string file = dir.write("hostile", f.bytes);
    std::vector<std::pair<int32_t, float>> loaded;
    try {
      if (f.isPriceFile) {
        HistoricalData data;
        data.loadFile(file, t0, t0 + kWindowBars * hour);
        for (const HistoricalRecord& r : data.records())
          loaded.emplace_back(r.time, static_cast<float>(f.field == PriceField::Open ? r.open : r.close));
      } else {
        ValueList list;
        list.loadFile(file, t0, t0 + kWindowBars * hour);
        for (const ValueRecord& r : list.records()) loaded.emplace_back(r.time, r.value);
      }
    } catch (const std::exception& e) {
      if (!f.error) {
        ADD_FAILURE() << "refused: " << e.what();
        continue;
      }
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(f.error), std::string::npos) << e.what();
      continue;
    }
    if (f.error) {
      ADD_FAILURE() << "loaded without an error";
      continue;
    }
    if (loaded.size() != static_cast<std::size_t>(kWindowBars)) {
      ADD_FAILURE() << loaded.size() << " slots loaded";
      continue;
    }
    for (int k = 0; k < kWindowBars; ++k) EXPECT_EQ(loaded[static_cast<std::size_t>(k)].first, t0 + k * hour);
    EXPECT_EQ(loaded.front().second, *f.value);
  }
}

TEST(HostileFiles, WritersRefuseWhatTheirReadersCouldNotGiveBack) {
  TempDir dir;
  ValueListHeader header;
  header.timeStep = TimeStep::H1;
  header.firstTime = header.lastTime = INT32_MIN;
  EXPECT_THROW(writeValueListFile(dir.file("v.vll"), header, {1.0f}), ConvertError);
  const std::vector<HistoricalRecord> bars = {{kWindowStart, 100, INT32_MAX - 1, 100, 100}};
  EXPECT_THROW(writeHistoricalDataFile(dir.file("p.hst"), Pair::USDJPY, TimeStep::H1, bars), ConvertError);
  EXPECT_FALSE(std::filesystem::exists(dir.file("p.hst")));
}
