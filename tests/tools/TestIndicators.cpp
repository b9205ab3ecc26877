// SPDX-License-Identifier: GPL-3.0-or-later
// The indicator series against a plain reading of their definitions, computed the slow way over
// series with weekend gaps and holes, at time steps whose length does and does not divide a day.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <mutex>
#include <cmath>
#include <map>

#include "DataFolders.h"
#include "DataRandom.h"
#include "DateTime.h"
#include "Errors.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "Indicators.h"
#include "MarketCalendar.h"
#include "MissingValue.h"
#include "PriceFiles.h"
#include "SerialIndicators.h"
#include "TestSupport.h"

using namespace candora;
using namespace candora::data;

namespace {

// A random walk on the step's grid from `first`, closed over weekends, with one slot in 15 empty.
std::vector<HistoricalRecord> randomBars(TimeStep step, int32_t first, int slots, uint64_t seed) {
  // The seed fixes the whole walk, so each test sees the same bars on every run.
  Random random(seed);
  std::vector<HistoricalRecord> bars;
  double price = 100000;
  for (int k = 0; k < slots; ++k) {
    // Slot k lies k steps after `first`. The price moves on every slot, including those skipped
    // below, so a closed or dropped slot still leaves a jump across it.
    const int32_t t = first + k * minutesOf(step);
    const double open = price;
    price += random.nextNormal() * 40;
    // Only steps shorter than a day drop closed slots; at a day or longer each slot is kept
    // whatever isMarketOpen says of its start.
    if (minutesOf(step) < 1440 && !isMarketOpen(t)) continue;
    // The first slot is never dropped here; after it, about one slot in fifteen is dropped at
    // random.
    if (k > 0 && random.next() % 15 == 0) continue;
    const auto o = static_cast<int32_t>(open), c = static_cast<int32_t>(price);
    // High and low stretch the body by 0 to 29 units each, so every bar keeps low <= min(open,
    // close) and high >= max(open, close).
    const int32_t h = std::max(o, c) + static_cast<int32_t>(random.next() % 30);
    const int32_t l = std::min(o, c) - static_cast<int32_t>(random.next() % 30);
    bars.push_back({t, l, h, o, c});
  }
  return bars;
}

// The bars a window holds at slot time t, or nothing when the window is not yet full.
std::optional<std::vector<HistoricalRecord>> windowAt(const std::vector<HistoricalRecord>& bars, std::size_t j,
                                                      TimeStep step, CalcPeriod period) {
  std::vector<HistoricalRecord> window;
  const int32_t t = bars[j].time;
  // Bar periods count bars, not slots: the window is the last n bars up to and including j, and
  // gaps between them are ignored. For example, n = 3 and j = 1 gives nullopt, while j = 4 gives
  // bars 2, 3 and 4.
  if (isBarPeriod(period)) {
    const auto n = static_cast<std::size_t>(periodValue(period));
    if (j + 1 < n) return std::nullopt;
    window.assign(bars.begin() + static_cast<std::ptrdiff_t>(j + 1 - n),
                  bars.begin() + static_cast<std::ptrdiff_t>(j + 1));
    return window;
  }
  // Day periods cover the minutes (t - days * 1440, t]. For example, at D7 a 30-day window reaches
  // back 43200 minutes, and the loop below visits t, t-10080, t-20160, t-30240 and t-40320, which
  // is five weekly slots.
  const int32_t since = t - periodValue(period) * 1440;
  // Full only if every slot the window spans lies at or after the first bar.
  for (int32_t s = t; s > since; s -= minutesOf(step))
    if (s < bars.front().time) return std::nullopt;
  // Bars are picked by time, not by slot, so empty slots inside the span add nothing and the
  // window can hold fewer bars than it spans slots.
  for (const HistoricalRecord& b : bars)
    if (b.time > since && b.time <= t) window.push_back(b);
  return window;
}

// Gathers every series computeIndicators reports, keyed by the ordinals of its value type and
// period; a later report for the same key replaces the earlier one.
std::map<std::pair<int, int>, std::vector<float>> allSeries(const PriceSeries& series) {
  std::map<std::pair<int, int>, std::vector<float>> result;
  std::mutex guard;  // the series come from two threads
  computeIndicators(series, [&](const IndicatorKind& kind, const std::vector<float>& values) {
    // The lock keeps callbacks from inserting into the shared map at the same time.
    const std::lock_guard lock(guard);
    result[{ordinal(kind.valueType), ordinal(kind.period)}] = values;
  });
  return result;
}

// A missing expectation demands kMissingFloat exactly. Otherwise the tolerance is 2e-3 plus a
// millionth of the value: for an expected 100000 that is 0.002 + 0.1 = 0.102.
void expectValue(float actual, std::optional<double> expected, const std::string& where) {
  if (!expected) {
    EXPECT_EQ(actual, kMissingFloat) << where;
    return;
  }
  EXPECT_NEAR(actual, *expected, 2e-3 + 1e-6 * std::fabs(*expected)) << where;
}

void compareWithDefinitions(TimeStep step, const std::vector<HistoricalRecord>& bars) {
  const PriceSeries series = seriesFromBars(step, bars);
  const auto computed = allSeries(series);
  // Lookups below use computed.at and would throw on an absent key, so the count of 45 is asserted
  // first.
  ASSERT_EQ(computed.size(), 45u);
  // hasBar is filled as the bars are visited and decides which slots the final loop requires to be
  // missing.
  std::vector<bool> hasBar(series.slots.size(), false);
  for (std::size_t j = 0; j < bars.size(); ++j) {
    // Bars lie on the step's grid, so whole steps from series.firstTime give the slot index.
    const auto slot = static_cast<std::size_t>((bars[j].time - series.firstTime) / minutesOf(step));
    hasBar[slot] = true;
    const std::string at = toCandleString(step) + " " + formatIsoMinutes(bars[j].time);
    // The (0, 0) series must carry each bar's close unchanged in its slot.
    EXPECT_EQ(computed.at({0, 0})[slot], static_cast<float>(bars[j].close)) << at;
    for (uint8_t p = 0; p < kCalcPeriodCount; ++p) {
      const CalcPeriod period = fromOrdinal<CalcPeriod>(p);
      const auto window = windowAt(bars, j, step, period);
      const std::string where = at + " period " + toString(period);
      // These stay empty while the window is not full, and expectValue then requires
      // kMissingFloat.
      std::optional<double> minusMax, minusMin, minusMean, deviation;
      if (window) {
        // Starting bounds of ±1e18 lie beyond any int32 price, so the first bar in the window
        // always replaces them.
        double high = -1e18, low = 1e18, mean = 0;
        for (const auto& b : *window) {
          high = std::max<double>(high, b.high);
          low = std::min<double>(low, b.low);
          mean += b.close;
        }
        mean /= static_cast<double>(window->size());
        double squares = 0;
        for (const auto& b : *window) squares += (b.close - mean) * (b.close - mean);
        // The window always includes bar j itself, whose high is at least its close, so close-max
        // is at most zero and close-min at least zero.
        minusMax = bars[j].close - high;
        minusMin = bars[j].close - low;
        minusMean = bars[j].close - mean;
        // This is the population deviation, divided by the window's count and not by count minus
        // one.
        deviation = std::sqrt(squares / static_cast<double>(window->size()));
      }
      expectValue(computed.at({5, p})[slot], minusMax, where + " close-max");
      expectValue(computed.at({6, p})[slot], minusMin, where + " close-min");
      // Moving average and deviation are checked only for bar periods; their day-period series are
      // left unchecked here.
      if (isBarPeriod(period)) {
        expectValue(computed.at({4, p})[slot], minusMean, where + " close-MA");
        expectValue(computed.at({3, p})[slot], deviation, where + " SD");
      }
    }
  }
  // Empty slots are missing in every series.
  for (const auto& [key, values] : computed)
    for (std::size_t s = 0; s < values.size(); ++s)
      if (!hasBar[s]) {
        // ASSERT stops at the first stray value, so one misplaced slot does not flood the output.
        ASSERT_EQ(values[s], kMissingFloat) << "slot " << s << " of " << key.first << "_" << key.second;
      }
}

}  // namespace

