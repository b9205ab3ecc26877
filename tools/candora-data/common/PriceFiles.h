#pragma once
// Whole-file access to the data folder for the builder: every slot of a price file at once (read
// by the price file's own home in the market library), the names of price and indicator files, and
// writing one pair and step.

#include <functional>
#include <optional>
#include <string>

#include "DataReport.h"
#include "Indicators.h"
#include "HistoricalData.h"

namespace candora::data {

struct PriceFile {
  PriceFileHeader header;
  PriceSeries series;  // every slot from the header's first time to its last, unmasked
};

// Throws EInOutError (missing, unreadable or shorter than its header promises) or EConvertError
// (a header that describes no grid), naming the file.
PriceFile readWholePriceFile(const std::string& fileName);

// "USDJPY_1時間.hst" → pair and step; nothing for any other name.
struct PriceFileName {
  Pair pair;
  TimeStep step;
};
std::optional<PriceFileName> parsePriceFileName(const std::string& name);

// "3_5_4_2.vll" → its ordinals, with the period present exactly when the value type takes one.
struct ValueFileName {
  Pair pair;
  TimeStep step;
  CalcValueType valueType;
  CalcPeriod period;
};
std::optional<ValueFileName> parseValueFileName(const std::string& name);

// Called after each file written, with the count so far.
using FileCallback = std::function<void(int written)>;

// Writes the price file of `bars` and all its indicator files into the current data root
// (getOhlcPath, getValueListPath), creating the folders. Returns the number of files written.
int writePriceAndIndicatorFiles(Pair pair, TimeStep step, const std::vector<HistoricalRecord>& bars,
                                const FileCallback& onFile = {});
// (Re)computes the indicator files of an existing price file. Returns the number written.
int writeIndicatorFiles(const PriceFile& file, const FileCallback& onFile = {});

}  // namespace candora::data
