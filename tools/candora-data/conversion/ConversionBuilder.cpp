// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConversionBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "AtomicFile.h"
#include "ConversionTable.h"
#include "DataFolders.h"
#include "DateTime.h"
#include "Errors.h"
#include "MarketCalendar.h"
#include "MissingValue.h"
#include "Rounding.h"
#include "PriceFiles.h"

namespace candora::data {

namespace {

// Daily first; then the hourly bars; then the other steps that divide a day, coarse before fine.
constexpr uint8_t kStepPreference[] = {9, 5, 6, 7, 8, 4, 3, 2, 1, 0};

using DailyRates = std::map<int32_t, int32_t>;  // day number → close of its last bar

// The first and last day whose 00:00 a serial can carry: the table's rows are stored as serials.
constexpr int32_t kFirstDay = static_cast<int32_t>(-(int64_t{1} << 31) / kMinutesPerDay);
constexpr int32_t kLastDay = static_cast<int32_t>(((int64_t{1} << 31) - 1) / kMinutesPerDay);

bool dailyRatesOf(Pair pair, DailyRates& rates, std::string& source, std::vector<std::string>& unreadable,
                  DataReport& report) {
  for (const uint8_t ordinal : kStepPreference) {
    const std::string fileName = historicalDataFileName(pair, TimeStep(ordinal));
    if (!std::filesystem::exists(fileName)) continue;
    try {
      const PriceFile file = readWholePriceFile(fileName);
      DailyRates found;
      for (const HistoricalRecord& r : file.series.slots) {
        if (!isValidValue(r.close)) continue;
        const auto day = static_cast<int32_t>(floorDiv(r.time, kMinutesPerDay));
        if (day < kFirstDay || day > kLastDay)
          throw ConvertError("\"" + fileName + "\": the bar at minute " + std::to_string(r.time) +
                             " lies on a day the conversion table cannot carry");
        found[day] = r.close;
      }
      rates = std::move(found);
      source = fileName;
      return true;
    } catch (const std::exception& e) {
      unreadable.push_back(fileName);
      report.problem("unreadable price files", std::string(e.what()) + "; trying another time step");
    }
  }
  return false;
}

// The dollar pair of a yen cross's base currency, and whether the dollar is its quote (EURUSD) or
// its base (USDCHF).
struct DollarLeg {
  Pair cross;
  Pair dollarPair;
  bool dollarQuoted;
};
constexpr DollarLeg kDollarLegs[] = {{Pair::EURJPY, Pair::EURUSD, true},
                                     {Pair::GBPJPY, Pair::GBPUSD, true},
                                     {Pair::CHFJPY, Pair::USDCHF, false},
                                     {Pair::AUDJPY, Pair::AUDUSD, true},
                                     {Pair::NZDJPY, Pair::NZDUSD, true}};

// A yen cross without a price file of its own, from its dollar pair and USDJPY on the same day, as
// the market itself prices it. Lets a folder of USDJPY and, say, imported EURUSD value EURUSD
// trades in yen. Needs the pair information (the rate units) installed.
bool deriveCross(const DollarLeg& leg, const DailyRates& usdJpy, DailyRates& cross, std::string& source,
                 std::vector<std::string>& unreadable, DataReport& report) {
  DailyRates dollar;
  if (!dailyRatesOf(leg.dollarPair, dollar, source, unreadable, report)) return false;
  const Pair crossPair = leg.cross, dollarPair = leg.dollarPair, usdJpyPair = Pair::USDJPY;
  for (const auto& [day, rate] : dollar) {
    const auto yen = usdJpy.find(day);
    if (yen == usdJpy.end() || rate <= 0) continue;
    const double dollarPrice = rateToPrice(dollarPair, rate), yenPrice = rateToPrice(usdJpyPair, yen->second);
    const double price = leg.dollarQuoted ? dollarPrice * yenPrice : yenPrice / dollarPrice;
    cross[day] = static_cast<int32_t>(roundHalfEven(price / rateFactorOf(crossPair)));
  }
  return !cross.empty();
}

}  // namespace

namespace {

ConversionSummary writeTable(const ConversionRows& rows) {
  ConversionSummary summary;
  if (rows.empty()) return summary;
  std::filesystem::create_directories(etcPath());
  writeFileAtomically(conversionRateFileName(), conversionTableText(rows));
  summary.rows = static_cast<int>(rows.size());
  summary.firstDay = rows.front().time;
  summary.lastDay = rows.back().time;
  return summary;
}

}  // namespace

ConversionSummary buildConversionTable(DataReport& report) {
  std::array<DailyRates, kYenPairCount> columns;
  std::vector<std::string> sources, unreadable;
  int32_t firstDay = std::numeric_limits<int32_t>::max(), lastDay = std::numeric_limits<int32_t>::min();
  for (std::size_t c = 0; c < kYenPairCount; ++c) {
    std::string source;
    if (!dailyRatesOf(kConversionFileColumns[c], columns[c], source, unreadable, report) || columns[c].empty())
      continue;
    sources.push_back(source);
    firstDay = std::min(firstDay, columns[c].begin()->first);
    lastDay = std::max(lastDay, columns[c].rbegin()->first);
  }
  if (sources.empty()) {
    ConversionSummary none;
    none.unreadable = std::move(unreadable);
    return none;
  }
  if (!columns[0].empty()) {
    for (const DollarLeg& leg : kDollarLegs) {
      const auto c =
          static_cast<std::size_t>(std::find(kConversionFileColumns.begin(), kConversionFileColumns.end(), leg.cross) -
                                   kConversionFileColumns.begin());
      std::string source;
      if (!columns[c].empty() || !deriveCross(leg, columns[0], columns[c], source, unreadable, report)) continue;
      sources.push_back(source + " × USDJPY");
    }
  }

  ConversionRows rows(static_cast<std::size_t>(lastDay - firstDay + 1));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int32_t day = firstDay + static_cast<int32_t>(k);
    rows[k].time = day * kMinutesPerDay;
    for (std::size_t c = 0; c < kYenPairCount; ++c) {
      const auto it = columns[c].find(day);
      rows[k].rates[static_cast<std::size_t>(conversionSlotOf(kConversionFileColumns[c]))] =
          it == columns[c].end() ? kMissingValue : it->second;
    }
  }
  // The days the table already had stay: a rate a past test was valued with is never lost.
  ConversionRows before = readConversionRows(conversionRateFileName());
  requireOneRowPerDay(before, conversionRateFileName());
  ConversionSummary summary = writeTable(overlayConversionRows(before, rows));
  summary.sources = std::move(sources);
  summary.unreadable = std::move(unreadable);
  return summary;
}

