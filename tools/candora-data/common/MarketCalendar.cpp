// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarketCalendar.h"

#include "DateTime.h"

namespace candora::data {

namespace {

// 1320 minutes after midnight.
constexpr int32_t kWeekendOpen = 22 * 60;  // Sunday 22:00 and Friday 22:00

// Day number (from 2000-01-01) of the n-th Sunday of a month, or the last one for n = 0.
int64_t sundayOfMonth(int year, int month, int n) {
  // Moves (7 − weekday) mod 7 days forward from the 1st. If the 1st is a Wednesday (3), that is 4
  // days; if it is a Sunday, 0.
  const int64_t first = floorDiv(minutesOf(year, month, 1), kMinutesPerDay);
  const int64_t firstSunday = first + floorMod(7 - weekdayOf(minutesOf(year, month, 1)), 7);
  if (n > 0) return firstSunday + 7 * (n - 1);
  // For n = 0, steps a week at a time while the next Sunday still falls before the next month's
  // first day.
  const int64_t nextMonth =
      floorDiv(month == 12 ? minutesOf(year + 1, 1, 1) : minutesOf(year, month + 1, 1), kMinutesPerDay);
  int64_t last = firstSunday;
  while (last + 7 < nextMonth) last += 7;
  return last;
}

}  // namespace

// Rounds toward negative infinity, unlike C++ division. floorDiv(-1, 1440) is −1, so the minute
// before 2000-01-01 falls on day −1, not day 0.
int64_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The result takes the sign of b: floorMod(-1, 7) is 6.
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// Minute −1 is on day −1, and (−1 + 6) mod 7 = 5, a Friday.
int weekdayOf(int32_t minute) {
  // 2000-01-01 was a Saturday.
  return static_cast<int>(floorMod(floorDiv(minute, kMinutesPerDay) + 6, 7));
}

// Saturday is closed all day. Friday 21:59 is open and 22:00 is closed; Sunday opens at 22:00.
bool isMarketOpen(int32_t minute) {
  const int weekday = weekdayOf(minute);
  const int64_t ofDay = floorMod(minute, kMinutesPerDay);
  if (weekday == 6) return false;
  if (weekday == 5) return ofDay < kWeekendOpen;
  if (weekday == 0) return ofDay >= kWeekendOpen;
  return true;
}

// Whole dates are compared, with the start day counted and the end day not. The hour of each
// switch is ignored.
bool isUsDaylightSaving(int year, int month, int day) {
  const int64_t date = floorDiv(minutesOf(year, month, day), kMinutesPerDay);
  const int64_t start = year >= 2007 ? sundayOfMonth(year, 3, 2) : sundayOfMonth(year, 4, 1);
  const int64_t end = year >= 2007 ? sundayOfMonth(year, 11, 1) : sundayOfMonth(year, 10, 0);
  return date >= start && date < end;
}

// Asks for 16:00 or 17:00 UTC, which matches 12:00 in New York in summer and in winter.
int32_t fixingMinute(int year, int month, int day) {
  return minutesOf(year, month, day, isUsDaylightSaving(year, month, day) ? 16 : 17);
}

// The day number is turned back into a calendar date to pick the year's rules. tokyo is never set,
// so it keeps its default of 540.
ZoneOffsets zoneOffsets(int64_t day) {
  const DateParts date = decodeDateTime(minutesToDateTime(static_cast<int32_t>(day * kMinutesPerDay)));
  const int y = date.year;
  // A half-open range: from is inside it and to is not.
  const auto between = [day](int64_t from, int64_t to) { return day >= from && day < to; };
  ZoneOffsets z;
  z.newYork = isUsDaylightSaving(y, date.month, date.day) ? -240 : -300;
  z.london = between(sundayOfMonth(y, 3, 0), sundayOfMonth(y, 10, 0)) ? 60 : 0;
  // The southern summers span the new year: summer unless between their end and their start.
  const int64_t sydneyEnd = y >= 2008 ? sundayOfMonth(y, 4, 1) : sundayOfMonth(y, 3, 0);
  const int64_t sydneyStart = y >= 2008 ? sundayOfMonth(y, 10, 1) : sundayOfMonth(y, 10, 0);
  // Sydney's standard time (600) applies between the summer's end and its next start; any other
  // day is summer (660). Wellington below follows the same pattern with 720 and 780.
  z.sydney = between(sydneyEnd, sydneyStart) ? 600 : 660;
  const int64_t wellingtonEnd = y >= 2008 ? sundayOfMonth(y, 4, 1) : sundayOfMonth(y, 3, 3);
  const int64_t wellingtonStart = y >= 2007 ? sundayOfMonth(y, 9, 0) : sundayOfMonth(y, 10, 1);
  z.wellington = between(wellingtonEnd, wellingtonStart) ? 720 : 780;
  return z;
}

}  // namespace candora::data
