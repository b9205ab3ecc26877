// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTime.h"

#include <cmath>
#include <cstdio>

#include "TextParsing.h"

namespace candora {

namespace {

// Days from 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before. Example
  // 2000-01-01: y=1999, era=4, yoe=399, doy=306, doe=146037, result 584388+146037-719468 = 10957.
  y -= m <= 2;
  // Subtracting 399 first makes the division floor for negative years rather than truncate toward
  // zero.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of daysFromCivil: z counts days from 1970-01-01 and is shifted to the March-based era
// origin first.
void civilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// 1899-12-30 is day -25569 counted from 1970-01-01.
constexpr int64_t kEpochOffsetDays = 25569;
constexpr double kFiveMillisecondsInDays = 5.0 / 86400000.0;

}  // namespace

bool isValidDate(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes kDays; leap years follow the Gregorian rule (2000 leap,
  // 1900 not).
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

DateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // Adding 25569 moves the count to the 1899-12-30 base: 2000-01-01 gives 10957+25569 = 36526,
  // which is kDateTime2000.
  const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochOffsetDays;
  const double fraction = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
  return static_cast<double>(days) + fraction;
}

DateParts decodeDateTime(DateTime value) {
  DateParts parts;
  // Round to the millisecond first so that 13:45 never decodes as 13:44:59.999.
  const int64_t totalMs = std::llround(value * 86400000.0);
  int64_t days = totalMs / 86400000;
  int64_t msOfDay = totalMs % 86400000;
  // Integer division truncates toward zero, so negative values are corrected: -0.25 days gives
  // days 0, ms -21600000, adjusted to days -1, ms 64800000, that is 1899-12-29 18:00.
  if (msOfDay < 0) {
    msOfDay += 86400000;
    --days;
  }
  civilFromDays(days - kEpochOffsetDays, parts.year, parts.month, parts.day);
  parts.hour = static_cast<int>(msOfDay / 3600000);
  parts.minute = static_cast<int>(msOfDay / 60000 % 60);
  parts.second = static_cast<int>(msOfDay / 1000 % 60);
  parts.millisecond = static_cast<int>(msOfDay % 1000);
  return parts;
}

int64_t minutesBetween(DateTime fromDateTime, DateTime toDateTime) {
  // A pure function reports nothing: an interval given backwards counts as its length.
  const double d = toDateTime - (fromDateTime - kFiveMillisecondsInDays);
  return static_cast<int64_t>(std::fabs(d) * kMinutesPerDay);
}

int32_t dateTimeToMinutes(DateTime value) { return static_cast<int32_t>(minutesBetween(kDateTime2000, value)); }

DateTime minutesToDateTime(int32_t minutes) {
  // Long double keeps the sum precise before the single division; 36526 is the day serial of
  // 2000-01-01.
  const long double total = 36526.0L * kMinutesPerDay + static_cast<long double>(minutes);
  return static_cast<double>(total / kMinutesPerDay);
}

std::string MinuteTime::serialString() const { return std::to_string(serial_); }

void MinuteTime::setSerialString(const std::string& text) { serial_ = toInt(text, "MinuteTime"); }

void MinuteTime::setDateTime(DateTime value) { serial_ = dateTimeToMinutes(value); }

DateTime MinuteTime::toDateTime() const { return minutesToDateTime(serial_); }

DateTime MinuteTime::date() const {
  // Floor modulo keeps negative serials on their own day: serial -1 gives (-1 + 1440) % 1440 =
  // 1439, so dayStart = -1440, 1999-12-31 00:00.
  const int32_t dayStart = serial_ - (((serial_ % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay);
  return minutesToDateTime(dayStart);
}

std::string MinuteTime::toString() const {
  const DateParts p = decodeDateTime(toDateTime());
  char buffer[32];
  // The double modulo keeps the two-digit year non-negative for years below zero.
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d %02d:%02d", ((p.year % 100) + 100) % 100, p.month, p.day, p.hour,
                p.minute);
  return buffer;
}

// The date is not validated and hour and minute are added as they are; 2000-01-02 00:00 gives
// 1440.
int32_t minutesOf(int year, int month, int day, int hour, int minute) {
  const int64_t days =
      daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - daysFromCivil(2000, 1, 1);
  return static_cast<int32_t>(days * kMinutesPerDay + hour * 60 + minute);
}

std::string formatIsoMinutes(int32_t minutes) {
  const DateParts p = decodeDateTime(minutesToDateTime(minutes));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", p.year, p.month, p.day, p.hour, p.minute);
  return buffer;
}

}  // namespace candora
