// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real bars from a CSV file into a data folder: the bars are read (CsvBars), aggregated into each
// requested time step, written as price files and followed by their indicator files.

#include <cstdint>
#include <string>
#include <vector>

#include "DataReport.h"
#include "HistoricalData.h"
#include "Vocabulary.h"
#include "PairInfo.h"
#include "SourceClock.h"

namespace candora::data {

struct ImportOptions {
  Pair pair{};
  std::string inputFile;
  std::string outDir;
  std::string pairInfoFile;     // copied into outDir/etc when that has none
  std::vector<TimeStep> steps;  // empty: every step the input's bars can fill
  SourceClock clock;            // what the file's times without a zone of their own are in
  // A gap between two bars is written as empty slots of every file of its step; a gap whose empty
  // slots would take more than this is refused unless allowLargeGaps, since two lines of a CSV
  // file ten years apart would otherwise fill the disk with nothing.
  int64_t largestGapBytes = kDefaultLargestGapBytes;
  bool allowLargeGaps = false;
  // Without, only the price files: Candora makes the indicator files it needs itself.
  bool indicators = true;
  static constexpr int64_t kDefaultLargestGapBytes = int64_t{256} << 20;
};

struct ImportSummary {
  std::size_t bars = 0;  // distinct bars read
  std::size_t dataLines = 0, malformed = 0, outOfOrder = 0, duplicates = 0;
  int32_t inputMinutes = 0;  // the finest step the input's bar times allow
  std::vector<TimeStep> written;
  int indicatorFiles = 0;
};

// The finest bar length the times allow: the greatest common divisor of their distances from the
// grid origin. A step can be made from the bars only if its length is a multiple of this.
int32_t inputResolution(const std::vector<HistoricalRecord>& bars);

// The bytes the price file of `bars` and its indicator files take on disk.
int64_t outputBytesFor(const std::vector<HistoricalRecord>& bars, TimeStep step);

// The summary as lines of key=value (pair, bars, dataLines, malformed, outOfOrder, duplicates, and
// steps, the ordinals written), for a program that runs the import to read back.
void writeSummaryFile(const std::string& fileName, Pair pair, const ImportSummary& summary);

// Problems in the input go to `report` (and leave the rest of the import intact); the size of what
// will be written is noted there before anything is written. Throws FileError / ConvertError
// when the input cannot be read at all or holds no bar, when a gap is larger than the options
// allow, or when the files cannot be written.
ImportSummary importBars(const ImportOptions& options, DataReport& report);

}  // namespace candora::data
