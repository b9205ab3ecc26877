// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion table (etc/conversionrate.txt), then lookups of every yen pair at times from the
// input's own bytes and at the ends of int32.

#include <climits>
#include <cstring>

#include "FuzzSupport.h"
#include "ConversionTable.h"

using namespace candora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string file = fuzz::writeScratchFile("conversionrate.txt", data, size);
  int32_t fromInput = 3682080;
  if (size >= 4) std::memcpy(&fromInput, data + size - 4, sizeof fromInput);
  fuzz::rejectingQuietly([&] {
    const ConversionTable table(file);
    if (table.count() == 0) return;
    for (const Pair pair : {Pair::NZDJPY, Pair::EURJPY, Pair::USDJPY, Pair::GBPJPY, Pair::CHFJPY, Pair::AUDJPY})
      for (const int32_t time : {fromInput, INT32_MIN, INT32_MAX, table.at(0).time}) table.rate(pair, time);
  });
  return 0;
}
