// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file access to the data folder for the builder: every slot of a price file at once (read
// by the price file's own home in the market library, on two threads for the large ones) and the
// names of price and indicator files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HistoricalData.h"
#include "PriceSeries.h"

namespace candora::data {

struct PriceFile {
  PriceFileHeader header;
  PriceSeries series;  // every slot from the header's first time to its last, unmasked
};

// Throws FileError (missing, unreadable or shorter than its header promises) or ConvertError
// (a header that describes no grid), naming the file.
PriceFile readWholePriceFile(const std::string& fileName);

// "USDJPY_1時間.hst" → pair and step; nothing for any other name.
struct PriceFileName {
  Pair pair{};
  TimeStep step{};
};
std::optional<PriceFileName> parsePriceFileName(const std::string& name);

// "3_5_4_2.vll" → its ordinals, with the period present exactly when the value type takes one.
struct ValueFileName {
  Pair pair{};
  TimeStep step{};
  CalcValueType valueType{};
  CalcPeriod period{};
};
std::optional<ValueFileName> parseValueFileName(const std::string& name);

}  // namespace candora::data
