// SPDX-License-Identifier: GPL-3.0-or-later
#include "Realism.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "BarAggregator.h"
#include "Errors.h"
#include "MarketCalendar.h"
#include "MissingValue.h"
#include "SessionRhythm.h"

namespace candora::data {

namespace {

// A bar counts only when all four prices are present and its close is above zero, because the
// return takes the logarithm of one close over the previous one.
bool whole(const HistoricalRecord& r) {
  return isValidValue(r.open) && isValidValue(r.high) && isValidValue(r.low) && isValidValue(r.close) && r.close > 0;
}

// Central moments by Welford's running update, so a long series loses no precision.
struct Moments {
  // The number of values added so far. mean is their running mean, and m2, m3 and m4 are sums of
  // the second, third and fourth powers of the deviations from it, not yet divided by n.
  std::size_t n = 0;
  double mean = 0, m2 = 0, m3 = 0, m4 = 0;

  // The update runs m4, then m3, then m2 because each higher sum needs the lower sums from before
  // this value. For example, adding 1 and then 3 gives mean 2, m2 2, m3 0 and m4 2, which are the
  // sums of the deviations -1 and +1.
  void add(double x) {
    const double n1 = static_cast<double>(n);
    ++n;
    const double nn = static_cast<double>(n);
    const double delta = x - mean, deltaN = delta / nn, deltaN2 = deltaN * deltaN, term = delta * deltaN * n1;
    mean += deltaN;
    m4 += term * deltaN2 * (nn * nn - 3 * nn + 3) + 6 * deltaN2 * m2 - 4 * deltaN * m3;
    m3 += term * deltaN * (nn - 2) - 3 * deltaN * m2;
    m2 += term;
  }
  // The sample standard deviation divides by n − 1. It is 0 for fewer than two values.
  double sd() const { return n > 1 ? std::sqrt(m2 / static_cast<double>(n - 1)) : 0.0; }
  // n·m4/m2² − 3. For the values 1 and 3 this gives 2·2/4 − 3 = −2. With no spread (m2 = 0) it is
  // 0 rather than a division by zero.
  double excessKurtosis() const { return m2 > 0 ? static_cast<double>(n) * m4 / (m2 * m2) - 3.0 : 0.0; }
};

}  // namespace

// A single pass over `bars`. It builds the counts, the moments of all returns and of each hour,
// the lag-1 sums and the range and body totals, and turns them into figures at the end.
Realism measureRealism(const std::vector<HistoricalRecord>& bars, int32_t from, int32_t to) {
  Realism result;
  Moments all;
  std::array<Moments, 24> byHour;
  std::array<double, 24> absoluteByHour{};
  // Lag-1 pairs: sums for the correlation of each return with the next one.
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  std::size_t pairs = 0;
  double rangeSum = 0, bodySum = 0;

  // Points into `bars`, which the loop only reads, so the pointer stays valid. A skipped bar never
  // becomes `previous`.
  const HistoricalRecord* previous = nullptr;
  double previousReturn = 0;
  bool havePreviousReturn = false;
  for (const HistoricalRecord& bar : bars) {
    if (bar.time < from || bar.time >= to || !whole(bar)) continue;
    // The post-increment compares the count from before this bar, so firstTime is set only by the
    // first bar counted.
    if (result.bars++ == 0) result.firstTime = bar.time;
    result.lastTime = bar.time;
    rangeSum += bar.high - bar.low;
    bodySum += std::abs(bar.close - bar.open);
    // Times are in minutes, so a return needs the counted bar exactly one hour earlier. Bars at
    // 600 and 660 give a return; bars at 600 and 720, or a skipped bar between them, give none.
    const bool follows = previous && previous->time == bar.time - 60;
    if (follows) {
      // The cast keeps the division from being done in integers. For a close going from 10000 to
      // 10010 the ratio is 1.001, its log is about 0.0009995, and r is about 10.0 bp.
      const double r = std::log(static_cast<double>(bar.close) / previous->close) * 1e4;
      all.add(r);
      result.largestMoveBp = std::max(result.largestMoveBp, std::fabs(r));
      // floorMod keeps negative times inside the day. For example, a bar starting at minute 90
      // falls in hour 1.
      const auto hour = static_cast<std::size_t>(floorMod(bar.time, kMinutesPerDay) / 60);
      byHour[hour].add(r);
      absoluteByHour[hour] += std::fabs(r);
      if (havePreviousReturn) {
        sx += previousReturn;
        sy += r;
        sxx += previousReturn * previousReturn;
        syy += r * r;
        sxy += previousReturn * r;
        ++pairs;
      }
      previousReturn = r;
    }
    // A bar without a return breaks the chain, so the next return is not paired with one from
    // before a gap.
    havePreviousReturn = follows;
    previous = &bar;
  }

  result.returns = all.n;
  result.sdBp = all.sd();
  result.excessKurtosis = all.excessKurtosis();
  if (pairs > 1) {
    const double n = static_cast<double>(pairs);
    // The sums are not divided by n, and the n cancels in the ratio below, so these are the raw
    // co-moment sums.
    const double cov = sxy - sx * sy / n, vx = sxx - sx * sx / n, vy = syy - sy * sy / n;
    result.lag1Autocorrelation = vx > 0 && vy > 0 ? cov / std::sqrt(vx * vy) : 0.0;
  }
  // Both sums run over the same bars, so this ratio of sums equals the ratio of the means.
  result.rangeOverBody = bodySum > 0 ? rangeSum / bodySum : 0.0;
  for (std::size_t h = 0; h < 24; ++h) {
    result.sdByHourBp[h] = byHour[h].sd();
    result.meanAbsByHourBp[h] = byHour[h].n > 0 ? absoluteByHour[h] / static_cast<double>(byHour[h].n) : 0.0;
    result.returnsByHour[h] = byHour[h].n;
  }
  return result;
}

void compareWithSessions(Realism& r, Pair pair) {
  // The end is exclusive, so adding 60 minutes keeps the day of the last bar counted.
  r.sessionRhythm = sessionRhythm(pair, r.firstTime, r.lastTime + 60);
  r.sessionCorrelation = profileCorrelation(r.meanAbsByHourBp, r.sessionRhythm);
}

// The result is 0 when either profile is flat, because its variance is 0 and there is nothing to
// correlate.
double profileCorrelation(const std::array<double, 24>& a, const std::array<double, 24>& b) {
  double ma = 0, mb = 0;
  for (std::size_t h = 0; h < 24; ++h) {
    ma += a[h] / 24;
    mb += b[h] / 24;
  }
  double cov = 0, va = 0, vb = 0;
  for (std::size_t h = 0; h < 24; ++h) {
    cov += (a[h] - ma) * (b[h] - mb);
    va += (a[h] - ma) * (a[h] - ma);
    vb += (b[h] - mb) * (b[h] - mb);
  }
  return va > 0 && vb > 0 ? cov / std::sqrt(va * vb) : 0.0;
}

std::vector<HistoricalRecord> hourlyBarsOf(const PriceFile& file, const std::string& fileName) {
  const int32_t minutes = minutesOf(file.header.timeStep);
  // Bar lengths that divide an hour are accepted: 15 minutes fills 4 per hour. A bar length of 45
  // or 240 minutes is rejected.
  if (minutes > 60 || 60 % minutes != 0)
    throw ConvertError("\"" + fileName + "\" holds " + toCandleString(file.header.timeStep) +
                       " bars; realism needs bars of one hour or less");
  std::vector<HistoricalRecord> bars;
  // Empty slots are dropped here. A bar whose close is zero or below is kept, and measureRealism
  // skips it later.
  for (const HistoricalRecord& r : file.series.slots)
    if (isValidValue(r.open) && isValidValue(r.high) && isValidValue(r.low) && isValidValue(r.close)) bars.push_back(r);
  return minutes == 60 ? bars : aggregateBars(bars, TimeStep::H1);
}

}  // namespace candora::data
