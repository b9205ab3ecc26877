// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Price bars from CSV files as brokers and data vendors export them: the whole file read line by
// line (CsvBarLine) after its header, if it has one that names the columns (CsvColumns).

#include <cstddef>
#include <string>
#include <vector>

#include "DataReport.h"
#include "HistoricalData.h"
#include "SourceClock.h"

namespace candora::data {

struct CsvImport {
  std::vector<HistoricalRecord> bars;  // in time order, one per time, prices in rate units
  std::size_t dataLines = 0;           // lines that were neither blank nor the header
  std::size_t malformed = 0;
  std::size_t outOfOrder = 0;
  std::size_t duplicates = 0;
};

// Reads the whole file. `unitsPerPrice` turns a price into integer rate units (1000 for 0.001).
// Times without a zone of their own are read on `clock` and turned into UTC line by line, before
// their order is judged. Malformed lines are reported with their line number and skipped; lines
// whose time goes backwards are reported and the bars sorted; a repeated time is reported and the
// later line skipped, as is a line too long for any bar (it is read past, never held). UTF-16 with a
// byte-order mark is decoded; without one it is refused, as is a file that is no text (an archive,
// a compressed file), saying what it looks like. Throws FileError when the file cannot be read.
CsvImport readCsvBars(const std::string& fileName, double unitsPerPrice, DataReport& report,
                      SourceClock clock = SourceClock());

}  // namespace candora::data