ConversionSummary buildConversionTableFromRates(const RatesTable& rates) {
  ConversionRows rows;
  if (rates.rows.empty()) return {};
  const RateRow& first = rates.rows.front();
  const RateRow& last = rates.rows.back();
  const int64_t firstDay = floorDiv(minutesOf(first.year, first.month, first.day), kMinutesPerDay);
  const int64_t lastDay = floorDiv(minutesOf(last.year, last.month, last.day), kMinutesPerDay);
  rows.resize(static_cast<std::size_t>(lastDay - firstDay + 1));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    rows[k].time = static_cast<int32_t>((firstDay + static_cast<int64_t>(k)) * kMinutesPerDay);
    rows[k].rates.fill(kMissingValue);
  }
  const int yen = legOf("JPY");
  for (const RateRow& r : rates.rows) {
    const int64_t day = floorDiv(minutesOf(r.year, r.month, r.day), kMinutesPerDay);
    ConversionTableRecord& row = rows[static_cast<std::size_t>(day - firstDay)];
    for (const Pair pair : kConversionFileColumns) {
      // The yen's value in dollars against the base currency's: yen per unit of the base.
      const int base = legOf(baseCurrency(pair));
      const double logBase = base < 0 ? 0.0 : r.logUsdValue[static_cast<std::size_t>(base)];
      const double logPrice = logBase - r.logUsdValue[static_cast<std::size_t>(yen)];
      if (std::isnan(logPrice)) continue;
      row.rates[static_cast<std::size_t>(conversionSlotOf(pair))] =
          static_cast<int32_t>(roundHalfEven(std::exp(logPrice) / rateFactorOf(pair)));
    }
  }
  fillNearestRates(rows);
  ConversionSummary summary = writeTable(rows);
  summary.sources.push_back("the daily reference rates");
  return summary;
}

}  // namespace candora::data