TEST(Indicators, MatchTheirDefinitionsOnHourlyBars) {
  // 24 * 40 slots are forty days of hours; the weekend ones are dropped by randomBars.
  compareWithDefinitions(TimeStep::H1, randomBars(TimeStep::H1, minutesOf(2008, 3, 2, 22), 24 * 40, 1));
}

TEST(Indicators, MatchTheirDefinitionsOnDailyBarsOverThreeYears) {
  // Long enough for the 360- and 720-day windows to fill.
  compareWithDefinitions(TimeStep::D1, randomBars(TimeStep::D1, minutesOf(2006, 1, 2), 1100, 2));
}

TEST(Indicators, MatchTheirDefinitionsOnStepsThatDoNotDivideTheDayPeriods) {
  // Weekly and 30-day bars: a 30-day window spans five weekly slots, a 1-day window one.
  compareWithDefinitions(TimeStep::D7, randomBars(TimeStep::D7, minutesOf(2005, 1, 3), 200, 3));
  // Sixty 30-day slots span 1800 days.
  compareWithDefinitions(TimeStep::D30, randomBars(TimeStep::D30, minutesOf(2005, 1, 3), 60, 4));
}

TEST(Indicators, DeviationStaysExactOverMillionsOfBars) {
  // A long flat stretch after big moves: running float sums would leave a residue here.
  std::vector<HistoricalRecord> bars;
  // M1 bars are one minute apart, so bar k lands in slot k with no gaps.
  const int32_t first = minutesOf(2005, 1, 3);
  for (int k = 0; k < 2000000; ++k) {
    // The first million closes alternate 97000 and 103000, then a million stay at 123456. The last
    // value of every deviation and close-minus-average series must come out exactly 0.
    const int32_t c = k < 1000000 ? 100000 + (k % 2 ? 3000 : -3000) : 123456;
    bars.push_back({first + k, c, c, c, c});
  }
  const PriceSeries series = seriesFromBars(TimeStep::M1, bars);
  computeIndicators(series, [&](const IndicatorKind& kind, const std::vector<float>& values) {
    const CalcValueType type = kind.valueType;
    // Both value types are checked at every period the callback reports.
    if (type == CalcValueType::StdDev || type == CalcValueType::CloseMinusAverage) {
      EXPECT_EQ(values.back(), 0.0f) << int(type) << "_" << int(ordinal(kind.period));
    }
  });
}

