// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One day of a profile's random movement, in minute weights (ActivityProfile): steady movement whose
// size clusters — busy spells within the day, busy and quiet days — and jumps of fat-tailed size
// at the news of the day and now and then without warning; part of every move is laid off again
// over the next hours, as much as the currency's habits say. Averaged over many days each minute's
// squared move is about what the profile expects, so the clustering and the jumps reshape the
// movement without adding to it; the laying off keeps the day's movement and makes its hours swing
// more.

#include <array>
#include <cstdint>

#include "ActivityProfile.h"

namespace candora::data {

struct DayShocks {
  std::array<double, kMinutesPerDay> move{};      // the minute's move; mean square: the expected weight
  std::array<float, kMinutesPerDay> diffusion{};  // the variance its steady part was drawn with
};

// Depends on nothing but the seed, the profile and the day: any day can be drawn on its own.
DayShocks dayShocks(uint64_t seed, int profile, int64_t day, const DayActivity& activity);

}  // namespace candora::data
