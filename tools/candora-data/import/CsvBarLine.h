// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of a CSV bar file as brokers and data vendors export them. In a file whose header names
// the columns (CsvColumns) the fields are where it says; without one each line is recognised on its
// own, the time first and the prices after it:
//   2008.03.05,10:00,106.123,106.200,106.050,106.180,1234
//   20080305 100000;106.123;106.200;106.050;106.180;1234
//   2008-03-05 10:00[:00],106.123,106.200,106.050,106.180[,1234]
// Times may be ISO 8601 with a T, fractional seconds and Z or an offset from UTC, which is taken
// off; a time without a zone is read on the clock the import is given. The volume and anything
// else are ignored.

#include <cstdint>
#include <string>
#include <string_view>

#include "CsvColumns.h"

namespace candora::data {

struct ParsedBar {
  int32_t time = 0;    // MinuteTime
  bool zoned = false;  // the text gave its offset from UTC, so time is in UTC already
  double open = 0, high = 0, low = 0, close = 0;
};

enum class LineParse { Bar, Blank, Malformed };

// A line of a file without a header that names the columns. On Malformed, `problem` says what is
// wrong in words a user can act on.
LineParse parseBarLine(std::string_view line, ParsedBar& bar, std::string& problem);
// A data line of a file with that header.
LineParse parseBarLine(std::string_view line, const CsvColumns& columns, ParsedBar& bar, std::string& problem);

// A bar's time from its date text and time text (empty when the date text holds both, split by a
// T or a blank). Accepts the date forms of parseAnyDate, the times of parseTimeOfDay, fractional
// seconds (which must be zero) and a zone suffix Z, ±HH:MM, ±HHMM or ±HH, converted to UTC;
// `zoned` (when given) says whether there was one.
bool parseBarTime(std::string_view dateText, std::string_view timeText, int32_t& minutes, std::string& problem,
                  bool* zoned = nullptr);

}  // namespace candora::data
