// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActivityProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DataRandom.h"
#include "MarketCalendar.h"

namespace candora::data {

namespace {

enum Centre { Wellington, Sydney, Tokyo, London, Frankfurt, NewYork, CentreCount };

// How busy a centre's market is by local hour, its busiest hour 1: the morning rush after the
// open, the lunch lull (shallow in Tokyo: dealing goes on while its stock exchange breaks for lunch),
// a second wind, and the evening when the desks go home. Tokyo's rush is its first two hours, up to
// the banks' fixing of their customer rates. Wellington's and Sydney's mornings start thinner than
// their late morning, their dealers having fewer others to deal with until Asia's large centres open
// two hours later, yet their own data and the week's first prices keep them from standing still.
using HourShape = std::array<double, 24>;
constexpr HourShape kAustralasia = {0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.03, 0.12, 0.40, 0.75, 1.00, 1.00,
                                    0.65, 0.55, 0.60, 0.50, 0.35, 0.20, 0.08, 0.04, 0.02, 0.02, 0.02, 0.02};
constexpr HourShape kTokyoHours = {0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.03, 0.20, 0.75, 1.00, 0.80, 0.55,
                                   0.45, 0.50, 0.50, 0.50, 0.45, 0.30, 0.12, 0.05, 0.02, 0.02, 0.02, 0.02};
constexpr HourShape kEuropeHours = {0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.15, 0.80, 1.00, 0.95, 0.85, 0.85,
                                    0.70, 0.80, 0.90, 0.80, 0.50, 0.30, 0.12, 0.05, 0.02, 0.02, 0.02, 0.02};
constexpr HourShape kNewYorkHours = {0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.05, 0.35, 0.90, 1.00, 0.95, 0.80,
                                     0.65, 0.60, 0.60, 0.55, 0.15, 0.06, 0.04, 0.02, 0.02, 0.02, 0.02, 0.02};

enum class Days { Weekdays, FirstFriday, Meetings };

// A release at a local time: on a share of weekdays, on the first Friday of each month, or on the
// eight meeting days a year of a central bank. Sizes are shares of an ordinary day's variance.
struct Release {
  Centre centre;
  int hour, minute;
  Days days;
  double chance;     // of a release on a weekday (Weekdays); else every such day
  int weekday;       // of the meetings, 0 Sunday … 6 Saturday
  int meetingShift;  // days after the common meeting calendar, so banks meet apart
  double jump, aftermath, decayMinutes;
};

struct CurrencyHabits {
  double floor;                              // round-the-clock trading
  std::array<double, CentreCount> sessions;  // how much each centre's hours move the currency
  std::vector<Release> releases;
  // The share of each move that the next hour or so takes back (negative: carries on). The deepest
  // markets barely lean against their last hour (the yen's and the euro's moves, driven by yields
  // and carry, even run on a little); the thinner ones more, the Canadian dollar, whose day is New
  // York's data and little else, most. Set so that hourly returns of the pairs have the lag-1
  // correlation of real ones, over all the years the rates cover and over many draws of the ten
  // months the real figures were measured in.
  double reversal;
  // How long the laying off takes (an e-folding time). Most desks unwind within the hour; the
  // Australian dollar's overshoots are taken back over the next few hours, so its hours swing
  // beyond what its days keep while each hour leans on the last about as much as real hours do.
  double reversalMinutes = 60;
};

constexpr double kUnscheduledShare = 0.25;  // of a day's variance that comes as unscheduled jumps
constexpr double kUnscheduledPerDay = 0.5;  // how many
// The whole weekend moves the price about as much as one quiet hour.
constexpr double kClosedWeight = 0.30 * 60 / (2.0 * kMinutesPerDay);

const std::array<CurrencyHabits, kProfileCount>& currencyHabits() {
  using R = Release;
  static const std::array<CurrencyHabits, kProfileCount> habits = {{
      // JPY: Tokyo above all, its morning data at 8:50, the banks' fixing at 9:55 (the orders
      // that wait for it are done at once) and the Bank of Japan around noon; American data at
      // 8:30 in New York move it through the yields.
      {0.03,
       {0.0, 0.10, 1.00, 0.55, 0.0, 0.40},
       {R{Tokyo, 8, 50, Days::Weekdays, 0.6, 0, 0, 0.015, 0.025, 15},
        R{Tokyo, 12, 0, Days::Meetings, 1, 2, -5, 0.080, 0.100, 40},
        R{Tokyo, 9, 55, Days::Weekdays, 1, 0, 0, 0.040, 0.040, 15},
        R{NewYork, 8, 30, Days::Weekdays, 0.6, 0, 0, 0.060, 0.160, 20}},
       -0.03},
      // EUR: the European hours, the data at 10:00 and the ECB decision at 13:45 in Frankfurt,
      // busy through the press conference after it.
      {0.03,
       {0.0, 0.03, 0.25, 1.00, 0.0, 0.45},
       {R{Frankfurt, 10, 0, Days::Weekdays, 0.4, 0, 0, 0.008, 0.010, 15},
        R{Frankfurt, 13, 45, Days::Meetings, 1, 4, 7, 0.150, 0.600, 60}},
       -0.02},
      // GBP: London, its data at 9:30 and the Bank of England at noon.
      {0.03,
       {0.0, 0.02, 0.20, 1.00, 0.0, 0.50},
       {R{London, 9, 30, Days::Weekdays, 0.5, 0, 0, 0.015, 0.015, 15},
        R{London, 12, 0, Days::Meetings, 1, 4, 1, 0.100, 0.100, 30}},
       0.11},
      // CHF: the European hours, Zurich's data and decisions at 9:30.
      {0.03,
       {0.0, 0.02, 0.15, 1.00, 0.0, 0.45},
       {R{Frankfurt, 9, 30, Days::Weekdays, 0.2, 0, 0, 0.010, 0.010, 15},
        R{Frankfurt, 9, 30, Days::Meetings, 1, 4, 10, 0.100, 0.050, 30}},
       0.13},
      // AUD: Sydney, and as much London, Tokyo and Asia's centres, where most of it is dealt; the
      // data at 11:30 (on fewer than half the days one that matters, and then often the day's
      // largest move) and the RBA at 14:30 Sydney time.
      {0.04,
       {0.05, 0.70, 0.50, 0.70, 0.0, 0.50},
       {R{Sydney, 11, 30, Days::Weekdays, 0.45, 0, 0, 0.050, 0.040, 15},
        R{Sydney, 14, 30, Days::Meetings, 1, 2, 3, 0.080, 0.060, 30}},
       0.26,
       240},
      // NZD: Wellington opens the week, then Sydney and Tokyo; London deals it as much as Tokyo,
      // New York less, its American hours being mostly the dollar's.
      {0.04,
       {0.85, 0.40, 0.60, 0.60, 0.0, 0.35},
       {R{Wellington, 10, 45, Days::Weekdays, 0.3, 0, 0, 0.020, 0.020, 15},
        R{Wellington, 9, 0, Days::Meetings, 1, 3, -2, 0.100, 0.080, 30}},
       0.09},
      // CAD: New York's hours and Canada's data at 8:30 beside the American.
      {0.03,
       {0.0, 0.0, 0.05, 0.40, 0.0, 1.00},
       {R{NewYork, 8, 30, Days::Weekdays, 0.5, 0, 0, 0.025, 0.020, 20},
        R{NewYork, 10, 0, Days::Meetings, 1, 3, 5, 0.080, 0.060, 30}},
       0.21},
      // USD: New York and London; data at 8:30 (the payrolls on the first Friday) and 10:00, the
      // Fed's decision at 14:00 (eight days a year, so large but rare), and the Asian data around
      // 9:30 in Beijing.
      {0.03,
       {0.0, 0.05, 0.35, 0.70, 0.0, 1.00},
       {R{NewYork, 8, 30, Days::Weekdays, 0.6, 0, 0, 0.030, 0.030, 20},
        R{NewYork, 8, 30, Days::FirstFriday, 1, 0, 0, 0.200, 0.100, 30},
        R{NewYork, 10, 0, Days::Weekdays, 0.5, 0, 0, 0.040, 0.040, 15},
        R{NewYork, 14, 0, Days::Meetings, 1, 3, 0, 0.400, 0.500, 45},
        R{Tokyo, 10, 30, Days::Weekdays, 0.5, 0, 0, 0.010, 0.020, 30}},
       0.0},
  }};
  return habits;
}

const HourShape& shapeOf(Centre centre) {
  switch (centre) {
    case Wellington:
    case Sydney: return kAustralasia;
    case Tokyo: return kTokyoHours;
    case London:
    case Frankfurt: return kEuropeHours;
    default: return kNewYorkHours;
  }
}

// A centre's hours at minute resolution, linear between the middles of the hours.
const std::array<std::array<float, kMinutesPerDay>, CentreCount>& minuteShapes() {
  static const auto shapes = [] {
    std::array<std::array<float, kMinutesPerDay>, CentreCount> s{};
    for (int c = 0; c < CentreCount; ++c) {
      const HourShape& hours = shapeOf(static_cast<Centre>(c));
      for (int m = 0; m < kMinutesPerDay; ++m) {
        const double hour = (m + 0.5) / 60.0 - 0.5;
        const auto h0 = static_cast<int>(std::floor(hour));
        const double f = hour - h0;
        const double a = hours[static_cast<std::size_t>(floorMod(h0, 24))];
        const double b = hours[static_cast<std::size_t>(floorMod(h0 + 1, 24))];
        s[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)] = static_cast<float>(a + (b - a) * f);
      }
    }
    return s;
  }();
  return shapes;
}

int offsetOf(Centre centre, const ZoneOffsets& z) {
  switch (centre) {
    case Wellington: return z.wellington;
    case Sydney: return z.sydney;
    case Tokyo: return z.tokyo;
    case London: return z.london;
    case Frankfurt: return z.london + 60;
    default: return z.newYork;
  }
}

// Sum over a day of a profile's session mix: the same on every day, as each centre's hours
// only shift around the clock.
double mixPerDay(int profile) {
  static const std::array<double, kProfileCount> sums = [] {
    std::array<double, kProfileCount> result{};
    for (std::size_t p = 0; p < result.size(); ++p) {
      const CurrencyHabits& habits = currencyHabits()[p];
      double sum = habits.floor * kMinutesPerDay;
      for (int c = 0; c < CentreCount; ++c)
        for (const float v : minuteShapes()[static_cast<std::size_t>(c)])
          sum += habits.sessions[static_cast<std::size_t>(c)] * v;
      result[p] = sum;
    }
    return result;
  }();
  return sums[static_cast<std::size_t>(profile)];
}

// The eight meeting days a year of a central bank: the given weekday nearest each date of a
// common calendar, moved by the bank's shift.
bool isMeetingDay(int64_t day, const Release& r) {
  constexpr int kMeetings[] = {29, 75, 121, 166, 209, 262, 305, 348};  // days of the year
  if (weekdayOf(static_cast<int32_t>(day * kMinutesPerDay)) != r.weekday) return false;
  const DateParts date = decodeDateTime(minutesToDateTime(static_cast<int32_t>(day * kMinutesPerDay)));
  const int64_t ofYear = day - floorDiv(minutesOf(date.year, 1, 1), kMinutesPerDay);
  for (const int m : kMeetings)
    if (std::abs(ofYear - (m + r.meetingShift)) <= 3) return true;
  return false;
}

bool isWeekday(int64_t day) {
  const int w = weekdayOf(static_cast<int32_t>(day * kMinutesPerDay));
  return w >= 1 && w <= 5;
}

// Whether a release happens on a local date; the draw is part of the calendar, the same for
// every seed.
bool releaseOn(int64_t day, const Release& r, uint64_t key) {
  if (!isWeekday(day)) return false;
  switch (r.days) {
    case Days::Weekdays: {
      uint64_t state = key;
      return static_cast<double>(splitMix64(state) >> 11) * 0x1.0p-53 < r.chance;
    }
    case Days::FirstFriday:
      return weekdayOf(static_cast<int32_t>(day * kMinutesPerDay)) == 5 &&
             decodeDateTime(minutesToDateTime(static_cast<int32_t>(day * kMinutesPerDay))).day <= 7;
    case Days::Meetings: return isMeetingDay(day, r);
  }
  return false;
}

// Longest reach of an aftermath, in e-folding times.
constexpr double kAftermathReach = 6.0;

}  // namespace

