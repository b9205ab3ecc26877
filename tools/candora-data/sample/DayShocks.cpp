// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayShocks.h"

#include <algorithm>
#include <cmath>

#include "DataRandom.h"

namespace candora::data {

namespace {

// Purposes of the random streams, apart from those of every other use (BridgePath, the wicks).
constexpr uint64_t kSteadyPurpose = 200;
constexpr uint64_t kJumpPurpose = 300;
constexpr uint64_t kNewsPurpose = 400;
constexpr uint64_t kSpellPurpose = 500;
constexpr uint64_t kDayMoodPurpose = 600;

// Busy spells within the day: the log of the volatility follows a mean-reverting walk minute by
// minute, forgetting half of itself in about an hour and a half.
constexpr double kSpellVariance = 0.70;
constexpr double kSpellMinutes = 130.0;
// Busy and quiet days: another such walk, day by day, half gone in three days or so.
constexpr double kDayMoodVariance = 0.12;
constexpr double kDayMoodPersistence = 0.8;
constexpr int kDayMoodMemory = 30;
// Sizes of news: log-normal around their expected square, so some news is a shrug and some a shock.
constexpr double kNewsSizeSpread = 0.65;
// After a jump the price gives back part of it over the next hour or so, as the first
// reaction overshoots. Kept small: the largest hours rule the lag-1 correlation of a year, yet
// the Australian dollar's hours leaned on the hour before no more in the turbulent months of 2020
// than in calm 2017.
constexpr double kGiveBack = 0.15;
constexpr double kGiveBackMinutes = 45.0;

// Spreads the give-back of a jump at minute `at` over the rest of the day.
void giveBack(std::array<double, kMinutesPerDay>& drift, int at, double jump) {
  forEachAftermathMinute(at, kGiveBackMinutes,
                         [&](int m, double share) { drift[static_cast<std::size_t>(m)] -= kGiveBack * jump * share; });
}

double lognormalSize(Random& random) {
  return std::exp(kNewsSizeSpread * random.nextNormal() - kNewsSizeSpread * kNewsSizeSpread);
}

// Takes back `share` of each move over the minutes after it, along an exponential of
// `minutes`. What stays is the lasting move, and it keeps the size of the raw one: the day moves as
// much as its activity says, while its hours swing more, by the overshoots not yet taken back. The
// day starts with nothing to take back, so any day is still drawn on its own.
void reverse(std::array<double, kMinutesPerDay>& move, double share, double minutes) {
  if (share == 0) return;
  const double keep = std::exp(-1.0 / minutes);
  const double take = share * (1.0 - keep), gain = 1.0 / (1.0 - share);
  double owed = 0;
  for (double& m : move) {
    const double raw = m;
    m = gain * (raw - take * owed);
    owed = keep * owed + raw;
  }
}

// The log volatility of the busy spells for each minute of the day, warmed up over the day before.
std::array<double, kMinutesPerDay> spells(uint64_t seed, int profile, int64_t day) {
  const double keep = std::exp(-1.0 / kSpellMinutes);
  const double step = std::sqrt(kSpellVariance * (1.0 - keep * keep));
  std::array<double, kMinutesPerDay> x{};
  double level = 0;
  for (int64_t d = day - 1; d <= day; ++d) {
    Random random = Random::forStream(seed, kSpellPurpose + static_cast<uint64_t>(profile), d);
    for (double& v : x) {
      level = keep * level + step * random.nextNormal();
      v = level;
    }
  }
  return x;
}

double dayMood(uint64_t seed, int profile, int64_t day) {
  const double step = std::sqrt(kDayMoodVariance * (1.0 - kDayMoodPersistence * kDayMoodPersistence));
  double level = 0, weight = 1;
  for (int k = 0; k <= kDayMoodMemory; ++k, weight *= kDayMoodPersistence)
    level +=
        weight * step * Random::forStream(seed, kDayMoodPurpose + static_cast<uint64_t>(profile), day - k).nextNormal();
  return level;
}

}  // namespace

DayShocks dayShocks(uint64_t seed, int profile, int64_t day, const DayActivity& activity) {
  DayShocks shocks;
  std::array<double, kMinutesPerDay> variance{};
  for (std::size_t m = 0; m < variance.size(); ++m) variance[m] = activity.diffusion[m];

  // News: a jump at its minute and an aftermath in proportion to its square. `jumps` holds the
  // jumps and what they give back.
  std::array<double, kMinutesPerDay> jumps{};
  for (const NewsEvent& news : activity.news) {
    Random random =
        Random::forStream(seed, kNewsPurpose + static_cast<uint64_t>(profile), static_cast<int64_t>(news.key));
    const double size = lognormalSize(random);
    const double jump = std::sqrt(news.jumpVariance) * size * random.nextNormal();
    if (news.minute >= 0) jumps[static_cast<std::size_t>(news.minute)] += jump;
    giveBack(jumps, news.minute, jump);
    forEachAftermathMinute(news.minute, news.decayMinutes, [&](int m, double share) {
      variance[static_cast<std::size_t>(m)] += news.aftermath * size * size * share;
    });
  }

  const std::array<double, kMinutesPerDay> spell = spells(seed, profile, day);
  const double mood = dayMood(seed, profile, day);
  const double meanCorrection = (kSpellVariance + kDayMoodVariance) / 2;
  Random steady = Random::forStream(seed, kSteadyPurpose + static_cast<uint64_t>(profile), day);
  Random unscheduled = Random::forStream(seed, kJumpPurpose + static_cast<uint64_t>(profile), day);
  for (std::size_t m = 0; m < variance.size(); ++m) {
    const bool open = activity.jumpRate[m] > 0;
    const double busy = open ? std::exp(spell[m] + mood - meanCorrection) : 1.0;
    const double v = variance[m] * busy;
    shocks.diffusion[m] = static_cast<float>(v);
    double move = std::sqrt(v) * steady.nextNormal() + jumps[m];
    if (open && unscheduled.nextUnit() < std::min(1.0, activity.jumpRate[m] * busy)) {
      const double jump = std::sqrt(activity.jumpVariance) * lognormalSize(unscheduled) * unscheduled.nextNormal();
      move += jump;
      giveBack(jumps, static_cast<int>(m), jump);
    }
    shocks.move[m] = move;
  }
  reverse(shocks.move, activity.reversal, activity.reversalMinutes);
  return shocks;
}

}  // namespace candora::data
