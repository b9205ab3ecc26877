// SPDX-License-Identifier: GPL-3.0-or-later
#include "RatesTable.h"

#include <cmath>
#include <fstream>
#include <limits>

#include "DateTime.h"
#include "Errors.h"
#include "MarketCalendar.h"
#include "DateFields.h"
#include "TextParsing.h"

namespace candora::data {

// Built once on first use; its order fixes the leg indices used everywhere else.
const std::array<LegInfo, kLegCount>& legInfos() {
  static const std::array<LegInfo, kLegCount> legs = {{{"JPY", "DEXJPUS", true},
                                                       {"EUR", "DEXUSEU", false},
                                                       {"GBP", "DEXUSUK", false},
                                                       {"CHF", "DEXSZUS", true},
                                                       {"AUD", "DEXUSAL", false},
                                                       {"NZD", "DEXUSNZ", false},
                                                       {"CAD", "DEXCAUS", true}}};
  return legs;
}

int legOf(const std::string& currency) {
  for (int i = 0; i < kLegCount; ++i)
    if (currency == legInfos()[static_cast<std::size_t>(i)].currency) return i;
  // Only the seven listed codes match, so "USD" gets -1 too.
  return -1;
}

RatesTable readRatesTable(const std::string& fileName, DataReport& report) {
  const std::vector<std::string> lines = readTextLines(fileName);
  if (lines.empty()) throw ConvertError("\"" + fileName + "\": the file is empty");
  const std::vector<std::string_view> header = splitAt(withoutUtf8Mark(lines[0]), ',');
  std::array<std::size_t, kLegCount> columnOf{};
  for (int leg = 0; leg < kLegCount; ++leg) {
    const std::string wanted = legInfos()[static_cast<std::size_t>(leg)].column;
    std::size_t found = 0;
    // Column 0 is never searched, so a found index of 0 means the column is missing; if a name
    // appears twice, the later column wins.
    for (std::size_t c = 1; c < header.size(); ++c)
      if (trimmed(header[c]) == wanted) found = c;
    if (found == 0) throw ConvertError(fileLine(fileName, 1) + ": the header has no column " + wanted);
    columnOf[static_cast<std::size_t>(leg)] = found;
  }

  RatesTable table;
  int32_t previousDay = std::numeric_limits<int32_t>::min();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = trimmed(lines[i]);
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = splitAt(line, ',');
    RateRow row;
    const auto bad = [&](const std::string& problem) {
      report.problem("bad rate row", fileLine(fileName, i + 1) + ": " + problem + "; the row is skipped");
    };
    if (!parseIsoDate(trimmed(fields[0]), row.year, row.month, row.day)) {
      bad(quoteField(fields[0]) + " is not a date YYYY-MM-DD");
      continue;
    }
    const auto day = static_cast<int32_t>(floorDiv(minutesOf(row.year, row.month, row.day), kMinutesPerDay));
    // Dates must rise strictly: a repeated or earlier date is skipped, and previousDay stays at
    // the last kept row, so the rows after it are compared with that row.
    if (day <= previousDay) {
      bad("the date is not later than the row before");
      continue;
    }
    bool ok = true;
    for (int leg = 0; leg < kLegCount && ok; ++leg) {
      const std::size_t c = columnOf[static_cast<std::size_t>(leg)];
      // A row shorter than the header reads its missing cells as empty, that is, as days without a
      // rate.
      const std::string_view cell = c < fields.size() ? trimmed(fields[c]) : std::string_view();
      double& target = row.logUsdValue[static_cast<std::size_t>(leg)];
      target = std::numeric_limits<double>::quiet_NaN();
      if (cell.empty() || cell == ".") continue;
      // Text that does not parse becomes 0, which fails the test below and is reported as not a
      // rate.
      const double rate = parseDecimal(cell).value_or(0.0);
      if (!(rate > 0) || !std::isfinite(rate)) {
        bad(quoteField(cell) + " in column " + legInfos()[static_cast<std::size_t>(leg)].column + " is not a rate");
        ok = false;
        // One bad cell drops the whole row, including the legs already converted.
        break;
      }
      // A per-dollar quote is inverted in log space: 110 yen per dollar gives -log 110 ≈ -4.70,
      // the log of the dollars one yen buys.
      target = legInfos()[static_cast<std::size_t>(leg)].perDollar ? -std::log(rate) : std::log(rate);
    }
    if (!ok) continue;
    previousDay = day;
    table.rows.push_back(row);
  }
  return table;
}

}  // namespace candora::data