int aftermathReach(double decayMinutes) { return static_cast<int>(std::floor(kAftermathReach * decayMinutes)); }

double aftermathRatio(double decayMinutes) { return std::exp(-1.0 / decayMinutes); }

double aftermathShare(int after, double decayMinutes) {
  const int reach = aftermathReach(decayMinutes);
  if (after < 1 || after > reach) return 0.0;
  const double q = aftermathRatio(decayMinutes);
  return (1.0 - q) * std::pow(q, after - 1) / (1.0 - std::pow(q, reach));
}

DayActivity dayActivity(int profile, int64_t day) {
  const CurrencyHabits& habits = currencyHabits()[static_cast<std::size_t>(profile)];
  const ZoneOffsets zones = zoneOffsets(day);
  DayActivity a;
  a.reversal = habits.reversal;
  a.reversalMinutes = habits.reversalMinutes;
  const double perMix = kMinutesPerDay / mixPerDay(profile);
  const double steady = (1.0 - kUnscheduledShare) * perMix;
  const double ratePerMix = kUnscheduledPerDay / mixPerDay(profile);
  a.jumpVariance = kUnscheduledShare * kMinutesPerDay / kUnscheduledPerDay;
  const int32_t dayStart = static_cast<int32_t>(day * kMinutesPerDay);
  std::array<double, kMinutesPerDay> mix;
  mix.fill(habits.floor);
  for (int c = 0; c < CentreCount; ++c) {
    const double w = habits.sessions[static_cast<std::size_t>(c)];
    if (w == 0) continue;
    const auto& shape = minuteShapes()[static_cast<std::size_t>(c)];
    const auto offset = static_cast<std::size_t>(floorMod(offsetOf(static_cast<Centre>(c), zones), kMinutesPerDay));
    for (std::size_t m = 0; m < mix.size(); ++m) mix[m] += w * shape[(m + offset) % kMinutesPerDay];
  }
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const auto i = static_cast<std::size_t>(m);
    if (!isMarketOpen(dayStart + m)) {
      a.diffusion[i] = static_cast<float>(kClosedWeight);
      a.expected[i] = static_cast<float>(kClosedWeight);
      continue;
    }
    a.diffusion[i] = static_cast<float>(steady * mix[i]);
    a.jumpRate[i] = static_cast<float>(ratePerMix * mix[i]);
    a.expected[i] = static_cast<float>(perMix * mix[i]);
  }

  // Releases of the local dates around this UTC day whose minute or aftermath falls in it.
  for (std::size_t k = 0; k < habits.releases.size(); ++k) {
    const Release& r = habits.releases[k];
    for (int64_t localDay = day - 1; localDay <= day + 1; ++localDay) {
      const uint64_t key = (static_cast<uint64_t>(localDay) << 8) ^ (static_cast<uint64_t>(profile) << 4) ^ k;
      if (!releaseOn(localDay, r, key)) continue;
      const int minute =
          static_cast<int>((localDay - day) * kMinutesPerDay) + r.hour * 60 + r.minute - offsetOf(r.centre, zones);
      const int reach = minute + aftermathReach(r.decayMinutes);
      if (minute >= kMinutesPerDay || reach < 0 || !isMarketOpen(dayStart + minute)) continue;
      const NewsEvent event{minute, r.jump * kMinutesPerDay, r.aftermath * kMinutesPerDay, r.decayMinutes, key};
      a.news.push_back(event);
      if (minute >= 0) a.expected[static_cast<std::size_t>(minute)] += static_cast<float>(event.jumpVariance);
      forEachAftermathMinute(minute, event.decayMinutes, [&](int m, double share) {
        a.expected[static_cast<std::size_t>(m)] += static_cast<float>(event.aftermath * share);
      });
    }
  }
  return a;
}

}  // namespace candora::data
