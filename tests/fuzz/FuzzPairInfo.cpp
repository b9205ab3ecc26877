// SPDX-License-Identifier: GPL-3.0-or-later
// The pair information list (etc/pairinfo.txt), then every row's rate pattern and factor through
// the number formatter, at rates from the input's own bytes and at the ends of int32.

#include <climits>
#include <cstring>

#include "FuzzSupport.h"
#include "NumberFormat.h"
#include "PairInfo.h"

using namespace candora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string file = fuzz::writeScratchFile("pairinfo.txt", data, size);
  int32_t fromInput = 92345;
  if (size >= 4) std::memcpy(&fromInput, data, sizeof fromInput);
  fuzz::rejectingQuietly([&] {
    const PairList list(file);
    const PairListScope installed(&list);
    for (int p = 0; p < list.count() && p < kPairCount; ++p)
      for (const int32_t rate : {fromInput, INT32_MIN, INT32_MAX, 0}) rateToString(fromOrdinal<Pair>(p), rate);
  });
  return 0;
}
