// SPDX-License-Identifier: GPL-3.0-or-later
// Price files (ohlc/*.hst): the whole-file decoder, and the window reader over a window that the
// first bytes of the input steer to either end of the file.

#include <algorithm>
#include <climits>
#include <cstring>

#include "FuzzSupport.h"
#include "HistoricalData.h"
#include "PriceFile.h"

using namespace candora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::rejectingQuietly([&] { decodePriceFile(fuzz::asText(data, size), "fuzz.hst"); });
  const std::string file = fuzz::writeScratchFile("fuzz.hst", data, size);
  int32_t firstTime = 0;
  if (size >= 36) std::memcpy(&firstTime, data + 32, sizeof firstTime);
  const uint8_t shift = size > 0 ? data[size - 1] : 0;
  // Windows of sixty hours just before and some days after the file's first time, held inside
  // the serials.
  for (const int64_t wanted : {int64_t{firstTime} - shift * 60, int64_t{firstTime} + shift * 1440}) {
    const auto start = static_cast<int32_t>(std::clamp<int64_t>(wanted, INT32_MIN, INT32_MAX - 3600));
    fuzz::rejectingQuietly([&] {
      HistoricalData window;
      window.loadFile(file, start, start + 60 * 60);
      int32_t low = 0, high = 0;
      window.minMax(low, high, 0, window.count() - 1);
    });
  }
  return 0;
}
