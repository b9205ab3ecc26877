// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoneRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace candora::data {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Reads four bytes as an unsigned number, most significant first, which is the order TZif files
// store their counts and times in.
uint32_t bigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The cast turns a high bit into a negative time, so moments before 1970 come out negative.
int64_t bigEndian64(const unsigned char* p) {
  return static_cast<int64_t>((uint64_t{bigEndian32(p)} << 32) | bigEndian32(p + 4));
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, int month, int day) {
  // Counts years from March, so that a leap day falls at the end of its year. Example: 1970-01-01
  // becomes year 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080; 4 * 146097 +
  // 135080 = 719468, minus 719468 gives day 0.
  year -= month <= 2;
  // Rounds the era down for negative years. 146097 is the number of days in 400 Gregorian years.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Months count from March as 0, so January and February are months 10 and 11 of the shifted
  // year. Example: January 1 gives (153 * 10 + 2) / 5 = 306.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int64_t yearOf(int64_t unixSeconds) {
  // Near enough for choosing the year whose changes to look at: the neighbours are looked at too.
  const int64_t days = unixSeconds >= 0 ? unixSeconds / kSecondsPerDay : (unixSeconds + 1) / kSecondsPerDay - 1;
  // Divides by the mean year of 146097 / 400 days. Near a new year the estimate can be one year
  // off, which is why ruleOffsetAt also tries the years on either side.
  return 1970 + (days * 400) / 146097;
}

