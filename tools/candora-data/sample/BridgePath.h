// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Minute-by-minute movement of one dollar leg between its published daily rates. Between two
// consecutive noon fixings the log rate follows a bridge: a walk of the leg's day (DayShocks: its
// sessions, news, busy spells and jumps), pinned to both fixings along its expected variance, and
// sized so that its variance matches the real day-to-day variance of the leg in the weeks around
// the day. The path passes exactly through every published rate at its fixing minute. Part of every
// minute's move is the dollar's own and shared by all legs, so cross rates are calmer than two
// independent legs would make them.

#include <cstdint>
#include <vector>

#include "RatesTable.h"

namespace candora::data {

struct Fixing {
  int32_t minute = 0;     // MinuteTime of the fixing
  double logValue = 0.0;  // log of the US dollars one unit of the currency buys
};

// The fixings of one leg, in time order, skipping days without a rate.
std::vector<Fixing> legFixings(const RatesTable& table, int leg);

struct BridgeSettings {
  uint64_t seed = 0;
  double sharedShare = 0.5;  // share of each minute's variance that follows the dollar, common to all legs
  int varianceWindow = 20;   // number of day-to-day moves around each day its variance is measured over
};

struct LegPath {
  int32_t start = 0;             // minute of logValue[0]
  std::vector<double> logValue;  // at minute boundaries start … end; NaN outside the fixings
  // Of the steady part of the move from minute t to t + 1, for t in start … end − 1: the standard
  // deviation of what follows the dollar, and the variance of the leg's own. Wicks are cut to them.
  std::vector<float> dollarDeviation;
  std::vector<float> ownVariance;

  double at(int32_t minute) const { return logValue[index(minute)]; }
  double dollarDeviationAt(int32_t minute) const { return dollarDeviation[index(minute)]; }
  double ownVarianceAt(int32_t minute) const { return ownVariance[index(minute)]; }

private:
  std::size_t index(int32_t minute) const { return static_cast<std::size_t>(minute - start); }
};

// The path over [start, end]. The randomness of each day depends only on the seed, the leg and the
// day, so a narrower range yields the same movement where it overlaps.
LegPath buildLegPath(const std::vector<Fixing>& fixings, int leg, int32_t start, int32_t end,
                     const BridgeSettings& settings);

}  // namespace candora::data
