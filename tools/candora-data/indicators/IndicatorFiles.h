// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicator files of price files in the current data root: written beside a new price file,
// recomputed for one already there, or recomputed for every price file of a data folder.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DataReport.h"
#include "HistoricalData.h"
#include "PriceFiles.h"

namespace candora::data {

// Called after each file written, with the count so far; the files are written by two threads, but
// the calls come one at a time.
using FileCallback = std::function<void(int written)>;

// Writes the price file of `bars` into the current data root's ohlc/, creating it.
void writePriceFile(Pair pair, TimeStep step, const std::vector<HistoricalRecord>& bars);
// Writes the price file of `bars` and all its indicator files into the current data root
// (ohlcPath, valueListPath), creating the folders. Returns the number of files written.
int writePriceAndIndicatorFiles(Pair pair, TimeStep step, const std::vector<HistoricalRecord>& bars,
                                const FileCallback& onFile = {});
// (Re)computes the indicator files of an existing price file. Returns the number written.
int writeIndicatorFiles(const PriceFile& file, const FileCallback& onFile = {});

struct IndicatorRebuild {
  std::size_t priceFiles = 0;  // the price files found, those skipped included
  int indicatorFiles = 0;      // the indicator files written
};

// (Re)computes the indicator files of the price files in `folder`/ohlc, only of one pair or one
// step when given. A price file that cannot be read or whose header names another pair or step
// goes to `report` and is skipped. Throws FileError when `folder` is not a folder or holds no
// such price file.
IndicatorRebuild rebuildIndicatorFiles(const std::string& folder, std::optional<Pair> onlyPair,
                                       std::optional<TimeStep> onlyStep, DataReport& report);

}  // namespace candora::data
