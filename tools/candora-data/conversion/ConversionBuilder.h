// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily yen rates of the six yen pairs (etc/conversionrate.txt). The bundled table comes from
// the real daily reference rates, every day of the years they cover; a folder of imported data
// gets one from its yen pairs' price files, laid over the table it had, so that it never loses a
// day: each day's rate is the close of the pair's last bar that starts on that day, from the daily
// bars or, where there are none, the hourly ones (then any other step that fits a day evenly).

#include <string>
#include <vector>

#include "DataReport.h"
#include "RatesTable.h"

namespace candora::data {

struct ConversionSummary {
  int rows = 0;
  int32_t firstDay = 0, lastDay = 0;
  std::vector<std::string> sources;     // the price files used, one per yen pair found
  std::vector<std::string> unreadable;  // the price files of yen pairs that could not be used
};

// Writes conversionRateFileName() of the current data root: the yen pairs' rates laid over the
// table the file held (its days kept, each pair's rate replaced where a price file has one), one
// row per day from the first to the last day either has, no gaps, −999999 where a pair has none
// that day. Writes nothing and returns no rows when no yen pair has a usable price file. A price
// file whose bars lie on days the table cannot carry (before the first day a serial counts) is
// unreadable for it. Throws FileError when the file cannot be written, ConvertError (naming the
// file and line) when the table there cannot be read.
ConversionSummary buildConversionTable(DataReport& report);

// Writes conversionRateFileName() of the current data root from the daily reference rates alone:
// one row for every day from the first to the last row of `rates`, each yen pair's rate the
// product of its legs' published rates (EURJPY = EURUSD × USDJPY); a day without a fixing of
// both legs takes the nearest day that has one. Needs the pair information (the rate units).
ConversionSummary buildConversionTableFromRates(const RatesTable& rates);

}  // namespace candora::data
