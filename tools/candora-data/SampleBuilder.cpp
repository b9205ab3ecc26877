/*
 * Builds a sample data folder from published rates. Each currency leg gets one minute path, built
 * once and shared by every pair that uses it; USD has no path and counts as zero. Each pair's
 * minute bars are the difference of its two legs' log paths, with random wicks added, and are fed
 * into one aggregator per requested step. Each step's bars are then written with their indicator
 * files. TDataFolder is made before any writing, because it points the data root at the output
 * folder, and the conversion table is built last, and only when at least one price file was
 * written.
 */
#include "SampleBuilder.h"

#include <cmath>
#include <map>

#include "BarAggregator.h"
#include "BridgePath.h"
#include "ConversionBuilder.h"
#include "DataFolder.h"
#include "DataRandom.h"
#include "MarketCalendar.h"
#include "PriceFiles.h"
#include "Progress.h"
#include "RatesTable.h"
#include "untIDateTime.h"
#include "untMyMath.h"
#include "untNivraUtil.h"

namespace candora::data {

namespace {

// Added to the pair's ordinal to make the stream id, so each pair draws its wicks from its own
// stream.
constexpr uint64_t kWickPurpose = 1000;
// How far, in standard deviations of the minute's move, a minute's high and low reach beyond its
// open and close on average.
constexpr double kWickScale = 0.7;

// The legs of one pair, looked up once so that buildSample and aggregatePair agree on which paths
// a pair needs.
struct TPairLegs {
  int base;   // leg index, or -1 for USD
  int quote;
};

TPairLegs legsOf(TPair pair) {
  return {legOf(pair.getBaseCurrency()), legOf(pair.getQuoteCurrency())};
}

// Streams one pair's minute bars from its legs into one aggregator per requested step.
std::vector<TBarAggregator> aggregatePair(TPair pair, const std::map<int, TLegPath>& paths,
                                          const TSampleOptions& options, int32_t start, int32_t end) {
  const TPairLegs legs = legsOf(pair);
  // paths.at throws if a leg has no path; buildSample builds every leg of every pair in
  // options.pairs before this is called.
  const TLegPath* base = legs.base >= 0 ? &paths.at(legs.base) : nullptr;
  const TLegPath* quote = legs.quote >= 0 ? &paths.at(legs.quote) : nullptr;
  // The pair's log price is its base leg's log minus its quote leg's log, and a USD leg adds 0.
  // For USDJPY only the JPY leg counts, so logAt is minus that path.
  const auto logAt = [&](int32_t t) { return (base ? base->at(t) : 0.0) - (quote ? quote->at(t) : 0.0); };
  // Rounded so that a factor such as 0.001 gives exactly 1000 units, and not something just below
  // it from floating-point division.
  const double unitsPerPrice = std::round(1.0 / pair.getRateFactor());
  const auto units = [unitsPerPrice](double logPrice) {
    // Turns the log price back into a price and then into integer rate units: a price of 110.1234
    // with 1000 units per price becomes 110123.
    return static_cast<int32_t>(roundHalfEven(std::exp(logPrice) * unitsPerPrice));
  };

  std::vector<TBarAggregator> aggregators;
  for (const TTimeStep step : options.steps) aggregators.emplace_back(step);
  TProgress progress("  " + pair.getToString() + " bars", end - start);
  // Only a placeholder; wickDay starts at -1, so the first open minute reseeds the stream.
  TRandom wicks(0);
  int64_t wickDay = -1;
  // Each minute from start up to end, where end is exclusive.
  for (int32_t t = start; t < end; ++t) {
    progress.update(t - start);
    if (!isMarketOpen(t)) continue;
    // A minute's close is the path one minute later, so each bar opens where the previous minute
    // closed.
    const double open = logAt(t), close = logAt(t + 1);
    // A NaN on either leg leaves no bar for that minute.
    if (std::isnan(open) || std::isnan(close)) continue;
    // Reseeding per day makes a day's wicks depend only on seed, pair and day, and not on where
    // the sample's range begins.
    const int64_t day = floorDiv(t, kMinutesPerDay);
    if (day != wickDay) {
      wickDay = day;
      wicks = TRandom::forStream(options.seed, kWickPurpose + pair.getOrdinal(), day);
    }
    // The dollar's part of both legs' moves cancels in a cross rate, as far as their sizes agree.
    const double dollar = (base ? base->dollarDeviationAt(t) : 0.0) - (quote ? quote->dollarDeviationAt(t) : 0.0);
    const double own = (base ? base->ownVarianceAt(t) : 0.0) + (quote ? quote->ownVarianceAt(t) : 0.0);
    // The combined standard deviation of the pair's minute move: the dollar part that doesn't
    // cancel, squared, plus both legs' own variances.
    const double sd = std::sqrt(dollar * dollar + own);
    const double up = std::fabs(wicks.nextNormal()) * kWickScale * sd;
    const double down = std::fabs(wicks.nextNormal()) * kWickScale * sd;
    THistoricalRecord bar;
    bar.time = t;
    bar.open = units(open);
    bar.close = units(close);
    // Wicks are added in log space beyond the larger and smaller of open and close. Rounding keeps
    // their order, so high ≥ max(open, close) and low ≤ min(open, close) in units too.
    bar.high = units(std::max(open, close) + up);
    bar.low = units(std::min(open, close) - down);
    for (TBarAggregator& aggregator : aggregators) aggregator.add(bar);
  }
  return aggregators;
}

}  // namespace

TSampleOptions defaultSampleOptions() {
  TSampleOptions options;
  options.pairs = {TPair(TPair::USDJPY)};
  // Every step ordinal from 5 up to the last one.
  for (uint8_t s = 5; s < TTimeStep::kCount; ++s) options.steps.push_back(TTimeStep(s));
  options.fromDay = minutesOf(2005, 1, 1);
  options.toDay = minutesOf(2011, 12, 31);
  return options;
}

TSampleSummary buildSample(const TSampleOptions& options, TDataReport& report) {
  // Equal days are allowed and give a one-day sample.
  if (options.toDay < options.fromDay) throw EConvertError("The sample's last day lies before its first day");
  const TRatesTable rates = readRatesTable(options.ratesFile, report);
  const TDataFolder folder(options.outDir, options.pairInfoFile);

  // end is the first minute after toDay's day, so that last day is included in full.
  const int32_t start = options.fromDay, end = options.toDay + kMinutesPerDay;
  TBridgeSettings settings;
  settings.seed = options.seed;
  std::map<int, TLegPath> paths;
  for (const TPair pair : options.pairs) {
    const TPairLegs legs = legsOf(pair);
    for (const int leg : {legs.base, legs.quote})
      if (leg >= 0 && !paths.contains(leg)) paths.emplace(leg, buildLegPath(legFixings(rates, leg), leg, start, end, settings));
  }

  TSampleSummary summary;
  for (const TPair pair : options.pairs) {
    std::vector<TBarAggregator> aggregators = aggregatePair(pair, paths, options, start, end);
    for (TBarAggregator& aggregator : aggregators) {
      const std::vector<THistoricalRecord> bars = aggregator.finish();
      // Stops at the first step that has no bars, so a pair without rates is reported only once
      // and its remaining steps are skipped.
      if (bars.empty()) {
        report.problem("pairs without rates", pair.getToString() + ": no published rates between " +
                                                  formatIsoMinutes(start).substr(0, 10) + " and " +
                                                  formatIsoMinutes(options.toDay).substr(0, 10));
        break;
      }
      // The total counts the price file plus one file for each indicator kind.
      TProgress progress("  " + pair.getToString() + " " + aggregator.step().getToCandleString(),
                         1 + static_cast<int64_t>(indicatorKinds().size()));
      summary.indicatorFiles +=
          writePriceAndIndicatorFiles(pair, aggregator.step(), bars, [&progress](int n) { progress.step(n); }) - 1;
      ++summary.priceFiles;
    }
  }
  if (summary.priceFiles > 0) summary.conversionRows = buildConversionTable(report).rows;
  return summary;
}

}  // namespace candora::data
