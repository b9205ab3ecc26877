#include "BridgePath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "ActivityProfile.h"
#include "DataRandom.h"
#include "DayShocks.h"
#include "MarketCalendar.h"
#include "DateTime.h"

namespace candora::data {

namespace {

// No stretch is ever completely still; this is a hundredth of a percent a day.
constexpr double kLeastDailyVariance = 1e-8;

// A day whose real move is far beyond the recent ones (an intervention, a central bank's surprise,
// a flash crash or a carry unwind) did not get there by a busy day of ordinary moves: the part of
// the move beyond kBurstFrom recent standard deviations comes in one burst, at a minute drawn by
// the day's activity. The recent moves are the kBurstMemory before the day's.
constexpr double kBurstFrom = 2.0;
constexpr std::size_t kBurstMemory = 20;
constexpr uint64_t kBurstPurpose = 700;
// Such a burst overshoots: the intervention or the stop-loss cascade carries the price further than
// it stays, and the overshoot is taken back over the next hours (an e-folding time).
constexpr double kBurstOvershoot = 0.2;
constexpr double kBurstSettleMinutes = 90.0;

// The burst of the stretch from fixing i to i + 1, or 0.
double burstOf(const std::vector<Fixing>& fixings, std::size_t i) {
  if (i < kBurstMemory) return 0.0;
  double squares = 0;
  for (std::size_t j = i - kBurstMemory; j < i; ++j) {
    const double move = fixings[j + 1].logValue - fixings[j].logValue;
    squares += move * move;
  }
  const double limit = kBurstFrom * std::sqrt(squares / kBurstMemory);
  const double move = fixings[i + 1].logValue - fixings[i].logValue;
  if (limit <= 0 || std::fabs(move) <= limit) return 0.0;
  return move - std::copysign(limit, move);
}

// Puts a burst into the walk of a stretch at a minute drawn in proportion to its expected
// activity (`clock` is its running sum), so that it lands in busy hours more often than in quiet.
void addBurst(std::vector<double>& walk, const std::vector<double>& clock, double burst, Random random) {
  const double at = random.nextUnit() * clock.back();
  const auto k = static_cast<std::size_t>(std::upper_bound(clock.begin(), clock.end(), at) - clock.begin());
  const double settle = std::exp(-1.0 / kBurstSettleMinutes);
  double overshoot = kBurstOvershoot * burst;
  for (std::size_t j = std::max<std::size_t>(k, 1); j < walk.size(); ++j, overshoot *= settle)
    walk[j] += burst + overshoot;
}

// One profile's activity and movement, a day at a time; the stretches between fixings ask for
// their days in time order, so holding the last day serves them all.
class ProfileDays {
public:
  ProfileDays(uint64_t seed, int profile) : seed_(seed), profile_(profile) {}

