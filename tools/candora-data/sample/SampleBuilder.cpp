// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleBuilder.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "BarAggregator.h"
#include "BridgePath.h"
#include "ConversionBuilder.h"
#include "DataFolder.h"
#include "DataRandom.h"
#include "DateTime.h"
#include "Errors.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "IndicatorFiles.h"
#include "Indicators.h"
#include "MarketCalendar.h"
#include "Rounding.h"
#include "Progress.h"
#include "RatesTable.h"

namespace candora::data {

namespace {

// Added to the pair's ordinal to give each pair its own stream number for the wick draws.
constexpr uint64_t kWickPurpose = 1000;
// How far, in standard deviations of the minute's move, a minute's high and low reach beyond its
// open and close on average.
constexpr double kWickScale = 0.7;

// The two dollar legs of a pair; a side that is USD has no leg and gets -1.
struct PairLegs {
  int base;  // leg index, or -1 for USD
  int quote;
};

// Both sides go through legOf, so USD on either side, as in USDJPY, comes out as -1 there.
PairLegs legsOf(Pair pair) { return {legOf(baseCurrency(pair)), legOf(quoteCurrency(pair))}; }

// Streams one pair's minute bars from its legs into one aggregator per requested step.
std::vector<BarAggregator> aggregatePair(Pair pair, const std::map<int, LegPath>& paths, const SampleOptions& options,
                                         int32_t start, int32_t end) {
  // A USD side gets no path, so logAt and the deviation sums below count it as 0.
  const PairLegs legs = legsOf(pair);
  const LegPath* base = legs.base >= 0 ? &paths.at(legs.base) : nullptr;
  const LegPath* quote = legs.quote >= 0 ? &paths.at(legs.quote) : nullptr;
  // The pair's log price is the base leg's value minus the quote leg's; for USDJPY the base is
  // USD, so it is just the negated JPY leg.
  const auto logAt = [&](int32_t t) { return (base ? base->at(t) : 0.0) - (quote ? quote->at(t) : 0.0); };
  // The reciprocal is rounded so that floating error in the rate factor cannot make the scale
  // slightly off an integer; a factor of 0.001 gives exactly 1000 units per price.
  const double unitsPerPrice = std::round(1.0 / rateFactorOf(pair));
  const auto units = [unitsPerPrice](double logPrice) {
    // Back from log space and into integer rate units; with 1000 units per price, a log price of
    // ln(150.1234) becomes 150123.
    return static_cast<int32_t>(roundHalfEven(std::exp(logPrice) * unitsPerPrice));
  };

  std::vector<BarAggregator> aggregators;
  // One aggregator per requested step, in the order of options.steps, all fed from the same minute
  // bars.
  for (const TimeStep step : options.steps) aggregators.emplace_back(step);
  Progress progress("  " + toString(pair) + " bars", end - start);
  Random wicks(0);
  // The generator is reseeded whenever the day changes, so a day's wicks depend only on the seed,
  // the pair and the day, not on where the range starts.
  int64_t wickDay = -1;
  for (int32_t t = start; t < end; ++t) {
    progress.update(t - start);
    // A minute with the market closed yields no bar.
    if (!isMarketOpen(t)) continue;
    // A minute closes where the next one opens, so the legs are read one minute past t.
    const double open = logAt(t), close = logAt(t + 1);
    // Where either leg yields NaN, the minute is left out.
    if (std::isnan(open) || std::isnan(close)) continue;
    // floorDiv keeps minutes before time zero on the day they belong to.
    const int64_t day = floorDiv(t, kMinutesPerDay);
    if (day != wickDay) {
      wickDay = day;
      wicks = Random::forStream(options.seed, kWickPurpose + ordinal(pair), day);
    }
    // The dollar's part of both legs' moves cancels in a cross rate, as far as their sizes agree.
    const double dollar = (base ? base->dollarDeviationAt(t) : 0.0) - (quote ? quote->dollarDeviationAt(t) : 0.0);
    // The legs' own parts are added as variances, and the dollar part enters squared; with dollar
    // deviations 0.0003 and 0.0002 and own variances 1e-8 each, sd = sqrt(0.0001² + 2e-8) ≈
    // 0.000173.
    const double own = (base ? base->ownVarianceAt(t) : 0.0) + (quote ? quote->ownVarianceAt(t) : 0.0);
    const double sd = std::sqrt(dollar * dollar + own);
    // Two draws a minute, up first and then down; changing their order or count changes every
    // later wick of the day.
    const double up = std::fabs(wicks.nextNormal()) * kWickScale * sd;
    const double down = std::fabs(wicks.nextNormal()) * kWickScale * sd;
    HistoricalRecord bar;
    bar.time = t;
    bar.open = units(open);
    bar.close = units(close);
    // The high lies above both open and close and the low below both in log space; exp and
    // rounding never reverse order, so this still holds in units.
    bar.high = units(std::max(open, close) + up);
    bar.low = units(std::min(open, close) - down);
    for (BarAggregator& aggregator : aggregators) aggregator.add(bar);
  }
  // The aggregators are returned unfinished; the caller calls finish on each.
  return aggregators;
}

void writePriceFileAlone(Pair pair, TimeStep step, const std::vector<HistoricalRecord>& bars) {
  // The error_code form turns a failure into a FileError that names the folder; a folder that
  // already exists is not an error.
  std::error_code ec;
  std::filesystem::create_directories(ohlcPath(), ec);
  if (ec) throw FileError("Cannot create the folder \"" + ohlcPath() + "\": " + ec.message());
  writeHistoricalDataFile(historicalDataFileName(pair, step), pair, step, bars);
}

}  // namespace

// Time steps with ordinal 5 and up, in order.
SampleOptions defaultSampleOptions() {
  SampleOptions options;
  options.pairs = {Pair::USDJPY};
  for (uint8_t s = 5; s < kTimeStepCount; ++s) options.steps.push_back(TimeStep(s));
  return options;
}

SampleSummary buildSample(const SampleOptions& options, DataReport& report) {
  const RatesTable rates = readRatesTable(options.ratesFile, report);
  // With no rows there is no first or last day to default to.
  if (rates.rows.empty()) throw ConvertError("\"" + options.ratesFile + "\" holds no rates");
  const auto dayOf = [](const RateRow& row) { return minutesOf(row.year, row.month, row.day); };
  const int32_t start = options.fromDay.value_or(dayOf(rates.rows.front()));
  const int32_t lastDay = options.toDay.value_or(dayOf(rates.rows.back()));
  // A range of one day, lastDay equal to start, is allowed.
  if (lastDay < start) throw ConvertError("The sample's last day lies before its first day");
  // end is exclusive and takes in every minute of the last day; one day gives end - start = 1440.
  const int32_t end = lastDay + kMinutesPerDay;
  const DataFolder folder(options.outDir, options.pairInfoFile);

  BridgeSettings settings;
  settings.seed = options.seed;
  // A leg's path takes 16 bytes a minute, some 200 MB over the years the rates cover: each is made
  // when a pair first needs it and let go when no later pair does.
  std::map<int, LegPath> paths;
  // Whether any pair from index first onward has leg as its base or quote.
  const auto neededFrom = [&options](std::size_t first, int leg) {
    for (std::size_t k = first; k < options.pairs.size(); ++k) {
      const PairLegs legs = legsOf(options.pairs[k]);
      if (legs.base == leg || legs.quote == leg) return true;
    }
    return false;
  };

  SampleSummary summary;
  for (std::size_t k = 0; k < options.pairs.size(); ++k) {
    const Pair pair = options.pairs[k];
    const PairLegs legs = legsOf(pair);
    // Only missing legs are built; a leg already kept from an earlier pair is reused.
    for (const int leg : {legs.base, legs.quote})
      if (leg >= 0 && !paths.contains(leg))
        paths.emplace(leg, buildLegPath(legFixings(rates, leg), leg, start, end, settings));
    std::vector<BarAggregator> aggregators = aggregatePair(pair, paths, options, start, end);
    // Legs are dropped right after the bars are made, before the files are written, so their
    // memory is gone during writing.
    std::erase_if(paths, [&](const auto& path) { return !neededFrom(k + 1, path.first); });
    for (BarAggregator& aggregator : aggregators) {
      const std::vector<HistoricalRecord> bars = aggregator.finish();
      // The pair's remaining steps are skipped too, and no price file is counted for it.
      if (bars.empty()) {
        report.problem("pairs without rates", toString(pair) + ": no published rates between " +
                                                  formatIsoMinutes(start).substr(0, 10) + " and " +
                                                  formatIsoMinutes(lastDay).substr(0, 10));
        break;
      }
      ++summary.priceFiles;
      if (!options.indicatorFiles) {
        writePriceFileAlone(pair, aggregator.step(), bars);
        continue;
      }
      // One progress step for the price file and one for each indicator kind.
      Progress progress("  " + toString(pair) + " " + toCandleString(aggregator.step()),
                        1 + static_cast<int64_t>(indicatorKinds().size()));
      // The count returned includes the price file, already added to priceFiles, hence the - 1.
      summary.indicatorFiles +=
          writePriceAndIndicatorFiles(pair, aggregator.step(), bars, [&progress](int n) { progress.step(n); }) - 1;
    }
  }
  // The yen values of every day the rates cover, whatever years the bars were made for.
  summary.conversionRows = buildConversionTableFromRates(rates).rows;
  return summary;
}

}  // namespace candora::data
