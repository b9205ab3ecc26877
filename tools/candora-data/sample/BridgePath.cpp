// SPDX-License-Identifier: GPL-3.0-or-later
#include "BridgePath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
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

// One profile's activity and movement, a day at a time. The stretches between fixings ask for
// their days in time order, each first for its weight and then for its walk, and a stretch spans
// two days: holding the last two serves them all, each day drawn once.
class ProfileDays {
public:
  ProfileDays(uint64_t seed, int profile) : seed_(seed), profile_(profile) {}

  const DayActivity& activity(int64_t day) { return slotOf(day).activity; }
  const DayShocks& shocks(int64_t day) {
    Slot& slot = slotOf(day);
    if (!slot.hasShocks) {
      slot.shocks = dayShocks(seed_, profile_, day, slot.activity);
      slot.hasShocks = true;
    }
    return slot.shocks;
  }

private:
  struct Slot {
    int64_t day = std::numeric_limits<int64_t>::min();
    DayActivity activity;
    DayShocks shocks;
    bool hasShocks = false;
  };
  Slot& slotOf(int64_t day) {
    for (Slot& slot : slots_)
      if (slot.day == day) return slot;
    // The older day gives way.
    Slot& slot = slots_[0].day < slots_[1].day ? slots_[0] : slots_[1];
    slot.day = day;
    slot.activity = dayActivity(profile_, day);
    slot.hasShocks = false;
    return slot;
  }

  uint64_t seed_;
  int profile_;
  std::array<Slot, 2> slots_;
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

// The daily variance of each stretch between fixings: the mean of the squared moves, each scaled to
// one day of expected activity, over the stretches around it (`before` and `after` it where there
// are). Around, not before: measured over the days before, the variance lags behind the market, so
// after a turbulent spell the walk runs larger than the calmer real moves, the pinning pulls it
// back within each day, and hours lean against the hour before more than the market's do. Asked
// for the stretches in time order; it reads ahead with days of its own.
class DailyVariance {
public:
  DailyVariance(const std::vector<Fixing>& fixings, uint64_t seed, int leg, double shared, std::size_t before,
                std::size_t after)
      : fixings_(fixings), days_(seed, leg), shared_(shared), before_(before), after_(after) {}

  double of(std::size_t i) {
    const std::size_t from = i >= before_ ? i - before_ : 0;
    const std::size_t to = std::min(i + after_, fixings_.size() - 2);
    if (next_ < from) next_ = from;
    for (; next_ <= to; ++next_) {
      const double weight = stretchWeight(fixings_[next_].minute, fixings_[next_ + 1].minute);
      const double move = fixings_[next_ + 1].logValue - fixings_[next_].logValue;
      window_.push_back({next_, move * move / (weight / kMinutesPerDay)});
      sum_ += window_.back().second;
    }
    while (!window_.empty() && window_.front().first < from) {
      sum_ -= window_.front().second;
      window_.pop_front();
    }
    return std::max(sum_ / static_cast<double>(window_.size()), kLeastDailyVariance);
  }

private:
  double stretchWeight(int32_t from, int32_t to) {
    double weight = 0;
    for (int32_t t = from; t < to; ++t) weight += weightOf(days_, t, shared_);
    return weight;
  }

  const std::vector<Fixing>& fixings_;
  LegDays days_;
  double shared_;
  std::size_t before_, after_;
  std::size_t next_ = 0;
  std::deque<std::pair<std::size_t, double>> window_;
  double sum_ = 0;
};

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
  const auto window = static_cast<std::size_t>(std::max(settings.varianceWindow, 1));
  DailyVariance variances(fixings, settings.seed, leg, settings.sharedShare, (window - 1) / 2, window / 2);
  const double dollarShare = std::sqrt(settings.sharedShare), ownShare = std::sqrt(1.0 - settings.sharedShare);
  std::vector<double> walk, clock;

  for (std::size_t i = first; i <= last; ++i) {
    const int32_t a = fixings[i].minute, b = fixings[i + 1].minute;
    const double variance = variances.of(i);
    const auto n = static_cast<std::size_t>(b - a);
    walk.assign(n + 1, 0.0);
    clock.assign(n + 1, 0.0);
    const double perWeight = variance / kMinutesPerDay, scale = std::sqrt(perWeight);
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
