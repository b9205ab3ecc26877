// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvBars.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>

#include "CsvBarLine.h"
#include "DateFields.h"
#include "DateTime.h"
#include "Errors.h"
#include "Progress.h"
#include "Rounding.h"
#include "TextParsing.h"
#include "TextSniff.h"

namespace candora::data {

namespace {

// Prices beyond this many rate units would leave no room for the mask of the price files.
constexpr double kLargestRate = 1.0e9;

// Far longer than any bar's line (a date, a time and four prices take well under a hundred
// characters, a header naming many columns a few hundred). A longer line is refused, not held: a
// file of one line of a gigabyte would otherwise be held whole, several times over.
constexpr std::size_t kLongestLine = 4096;

struct SourceBar {
  HistoricalRecord bar;
  std::size_t line;
};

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

// The file as the lines are read from it: UTF-8 or ASCII as it is, UTF-16 with a byte-order mark
// decoded. A file that is no text (an archive, a compressed file, a spreadsheet) is refused saying
// what it looks like; UTF-16 without a mark is refused with the way to convert it, rather than read
// as lines of NUL bytes.
std::unique_ptr<std::istream> openCsvText(const std::string& fileName) {
  auto in = std::make_unique<std::ifstream>(fileName, std::ios::binary);
  if (!*in) throw FileError("Cannot open \"" + fileName + "\": " + std::strerror(errno));
  char head[512];
  in->read(head, sizeof head);
  const std::string_view start(head, static_cast<std::size_t>(in->gcount()));
  const std::optional<ByteOrderMark> mark = byteOrderMark(start);
  if (mark && mark->encoding != TextEncoding::Utf8) {
    std::string bytes(start.substr(mark->size));
    bytes.append(std::istreambuf_iterator<char>(*in), {});
    if (in->bad()) throw FileError("Cannot read \"" + fileName + "\": " + std::strerror(errno));
    const bool big = mark->encoding == TextEncoding::Utf16BigEndian;
    return std::make_unique<std::istringstream>(utf16ToUtf8(bytes, big ? std::endian::big : std::endian::little));
  }
  if (!mark) {
    if (const std::optional<std::string> looks = describeNonText(start))
      throw FileError("\"" + fileName + "\" is no CSV text: it looks like " + *looks +
                      ". Give the CSV file itself (unpacked, or exported from the spreadsheet as CSV).");
    if (const std::optional<std::endian> order = unmarkedUtf16Order(start))
      throw FileError("\"" + fileName +
                      "\" looks like UTF-16 text without a byte-order mark, which is not read. "
                      "Save it as UTF-8, or convert it: iconv -f " +
                      (*order == std::endian::big ? "UTF-16BE" : "UTF-16LE") + " -t UTF-8 \"" + fileName +
                      "\" > bars.csv");
  }
  in->clear();
  in->seekg(0);
  return in;
}

// The bars of a file, line by line, with the count of what was skipped and why.
class BarCollector {
public:
  BarCollector(const std::string& fileName, double unitsPerPrice, DataReport& report, SourceClock clock)
      : fileName_(fileName), unitsPerPrice_(unitsPerPrice), report_(report), clock_(std::move(clock)) {}

  void read(std::string_view line, std::size_t lineNo) {
    if (!seenContent_ && !trimmed(line).empty()) {
      columns_ = columnsFromHeader(line);
      if (columns_) {
        seenContent_ = true;
        return;
      }
    }
    ParsedBar parsed;
    const LineParse kind =
        columns_ ? parseBarLine(line, *columns_, parsed, problem_) : parseBarLine(line, parsed, problem_);
    if (kind == LineParse::Blank) return;
    const bool firstContent = !seenContent_;
    seenContent_ = true;
    // A first line that does not start with a digit is a header, though not one naming the columns
    // this reader needs; the lines are then read by their order.
    if (kind == LineParse::Malformed && firstContent && !isDigit(trimmed(line).front())) return;
    ++result_.dataLines;
    if (kind == LineParse::Malformed) return skipMalformed(lineNo);
    HistoricalRecord record;
    record.time = parsed.zoned ? parsed.time : clock_.toUtc(parsed.time);
    if (!toRecord(parsed, unitsPerPrice_, record, problem_) || !inSupportedYears(record.time, problem_))
      return skipMalformed(lineNo);
    keep(record, lineNo);
  }

