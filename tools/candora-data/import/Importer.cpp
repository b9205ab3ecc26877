// SPDX-License-Identifier: GPL-3.0-or-later
#include "Importer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "AtomicFile.h"
#include "BarAggregator.h"
#include "CsvBars.h"
#include "DataFolder.h"
#include "DateTime.h"
#include "Errors.h"
#include "IndicatorFiles.h"
#include "Indicators.h"
#include "PriceFile.h"
#include "Progress.h"
#include "ValueFile.h"
#include "Vocabulary.h"

namespace candora::data {

// The bar spacing is the greatest common divisor of each bar's offset from kGridOrigin, taken
// modulo 30 days. Bars at offsets 0, 15 and 60 minutes give 15. Since gcd(0, x) = x, bars lying
// exactly on 30-day multiples add nothing, and when all of them do, the result is 30 days. The
// loop stops at 1 because the divisor cannot fall lower.
int32_t inputResolution(const std::vector<HistoricalRecord>& bars) {
  // Thirty days is the longest step; distances beyond it say nothing about the bar length.
  constexpr int32_t kLongestStep = 30 * 1440;
  int32_t g = 0;
  for (const HistoricalRecord& bar : bars) {
    // In C++ the remainder of a negative difference is negative, so it is wrapped into 0 to
    // kLongestStep - 1 on the next line.
    int32_t offset = (bar.time - kGridOrigin) % kLongestStep;
    if (offset < 0) offset += kLongestStep;
    g = std::gcd(g, offset);
    if (g == 1) break;
  }
  return g == 0 ? kLongestStep : g;
}

namespace {

// One empty slot of a step costs one price record and one value in each indicator file.
int64_t bytesPerSlot() {
  // The size for one record less the size for none removes any fixed part of a price file, leaving
  // the cost of one record.
  return priceFileSizeFor(1) - priceFileSizeFor(0) + static_cast<int64_t>(indicatorKinds().size()) * kValueSize;
}

std::string megabytes(int64_t bytes) {
  char text[32];
  // Bytes are divided by 1 << 20, so "MB" here means 1,048,576 bytes.
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
  return text;
}

// Refuses the first gap whose empty slots would take more than the options allow.
void checkGaps(const std::vector<HistoricalRecord>& bars, TimeStep step, const ImportOptions& options) {
  if (options.allowLargeGaps) return;
  const int64_t minutes = minutesOf(step);
  for (std::size_t k = 1; k < bars.size(); ++k) {
    // The empty slots between neighbouring bars: hourly bars at 10:00 and 15:00 give 300 / 60 - 1
    // = 4. Only the first gap over the limit is reported, by the exception.
    const int64_t emptySlots = (static_cast<int64_t>(bars[k].time) - bars[k - 1].time) / minutes - 1;
    const int64_t bytes = emptySlots * bytesPerSlot();
    if (bytes <= options.largestGapBytes) continue;
    throw ConvertError("\"" + options.inputFile + "\" has no bars from " + formatIsoMinutes(bars[k - 1].time) + " to " +
                       formatIsoMinutes(bars[k].time) + ": the " + toCandleString(step) + " files would hold " +
                       megabytes(bytes) + " of empty slots for it, more than the " +
                       megabytes(options.largestGapBytes) +
                       " allowed; import the parts on either side separately, or give --allow-large-gaps");
  }
}

}  // namespace

int64_t outputBytesFor(const std::vector<HistoricalRecord>& bars, TimeStep step) {
  if (bars.empty()) return 0;
  // The slots run from the first bar to the last inclusive, so hourly bars from 00:00 to 23:00
  // take 24.
  const int64_t slots = (static_cast<int64_t>(bars.back().time) - bars.front().time) / minutesOf(step) + 1;
  return priceFileSizeFor(slots) + static_cast<int64_t>(indicatorKinds().size()) * valueFileSizeFor(slots);
}

void writeSummaryFile(const std::string& fileName, Pair pair, const ImportSummary& summary) {
  std::string text = "pair=" + toString(pair) + "\nbars=" + std::to_string(summary.bars) +
                     "\ndataLines=" + std::to_string(summary.dataLines) +
                     "\nmalformed=" + std::to_string(summary.malformed) +
                     "\noutOfOrder=" + std::to_string(summary.outOfOrder) +
                     "\nduplicates=" + std::to_string(summary.duplicates) + "\nsteps=";
  // The written steps become a comma-separated list of their ordinals, with no comma before the
  // first.
  for (std::size_t i = 0; i < summary.written.size(); ++i)
    text += (i ? "," : "") + std::to_string(ordinal(summary.written[i]));
  writeFileAtomically(fileName, text + "\n");
}

ImportSummary importBars(const ImportOptions& options, DataReport& report) {
  const DataFolder folder(options.outDir, options.pairInfoFile);
  // The reciprocal is rounded so that a factor of 0.001 gives exactly 1000, not a value a hair off
  // it from floating point.
  const double unitsPerPrice = std::round(1.0 / rateFactorOf(options.pair));
  const CsvImport csv = readCsvBars(options.inputFile, unitsPerPrice, report, options.clock);
  // An input without one usable bar is refused before any file is written.
  if (csv.bars.empty())
    throw ConvertError("\"" + options.inputFile + "\" holds no bar that could be read (" +
                       std::to_string(csv.dataLines) + " data lines)");

  ImportSummary summary;
  summary.bars = csv.bars.size();
  summary.dataLines = csv.dataLines;
  summary.malformed = csv.malformed;
  summary.outOfOrder = csv.outOfOrder;
  summary.duplicates = csv.duplicates;
  summary.inputMinutes = inputResolution(csv.bars);
  std::vector<TimeStep> steps;
  // Steps are taken in ordinal order, not in the order of options.steps, so `steps` and
  // `summary.written` follow that order.
  for (int s = 0; s < kTimeStepCount; ++s) {
    const TimeStep step = fromOrdinal<TimeStep>(s);
    const bool requested =
        options.steps.empty() || std::find(options.steps.begin(), options.steps.end(), step) != options.steps.end();
    if (!requested) continue;
    // A step can be built only from bars whose spacing divides it: 15-minute input makes 60-minute
    // bars but not 5-minute ones. A step left out of the defaults is skipped quietly; one asked
    // for by name is reported.
    if (minutesOf(step) % summary.inputMinutes == 0) {
      steps.push_back(step);
    } else if (!options.steps.empty()) {
      report.problem("steps finer than the input", toCandleString(step) + " cannot be made: the bars of \"" +
                                                       options.inputFile + "\" lie " +
                                                       std::to_string(summary.inputMinutes) + " minutes apart");
    }
  }

  // Everything is measured before the first byte is written.
  std::vector<std::vector<HistoricalRecord>> barsOfStep;
  // barsOfStep is filled in step with `steps`, so index i of one belongs to index i of the other
  // in the writing loop.
  int64_t total = 0;
  for (const TimeStep step : steps) {
    barsOfStep.push_back(aggregateBars(csv.bars, step));
    checkGaps(barsOfStep.back(), step, options);
    total += outputBytesFor(barsOfStep.back(), step);
  }
  // One price file, plus one file per indicator kind when indicators are written.
  const std::size_t filesPerStep = options.indicators ? 1 + indicatorKinds().size() : 1;
  report.note("writing " + std::to_string(steps.size() * filesPerStep) + " files, " + megabytes(total) + ", into " +
              options.outDir);

  for (std::size_t i = 0; i < steps.size(); ++i) {
    const TimeStep step = steps[i];
    const std::vector<HistoricalRecord>& bars = barsOfStep[i];
    if (options.indicators) {
      Progress progress("  " + toString(options.pair) + " " + toCandleString(step), static_cast<int64_t>(filesPerStep));
      // One is subtracted so that indicatorFiles counts the indicator files alone, leaving out the
      // price file written with them.
      summary.indicatorFiles +=
          writePriceAndIndicatorFiles(options.pair, step, bars, [&progress](int n) { progress.step(n); }) - 1;
    } else {
      writePriceFile(options.pair, step, bars);
    }
    // A step is recorded only after its files are written, so if a later step throws, the files of
    // the earlier steps remain on disk.
    summary.written.push_back(step);
  }
  return summary;
}

}  // namespace candora::data
