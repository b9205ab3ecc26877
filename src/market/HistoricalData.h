// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Price bars of one pair and time step, loaded a window at a time from ohlc/PAIR_span.hst. A window
// always yields one record per grid slot; slots outside the file or empty in it hold the marker.

#include <cstdint>
#include <string>
#include <vector>

#include "DateTime.h"
#include "Vocabulary.h"
#include "PairInfo.h"
#include "PriceFile.h"

namespace candora {

std::string priceFileRelativeName(Pair pair, TimeStep step);  // "ohlc/USDJPY_1時間.hst"
// The file a message names for the pair and step: the user's when there is one, else the data
// root's. The bars themselves come from every layer (priceLayerFiles).
std::string historicalDataFileName(Pair pair, TimeStep step);

// Reads nothing but the header; throws FileError for a missing or short file and ConvertError
// for an unknown time step.
PriceFileHeader readPriceFileHeader(const std::string& fileName);

class HistoricalData {
public:
  void clear() { records_.clear(); }
  int count() const { return static_cast<int>(records_.size()); }
  const HistoricalRecord& at(int index) const;  // throws IndexError outside the list
  const std::vector<HistoricalRecord>& records() const { return records_; }

  Pair pair{};
  TimeStep timeStep{};

  // The `count` bars that start at the bar containing `time`, from the layers of the pair and step
  // laid over each other (PriceSeries.h): the user's bar where it has one, else the bundled one.
  void load(Pair pair, TimeStep step, int32_t time, int32_t count);
  // The bars whose start times run from startTime up to, not including, endTime: the slots inside
  // the file's range come from one read.
  void loadFile(const std::string& fileName, int32_t startTime, int32_t endTime);
  // Lowest valid low and highest valid high of records fromIndex..toIndex; the marker when none.
  void minMax(int32_t& low, int32_t& high, int fromIndex, int toIndex) const;
  // Turns the bars upside down around the pivot (Mirror.h).
  void reflect(int32_t pivot);

private:
  std::vector<HistoricalRecord> records_;
};

}  // namespace candora
