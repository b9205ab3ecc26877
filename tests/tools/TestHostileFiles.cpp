// SPDX-License-Identifier: GPL-3.0-or-later
// candora-data on data folders that a damaged disk or an attacker could hand it: headers and
// fields at the ends of what their numbers hold, non-numbers where numbers belong, inputs whose
// output would be far larger than they are. Each ends in a message that names the file, or in the
// right numbers; never in a wrapped number, garbage, a huge allocation or a misleading message.

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <filesystem>
#include <functional>

#include "ToolRunner.h"
#include "DateTime.h"
#include "MissingValue.h"
#include "PairInfo.h"
#include "PriceMask.h"
#include "RecordFile.h"

using namespace candora;
using candora::testing::runTool;
using candora::testing::TempDir;
using candora::testing::ToolRun;

namespace {

namespace fs = std::filesystem;

const int32_t kMarch3 = minutesOf(2008, 3, 3);

struct StoredBar {
  int32_t open, high, low, close;
};

// A price file with one record per slot: `bars` from the first slot on, the marker in the rest.
std::string priceFile(int32_t step, int32_t first, int32_t last, int64_t slots, const std::vector<StoredBar>& bars,
                      bool mask = true, int64_t firstBarSlot = 0) {
  // A 320-byte header (20 blocks of 16 bytes) comes first, then one 16-byte record per slot. With
  // 5 slots the string is 16 × 25 = 400 bytes, zero until written.
  std::string bytes(static_cast<std::size_t>(16 * (20 + slots)), '\0');
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  // The header holds the pair at byte 0, the step at 16, and the first and last slot times at 32
  // and 48; every other header byte stays zero.
  writeInt32LE(p, ordinal(Pair::USDJPY));
  writeInt32LE(p + 16, step);
  writeInt32LE(p + 32, first);
  writeInt32LE(p + 48, last);
  // Slot s starts `minutes` after slot s − 1, so its time is first + s × minutes.
  const int32_t minutes = minutesOf(fromOrdinal<TimeStep>(step));
  for (int64_t s = 0; s < slots; ++s) {
    unsigned char* rec = p + 16 * (20 + s);
    // k indexes `bars`. Slots before firstBarSlot, and from firstBarSlot + bars.size() on, get the
    // missing-value marker in all four fields. For the long file firstBarSlot is 50000, so only
    // slot 50000 holds a bar.
    const int64_t k = s - firstBarSlot;
    if (k < 0 || k >= static_cast<int64_t>(bars.size())) {
      for (int f = 0; f < 4; ++f) writeInt32LE(rec + 4 * f, kMissingValue);
      continue;
    }
    const StoredBar& b = bars[static_cast<std::size_t>(k)];
    // This is computed in 64 bits because s is int64. For the long file 50000 × 43200 =
    // 2,160,000,000 would wrap in int32, while first plus that is 160,041,600, which fits.
    const auto t = static_cast<int32_t>(first + s * minutes);
    // With mask false the bar is stored as given. The INT32_MIN + 1 case needs this so that the
    // stored value itself sits at the edge.
    const auto stored = [&](int32_t v, PriceField f) { return mask ? maskPrice(v, f, t) : v; };
    writeInt32LE(rec, stored(b.open, PriceField::Open));
    writeInt32LE(rec + 4, stored(b.high, PriceField::High));
    writeInt32LE(rec + 8, stored(b.low, PriceField::Low));
    writeInt32LE(rec + 12, stored(b.close, PriceField::Close));
  }
  return bytes;
}

std::string valueFile(float step, float first, float last, int64_t values) {
  // A header of 20 four-byte words, then one 4-byte value per slot; 86 values make 4 × 106 = 424
  // bytes.
  std::string bytes(static_cast<std::size_t>(4 * (20 + values)), '\0');
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  // Six header words are given as floats and their bit patterns written as little-endian int32;
  // the other 14 header words stay zero.
  const float header[6] = {3, step, 0, 0, first, last};
  for (int i = 0; i < 6; ++i) writeInt32LE(p + 4 * i, static_cast<int32_t>(std::bit_cast<uint32_t>(header[i])));
  for (int64_t k = 0; k < values; ++k)
    writeInt32LE(p + 4 * (20 + k), static_cast<int32_t>(std::bit_cast<uint32_t>(1.5f)));
  return bytes;
}

std::string pairInfoWith(const std::string& usdJpyFactor) {
  std::string text;
  const char* names[] = {"EURUSD", "GBPUSD", "USDCHF", "USDJPY", "EURGBP", "EURCHF", "EURJPY", "GBPCHF",
                         "GBPJPY", "CHFJPY", "USDCAD", "EURCAD", "AUDUSD", "AUDJPY", "NZDUSD", "NZDJPY"};
  for (int p = 0; p < 16; ++p) {
    const bool yen = std::string(names[p]).ends_with("JPY");
    text += std::to_string(p) + "," + names[p] + "," + (yen ? "0.000" : "0.00000") + "," +
            (p == 3 ? usdJpyFactor
             : yen  ? "0.001"
                    : "0.00001") +
            "," + (yen ? "3" : "5") + ",10\n";
  }
  return text;
}

// A 30-day file whose slots span more minutes than a serial counts, its one bar in the last slot.
constexpr int64_t kLongSlots = 50001;
constexpr int32_t kLongFirst = -1999958400;  // a float holds it exactly, as the value file needs
// 50000 slots of 43200 minutes span 2,160,000,000 minutes, past INT32_MAX (2,147,483,647), yet the
// last slot lands at 160,041,600, well inside int32.
constexpr int32_t kLongLast = static_cast<int32_t>(kLongFirst + (kLongSlots - 1) * 43200);

// The memory the tool may take where a header could ask for gigabytes; address sanitizer reserves
// more than this for itself.
std::string memoryLimit() {
#if defined(__SANITIZE_ADDRESS__)
  return {};
#else
  // ulimit -v counts KiB, so 1048576 is 1 GiB of address space. An allocation sized from a hostile
  // header then fails, which the bad_alloc cases rule out of the output.
  return "ulimit -v 1048576; ";
#endif
}

// One hostile input. `what` names it in failure traces, `status` is the exit status expected, and
// `afterwards`, when set, checks the folder once the tool has run.
struct HostileCase {
  const char* what;
  // Writes the data folder (below `dir`) and returns the tool's arguments.
  std::function<std::vector<std::string>(const TempDir& dir)> setup;
  int status;
  std::string says;       // in what the tool prints, standard output or error
  std::string neverSays;  // empty: nothing to rule out
  std::function<void(const TempDir& dir)> afterwards = {};
};

}  // namespace

