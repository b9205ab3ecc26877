// SPDX-License-Identifier: GPL-3.0-or-later
// Indicator value lists (valueList/*.vll): the whole-file decoder, and the window reader over a
// window that the first bytes of the input steer to either end of the file.

#include <bit>
#include <cmath>
#include <algorithm>
#include <climits>
#include <cstring>

#include "FuzzSupport.h"
#include "ValueFile.h"
#include "ValueList.h"

using namespace candora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::rejectingQuietly([&] { decodeValueFile(fuzz::asText(data, size), "fuzz.vll"); });
  const std::string file = fuzz::writeScratchFile("fuzz.vll", data, size);
  float first = 0;
  if (size >= 20) std::memcpy(&first, data + 16, sizeof first);
  const int32_t firstTime = std::isfinite(first) && std::fabs(first) < 2e9f ? static_cast<int32_t>(first) : 0;
  const uint8_t shift = size > 0 ? data[size - 1] : 0;
  // Windows of sixty hours just before and some days after the file's first time, held inside
  // the serials.
  for (const int64_t wanted : {int64_t{firstTime} - shift * 60, int64_t{firstTime} + shift * 1440}) {
    const auto start = static_cast<int32_t>(std::clamp<int64_t>(wanted, INT32_MIN, INT32_MAX - 3600));
    fuzz::rejectingQuietly([&] {
      ValueList window;
      window.loadFile(file, start, start + 60 * 60);
      float low = 0, high = 0;
      window.minMax(low, high, 0, window.count() - 1);
    });
  }
  return 0;
}