using SeriesByKind = std::map<std::pair<int, int>, std::vector<float>>;

// Works like allSeries, but hands the worker count on to computeIndicators.
SeriesByKind collect(const PriceSeries& series, int workers) {
  SeriesByKind result;
  std::mutex guard;
  computeIndicators(
      series,
      [&](const IndicatorKind& kind, const std::vector<float>& values) {
        const std::lock_guard lock(guard);
        result[{ordinal(kind.valueType), ordinal(kind.period)}] = values;
      },
      workers);
  return result;
}

// The serial reference reports from one thread, so its callback takes no lock.
SeriesByKind collectSerially(const PriceSeries& series) {
  SeriesByKind result;
  candora::testing::serialIndicators(series, [&](const IndicatorKind& kind, const std::vector<float>& values) {
    result[{ordinal(kind.valueType), ordinal(kind.period)}] = values;
  });
  return result;
}

// Every value of every series bit for bit as the first, serial computation gave it, on one and on
// two threads.
void expectSameBitsAsSerial(const std::string& name, const PriceSeries& series) {
  // The serial results are the baseline that the runs with one and with two workers must match.
  const SeriesByKind expected = collectSerially(series);
  ASSERT_EQ(expected.size(), 45u) << name;
  for (const int workers : {1, 2}) {
    const SeriesByKind actual = collect(series, workers);
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (const auto& [key, values] : expected) {
      const std::vector<float>& got = actual.at(key);
      ASSERT_EQ(got.size(), values.size()) << name;
      // Comparing bit patterns instead of float values makes NaN equal to an identical NaN and
      // tells +0 from -0.
      const auto differs = std::mismatch(values.begin(), values.end(), got.begin(), [](float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
      });
      // The slot in the message is the distance of the first mismatch from the start of the
      // series.
      EXPECT_EQ(differs.first, values.end())
          << name << ", " << workers << " workers, series " << key.first << "_" << key.second << " at slot "
          << (differs.first - values.begin()) << ": " << *differs.first << " before, " << *differs.second << " now";
    }
  }
}