bool isLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int64_t year, int month) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// The local day (days since 1970-01-01) of a yearly change in `year`.
int64_t dayOfChange(const YearlyChange& change, int64_t year) {
  const int64_t newYear = daysFromCivil(year, 1, 1);
  switch (change.kind) {
    case YearlyChange::Kind::JulianNoLeapDay:
      // Jn counts 1 to 365 and never counts February 29. In a leap year, days from 60 (March 1) on
      // are moved one day later. Example: J60 in 2024 is newYear + 59 + 1, which is March 1.
      return newYear + change.day - 1 + (isLeapYear(year) && change.day >= 60 ? 1 : 0);
    // The plain form counts from 0 and does count February 29.
    case YearlyChange::Kind::DayOfYear: return newYear + change.day;
    case YearlyChange::Kind::WeekdayOfMonth: break;
  }
  const int64_t first = daysFromCivil(year, change.month, 1);
  // Sunday is 0. Day 0 gives (0 + 4) % 7 = 4, Thursday, and the outer + 7 keeps days before 1970
  // from giving a negative weekday.
  const int firstWeekday = static_cast<int>(((first + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  // Example: M3.2.0 in 2024. March 1 is a Friday (5), so (0 - 5 + 7) % 7 = 2 gives March 3, and
  // one more week gives March 10.
  int64_t day = first + (change.weekday - firstWeekday + 7) % 7 + 7 * (change.week - 1);
  while (day >= first + daysInMonth(year, change.month)) day -= 7;
  return day;
}

int32_t ruleOffsetAt(const YearlyRule& rule, int64_t t) {
  // A rule with no summer name has standard time all year.
  if (!rule.summerOffset) return rule.standardOffset;
  const int64_t year = yearOf(t);
  for (int64_t y = year - 1; y <= year + 1; ++y) {
    // The change's local time is in the offset in force before it: standard time for the start of
    // summer, summer time for its end. Example: New York's March 10, 2024 at 02:00 local is 07:00
    // UTC.
    const int64_t starts =
        dayOfChange(rule.summerStarts, y) * kSecondsPerDay + rule.summerStarts.secondsIntoDay - rule.standardOffset;
    const int64_t ends =
        dayOfChange(rule.summerEnds, y) * kSecondsPerDay + rule.summerEnds.secondsIntoDay - *rule.summerOffset;
    // In the south summer time spans the new year: it ends early in the year and starts late.
    if (starts < ends ? (t >= starts && t < ends) : (y == year && (t < ends || t >= starts))) return *rule.summerOffset;
  }
  return rule.standardOffset;
}

// The pieces of a rule text, read from the front.
class RuleReader {
public:
  explicit RuleReader(const std::string& text) : text_(text) {}
  bool atEnd() const { return at_ == text_.size(); }
  bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool take(char c) {
    // Moves past `c` only when it is next.
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  bool peekIsNameStart() const { return at_ < text_.size() && (text_[at_] == '<' || std::isalpha(uchar(text_[at_]))); }
  // Reads a zone abbreviation: either <...> holding any characters up to the closing >, or a run
  // of at least three letters.
  bool name() {
    if (take('<')) {
      const std::size_t end = text_.find('>', at_);
      if (end == std::string::npos) return false;
      at_ = end + 1;
      return true;
    }
    const std::size_t start = at_;
    while (at_ < text_.size() && std::isalpha(uchar(text_[at_]))) ++at_;
    return at_ - start >= 3;
  }
  // Reads at most three digits and refuses a value above `most`. A fourth digit is left unread, so
  // the caller then fails on the character it expects next.
  std::optional<int> number(int most) {
    const std::size_t start = at_;
    int value = 0;
    while (at_ < text_.size() && std::isdigit(uchar(text_[at_])) && at_ - start < 3)
      value = value * 10 + (text_[at_++] - '0');
    if (at_ == start || value > most) return std::nullopt;
    return value;
  }
  // [+-]hh[:mm[:ss]] in seconds.
  std::optional<int32_t> clock(int mostHours) {
    // The comma expression takes an optional '+' and gives sign 1, whether or not a '+' was there.
    const int sign = take('-') ? -1 : (take('+'), 1);
    const auto hours = number(mostHours);
    if (!hours) return std::nullopt;
    int32_t seconds = *hours * 3600;
    if (take(':')) {
      const auto minutes = number(59);
      if (!minutes) return std::nullopt;
      seconds += *minutes * 60;
      if (take(':')) {
        const auto secs = number(59);
        if (!secs) return std::nullopt;
        seconds += *secs;
      }
    }
    return sign * seconds;
  }
  // Reads Mm.w.d (month 1 to 12, week 1 to 5, weekday 0 to 6), Jn (1 to 365) or a plain n (0 to
  // 365), each with an optional /time.
  std::optional<YearlyChange> change() {
    YearlyChange c;
    if (take('M')) {
      const auto month = number(12);
      if (!month || *month < 1 || !take('.')) return std::nullopt;
      const auto week = number(5);
      if (!week || *week < 1 || !take('.')) return std::nullopt;
      const auto weekday = number(6);
      if (!weekday) return std::nullopt;
      c.month = *month;
      c.week = *week;
      c.weekday = *weekday;
    } else {
      c.kind = take('J') ? YearlyChange::Kind::JulianNoLeapDay : YearlyChange::Kind::DayOfYear;
      const auto day = number(365);
      if (!day || (c.kind == YearlyChange::Kind::JulianNoLeapDay && *day < 1)) return std::nullopt;
      c.day = *day;
    }
    if (take('/')) {
      // A change time may run up to 167 hours, not just 24.
      const auto time = clock(167);
      if (!time) return std::nullopt;
      c.secondsIntoDay = *time;
    }
    return c;
  }

private:
  static unsigned char uchar(char c) { return static_cast<unsigned char>(c); }
  const std::string& text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<YearlyRule> parseYearlyRule(const std::string& text) {
  RuleReader r(text);
  YearlyRule rule;
  // Example: "EST5EDT,M3.2.0,M11.1.0" gives standard -18000 and summer -14400, with changes on the
  // second Sunday of March and the first Sunday of November.
  if (!r.name()) return std::nullopt;
  const auto standard = r.clock(24);
  if (!standard) return std::nullopt;
  // The text counts hours west of UTC, the opposite of the offsets here.
  rule.standardOffset = -*standard;
  if (r.atEnd()) return rule;
  if (!r.peekIsNameStart() || !r.name()) return std::nullopt;
  // With no summer offset written, summer time is one hour ahead of standard.
  rule.summerOffset = rule.standardOffset + 3600;
  if (!r.atEnd() && !r.peek(',')) {
    const auto summer = r.clock(24);
    if (!summer) return std::nullopt;
    rule.summerOffset = -*summer;
  }
  // Without changes of its own the rule takes the United States' dates, as the C library does.
  rule.summerStarts = {YearlyChange::Kind::WeekdayOfMonth, 3, 2, 0, 0, 7200};
  rule.summerEnds = {YearlyChange::Kind::WeekdayOfMonth, 11, 1, 0, 0, 7200};
  if (r.atEnd()) return rule;
  if (!r.take(',')) return std::nullopt;
  const auto starts = r.change();
  if (!starts || !r.take(',')) return std::nullopt;
  const auto ends = r.change();
  // Any text left after the end change makes the whole rule unreadable.
  if (!ends || !r.atEnd()) return std::nullopt;
  rule.summerStarts = *starts;
  rule.summerEnds = *ends;
  return rule;
}

// With neither changes nor a rule, offsetAt always returns this offset.
ZoneRules ZoneRules::fixed(int32_t offsetSeconds) {
  ZoneRules zone;
  zone.initialOffset_ = offsetSeconds;
  return zone;
}

ZoneRules ZoneRules::fromTzif(const std::string& bytes, const std::string& name) {
  // The lambda is declared to return ZoneRules so that `return fail(...)` fits any return path; it
  // always throws.
  const auto fail = [&name](const std::string& problem) -> ZoneRules {
    throw std::runtime_error("the time zone file of " + name + " " + problem);
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // The header is "TZif", a version byte at offset 4, and six 32-bit counts from byte 20.
  constexpr std::size_t kHeader = 44;
  if (bytes.size() < kHeader || !bytes.starts_with("TZif")) return fail("is not a TZif file");
  struct Counts {
    uint32_t isUt, isStd, leaps, changes, types, chars;
  };
  const auto countsAt = [&](std::size_t at) {
    const unsigned char* p = data + at + 20;
    return Counts{bigEndian32(p),      bigEndian32(p + 4),  bigEndian32(p + 8),
                  bigEndian32(p + 12), bigEndian32(p + 16), bigEndian32(p + 20)};
  };
  // The sizes are added in 64 bits, so large counts read from the file cannot wrap before they are
  // compared with the file's size.
  const auto blockSize = [](const Counts& c, std::size_t timeSize) {
    return uint64_t{c.changes} * timeSize + c.changes + uint64_t{c.types} * 6 + c.chars +
           uint64_t{c.leaps} * (timeSize + 4) + c.isStd + c.isUt;
  };
  Counts counts = countsAt(0);
  std::size_t at = kHeader, timeSize = 4;
  // For version '2' or later, the 32-bit block is skipped to reach the second header. A version-1
  // file is read with 4-byte times and has no rule text.
  if (data[4] >= '2') {
    // The second block holds the same with 64-bit times; the first is skipped.
    const uint64_t second = kHeader + blockSize(counts, 4);
    if (second + kHeader > bytes.size() || bytes.compare(second, 4, "TZif") != 0) return fail("is cut short");
    counts = countsAt(second);
    at = second + kHeader;
    timeSize = 8;
  }
  if (counts.types == 0 || at + blockSize(counts, timeSize) > bytes.size()) return fail("is cut short");

  ZoneRules zone;
  const unsigned char* times = data + at;
  const unsigned char* typeIndexes = times + uint64_t{counts.changes} * timeSize;
  const unsigned char* types = typeIndexes + counts.changes;
  // Each type record is six bytes, and its first four are the offset, taken as signed.
  const auto offsetOfType = [&](uint32_t type) { return static_cast<int32_t>(bigEndian32(types + type * 6)); };
  // Type 0 is the offset in force before the first listed change.
  zone.initialOffset_ = offsetOfType(0);
  for (uint32_t k = 0; k < counts.changes; ++k) {
    const int64_t t = timeSize == 8 ? bigEndian64(times + k * 8) : static_cast<int32_t>(bigEndian32(times + k * 4));
    if (typeIndexes[k] >= counts.types) return fail("names a time type it does not hold");
    // Changes must rise strictly, because offsetAt searches them with upper_bound.
    if (!zone.changes_.empty() && t <= zone.changes_.back()) return fail("lists its changes out of order");
    zone.changes_.push_back(t);
    zone.offsets_.push_back(offsetOfType(typeIndexes[k]));
  }
  if (timeSize == 8) {
    const std::size_t footer = at + blockSize(counts, timeSize);
    // The rule text sits between a newline right after the 64-bit block and the next newline. An
    // empty or unreadable text leaves rule_ empty, and times after the last change then keep that
    // change's offset.
    const std::size_t end = bytes.find('\n', footer + 1);
    if (footer < bytes.size() && bytes[footer] == '\n' && end != std::string::npos && end > footer + 1)
      zone.rule_ = parseYearlyRule(bytes.substr(footer + 1, end - footer - 1));
  }
  return zone;
}

ZoneRules ZoneRules::load(const std::string& name, const std::string& folder) {
  const std::string path = folder + "/" + name;
  // The whole file is read in binary mode and then parsed from memory.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("there is no time zone " + name + " in " + folder);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return fromTzif(bytes.str(), name);
}

int32_t ZoneRules::offsetAt(int64_t unixSeconds) const {
  // A file with no changes relies on its rule alone, if it has one.
  if (changes_.empty()) return rule_ ? ruleOffsetAt(*rule_, unixSeconds) : initialOffset_;
  if (unixSeconds < changes_.front()) return initialOffset_;
  if (unixSeconds >= changes_.back() && rule_) return ruleOffsetAt(*rule_, unixSeconds);
  // Finds the first change after the moment; the one before it is in force. Example: changes {100,
  // 200} at 150 give offsets_[0], and at 200 give offsets_[1].
  const auto after = std::upper_bound(changes_.begin(), changes_.end(), unixSeconds);
  return offsets_[static_cast<std::size_t>(after - changes_.begin()) - 1];
}

}  // namespace candora::data
