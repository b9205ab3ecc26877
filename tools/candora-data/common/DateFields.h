// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Strict parsers of the dates and times the data builder reads in its files and arguments. Each
// returns false instead of throwing, so callers can name the line.

#include <cstdint>
#include <string_view>

namespace candora::data {

// Years the data files can carry: every minute of them is a 32-bit float exactly, as the indicator
// files need.
constexpr int kFirstSupportedYear = 1971;
constexpr int kLastSupportedYear = 2030;

// YYYY-MM-DD, and the forms bar files use: YYYY.MM.DD, YYYY/MM/DD, YYYYMMDD. Checks the calendar.
bool parseIsoDate(std::string_view text, int& year, int& month, int& day);
bool parseAnyDate(std::string_view text, int& year, int& month, int& day);
// HH:MM, HH:MM:SS, HHMM, HHMMSS.
bool parseTimeOfDay(std::string_view text, int& hour, int& minute, int& second);
// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" (a blank instead of the T also serves) as a MinuteTime, within
// the supported years.
bool parseDateTimeArgument(std::string_view text, int32_t& minutes);

}  // namespace candora::data
