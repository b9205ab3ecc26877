// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rhythm a pair's day would have if it moved only as its two currencies are traded: the
// business hours of Wellington, Sydney, Tokyo (for Asia's centres), London (for Europe's) and New
// York in their local time, each weighted by how much of a currency's dealing and news it carries.
// It is deliberately coarse (no single release, no holiday), a yardstick that real hourly bars and
// the bundled sample are both held against with `candora-data realism`, and it shares nothing with
// the sample's own model of the day.

#include <array>
#include <cstdint>

#include "PairInfo.h"

namespace candora::data {

// The expected size of a pair's hourly moves by UTC hour (the hour a bar starts), in units of the
// mean over the day, averaged over the weekdays from `from` to `to` (MinuteTime) so that the
// centres' summer times shift it as they did then.
std::array<double, 24> sessionRhythm(Pair pair, int32_t from, int32_t to);

}  // namespace candora::data
