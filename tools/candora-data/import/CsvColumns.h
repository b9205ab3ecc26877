// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the fields of a bar lie in a CSV file whose header names them. A header that names the time
// and the four prices decides where they are, in any order, beside columns the import ignores (an
// unnamed index, volume, the pair):
//   ,volume,time,Open,High,Low,Close,Pair
//   0,716,2019-11-08T12:00:00.000000000Z,109.398,109.477,109.328,109.368,USD_JPY

#include <cstddef>
#include <optional>
#include <string_view>

namespace candora::data {

// Where a header puts the fields of a bar. Indexes count from 0.
struct CsvColumns {
  char separator = ',';
  std::size_t date = 0;             // the date, or the date and time together
  std::optional<std::size_t> time;  // the time of day, when it has a column of its own
  std::size_t open = 0, high = 0, low = 0, close = 0;
  std::size_t count = 0;  // the header's number of columns
};

// The separator of a line: a semicolon where there is one, else a comma, else a tab.
char csvSeparatorOf(std::string_view line);

// The columns a header line names, or nothing when it does not name a time (`time`, `datetime`,
// `timestamp` or `date`, with or without a separate `time`) and all of open, high, low and close.
// Names are matched in any case and without <>, quotes, blanks or underscores; o/h/l/c serve too.
std::optional<CsvColumns> columnsFromHeader(std::string_view line);

}  // namespace candora::data
