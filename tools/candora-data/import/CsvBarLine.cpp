// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvBarLine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "DateFields.h"
#include "DateTime.h"
#include "TextParsing.h"

namespace candora::data {

namespace {

// Sets `problem` and returns Malformed in one step, so each refusal in the line parsers is a
// single return statement.
LineParse malformed(std::string& problem, std::string text) {
  problem = std::move(text);
  return LineParse::Malformed;
}

// The time parsers' counterpart of malformed: the message is left in `problem`, and parseBarLine
// turns the false into Malformed without adding its own.
bool failTime(std::string& problem, std::string text) {
  problem = std::move(text);
  return false;
}

// Blanks and one pair of double quotes around a field.
std::string_view unquoted(std::string_view field) {
  // Blanks go first, so a quoted field padded with blanks still loses its quotes; only the outer
  // pair is taken off, and a lone quote stays.
  field = trimmed(field);
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = trimmed(field.substr(1, field.size() - 2));
  return field;
}

// `at` holds the field indexes of open, high, low and close in that order; the callers have
// already made sure that `fields` reaches each of them. The four values are written into `bar`
// only after all of them parse, so a refused price leaves the bar's prices untouched.
LineParse parsePrices(const std::vector<std::string_view>& fields, const std::size_t (&at)[4], ParsedBar& bar,
                      std::string& problem) {
  double values[4];
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string_view text = unquoted(fields[at[k]]);
    const std::optional<double> value = parseDecimal(text);
    if (!value) return malformed(problem, quoteField(text) + " is not a price");
    values[k] = *value;
  }
  bar.open = values[0];
  bar.high = values[1];
  bar.low = values[2];
  bar.close = values[3];
  return LineParse::Bar;
}

// A date with no time keeps these defaults, which means midnight with no offset.
struct Clock {
  int minuteOfDay = 0;
  int offsetMinutes = 0;  // east of UTC
  bool zoned = false;
};

// The zone suffix of an ISO 8601 time: Z, ±HH:MM, ±HHMM or ±HH.
bool parseZone(std::string_view zone, int& offsetMinutes) {
  // Z is taken in either case.
  if (zone == "Z" || zone == "z") {
    offsetMinutes = 0;
    return true;
  }
  // A sign and at least two digits are needed; anything shorter or unsigned is no zone.
  if (zone.size() < 3 || (zone[0] != '+' && zone[0] != '-')) return false;
  const std::string_view digits = zone.substr(1);
  int hours = 0, minutes = 0, ignored = 0;
  bool ok = false;
  // A bare hour is padded to four digits, so "+09" is read like "+0900" and gives 540 minutes. A
  // digit count other than 2, 4 or 5-with-colon leaves ok false.
  if (digits.size() == 2) ok = parseTimeOfDay(std::string(digits) + "00", hours, minutes, ignored);
  else if (digits.size() == 4 || (digits.size() == 5 && digits[2] == ':'))
    ok = parseTimeOfDay(digits.size() == 4 ? digits : std::string(digits.substr(0, 2)) + std::string(digits.substr(3)),
                        hours, minutes, ignored);
  // Offsets beyond 14 hours are refused; "-05:30" becomes "0530" and gives -(5*60+30) = -330.
  if (!ok || hours > 14) return false;
  offsetMinutes = (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

// True for empty text, which is why parseClock checks the fraction for emptiness on its own.
bool onlyDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// HH:MM[:SS[.fff…]][zone] and the compact forms of parseTimeOfDay.
bool parseClock(std::string_view text, Clock& clock, std::string& problem) {
  // The zone starts at the first Z, z, + or -. The date has already been split off, so a dash here
  // can only begin an offset.
  const std::size_t zoneAt = text.find_first_of("Zz+-");
  const std::string_view zone = zoneAt == std::string_view::npos ? std::string_view() : trimmed(text.substr(zoneAt));
  std::string_view clockText = trimmed(text.substr(0, zoneAt));
  const std::size_t fractionAt = clockText.find('.');
  const bool hasFraction = fractionAt != std::string_view::npos;
  const std::string_view fraction = hasFraction ? clockText.substr(fractionAt + 1) : std::string_view();
  // With no '.', substr(0, npos) keeps the whole clock text.
  clockText = clockText.substr(0, fractionAt);
  int hour = 0, minute = 0, second = 0;
  // A '.' with nothing after it, or with anything other than digits after it, makes the whole text
  // no time.
  if (!parseTimeOfDay(clockText, hour, minute, second) || (hasFraction && (fraction.empty() || !onlyDigits(fraction))))
    return failTime(problem, quoteField(text) + " is not a time of day");
  clock.zoned = !zone.empty();
  if (!zone.empty() && !parseZone(zone, clock.offsetMinutes))
    return failTime(problem, quoteField(zone) + " in " + quoteField(text) + " is not a zone (Z, +HH:MM or -HH:MM)");
  // A fraction made only of zeros counts as a whole second, so "10:00:00.000000000" is accepted
  // while "10:00:30" and "10:00:00.5" are refused, since bar times are whole minutes.
  const bool fractionOfSecond = fraction.find_first_not_of('0') != std::string_view::npos;
  if (second != 0 || fractionOfSecond)
    return failTime(problem, "the bar starts at second " + std::to_string(second) +
                                 (fractionOfSecond ? "." + std::string(fraction) : "") + ", not on a whole minute");
  // For example, 10:05 gives 605.
  clock.minuteOfDay = hour * 60 + minute;
  return true;
}

}  // namespace

bool parseBarTime(std::string_view dateText, std::string_view timeText, int32_t& minutes, std::string& problem,
                  bool* zoned) {
  dateText = trimmed(dateText);
  timeText = trimmed(timeText);
  // With no separate time text, the date text is split at its first blank or T:
  // "2008-03-05T10:00Z" gives "2008-03-05" and "10:00Z", and "20080305 100000" splits at the
  // blank. With neither, the time stays empty and the bar falls at midnight.
  if (timeText.empty()) {
    const std::size_t split = dateText.find_first_of(" T");
    if (split != std::string_view::npos) {
      timeText = trimmed(dateText.substr(split + 1));
      dateText = dateText.substr(0, split);
    }
  }
  int year = 0, month = 0, day = 0;
  if (!parseAnyDate(dateText, year, month, day)) return failTime(problem, quoteField(dateText) + " is not a date");
  // The year is checked before minutesOf is given it, so only years of the supported span are
  // converted.
  if (year < kFirstSupportedYear || year > kLastSupportedYear)
    return failTime(problem, "the year " + std::to_string(year) + " is outside " + std::to_string(kFirstSupportedYear) +
                                 "–" + std::to_string(kLastSupportedYear));
  Clock clock;
  if (!timeText.empty() && !parseClock(timeText, clock, problem)) return false;
  // The offset is taken off to reach UTC: 2008-03-05 at "10:00+02:00" gives 600 - 120 = 480
  // minutes into that day, that is 08:00 UTC. The result may cross into the day or year before or
  // after.
  minutes = minutesOf(year, month, day) + clock.minuteOfDay - clock.offsetMinutes;
  if (zoned) *zoned = clock.zoned;
  // The range is checked again after the offset, because 1 January 00:30+01:00 of the first
  // supported year lies before its first minute in UTC.
  if (minutes < minutesOf(kFirstSupportedYear, 1, 1) || minutes >= minutesOf(kLastSupportedYear + 1, 1, 1))
    return failTime(problem, "the time in UTC falls outside " + std::to_string(kFirstSupportedYear) + "–" +
                                 std::to_string(kLastSupportedYear));
  return true;
}

LineParse parseBarLine(std::string_view line, ParsedBar& bar, std::string& problem) {
  line = trimmed(line);
  if (line.empty()) return LineParse::Blank;
  // The separator is chosen for each line on its own, since these lines have no header to fix it.
  const std::vector<std::string_view> fields = splitAt(line, csvSeparatorOf(line));

  // The time is either in the first field after a blank or a T, or in a field of its own.
  const std::string_view first = trimmed(fields[0]);
  std::string_view timeField;
  std::size_t prices = 1;
  // A first field without a blank or T holds only the date, so the next field is the time and the
  // prices start one later. "2008.03.05,10:00,106.123,…" has its prices in fields 2 to 5, while
  // "2008-03-05 10:00,106.123,…" has them in fields 1 to 4.
  if (first.find_first_of(" T") == std::string_view::npos && fields.size() > 1) {
    timeField = fields[1];
    prices = 2;
  }
  // The time is read before the field count is checked, so a line with an unreadable date is
  // reported as such.
  if (!parseBarTime(first, timeField, bar.time, problem, &bar.zoned)) return LineParse::Malformed;
  // Fields after the close (volume and the like) are never looked at.
  if (fields.size() < prices + 4) return malformed(problem, "expected open, high, low and close after the time");
  const std::size_t at[4] = {prices, prices + 1, prices + 2, prices + 3};
  return parsePrices(fields, at, bar, problem);
}

LineParse parseBarLine(std::string_view line, const CsvColumns& columns, ParsedBar& bar, std::string& problem) {
  line = trimmed(line);
  if (line.empty()) return LineParse::Blank;
  const std::vector<std::string_view> fields = splitAt(line, columns.separator);
  // The largest index the header uses, plus one. For example, date 2 and close 6 need 7 fields.
  const std::size_t needed =
      1 + std::max({columns.date, columns.time.value_or(0), columns.open, columns.high, columns.low, columns.close});
  if (fields.size() < needed)
    return malformed(problem, "the line has " + std::to_string(fields.size()) + " fields where the header names " +
                                  std::to_string(columns.count));
  const std::string_view dateField = unquoted(fields[columns.date]);
  std::string_view timeField = columns.time ? unquoted(fields[*columns.time]) : std::string_view();
  // A time column that carries the whole date and time (beside a date column) is read on its own.
  const bool timeHasDate = timeField.size() >= 10 && timeField.find_first_of(".-/") == 4;
  const bool ok = timeHasDate ? parseBarTime(timeField, {}, bar.time, problem, &bar.zoned)
                              : parseBarTime(dateField, timeField, bar.time, problem, &bar.zoned);
  if (!ok) return LineParse::Malformed;
  const std::size_t at[4] = {columns.open, columns.high, columns.low, columns.close};
  return parsePrices(fields, at, bar, problem);
}

}  // namespace candora::data
