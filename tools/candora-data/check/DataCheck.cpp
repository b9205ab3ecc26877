// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "ConversionTable.h"
#include "DataFolders.h"
#include "DateTime.h"
#include "Errors.h"
#include "Indicators.h"
#include "MissingValue.h"
#include "PairInfo.h"
#include "PriceFile.h"
#include "PriceFiles.h"
#include "Progress.h"
#include "ValueFile.h"
#include "ValueList.h"

namespace candora::data {

namespace fs = std::filesystem;

namespace {

// Longer than a weekend with a holiday on either side: worth pointing out.
constexpr int32_t kNotableGap = 4 * kMinutesPerDay;

// The first and last time in a price file's header, keyed by pair and step ordinals, so that the
// indicator files can be compared against it.
struct Range {
  int32_t firstTime, lastTime;
};

// A missing folder gives an empty list rather than an error, and entries that are not regular
// files are skipped. Sorting keeps the order of the report the same from run to run.
std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Any name containing ".tmp-" counts, wherever in the name it appears.
bool isLeftoverTemporary(const fs::path& file) { return file.filename().string().find(".tmp-") != std::string::npos; }

// Minutes as days with one decimal: 8640 minutes gives "6.0 days".
std::string days(int64_t minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f days", minutes / static_cast<double>(kMinutesPerDay));
  return text;
}

// Notes one price file's coverage and reports the bars that are not candles. A slot with any valid
// price counts as a bar. It is bad when a price is missing, when low and high don't bracket open
// and close, or when low is not positive.
void describeCoverage(const std::string& name, const PriceFile& file, DataReport& report) {
  const int32_t m = minutesOf(file.header.timeStep);
  std::size_t withData = 0, badCandles = 0, notableGaps = 0;
  int32_t firstBad = 0, previousBar = 0, longestGapFrom = 0;
  int64_t longestGap = 0;  // a gap may span more minutes than a serial counts
  bool seenBar = false;
  for (const HistoricalRecord& r : file.series.slots) {
    const bool any = isValidValue(r.open) || isValidValue(r.high) || isValidValue(r.low) || isValidValue(r.close);
    if (!any) continue;
    const bool whole = isValidValue(r.open) && isValidValue(r.high) && isValidValue(r.low) && isValidValue(r.close);
    if (!whole || r.low > std::min(r.open, r.close) || r.high < std::max(r.open, r.close) || r.low <= 0) {
      // Only the first bad bar's time is kept, as the example to report.
      if (badCandles++ == 0) firstBad = r.time;
    }
    ++withData;
    if (seenBar) {
      // A gap is the time between two bars minus one step, so neighbouring bars give 0. With a
      // 60-minute step and bars at 0 and 180 the gap is 120 minutes, starting at minute 60. It is
      // computed in 64 bits because the difference can exceed what a serial holds.
      const int64_t gap = static_cast<int64_t>(r.time) - previousBar - m;
      if (gap > longestGap) {
        longestGap = gap;
        longestGapFrom = static_cast<int32_t>(previousBar + static_cast<int64_t>(m));
      }
      if (gap > kNotableGap) ++notableGaps;
    }
    previousBar = r.time;
    seenBar = true;
  }
  const std::size_t slots = file.series.slots.size();
  char share[16];
  // The share of the header's slots that hold any price.
  std::snprintf(share, sizeof share, "%.1f%%", 100.0 * static_cast<double>(withData) / static_cast<double>(slots));
  std::string line = name + ": " + formatIsoMinutes(file.header.firstTime) + " .. " +
                     formatIsoMinutes(file.header.lastTime) + ", " + std::to_string(withData) + " bars in " +
                     std::to_string(slots) + " slots (" + share + ")";
  if (longestGap > 0) line += ", longest gap " + days(longestGap) + " from " + formatIsoMinutes(longestGapFrom);
  if (notableGaps > 0) line += ", " + std::to_string(notableGaps) + " gaps longer than " + days(kNotableGap);
  report.note(line);
  if (badCandles > 0)
    report.problem("bad candles", name + ": " + std::to_string(badCandles) +
                                      " bars are not candles (a missing price, or the high below the open or "
                                      "close, or the low above them), the first at " +
                                      formatIsoMinutes(firstBad));
}

// Checks each file in ohlc/ and records the header range of each readable one. A file counts as a
// price file once its name parses, even when it cannot be read. Files that fail to read leave no
// range, so their indicator files are later reported as having no prices.
void checkPriceFiles(const fs::path& folder, std::map<std::pair<int, int>, Range>& ranges, CheckSummary& summary,
                     DataReport& report) {
  const std::vector<fs::path> files = filesIn(folder / "ohlc");
  Progress progress("checking price files", static_cast<int64_t>(files.size()));
  for (const fs::path& path : files) {
    // Progress advances by the number of price files counted so far, so leftover and unknown files
    // don't move it.
    progress.step(summary.priceFiles);
    const std::string name = "ohlc/" + path.filename().string();
    if (isLeftoverTemporary(path)) {
      report.problem("leftover files", name + ": left over from an interrupted write; delete it");
      continue;
    }
    const auto parsed = parsePriceFileName(path.filename().string());
    if (!parsed) {
      report.problem("unknown files", name + ": not the name of a price file (PAIR_span.hst, e.g. USDJPY_1時間.hst)");
      continue;
    }
    ++summary.priceFiles;
    PriceFile file;
    try {
      file = readWholePriceFile(path.string());
    } catch (const std::exception& e) {
      report.problem("unreadable files", e.what());
      continue;
    }
    if (!(file.header.pair == parsed->pair) || !(file.header.timeStep == parsed->step))
      report.problem("headers not matching the name", name + ": the header says " + toString(file.header.pair) + " " +
                                                          toCandleString(file.header.timeStep) + ", the name " +
                                                          toString(parsed->pair) + " " + toCandleString(parsed->step));
    // The expected size follows from the slot count taken from the header.
    const auto expected = static_cast<uintmax_t>(priceFileSizeFor(static_cast<int64_t>(file.series.slots.size())));
    if (fs::file_size(path) != expected)
      report.problem("sizes not matching the header", name + ": " + std::to_string(fs::file_size(path)) +
                                                          " bytes where the header promises " +
                                                          std::to_string(expected));
    describeCoverage(name, file, report);
    ranges[{ordinal(parsed->pair), ordinal(parsed->step)}] = {file.header.firstTime, file.header.lastTime};
  }
}

// Checks one indicator file against its name, its own header, its size and its price file's range.
// Each of these problems appears as a separate report line.
void checkValueFile(const fs::path& path, const ValueFileName& parsed,
                    const std::map<std::pair<int, int>, Range>& ranges, DataReport& report) {
  const std::string name = "valueList/" + path.filename().string();
  ValueListHeader h;
  try {
    h = readValueListHeader(path.string());
  } catch (const std::exception& e) {
    report.problem("unreadable files", e.what());
    return;
  }
  // The period is compared only for value types whose period group is nonzero.
  const bool takesPeriod = periodGroup(parsed.valueType) != 0;
  if (!(h.pair == parsed.pair) || !(h.timeStep == parsed.step) || !(h.valueType == parsed.valueType) ||
      (takesPeriod && !(h.period == parsed.period)))
    report.problem("headers not matching the name", name + ": the header says pair " + ordinalText(h.pair) + ", step " +
                                                        ordinalText(h.timeStep) + ", value type " +
                                                        ordinalText(h.valueType) + ", period " + ordinalText(h.period));
  int64_t slots = 0;
  try {
    // Throws when the header's first and last times don't lie on one grid of its step.
    slots = valueFileSlotCount(h, path.string());
  } catch (const std::exception&) {
    report.problem("headers not matching the name", name + ": first and last time do not lie on one grid");
    return;
  }
  const auto expected = static_cast<uintmax_t>(valueFileSizeFor(slots));
  const uintmax_t size = fs::file_size(path);
  if (size != expected) {
    report.problem("sizes not matching the header",
                   name + ": " + std::to_string(size) + " bytes where the header promises " + std::to_string(expected));
    // A size that doesn't match stops the check before the values are read.
    return;
  }
  const auto range = ranges.find({ordinal(parsed.pair), ordinal(parsed.step)});
  // A range that is missing or different is only reported, and the values are still read.
  if (range == ranges.end())
    report.problem("indicator files without prices",
                   name + ": there is no price file of " + toString(parsed.pair) + " " + toCandleString(parsed.step));
  else if (range->second.firstTime != h.firstTime || range->second.lastTime != h.lastTime)
    report.problem("indicator files out of step", name + ": covers " + formatIsoMinutes(h.firstTime) + " .. " +
                                                      formatIsoMinutes(h.lastTime) + ", its price file " +
                                                      formatIsoMinutes(range->second.firstTime) + " .. " +
                                                      formatIsoMinutes(range->second.lastTime));
  ValueFileContent file;
  try {
    file = readValueFile(path.string());
  } catch (const std::exception& e) {
    report.problem("unreadable files", e.what());
    return;
  }
  // NaN and both infinities count as damaged values.
  const auto damaged = std::count_if(file.values.begin(), file.values.end(), [](float v) { return !std::isfinite(v); });
  if (damaged > 0) report.problem("damaged values", name + ": " + std::to_string(damaged) + " values are not numbers");
}

// Checks every file in valueList/, then reports, for each recorded price file, the indicator kinds
// that have no file. present holds every name that parses, even when its own checks failed, so
// only files that are absent count as missing.
void checkValueFiles(const fs::path& folder, const std::map<std::pair<int, int>, Range>& ranges, CheckSummary& summary,
                     DataReport& report) {
  const std::vector<fs::path> files = filesIn(folder / "valueList");
  std::set<std::string> present;
  Progress progress("checking indicator files", static_cast<int64_t>(files.size()));
  for (const fs::path& path : files) {
    progress.step(summary.valueFiles);
    const std::string name = "valueList/" + path.filename().string();
    if (isLeftoverTemporary(path)) {
      report.problem("leftover files", name + ": left over from an interrupted write; delete it");
      continue;
    }
    const auto parsed = parseValueFileName(path.filename().string());
    if (!parsed) {
      report.problem("unknown files", name + ": not the name of an indicator file (e.g. 3_5_4_2.vll)");
      continue;
    }
    ++summary.valueFiles;
    present.insert(path.filename().string());
    checkValueFile(path, *parsed, ranges, report);
  }
  // Every price file needs all its indicator files, or the chart fails when one is chosen.
  for (const auto& [key, range] : ranges) {
    const Pair pair = fromOrdinal<Pair>(key.first);
    const TimeStep step = fromOrdinal<TimeStep>(key.second);
    std::size_t missing = 0;
    std::string example;
    for (const IndicatorKind& kind : indicatorKinds()) {
      // Builds the expected name of each kind's file and keeps only its file name, to compare with
      // what the folder holds.
      const std::string file = fs::path(valueListFileName(pair, step, kind.valueType, kind.period)).filename().string();
      if (present.contains(file)) continue;
      // The first missing file becomes the example in the report.
      if (missing++ == 0) example = file;
    }
    if (missing > 0)
      report.problem("missing indicator files",
                     toString(pair) + " " + toCandleString(step) + ": " + std::to_string(missing) + " of " +
                         std::to_string(indicatorKinds().size()) + " indicator files are missing, e.g. valueList/" +
                         example + " (candora-data indicators makes them)");
  }
}

// Checks etc/. The pair information must load and hold at least kPairCount pairs. The conversion
// table must have one row per day, running without breaks from its first row, because lookups find
// a day by counting rows.
void checkEtc(const fs::path& folder, DataReport& report) {
  const fs::path pairInfo = folder / "etc" / "pairinfo.txt";
  if (!fs::exists(pairInfo)) {
    report.problem("missing files", "etc/pairinfo.txt: missing");
  } else {
    try {
      const PairList list(pairInfo.string());
      if (list.count() < kPairCount)
        report.problem("pair information", "etc/pairinfo.txt: " + std::to_string(list.count()) + " pairs where " +
                                               std::to_string(kPairCount) + " are needed");
    } catch (const std::exception& e) {
      report.problem("pair information", e.what());
    }
  }

  const fs::path conversion = folder / "etc" / "conversionrate.txt";
  if (!fs::exists(conversion)) {
    report.problem("missing files", "etc/conversionrate.txt: missing (candora-data conversion makes it)");
    return;
  }
  try {
    const ConversionTable table(conversion.string());
    if (table.count() == 0) {
      report.problem("conversion table", "etc/conversionrate.txt: holds no rows");
      return;
    }
    const int32_t first = table.at(0).time;
    for (int k = 0; k < table.count(); ++k) {
      // Row k must fall k days after the first row: with the first row at day D, row 2 is due at D
      // plus 2 days.
      const int64_t due = first + static_cast<int64_t>(k) * kMinutesPerDay;
      if (table.at(k).time == due) continue;
      // due is 64-bit and may exceed what formatIsoMinutes takes, so that case gets words instead
      // of a date.
      const std::string dueText = due <= INT32_MAX ? formatIsoMinutes(static_cast<int32_t>(due))
                                                   : std::string("a day beyond the last a serial can carry");
      report.problem("conversion table", "etc/conversionrate.txt line " + std::to_string(k + 1) + ": " +
                                             formatIsoMinutes(table.at(k).time) + " where the next day, " + dueText +
                                             ", was due; lookups find their day by counting rows");
      // Only the first break is reported. The summary note below is still written.
      break;
    }
    report.note("etc/conversionrate.txt: " + std::to_string(table.count()) + " days from " +
                formatIsoMinutes(first).substr(0, 10));
  } catch (const std::exception& e) {
    report.problem("conversion table", e.what());
  }
}

}  // namespace

// Checks a data folder and reports what it finds. The data root points at the folder while the
// check runs. Price files must be checked before indicator files, because their ranges fill the
// map that the indicator checks compare against.
CheckSummary checkDataFolder(const std::string& folder, DataReport& report) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw FileError("\"" + folder + "\" is not a folder");
  const ApplicationPathScope root(folder);
  CheckSummary summary;
  std::map<std::pair<int, int>, Range> ranges;
  checkPriceFiles(folder, ranges, summary, report);
  // With no price files, no ranges are recorded, so every indicator file whose name parses is
  // reported as having no prices.
  if (summary.priceFiles == 0) report.problem("missing files", "ohlc/: holds no price files");
  checkValueFiles(folder, ranges, summary, report);
  checkEtc(folder, report);
  return summary;
}

}  // namespace candora::data
