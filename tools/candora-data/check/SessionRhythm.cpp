// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionRhythm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "DateTime.h"
#include "MarketCalendar.h"

namespace candora::data {

namespace {

enum Centre { Wellington, Sydney, Tokyo, London, NewYork, CentreCount };

// A centre's business day by local hour, the same everywhere: desks fill from 07:00, the hours
// from 08:00 to 10:00 (when each centre publishes its data and fixes its rates) are the busiest,
// lunch and the afternoon deal at about half that, and by 17:00 the desks hand over.
constexpr std::array<double, 24> kBusinessDay = {0,   0,   0,   0,   0,    0,   0, 0.3, 0.9, 1.0, 0.85, 0.65,
                                                 0.5, 0.5, 0.5, 0.4, 0.25, 0.1, 0, 0,   0,   0,   0,    0};

// Round the clock, each currency trades a little wherever it is dealt.
constexpr double kAroundTheClock = 0.02;

// Europe's hours are half London's and half the continent's (Frankfurt, Zurich, Paris), whose desks
// and data keep Central European time, an hour ahead: with London's alone, Europe's morning would
// start an hour late and crowd into London's 09:00 and 10:00, where real hourly bars show its first
// hour nearly as busy as the next two.
constexpr double kContinentShare = 0.5;

struct CurrencyCentres {
  const char* code;
  std::array<double, CentreCount> weights;  // Wellington, Sydney, Tokyo, London, New York
};

// How much of each currency's movement is made in each centre's hours, in shares of a busy hour's
// variance. The dollar is on one side of most trades everywhere and has its news in New York;
// Europe's currencies are London's; the yen is Tokyo's first; the Australian and New Zealand
// dollars trade at home, but their home markets are small, so most of their dealing waits for
// Asia's large centres and for London and New York; the Canadian dollar is New York's.
constexpr CurrencyCentres kCurrencies[] = {
    {"USD", {0.0, 0.05, 0.3, 0.8, 1.0}}, {"EUR", {0.0, 0.0, 0.1, 1.0, 0.5}},  {"GBP", {0.0, 0.0, 0.1, 1.0, 0.5}},
    {"CHF", {0.0, 0.0, 0.1, 1.0, 0.4}},  {"JPY", {0.0, 0.0, 1.0, 0.5, 0.6}},  {"AUD", {0.0, 0.35, 0.7, 0.6, 0.5}},
    {"NZD", {0.3, 0.3, 0.5, 0.4, 0.4}},  {"CAD", {0.0, 0.0, 0.05, 0.4, 1.0}},
};

const std::array<double, CentreCount>& weightsOf(const std::string& currency) {
  for (const CurrencyCentres& c : kCurrencies)
    if (currency == c.code) return c.weights;
  static const std::array<double, CentreCount> none{};
  return none;
}

int offsetOf(Centre centre, const ZoneOffsets& z) {
  switch (centre) {
    case Wellington: return z.wellington;
    case Sydney: return z.sydney;
    case Tokyo: return z.tokyo;
    case London: return z.london;
    default: return z.newYork;
  }
}

}  // namespace

std::array<double, 24> sessionRhythm(Pair pair, int32_t from, int32_t to) {
  const auto& base = weightsOf(baseCurrency(pair));
  const auto& quote = weightsOf(quoteCurrency(pair));
  std::array<double, 24> rhythm{};
  const auto addDay = [&](int64_t day) {
    const ZoneOffsets zones = zoneOffsets(day);
    for (int h = 0; h < 24; ++h) {
      double variance = 2 * kAroundTheClock;
      // How busy a centre whose clocks are `offset` minutes ahead of UTC is in the middle of the hour.
      const auto business = [h](int offset) {
        return kBusinessDay[static_cast<std::size_t>(floorMod(h * 60 + 30 + offset, kMinutesPerDay) / 60)];
      };
      for (int c = 0; c < CentreCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int offset = offsetOf(Centre(c), zones);
        const double busy = c == London
                                ? (1 - kContinentShare) * business(offset) + kContinentShare * business(offset + 60)
                                : business(offset);
        variance += (base[i] + quote[i]) * busy;
      }
      // A move's mean size goes with the square root of its variance.
      rhythm[static_cast<std::size_t>(h)] += std::sqrt(variance);
    }
  };
  const int64_t first = floorDiv(from, kMinutesPerDay);
  const int64_t last = std::max(first, floorDiv(static_cast<int64_t>(to) - 1, kMinutesPerDay));
  bool weekdays = false;
  for (int64_t day = first; day <= last; ++day) {
    const int weekday = weekdayOf(static_cast<int32_t>(day * kMinutesPerDay));
    if (weekday == 0 || weekday == 6) continue;
    addDay(day);
    weekdays = true;
  }
  // A weekend alone still has a rhythm to compare with.
  if (!weekdays)
    for (int64_t day = first; day <= last; ++day) addDay(day);
  double mean = 0;
  for (const double v : rhythm) mean += v / 24;
  for (double& v : rhythm) v /= mean;
  return rhythm;
}

}  // namespace candora::data
