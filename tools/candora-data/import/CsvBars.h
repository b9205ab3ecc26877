#pragma once
// Price bars from CSV files as brokers and data vendors export them. A header that names the time
// and the four prices decides where they are, in any order, beside columns this reader ignores
// (an unnamed index, volume, the pair):
//   ,volume,time,Open,High,Low,Close,Pair
//   0,716,2019-11-08T12:00:00.000000000Z,109.398,109.477,109.328,109.368,USD_JPY
// Without such a header each line is recognised on its own, the time first and the prices after it:
//   2008.03.05,10:00,106.123,106.200,106.050,106.180,1234
//   20080305 100000;106.123;106.200;106.050;106.180;1234
//   2008-03-05 10:00[:00],106.123,106.200,106.050,106.180[,1234]
// Times may be ISO 8601 with a T, fractional seconds and Z or an offset from UTC, which is taken
// off; a time without a zone is read on the clock the import is given, UTC unless told. The volume
// and anything else are ignored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DataReport.h"
#include "HistoricalData.h"
#include "SourceClock.h"

namespace candora::data {

struct ParsedBar {
  int32_t time = 0;    // MinuteTime
  bool zoned = false;  // the text gave its offset from UTC, so time is in UTC already
  double open = 0, high = 0, low = 0, close = 0;
};

enum class LineParse { Bar, Blank, Malformed };

// On Malformed, `problem` says what is wrong in words a user can act on.
LineParse parseBarLine(std::string_view line, ParsedBar& bar, std::string& problem);

// Where a header puts the fields of a bar. Indexes count from 0.
struct CsvColumns {
  char separator = ',';
  std::size_t date = 0;             // the date, or the date and time together
  std::optional<std::size_t> time;  // the time of day, when it has a column of its own
  std::size_t open = 0, high = 0, low = 0, close = 0;
  std::size_t count = 0;  // the header's number of columns
};

// The columns a header line names, or nothing when it does not name a time (`time`, `datetime`,
// `timestamp` or `date`, with or without a separate `time`) and all of open, high, low and close.
// Names are matched in any case and without <>, quotes, blanks or underscores; o/h/l/c serve too.
std::optional<CsvColumns> columnsFromHeader(std::string_view line);
// A data line of a file with that header.
LineParse parseBarLine(std::string_view line, const CsvColumns& columns, ParsedBar& bar, std::string& problem);

// A bar's time from its date text and time text (empty when the date text holds both, split by a
// T or a blank). Accepts the date forms of parseAnyDate, the times of parseTimeOfDay, fractional
// seconds (which must be zero) and a zone suffix Z, ±HH:MM, ±HHMM or ±HH, converted to UTC;
// `zoned` (when given) says whether there was one.
bool parseBarTime(std::string_view dateText, std::string_view timeText, int32_t& minutes, std::string& problem,
                  bool* zoned = nullptr);

struct CsvImport {
  std::vector<HistoricalRecord> bars;  // in time order, one per time, prices in rate units
  std::size_t dataLines = 0;           // lines that were neither blank nor the header
  std::size_t malformed = 0;
  std::size_t outOfOrder = 0;
  std::size_t duplicates = 0;
};

// Reads the whole file. `unitsPerPrice` turns a price into integer rate units (1000 for 0.001).
// Times without a zone of their own are read on `clock` and turned into UTC line by line, before
// their order is judged. Malformed lines are reported with their line number and skipped; lines
// whose time goes backwards are reported and the bars sorted; a repeated time is reported and the
// later line skipped. Throws FileError when the file cannot be read.
CsvImport readCsvBars(const std::string& fileName, double unitsPerPrice, DataReport& report,
                      SourceClock clock = SourceClock());

}  // namespace candora::data
