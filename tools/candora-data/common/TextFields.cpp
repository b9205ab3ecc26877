/*
 * Text-field parsers for line-based input files and arguments: splitting a line at a separator,
 * dropping a UTF-8 byte order mark, reading plain decimals and whole numbers, and strict date and
 * time fields. Each parser returns false on malformed input instead of throwing, so the caller can
 * name the line. On failure, output parameters may already hold partly parsed values, so they are
 * meaningful only when the call returns true.
 */
#include "TextFields.h"

#include <charconv>

#include "DateTime.h"

namespace candora::data {

namespace {

// Accepts ASCII digits only, so no sign, blank or other character. value is reset and built digit
// by digit, so a failed call leaves a partial number in it. Counts are at most 4 here, so value
// cannot overflow an int.
bool digitsAt(std::string_view text, std::size_t from, std::size_t count, int& value) {
  if (from + count > text.size()) return false;
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

// rfind with position 0 only tests the prefix. A line without the three marker bytes comes back as
// an unchanged copy.
std::string stripByteOrderMark(const std::string& line) {
  return line.rfind("\xEF\xBB\xBF", 0) == 0 ? line.substr(3) : line;
}

// Separators are never merged, so there is always at least one field. For example "" gives {""},
// "a,,b" gives {"a","","b"} and "a," gives {"a",""}.
std::vector<std::string> splitFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(separator, start);
    fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

// One leading '+' is skipped. After that, '-' is allowed only as the first character. The
// character scan rejects "1e5", "inf" and "nan" before from_chars runs. chars_format::fixed plus
// the full-length check reject inputs like "." or "1.2.3".
bool parseDecimal(std::string_view text, double& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  // Plain decimals only: no exponents, "inf" or "nan" from a damaged file.
  for (const char* p = first; p != last; ++p)
    if (!((*p >= '0' && *p <= '9') || *p == '.' || (*p == '-' && p == first))) return false;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  return ec == std::errc() && ptr == last;
}

// from_chars takes a '-' itself. A value outside int64_t gives result_out_of_range, and the ptr
// test rejects trailing text such as "12a". A lone "+" leaves an empty range, which fails.
bool parseWholeNumber(std::string_view text, int64_t& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  if (*first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Fixed positions only. "2024-3-05" fails on length, and "2024-02-30" gets through the digit
// checks but fails isValidDate.
bool parseIsoDate(std::string_view text, int& year, int& month, int& day) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && digitsAt(text, 0, 4, year) &&
         digitsAt(text, 5, 2, month) && digitsAt(text, 8, 2, day) && isValidDate(year, month, day);
}

// The separator at index 7 must equal the one at index 4, so "2024-03/05" is refused. Any length
// other than 10 or 8 gives false.
bool parseAnyDate(std::string_view text, int& year, int& month, int& day) {
  bool ok = false;
  if (text.size() == 10 && (text[4] == '-' || text[4] == '.' || text[4] == '/') && text[7] == text[4])
    ok = digitsAt(text, 0, 4, year) && digitsAt(text, 5, 2, month) && digitsAt(text, 8, 2, day);
  else if (text.size() == 8)
    ok = digitsAt(text, 0, 4, year) && digitsAt(text, 4, 2, month) && digitsAt(text, 6, 2, day);
  return ok && isValidDate(year, month, day);
}

// second is zeroed first, so the forms without seconds report 0. Ranges are checked only after the
// digits parse: "2400" fails on hour and "0960" fails on minute.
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

// Only a total length of 16 passes after the date, so only HH:MM follows the separator. For
// example "2024-03-05T14:30" passes, and the seconds never reach minutesOf. Text shorter than 10
// gives a shorter view, which fails the length test in parseIsoDate.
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