TEST(Indicators, GiveTheSameBitsAsTheSerialComputation) {
  // The last case has three slots, so both paths are compared where no bar window of more than
  // three bars can fill.
  const std::vector<std::pair<std::string, PriceSeries>> cases = {
      {"minutes over five weeks",
       seriesFromBars(TimeStep::M1, randomBars(TimeStep::M1, minutesOf(2008, 2, 4), 50000, 11))},
      {"hours", seriesFromBars(TimeStep::H1, randomBars(TimeStep::H1, minutesOf(2008, 3, 2, 22), 24 * 60, 12))},
      {"days over three years",
       seriesFromBars(TimeStep::D1, randomBars(TimeStep::D1, minutesOf(2006, 1, 2), 1100, 13))},
      {"weeks", seriesFromBars(TimeStep::D7, randomBars(TimeStep::D7, minutesOf(2005, 1, 3), 300, 14))},
      {"30-day bars", seriesFromBars(TimeStep::D30, randomBars(TimeStep::D30, minutesOf(2001, 1, 3), 120, 15))},
      {"fewer bars than any window",
       seriesFromBars(TimeStep::H1, randomBars(TimeStep::H1, minutesOf(2008, 3, 3), 3, 16))},
  };
  for (const auto& [name, series] : cases) expectSameBitsAsSerial(name, series);
}

TEST(Indicators, GiveTheSameBitsWithLeadingEmptySlotsAndPricesAtTheEndsOfTheirRange) {
  // A file may start with empty slots, and a hostile one may hold any int32 as a price; the day
  // windows laid over slots must still start at the first bar and the largest values still win.
  PriceSeries series = seriesFromBars(TimeStep::M2, randomBars(TimeStep::M2, minutesOf(2008, 3, 3), 3000, 17));
  // Close, high and low of the first 40 slots are set to kMissingValue and open is left as it was,
  // so the series opens with empty slots.
  for (std::size_t s = 0; s < 40; ++s)
    series.slots[s].close = series.slots[s].high = series.slots[s].low = kMissingValue;
  const int32_t lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
  // Slots 100, 101 and 900 take int32's lowest value and slots 500 and 1800 its highest, in all
  // four prices, with their times kept.
  for (const std::size_t s : {100u, 101u, 900u})
    series.slots[s] = {series.slots[s].time, lowest, lowest, lowest, lowest};
  for (const std::size_t s : {500u, 1800u})
    series.slots[s] = {series.slots[s].time, highest, highest, highest, highest};
  expectSameBitsAsSerial("five-minute bars with leading gaps and extreme prices", series);
}

TEST(PriceFiles, WholeFileReadingAgreesWithTheProgramsReader) {
  // Hours, and enough minutes for the records to be decoded by two threads.
  for (const auto& [step, slots] : {std::pair(TimeStep::H1, 500), std::pair(TimeStep::M1, 70000)}) {
    candora::testing::TempDir dir;
    const ApplicationPathScope root(dir.path().string());
    const std::vector<HistoricalRecord> bars = randomBars(step, minutesOf(2008, 3, 2, 22), slots, 5);
    const std::string fileName = dir.file("prices.hst");
    writeHistoricalDataFile(fileName, Pair::USDJPY, step, bars);
    // The whole-file reader and HistoricalData read the same file, and every slot must agree field
    // by field.
    const PriceFile whole = readWholePriceFile(fileName);
    HistoricalData data;
    // The range passed runs from the header's first time to one step past its last, and the slot
    // counts of both readers must then agree.
    data.loadFile(fileName, whole.header.firstTime, whole.header.lastTime + minutesOf(step));
    ASSERT_EQ(whole.series.slots.size(), static_cast<std::size_t>(data.count()));
    for (int i = 0; i < data.count(); ++i) {
      const HistoricalRecord& a = whole.series.slots[static_cast<std::size_t>(i)];
      const HistoricalRecord& b = data.at(i);
      ASSERT_EQ(std::tie(a.time, a.open, a.high, a.low, a.close), std::tie(b.time, b.open, b.high, b.low, b.close))
          << toCandleString(step) << " " << i;
    }
    // Cutting the last 16 bytes truncates the file, and the whole-file reader must then refuse it
    // with FileError.
    std::filesystem::resize_file(fileName, std::filesystem::file_size(fileName) - 16);
    EXPECT_THROW(readWholePriceFile(fileName), FileError) << toCandleString(step);
  }
}