  const DayActivity& activity(int64_t day) {
    if (day != activityDay_) {
      activity_ = dayActivity(profile_, day);
      activityDay_ = day;
    }
    return activity_;
  }
  const DayShocks& shocks(int64_t day) {
    if (day != shocksDay_) {
      shocks_ = dayShocks(seed_, profile_, day, activity(day));
      shocksDay_ = day;
    }
    return shocks_;
  }

private:
  uint64_t seed_;
  int profile_;
  int64_t activityDay_ = std::numeric_limits<int64_t>::min(), shocksDay_ = std::numeric_limits<int64_t>::min();
  DayActivity activity_;
  DayShocks shocks_;
};

struct LegDays {
  LegDays(uint64_t seed, int leg) : dollar(seed, kDollarProfile), own(seed, leg) {}
  ProfileDays dollar, own;
};

double weightOf(LegDays& days, int32_t minute, double shared) {
  const int64_t day = floorDiv(minute, kMinutesPerDay);
  const auto m = static_cast<std::size_t>(floorMod(minute, kMinutesPerDay));
  return shared * days.dollar.activity(day).expected[m] + (1.0 - shared) * days.own.activity(day).expected[m];
}

// Daily variance for each stretch between fixings from `first` on: the mean of the squared moves,
// each scaled to one day of expected activity, over the stretch and those just before it.
std::vector<double> dailyVariances(const std::vector<Fixing>& fixings, std::size_t first, std::size_t last,
                                   LegDays& days, const BridgeSettings& settings) {
  const auto window = static_cast<std::size_t>(settings.varianceWindow);
  const std::size_t from = first >= window - 1 ? first - (window - 1) : 0;
  std::vector<double> scaled;
  for (std::size_t i = from; i <= last; ++i) {
    double weight = 0;
    for (int32_t t = fixings[i].minute; t < fixings[i + 1].minute; ++t)
      weight += weightOf(days, t, settings.sharedShare);
    const double move = fixings[i + 1].logValue - fixings[i].logValue;
    scaled.push_back(move * move / (weight / kMinutesPerDay));
  }
  std::vector<double> result;
  double sum = 0;
  for (std::size_t k = 0; k < scaled.size(); ++k) {
    sum += scaled[k];
    if (k >= window) sum -= scaled[k - window];
    if (from + k < first) continue;
    const auto count = static_cast<double>(std::min(k + 1, window));
    result.push_back(std::max(sum / count, kLeastDailyVariance));
  }
  return result;
}

}  // namespace

std::vector<Fixing> legFixings(const RatesTable& table, int leg) {
  std::vector<Fixing> fixings;
  for (const RateRow& row : table.rows) {
    const double value = row.logUsdValue[static_cast<std::size_t>(leg)];
    if (std::isnan(value)) continue;
    fixings.push_back({fixingMinute(row.year, row.month, row.day), value});
  }
  return fixings;
}

LegPath buildLegPath(const std::vector<Fixing>& fixings, int leg, int32_t start, int32_t end,
                     const BridgeSettings& settings) {
  LegPath path;
  path.start = start;
  path.logValue.assign(static_cast<std::size_t>(end - start) + 1, std::numeric_limits<double>::quiet_NaN());
  path.dollarDeviation.assign(static_cast<std::size_t>(end - start), 0.0f);
  path.ownVariance.assign(static_cast<std::size_t>(end - start), 0.0f);
  if (fixings.size() < 2) return path;

  // The stretches that touch [start, end].
  std::size_t first = fixings.size(), last = 0;
  for (std::size_t i = 0; i + 1 < fixings.size(); ++i) {
    if (fixings[i + 1].minute < start || fixings[i].minute > end) continue;
    first = std::min(first, i);
    last = i;
  }
  if (first > last) return path;

  LegDays days(settings.seed, leg);
  const std::vector<double> variances = dailyVariances(fixings, first, last, days, settings);
  const double dollarShare = std::sqrt(settings.sharedShare), ownShare = std::sqrt(1.0 - settings.sharedShare);
  std::vector<double> walk, clock;

  for (std::size_t i = first; i <= last; ++i) {
    const int32_t a = fixings[i].minute, b = fixings[i + 1].minute;
    const auto n = static_cast<std::size_t>(b - a);
    walk.assign(n + 1, 0.0);
    clock.assign(n + 1, 0.0);
    const double perWeight = variances[i - first] / kMinutesPerDay, scale = std::sqrt(perWeight);
    // A free walk of the leg's days…
    for (std::size_t k = 0; k < n; ++k) {
      const int32_t t = a + static_cast<int32_t>(k);
      const int64_t day = floorDiv(t, kMinutesPerDay);
      const auto m = static_cast<std::size_t>(floorMod(t, kMinutesPerDay));
      const DayShocks& dollar = days.dollar.shocks(day);
      const DayShocks& own = days.own.shocks(day);
      walk[k + 1] = walk[k] + scale * (dollarShare * dollar.move[m] + ownShare * own.move[m]);
      clock[k + 1] = clock[k] + perWeight * weightOf(days, t, settings.sharedShare);
      if (t >= start && t < end) {
        path.dollarDeviation[static_cast<std::size_t>(t - start)] =
            static_cast<float>(scale * dollarShare * std::sqrt(static_cast<double>(dollar.diffusion[m])));
        path.ownVariance[static_cast<std::size_t>(t - start)] =
            static_cast<float>(perWeight * (1.0 - settings.sharedShare) * own.diffusion[m]);
      }
    }
    // …with the burst of a day far beyond the recent ones…
    if (const double burst = burstOf(fixings, i); burst != 0)
      addBurst(walk, clock, burst,
               Random::forStream(settings.seed, kBurstPurpose + static_cast<uint64_t>(leg), fixings[i].minute));
    // …pinned to both fixings along its expected variance.
    const double miss = walk[n] - (fixings[i + 1].logValue - fixings[i].logValue);
    const double total = clock[n];
    for (std::size_t k = 0; k <= n; ++k) {
      const int32_t t = a + static_cast<int32_t>(k);
      if (t < start || t > end) continue;
      path.logValue[static_cast<std::size_t>(t - start)] =
          k == n ? fixings[i + 1].logValue : fixings[i].logValue + walk[k] - clock[k] / total * miss;
    }
  }
  return path;
}

}  // namespace candora::data