TEST(HostileDataFolders, EndInAMessageNamingTheFileOrInTheRightNumbers) {
  const std::string data = "data", ohlc = "data/ohlc/";
  const HostileCase cases[] = {
      {"a 424-byte indicator file whose header promises 2^31 values",
       [](const TempDir& dir) {
         // 2147483520 is 2^31 − 128, the largest float below 2^31. The run must report the promise
         // against the 86 values present, not end in a bad_alloc.
         return std::vector<std::string>{"values", dir.write("3_0_0.vll", valueFile(0, 0, 2147483520.0f, 86))};
       },
       2, "3_0_0.vll\": the header promises 2147483521 values, the file holds 86", "bad_alloc"},
      {"a stored open at INT32_MIN, below which its mask offsets would take it",
       [&](const TempDir& dir) {
         // Raw output of an unmasked stored open of INT32_MIN + 1 must end with status 0 and the
         // CSV header. No text containing 2147483 may appear, neither the stored value nor a
         // wrapped one.
         return std::vector<std::string>{
             "bars", "--raw",
             dir.write(ohlc + "USDJPY_1時間.hst",
                       priceFile(5, kMarch3, kMarch3, 1, {{INT32_MIN + 1, 5, 5, 5}}, false))};
       },
       0, "time,open,high,low,close", "2147483"},
      {"a 30-day price file spanning more minutes than a serial counts",
       [&](const TempDir& dir) {
         // Step 13 with a bar only in the last of 50001 slots. The printed time must be kLongLast
         // itself, which needs slot times computed without wrapping the 2,160,000,000-minute span.
         return std::vector<std::string>{
             "bars", "--raw",
             dir.write(ohlc + "USDJPY_30日間.hst", priceFile(13, kLongFirst, kLongLast, kLongSlots,
                                                             {{100000, 100010, 99990, 100005}}, true, kLongSlots - 1))};
       },
       0, formatIsoMinutes(kLongLast) + ",100000,100010,99990,100005", ""},
      {"an indicator file spanning more minutes than a serial counts",
       [&](const TempDir& dir) {
         // The same span in an indicator file: first and last go in as floats, and 50001 values of
         // 1.5 must be read without a bad_alloc, the last one at kLongLast.
         return std::vector<std::string>{"values",
                                         dir.write("3_13_0.vll", valueFile(13, static_cast<float>(kLongFirst),
                                                                           static_cast<float>(kLongLast), kLongSlots))};
       },
       0, formatIsoMinutes(kLongLast) + ",1.5", "bad_alloc"},
      {"a pair information rate factor of inf, then check",
       [&](const TempDir& dir) {
         dir.write(data + "/etc/pairinfo.txt", pairInfoWith("inf"));
         return std::vector<std::string>{"check", dir.file(data)};
       },
       1, "pairinfo.txt\" line 4 field 4: the rate factor 'inf' is not a positive number", ""},
      {"a pair information rate factor of 1e308, then bars",
       [&](const TempDir& dir) {
         // 1e308 is finite and positive, yet bars refuses it with status 2. The expected text
         // stops at the value, so any reason after it passes.
         dir.write(data + "/etc/pairinfo.txt", pairInfoWith("1e308"));
         return std::vector<std::string>{
             "bars", dir.write(ohlc + "USDJPY_1時間.hst",
                               priceFile(5, kMarch3, kMarch3, 1, {{100000, 100010, 99990, 100005}}))};
       },
       2, "pairinfo.txt\" line 4 field 4: the rate factor '1e308'", ""},
      {"a conversion table whose next day lies beyond the last serial",
       [&](const TempDir& dir) {
         dir.write(data + "/etc/pairinfo.txt", pairInfoWith("0.001"));
         dir.write(data + "/etc/conversionrate.txt",
                   "2147483000,1,1,1,1,1,1\n-2147482856,1,1,1,1,1,1\n");  // the next day, wrapped
         return std::vector<std::string>{"check", dir.file(data)};
       },
       1, "conversionrate.txt line 2", ""},
      {"prices at opposite ends of int32 through the indicators",
       [&](const TempDir& dir) {
         dir.write(data + "/etc/pairinfo.txt", pairInfoWith("0.001"));
         // Highs at 2e9 and lows at −2e9 differ by 4e9, which is beyond int32.
         const StoredBar wide{2000000000, 2000000000, -2000000000, 2000000000};
         dir.write(ohlc + "USDJPY_1時間.hst",
                   priceFile(5, kMarch3, kMarch3 + 4 * 60, 5, {wide, wide, wide, wide, wide}));
         // The indicators run is checked inside setup; the values run then reads one of the files
         // it wrote.
         EXPECT_EQ(runTool({"indicators", "--data", dir.file(data)}).status, 0);
         // Expected at the fifth slot is close − low = 2e9 − (−2e9) = 4e9, printed as 4e+09. The
         // same sum in int32 gives 4e9 − 2^32 = −294,967,296, whose text would start with -2.9.
         return std::vector<std::string>{"values", dir.file(data + "/valueList/3_5_6_0.vll")};
       },
       0, formatIsoMinutes(kMarch3 + 4 * 60) + ",4e+09", "-2.9"},
      {"a yen price file with a bar on a day before the first serial's",
       [&](const TempDir& dir) {
         // A daily yen file dated 100 minutes past INT32_MIN. conversion must call the file
         // damaged, must not claim there is no yen file, and must leave no conversionrate.txt
         // behind.
         dir.write(ohlc + "USDJPY_1日間.hst",
                   priceFile(9, INT32_MIN + 100, INT32_MIN + 100, 1, {{100000, 100000, 100000, 100000}}));
         return std::vector<std::string>{"conversion", "--data", dir.file(data)};
       },
       2, "USDJPY_1日間.hst\" is damaged", "import one first",
       [&](const TempDir& dir) { EXPECT_FALSE(fs::exists(dir.file(data + "/etc/conversionrate.txt"))); }},
      {"the only yen price file damaged",
       [&](const TempDir& dir) {
         // The header spans ten daily slots, first to first + 9 days. Cutting the last 16 bytes
         // leaves nine records, one short.
         std::string bytes = priceFile(9, kMarch3, kMarch3 + 1440 * 9, 10, {{100000, 100000, 100000, 100000}});
         dir.write(ohlc + "USDJPY_1日間.hst", bytes.substr(0, bytes.size() - 16));
         return std::vector<std::string>{"conversion", "--data", dir.file(data)};
       },
       2, "USDJPY_1日間.hst\" is damaged", "import one first"},
      {"two bars of a minute CSV ten years apart",
       [&](const TempDir& dir) {
         // Two bars a minute apart, then one ten years later. Filling every slot between them
         // needs --allow-large-gaps; without it the import ends with status 2 and creates no ohlc
         // folder.
         const std::string csv = dir.write("two.csv",
                                           "2001.01.01,10:00,100.000,100.000,100.000,100.000\n"
                                           "2001.01.01,10:01,100.000,100.000,100.000,100.000\n"
                                           "2011.01.01,10:00,100.000,100.000,100.000,100.000\n");
         dir.write(data + "/etc/pairinfo.txt", pairInfoWith("0.001"));
         return std::vector<std::string>{"import", "--pair", "USDJPY", "--input", csv, "--out", dir.file(data)};
       },
       2, "give --allow-large-gaps", "",
       [&](const TempDir& dir) { EXPECT_FALSE(fs::exists(dir.file(data + "/ohlc"))); }},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh TempDir, so no case sees another's files.
    const TempDir dir;
    const std::vector<std::string> args = c.setup(dir);
    const ToolRun run = runTool(args, memoryLimit());
    // says and neverSays are searched in standard output and error together. Failure messages show
    // at most 2000 characters of that.
    const std::string said = run.out + run.err;
    EXPECT_EQ(run.status, c.status) << said.substr(0, 2000);
    EXPECT_NE(said.find(c.says), std::string::npos) << c.says << "\n" << said.substr(0, 2000);
    if (!c.neverSays.empty()) {
      EXPECT_EQ(said.find(c.neverSays), std::string::npos) << said.substr(0, 2000);
    }
    if (c.afterwards) c.afterwards(dir);
  }
}

TEST(HostileDataFolders, ALargeGapIsWrittenWhenAskedForAndTheSizeIsSaidFirst) {
  const TempDir dir;
  const std::string csv = dir.write("two.csv",
                                    "2001.01.01,10:00,100.000,100.000,100.000,100.000\n"
                                    "2001.01.01,11:00,100.000,100.000,100.000,100.000\n"
                                    "2011.01.01,10:00,100.000,100.000,100.000,100.000\n");
  dir.write("data/etc/pairinfo.txt", pairInfoWith("0.001"));
  // Only the hourly step is asked for, with the gap allowed.
  const ToolRun run = runTool({"import", "--pair", "USDJPY", "--input", csv, "--out", dir.file("data"), "--steps",
                               "1時間", "--allow-large-gaps"});
  EXPECT_EQ(run.status, 0) << run.err;
  // 87,649 hourly slots of 196 bytes each, said before the files are written.
  const auto said = run.err.find("writing 46 files, 16.4 MB");
  EXPECT_NE(said, std::string::npos) << run.err;
  // The size line must come before the line reporting the written files.
  EXPECT_LT(said, run.err.find("wrote 1 price files"));
  EXPECT_TRUE(fs::exists(dir.file("data/ohlc/USDJPY_1時間.hst")));
}
