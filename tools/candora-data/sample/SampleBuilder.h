// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bundled sample: a whole data folder built from real daily reference rates. Each needed dollar
// leg gets a synthesized minute path through its published rates (BridgePath); each pair's minute
// bars come from its legs and go straight into the requested time steps, without storing the minute
// path; then the indicator files and the pair information follow, and the conversion table of
// every day the rates cover.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DataReport.h"
#include "Vocabulary.h"
#include "PairInfo.h"

namespace candora::data {

constexpr uint64_t kDefaultSampleSeed = 20070101;

struct SampleOptions {
  std::string ratesFile;
  std::string outDir;
  std::string pairInfoFile;  // copied into outDir/etc when that has none
  std::vector<Pair> pairs;
  std::vector<TimeStep> steps;
  // MinuteTime of 00:00 of the first and the last day; without them, the first and the last day
  // the rates were published.
  std::optional<int32_t> fromDay;
  std::optional<int32_t> toDay;
  uint64_t seed = kDefaultSampleSeed;
  // Without them the folder holds the price files alone: enough to measure the bars, or for a
  // program that computes its indicators where they are used.
  bool indicatorFiles = true;
};

// The defaults of `candora-data sample`: USDJPY, 1時間足 and longer, every day the rates cover.
SampleOptions defaultSampleOptions();

struct SampleSummary {
  int priceFiles = 0;
  int indicatorFiles = 0;
  int conversionRows = 0;
};

// Throws FileError / ConvertError for unusable input (rates or pair information missing, a range
// with no rates) and for files that cannot be written; problems in single rows go to `report`.
SampleSummary buildSample(const SampleOptions& options, DataReport& report);

}  // namespace candora::data
