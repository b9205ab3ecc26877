// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the currency market trades: the weekly closure, the New York noon fixing of the daily
// reference rates, and the clocks of the trading centres whose hours shape each currency's day.
// All minutes are MinuteTime serials in UTC.

#include <cstdint>

namespace candora::data {

int64_t floorDiv(int64_t a, int64_t b);
int64_t floorMod(int64_t a, int64_t b);

int weekdayOf(int32_t minute);  // 0 Sunday … 6 Saturday
// Closed from Friday 22:00 to Sunday 22:00 UTC.
bool isMarketOpen(int32_t minute);

// Whether New York keeps daylight saving time on that date (rules of 1987–2006 and from 2007).
bool isUsDaylightSaving(int year, int month, int day);
// The minute of the noon New York fixing on that date: 16:00 UTC in summer, 17:00 in winter.
int32_t fixingMinute(int year, int month, int day);

// How far the clocks of the trading centres run ahead of UTC, in minutes, on a UTC date. The
// switches to and from summer time fall at night there, so one offset per UTC date serves.
struct ZoneOffsets {
  int newYork = -300;
  int london = 0;
  int tokyo = 540;
  int sydney = 600;
  int wellington = 720;
};
// `day` counts days from 2000-01-01. Rules of each country from 1999 on (Australia's and New
// Zealand's longer summers from 2007–2008, the United States' from 2007).
ZoneOffsets zoneOffsets(int64_t day);

}  // namespace candora::data