  void refuseLongLine(std::size_t lineNo) {
    seenContent_ = true;
    ++result_.dataLines;
    problem_ = "the line is longer than " + std::to_string(kLongestLine) + " characters, far more than a bar needs";
    skipMalformed(lineNo);
  }

  CsvImport finish() && {
    sortAndDeduplicate(source_, fileName_, report_, result_);
    return std::move(result_);
  }

private:
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  void skipMalformed(std::size_t lineNo) {
    ++result_.malformed;
    report_.problem("malformed lines", fileLine(fileName_, lineNo) + ": " + problem_ + "; the line is skipped");
  }

  void keep(const HistoricalRecord& record, std::size_t lineNo) {
    if (!source_.empty() && record.time < previousTime_) {
      ++result_.outOfOrder;
      report_.problem("times out of order", fileLine(fileName_, lineNo) + ": " + formatIsoMinutes(record.time) +
                                                " comes after " + formatIsoMinutes(previousTime_) + " on line " +
                                                std::to_string(previousLine_) + "; the bars will be sorted");
    }
    previousTime_ = record.time;
    previousLine_ = lineNo;
    source_.push_back({record, lineNo});
  }

  std::string fileName_;
  double unitsPerPrice_;
  DataReport& report_;
  SourceClock clock_;
  CsvImport result_;
  std::vector<SourceBar> source_;
  std::optional<CsvColumns> columns_;
  bool seenContent_ = false;
  std::string problem_;
  int32_t previousTime_ = 0;
  std::size_t previousLine_ = 0;
};

// Reads the next line, up to its LF, into `line`, holding no more than kLongestLine characters of
// it: the rest of a longer line is read past, and `tooLong` says so. False at the end of the text.
bool readBoundedLine(std::istream& in, std::string& line, bool& tooLong, int64_t& bytesRead) {
  line.resize(kLongestLine + 1);
  in.getline(line.data(), static_cast<std::streamsize>(line.size()));
  const std::streamsize taken = in.gcount();
  bytesRead += taken;
  if (taken == 0 && in.fail()) return false;
  // getline stops with failbit when the line fills the buffer before its LF comes.
  tooLong = in.fail() && !in.eof();
  auto stored = static_cast<std::size_t>(taken);
  if (tooLong) {
    in.clear();
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    bytesRead += in.gcount();
  } else if (!in.eof()) {
    --stored;  // the LF, taken out but not stored
  }
  line.resize(stored);
  return true;
}

}  // namespace

CsvImport readCsvBars(const std::string& fileName, double unitsPerPrice, DataReport& report, SourceClock clock) {
  const std::unique_ptr<std::istream> text = openCsvText(fileName);
  std::istream& in = *text;
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(fileName, sizeError);
  Progress progress("  reading " + std::filesystem::path(fileName).filename().string(),
                    sizeError ? 1 : static_cast<int64_t>(size));
  int64_t bytesRead = 0;
  BarCollector bars(fileName, unitsPerPrice, report, std::move(clock));
  std::string line;
  bool tooLong = false;
  for (std::size_t lineNo = 1; readBoundedLine(in, line, tooLong, bytesRead); ++lineNo) {
    progress.update(bytesRead);
    if (tooLong) bars.refuseLongLine(lineNo);
    else bars.read(lineNo == 1 ? withoutUtf8Mark(line) : std::string_view(line), lineNo);
  }
  if (in.bad()) throw FileError("Cannot read \"" + fileName + "\": " + std::strerror(errno));
  return std::move(bars).finish();
}

}  // namespace candora::data
