// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateFields.h"

#include <optional>

#include "DateTime.h"
#include "TextParsing.h"

namespace candora::data {

namespace {

// Too short a text is refused before substr. value is written only when parseDigits succeeds.
bool digitsAt(std::string_view text, std::size_t from, std::size_t count, int& value) {
  if (from + count > text.size()) return false;
  const std::optional<uint64_t> digits = parseDigits(text.substr(from, count));
  if (digits) value = static_cast<int>(*digits);
  return digits.has_value();
}

}  // namespace

// For example "2024-02-30" passes the digit checks but fails isValidDate.
bool parseIsoDate(std::string_view text, int& year, int& month, int& day) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && digitsAt(text, 0, 4, year) &&
         digitsAt(text, 5, 2, month) && digitsAt(text, 8, 2, day) && isValidDate(year, month, day);
}

// Index 7 must repeat the separator at index 4, so "2024.03/05" is refused. The 8-character form
// has no separators, and any other length gives false.
bool parseAnyDate(std::string_view text, int& year, int& month, int& day) {
  bool ok = false;
  if (text.size() == 10 && (text[4] == '-' || text[4] == '.' || text[4] == '/') && text[7] == text[4])
    ok = digitsAt(text, 0, 4, year) && digitsAt(text, 5, 2, month) && digitsAt(text, 8, 2, day);
  else if (text.size() == 8)
    ok = digitsAt(text, 0, 4, year) && digitsAt(text, 4, 2, month) && digitsAt(text, 6, 2, day);
  return ok && isValidDate(year, month, day);
}

// second starts at 0, so forms without seconds report 0. Ranges are checked after parsing: "2400"
// fails on hour.
bool parseTimeOfDay(std::string_view text, int& hour, int& minute, int& second) {
  second = 0;
  bool ok = false;
  if (text.size() == 5 && text[2] == ':') ok = digitsAt(text, 0, 2, hour) && digitsAt(text, 3, 2, minute);
  else if (text.size() == 8 && text[2] == ':' && text[5] == ':')
    ok = digitsAt(text, 0, 2, hour) && digitsAt(text, 3, 2, minute) && digitsAt(text, 6, 2, second);
  else if (text.size() == 4) ok = digitsAt(text, 0, 2, hour) && digitsAt(text, 2, 2, minute);
  else if (text.size() == 6)
    ok = digitsAt(text, 0, 2, hour) && digitsAt(text, 2, 2, minute) && digitsAt(text, 4, 2, second);
  return ok && hour < 24 && minute < 60 && second < 60;
}

// After the date, only a total of 16 characters passes, so only HH:MM can follow. The seconds are
// parsed but never passed to minutesOf.
bool parseDateTimeArgument(std::string_view text, int32_t& minutes) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!parseIsoDate(text.substr(0, 10), year, month, day)) return false;
  if (year < kFirstSupportedYear || year > kLastSupportedYear) return false;
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || text.size() != 16) return false;
    if (!parseTimeOfDay(text.substr(11), hour, minute, second)) return false;
  }
  minutes = minutesOf(year, month, day, hour, minute);
  return true;
}

}  // namespace candora::data
