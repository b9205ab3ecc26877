// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offsets from UTC of one time zone over the years, read from the system's time zone database
// (the compiled TZif files under /usr/share/zoneinfo): the changes the file lists, and after the
// last of them the yearly rule of summer time the file ends with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace candora::data {

// A yearly change of offset as the rule text of a TZif file gives it (M3.2.0/2, J60, 59).
struct YearlyChange {
  enum class Kind { WeekdayOfMonth, JulianNoLeapDay, DayOfYear } kind = Kind::WeekdayOfMonth;
  int month = 0, week = 0, weekday = 0;  // WeekdayOfMonth: week 5 is the last
  int day = 0;                           // the Julian days
  int32_t secondsIntoDay = 7200;         // local time of the change, in the offset in force before it
};

// Standard time all year, or standard and summer time between two yearly changes.
struct YearlyRule {
  int32_t standardOffset = 0;  // seconds east of UTC
  std::optional<int32_t> summerOffset;
  YearlyChange summerStarts, summerEnds;
};

class ZoneRules {
public:
  // A fixed offset, in seconds east of UTC.
  static ZoneRules fixed(int32_t offsetSeconds);
  // The zone `name` (e.g. America/New_York) from `folder`. Throws std::runtime_error saying what
  // is wrong: no such zone, or a file that is not a TZif file.
  static ZoneRules load(const std::string& name, const std::string& folder = "/usr/share/zoneinfo");
  // From the bytes of a TZif file; `name` only for messages.
  static ZoneRules fromTzif(const std::string& bytes, const std::string& name);

  // The offset in force at a moment, in seconds east of UTC.
  int32_t offsetAt(int64_t unixSeconds) const;

private:
  int32_t initialOffset_ = 0;
  std::vector<int64_t> changes_;    // moments of change, ascending
  std::vector<int32_t> offsets_;    // the offset from each change on
  std::optional<YearlyRule> rule_;  // after the last change
};

// The rule text at the end of a TZif file (as in "EST5EDT,M3.2.0,M11.1.0"); nothing when it
// cannot be read.
std::optional<YearlyRule> parseYearlyRule(const std::string& text);

}  // namespace candora::data
