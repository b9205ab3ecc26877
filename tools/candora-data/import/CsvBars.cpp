#include "CsvBars.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "DateTime.h"
#include "Errors.h"
#include "Numeric.h"
#include "Progress.h"
#include "TextFields.h"
#include "TextParsing.h"

namespace candora::data {

namespace {

// Prices beyond this many rate units would leave no room for the mask of the price files.
constexpr double kLargestRate = 1.0e9;

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

char separatorOf(std::string_view line) {
  if (line.find(';') != std::string_view::npos) return ';';
  if (line.find(',') != std::string_view::npos) return ',';
  return '\t';
}

struct SourceBar {
  HistoricalRecord bar;
  std::size_t line;
};

LineParse malformed(std::string& problem, std::string text) {
  problem = std::move(text);
  return LineParse::Malformed;
}

bool failTime(std::string& problem, std::string text) {
  problem = std::move(text);
  return false;
}

// Blanks and one pair of double quotes around a field.
std::string_view unquoted(std::string_view field) {
  field = trimmed(field);
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = trimmed(field.substr(1, field.size() - 2));
  return field;
}

LineParse parsePrices(const std::vector<std::string>& fields, const std::size_t (&at)[4], ParsedBar& bar,
                      std::string& problem) {
  double values[4];
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string_view text = unquoted(fields[at[k]]);
    if (!parseDecimal(text, values[k])) return malformed(problem, quoteField(text) + " is not a price");
  }
  bar.open = values[0];
  bar.high = values[1];
  bar.low = values[2];
  bar.close = values[3];
  return LineParse::Bar;
}

struct Clock {
  int minuteOfDay = 0;
  int offsetMinutes = 0;  // east of UTC
  bool zoned = false;
};

// The zone suffix of an ISO 8601 time: Z, ±HH:MM, ±HHMM or ±HH.
bool parseZone(std::string_view zone, int& offsetMinutes) {
  if (zone == "Z" || zone == "z") {
    offsetMinutes = 0;
    return true;
  }
  if (zone.size() < 3 || (zone[0] != '+' && zone[0] != '-')) return false;
  const std::string_view digits = zone.substr(1);
  int hours = 0, minutes = 0, ignored = 0;
  bool ok = false;
  if (digits.size() == 2) ok = parseTimeOfDay(std::string(digits) + "00", hours, minutes, ignored);
  else if (digits.size() == 4 || (digits.size() == 5 && digits[2] == ':'))
    ok = parseTimeOfDay(digits.size() == 4 ? digits : std::string(digits.substr(0, 2)) + std::string(digits.substr(3)),
                        hours, minutes, ignored);
  if (!ok || hours > 14) return false;
  offsetMinutes = (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

bool onlyDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// HH:MM[:SS[.fff…]][zone] and the compact forms of parseTimeOfDay.
bool parseClock(std::string_view text, Clock& clock, std::string& problem) {
  const std::size_t zoneAt = text.find_first_of("Zz+-");
  const std::string_view zone = zoneAt == std::string_view::npos ? std::string_view() : trimmed(text.substr(zoneAt));
  std::string_view clockText = trimmed(text.substr(0, zoneAt));
  const std::size_t fractionAt = clockText.find('.');
  const bool hasFraction = fractionAt != std::string_view::npos;
  const std::string_view fraction = hasFraction ? clockText.substr(fractionAt + 1) : std::string_view();
  clockText = clockText.substr(0, fractionAt);
  int hour = 0, minute = 0, second = 0;
  if (!parseTimeOfDay(clockText, hour, minute, second) || (hasFraction && (fraction.empty() || !onlyDigits(fraction))))
    return failTime(problem, quoteField(text) + " is not a time of day");
  clock.zoned = !zone.empty();
  if (!zone.empty() && !parseZone(zone, clock.offsetMinutes))
    return failTime(problem, quoteField(zone) + " in " + quoteField(text) + " is not a zone (Z, +HH:MM or -HH:MM)");
  const bool fractionOfSecond = fraction.find_first_not_of('0') != std::string_view::npos;
  if (second != 0 || fractionOfSecond)
    return failTime(problem, "the bar starts at second " + std::to_string(second) +
                                 (fractionOfSecond ? "." + std::string(fraction) : "") + ", not on a whole minute");
  clock.minuteOfDay = hour * 60 + minute;
  return true;
}

// The header names this reader knows.
struct ColumnName {
  enum Kind { Date, Time, DateTime, Open, High, Low, Close, kCount };
};

std::optional<ColumnName::Kind> columnKind(std::string_view header) {
  std::string name;
  for (const char c : header) {
    if (c == '<' || c == '>' || c == '"' || c == '\'' || c == ' ' || c == '_' || c == '\t' || c == '\r') continue;
    name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  struct Known {
    const char* name;
    ColumnName::Kind kind;
  };
  static constexpr Known known[] = {
      {"date", ColumnName::Date},         {"day", ColumnName::Date},
      {"dtyyyymmdd", ColumnName::Date},   {"time", ColumnName::Time},
      {"datetime", ColumnName::DateTime}, {"timestamp", ColumnName::DateTime},
      {"gmttime", ColumnName::DateTime},  {"utctime", ColumnName::DateTime},
      {"open", ColumnName::Open},         {"o", ColumnName::Open},
      {"high", ColumnName::High},         {"h", ColumnName::High},
      {"low", ColumnName::Low},           {"l", ColumnName::Low},
      {"close", ColumnName::Close},       {"c", ColumnName::Close},
  };
  for (const Known& k : known)
    if (name == k.name) return k.kind;
  return std::nullopt;
}

bool toRate(double price, double unitsPerPrice, int32_t& rate) {
  const double units = price * unitsPerPrice;
  if (!(units > 0) || units > kLargestRate) return false;
  rate = static_cast<int32_t>(roundHalfEven(units));
  return rate > 0;
}

// Converts to rate units and checks that the candle is a candle.
// The time stays as it is: it may have been turned into UTC already.
bool toRecord(const ParsedBar& parsed, double unitsPerPrice, HistoricalRecord& r, std::string& problem) {
  if (!toRate(parsed.open, unitsPerPrice, r.open) || !toRate(parsed.high, unitsPerPrice, r.high) ||
      !toRate(parsed.low, unitsPerPrice, r.low) || !toRate(parsed.close, unitsPerPrice, r.close)) {
    problem = "a price is zero, negative or too large";
    return false;
  }
  if (r.high < std::max(r.open, r.close) || r.low > std::min(r.open, r.close)) {
    problem = "the high is below the open or close, or the low above them";
    return false;
  }
  return true;
}

// A time read on a clock ahead of or behind UTC may have crossed the edge of the years a file holds.
bool inSupportedYears(int32_t minutes, std::string& problem) {
  if (minutes >= minutesOf(kFirstSupportedYear, 1, 1) && minutes < minutesOf(kLastSupportedYear + 1, 1, 1)) return true;
  problem =
      "the time in UTC falls outside " + std::to_string(kFirstSupportedYear) + "–" + std::to_string(kLastSupportedYear);
  return false;
}

void sortAndDeduplicate(std::vector<SourceBar>& source, const std::string& fileName, DataReport& report,
                        CsvImport& result) {
  std::stable_sort(source.begin(), source.end(),
                   [](const SourceBar& a, const SourceBar& b) { return a.bar.time < b.bar.time; });
  result.bars.reserve(source.size());
  std::size_t keptLine = 0;
  for (const SourceBar& s : source) {
    if (!result.bars.empty() && result.bars.back().time == s.bar.time) {
      ++result.duplicates;
      report.problem("repeated times", fileLine(fileName, s.line) + ": " + formatIsoMinutes(s.bar.time) +
                                           " repeats line " + std::to_string(keptLine) + "; this line is skipped");
      continue;
    }
    result.bars.push_back(s.bar);
    keptLine = s.line;
  }
}

}  // namespace

bool parseBarTime(std::string_view dateText, std::string_view timeText, int32_t& minutes, std::string& problem,
                  bool* zoned) {
  dateText = trimmed(dateText);
  timeText = trimmed(timeText);
  if (timeText.empty()) {
    const std::size_t split = dateText.find_first_of(" T");
    if (split != std::string_view::npos) {
      timeText = trimmed(dateText.substr(split + 1));
      dateText = dateText.substr(0, split);
    }
  }
  int year = 0, month = 0, day = 0;
  if (!parseAnyDate(dateText, year, month, day)) return failTime(problem, quoteField(dateText) + " is not a date");
  if (year < kFirstSupportedYear || year > kLastSupportedYear)
    return failTime(problem, "the year " + std::to_string(year) + " is outside " + std::to_string(kFirstSupportedYear) +
                                 "–" + std::to_string(kLastSupportedYear));
  Clock clock;
  if (!timeText.empty() && !parseClock(timeText, clock, problem)) return false;
  minutes = minutesOf(year, month, day) + clock.minuteOfDay - clock.offsetMinutes;
  if (zoned) *zoned = clock.zoned;
  if (minutes < minutesOf(kFirstSupportedYear, 1, 1) || minutes >= minutesOf(kLastSupportedYear + 1, 1, 1))
    return failTime(problem, "the time in UTC falls outside " + std::to_string(kFirstSupportedYear) + "–" +
                                 std::to_string(kLastSupportedYear));
  return true;
}

LineParse parseBarLine(std::string_view line, ParsedBar& bar, std::string& problem) {
  line = trimmed(line);
  if (line.empty()) return LineParse::Blank;
  const std::vector<std::string> fields = splitFields(line, separatorOf(line));

  // The time is either in the first field after a blank or a T, or in a field of its own.
  const std::string_view first = trimmed(fields[0]);
  std::string_view timeField;
  std::size_t prices = 1;
  if (first.find_first_of(" T") == std::string_view::npos && fields.size() > 1) {
    timeField = fields[1];
    prices = 2;
  }
  if (!parseBarTime(first, timeField, bar.time, problem, &bar.zoned)) return LineParse::Malformed;
  if (fields.size() < prices + 4) return malformed(problem, "expected open, high, low and close after the time");
  const std::size_t at[4] = {prices, prices + 1, prices + 2, prices + 3};
  return parsePrices(fields, at, bar, problem);
}

std::optional<CsvColumns> columnsFromHeader(std::string_view line) {
  line = trimmed(line);
  if (line.empty()) return std::nullopt;
  CsvColumns columns;
  columns.separator = separatorOf(line);
  const std::vector<std::string> names = splitFields(line, columns.separator);
  columns.count = names.size();
  std::optional<std::size_t> found[ColumnName::kCount];
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::optional<ColumnName::Kind> kind = columnKind(names[i]);
    if (kind && !found[*kind]) found[*kind] = i;
  }
  for (const auto price : {ColumnName::Open, ColumnName::High, ColumnName::Low, ColumnName::Close})
    if (!found[price]) return std::nullopt;
  if (found[ColumnName::Date]) {
    columns.date = *found[ColumnName::Date];
    columns.time = found[ColumnName::Time] ? found[ColumnName::Time] : found[ColumnName::DateTime];
  } else if (found[ColumnName::DateTime] || found[ColumnName::Time]) {
    columns.date = found[ColumnName::DateTime] ? *found[ColumnName::DateTime] : *found[ColumnName::Time];
  } else {
    return std::nullopt;
  }
  columns.open = *found[ColumnName::Open];
  columns.high = *found[ColumnName::High];
  columns.low = *found[ColumnName::Low];
  columns.close = *found[ColumnName::Close];
  return columns;
}

LineParse parseBarLine(std::string_view line, const CsvColumns& columns, ParsedBar& bar, std::string& problem) {
  line = trimmed(line);
  if (line.empty()) return LineParse::Blank;
  const std::vector<std::string> fields = splitFields(line, columns.separator);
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

namespace {

void appendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 text after its byte-order mark as UTF-8; a lone surrogate becomes U+FFFD, which no field
// accepts, so its line is reported.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string text;
  text.reserve(bytes.size() / 2);
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<uint32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    appendUtf8(text, c);
  }
  return text;
}

// The file as the lines are read from it: UTF-8 or ASCII as it is, UTF-16 with a byte-order mark
// decoded. UTF-16 without a mark cannot be told apart reliably from damage, so it is refused with
// the way to convert it rather than read as lines of NUL bytes.
std::unique_ptr<std::istream> openCsvText(const std::string& fileName) {
  auto in = std::make_unique<std::ifstream>(fileName, std::ios::binary);
  if (!*in) throw FileError("Cannot open \"" + fileName + "\": " + std::strerror(errno));
  char head[512];
  in->read(head, sizeof head);
  const std::string_view start(head, static_cast<std::size_t>(in->gcount()));
  const bool little = start.substr(0, 2) == "\xFF\xFE", big = start.substr(0, 2) == "\xFE\xFF";
  if (little || big) {
    std::string bytes(start.substr(2));
    bytes.append(std::istreambuf_iterator<char>(*in), {});
    if (in->bad()) throw FileError("Cannot read \"" + fileName + "\": " + std::strerror(errno));
    return std::make_unique<std::istringstream>(utf16ToUtf8(bytes, big));
  }
  if (start.find('\0') != std::string_view::npos)
    throw FileError("\"" + fileName +
                    "\" looks like UTF-16 text without a byte-order mark, which is not read. "
                    "Save it as UTF-8, or convert it: iconv -f UTF-16LE -t UTF-8 \"" +
                    fileName + "\" > bars.csv");
  in->clear();
  in->seekg(0);
  return in;
}

}  // namespace

CsvImport readCsvBars(const std::string& fileName, double unitsPerPrice, DataReport& report, SourceClock clock) {
  const std::unique_ptr<std::istream> text = openCsvText(fileName);
  std::istream& in = *text;
  CsvImport result;
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(fileName, sizeError);
  Progress progress("  reading " + std::filesystem::path(fileName).filename().string(),
                    sizeError ? 1 : static_cast<int64_t>(size));
  int64_t bytesRead = 0;
  std::vector<SourceBar> source;
  std::string line, problem;
  std::size_t lineNo = 0;
  bool seenContent = false;
  std::optional<CsvColumns> columns;
  int32_t previousTime = 0;
  std::size_t previousLine = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    bytesRead += static_cast<int64_t>(line.size()) + 1;
    progress.update(bytesRead);
    if (lineNo == 1) line = stripByteOrderMark(line);
    if (!seenContent && !trimmed(line).empty()) {
      columns = columnsFromHeader(line);
      if (columns) {
        seenContent = true;
        continue;
      }
    }
    ParsedBar parsed;
    const LineParse kind =
        columns ? parseBarLine(line, *columns, parsed, problem) : parseBarLine(line, parsed, problem);
    if (kind == LineParse::Blank) continue;
    const bool firstContent = !seenContent;
    seenContent = true;
    if (kind == LineParse::Malformed) {
      // A first line that does not start with a digit is a header, though not one naming the columns
      // this reader needs; the lines are then read by their order.
      const std::string_view t = trimmed(line);
      if (firstContent && !(t.front() >= '0' && t.front() <= '9')) continue;
      ++result.dataLines;
      ++result.malformed;
      report.problem("malformed lines", fileLine(fileName, lineNo) + ": " + problem + "; the line is skipped");
      continue;
    }
    ++result.dataLines;
    HistoricalRecord record;
    record.time = parsed.zoned ? parsed.time : clock.toUtc(parsed.time);
    if (!toRecord(parsed, unitsPerPrice, record, problem) || !inSupportedYears(record.time, problem)) {
      ++result.malformed;
      report.problem("malformed lines", fileLine(fileName, lineNo) + ": " + problem + "; the line is skipped");
      continue;
    }
    if (!source.empty() && record.time < previousTime) {
      ++result.outOfOrder;
      report.problem("times out of order", fileLine(fileName, lineNo) + ": " + formatIsoMinutes(record.time) +
                                               " comes after " + formatIsoMinutes(previousTime) + " on line " +
                                               std::to_string(previousLine) + "; the bars will be sorted");
    }
    previousTime = record.time;
    previousLine = lineNo;
    source.push_back({record, lineNo});
  }
  if (in.bad()) throw FileError("Cannot read \"" + fileName + "\": " + std::strerror(errno));
  sortAndDeduplicate(source, fileName, report, result);
  return result;
}

}  // namespace candora::data
