// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConversionTable.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <optional>

#include "ChangeStamp.h"
#include "DataFolders.h"
#include "DateTime.h"
#include "Errors.h"
#include "MissingValue.h"
#include "TextParsing.h"
#include "Translation.h"

namespace candora {

// Maps each of the six yen pairs to its slot in a row's rates and gives -1 for any other pair;
// rate() refuses a -1, and the file reader and writer place each column through this same mapping.
int conversionSlotOf(Pair pair) {
  switch (pair) {
    case Pair::NZDJPY: return 0;
    case Pair::EURJPY: return 1;
    case Pair::USDJPY: return 2;
    case Pair::GBPJPY: return 3;
    case Pair::CHFJPY: return 4;
    case Pair::AUDJPY: return 5;
    default: return -1;
  }
}

namespace {

// Which yen pair prices each pair's base currency, and whether its quote is the yen: worked out once
// from the pairs' names, because every profit of every statistic asks.
struct YenLegs {
  std::array<int, kPairCount> baseYenPair{};  // the yen pair's ordinal, -1 when the base is the yen
  std::array<bool, kPairCount> quoteIsYen{};
};

// Built once, on the first call, and shared by all later calls. For a pair such as EURUSD,
// baseYenPair holds the ordinal of EURJPY and quoteIsYen is false. For USDJPY, the base leg is
// USDJPY itself and quoteIsYen is true.
const YenLegs& yenLegs() {
  static const YenLegs legs = [] {
    YenLegs l;
    for (int i = 0; i < kPairCount; ++i) {
      const Pair pair = fromOrdinal<Pair>(i);
      l.quoteIsYen[std::size_t(i)] = quoteCurrency(pair) == "JPY";
      l.baseYenPair[std::size_t(i)] = -1;
      if (baseCurrency(pair) == "JPY") continue;
      // Every base currency among the pairs has its yen pair among them.
      l.baseYenPair[std::size_t(i)] = ordinal(pairFromName(baseCurrency(pair) + "JPY").value());
    }
    return l;
  }();
  return legs;
}

// Pairs outside the vocabulary can come from a damaged file; they are refused by name here.
void checkPair(Pair pair, const char* operation) {
  // Runs before yenLegs() is indexed by the ordinal, so an ordinal from a damaged file cannot read
  // past its arrays.
  if (ordinal(pair) >= kPairCount)
    throw IndexError(withArguments(trText("ConversionTable", "%1: pair ordinal %2 is outside its values"),
                                   {operation, std::to_string(ordinal(pair))}));
}

}  // namespace

// Reads the shipped rates first and the user's rates over them, so a valid user rate wins on any
// day that both files cover.
ConversionTable::ConversionTable() { loadLayers({conversionRateFileName(), userConversionRateFileName()}); }

ConversionTable::ConversionTable(const std::string& fileName) { loadFromFile(fileName); }

// A new change stamp lets anything holding figures from the old rates see that they changed. The
// zeroed first and last rates are what computeValidRates leaves for a slot without any valid rate.
void ConversionTable::clear() {
  changeStamp_ = newChangeStamp();
  records_.clear();
  firstValidRates_.fill(0);
  lastValidRates_.fill(0);
}

namespace {

// A rates file has tens of thousands of fields: where one lies is spelled out only for a message.
int32_t readRateField(const std::vector<std::string>& fields, std::size_t index, const std::string& fileName,
                      std::size_t lineNo) {
  // Most fields parse on the first try. The file-and-field description is built only when parseInt
  // refuses a field, and toInt is then given the field with that description.
  if (const std::optional<int> value = parseInt(fields[index])) return *value;
  return toInt(fields[index], lineField(fileLine(fileName, lineNo), index + 1));
}

}  // namespace

// A missing file gives no rows rather than an error. Each line needs a time and six rates. Field
// c+1 goes to the slot of kConversionFileColumns[c], so the file's column order need not match the
// slot order.
ConversionRows readConversionRows(const std::string& fileName) {
  ConversionRows rows;
  if (!std::filesystem::exists(fileName)) return rows;
  const std::vector<std::string> lines = readTextLines(fileName);
  rows.reserve(lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> fields = splitCommaText(lines[n]);
    if (fields.size() < 7) throw IndexError(fieldCountText(fileLine(fileName, n + 1), fields.size(), 7));
    ConversionTableRecord row;
    row.time = readRateField(fields, 0, fileName, n + 1);
    for (std::size_t c = 0; c < static_cast<std::size_t>(kYenPairCount); ++c) {
      const int slot = conversionSlotOf(kConversionFileColumns[c]);
      row.rates[static_cast<std::size_t>(slot)] = readRateField(fields, c + 1, fileName, n + 1);
    }
    rows.push_back(row);
  }
  return rows;
}

// Reads the single file as it stands, with no one-per-day check and no gap filling, so invalid
// cells stay in records_ and rate() has to handle them.
void ConversionTable::loadFromFile(const std::string& fileName) {
  clear();
  records_ = readConversionRows(fileName);
  computeValidRates();
}

// Empty names are skipped. Each layer must run one row per day. A later layer is laid over the
// ones before it, and the remaining gaps are then filled from the nearest valid day.
void ConversionTable::loadLayers(const std::vector<std::string>& fileNames) {
  clear();
  ConversionRows rows;
  for (const std::string& fileName : fileNames) {
    if (fileName.empty()) continue;
    ConversionRows layer = readConversionRows(fileName);
    requireOneRowPerDay(layer, fileName);
    rows = rows.empty() ? std::move(layer) : overlayConversionRows(rows, layer);
  }
  fillNearestRates(rows);
  records_ = std::move(rows);
  computeValidRates();
}

// Only sets slots that have a valid rate. It depends on clear() having zeroed both arrays
// beforehand, so a slot without any valid rate reads 0.
void ConversionTable::computeValidRates() {
  for (std::size_t slot = 0; slot < kYenPairCount; ++slot) {
    for (const auto& r : records_)
      if (isValidValue(r.rates[slot])) {
        firstValidRates_[slot] = r.rates[slot];
        break;
      }
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
      if (isValidValue(it->rates[slot])) {
        lastValidRates_[slot] = it->rates[slot];
        break;
      }
  }
}

const ConversionTableRecord& ConversionTable::at(int index) const {
  if (index < 0 || index >= count())
    throw IndexError(withArguments(trText("ConversionTable", "Conversion table row %1 is outside its %2 rows"),
                                   {std::to_string(index), std::to_string(count())}));
  return records_[static_cast<std::size_t>(index)];
}

// Floors the time to its day's start, even for negative times. With time -10 and 1440 minutes per
// day, the remainder is 1430 and the day starts at -1440. The index assumes that row 0 starts a
// day and that the rows run one per day.
int32_t ConversionTable::dayIndex(int32_t time) const {
  // Counted wide: a day start and the first row may lie further apart than a serial can count.
  const int64_t dayStart = static_cast<int64_t>(time) - (((time % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay);
  return static_cast<int32_t>((dayStart - at(0).time) / kMinutesPerDay);
}

int32_t ConversionTable::rate(Pair yenPair, int32_t time) const {
  const int slot = conversionSlotOf(yenPair);
  if (slot < 0)
    throw IndexError(
        withArguments(trText("ConversionTable", "The conversion table has no column for %1"), {toString(yenPair)}));
  const auto s = static_cast<std::size_t>(slot);
  // Without rows there is nothing to look up; the first and last valid rates are then 0.
  if (records_.empty()) return 0;
  // Before the first row the first valid rate is used, and after the last row the last valid rate
  // is used. An invalid cell inside the table falls back to the last valid rate, not to the
  // nearest one.
  const int32_t d = dayIndex(time);
  if (d < 0) return firstValidRates_[s];
  if (d >= count()) return lastValidRates_[s];
  const int32_t rate = records_[static_cast<std::size_t>(d)].rates[s];
  return isValidValue(rate) ? rate : lastValidRates_[s];
}

// This is the price of one unit of the pair's base currency in yen, taken from the base's yen pair
// at that time. It is 1.0 when the base currency is the yen itself.
double ConversionTable::baseYenRate(Pair pair, int32_t time) const {
  checkPair(pair, "baseYenRate");
  const int yenPair = yenLegs().baseYenPair[ordinal(pair)];
  if (yenPair < 0) return 1.0;
  const Pair leg = fromOrdinal<Pair>(yenPair);
  return rateToPrice(leg, rate(leg, time));
}

// This is the price of one unit of the quote currency in yen. With EURUSD at 1.10 and EURJPY at
// 165, it gives 150. An invalid or non-positive pair rate gives 0.0 and is never used as a
// divisor.
double ConversionTable::yenRate(Pair pair, int32_t time, int32_t pairRate) const {
  checkPair(pair, "yenRate");
  if (yenLegs().quoteIsYen[ordinal(pair)]) return 1.0;
  if (!isValidValue(pairRate) || pairRate <= 0) return 0.0;
  return baseYenRate(pair, time) / rateToPrice(pair, pairRate);
}

}  // namespace candora

namespace candora {

namespace {

// Floor division in 64 bits, so a time of -1 falls on day -1, not on day 0.
int64_t dayOf(int32_t time) {
  const int64_t t = time;
  return (t - (((t % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay)) / kMinutesPerDay;
}

}  // namespace

// Row k must fall exactly k days after the first row's day, although its minute within the day may
// vary. An empty table passes.
void requireOneRowPerDay(const ConversionRows& rows, const std::string& fileName) {
  // Laid over another table, each row is stored at its day's 00:00, which must be a serial too.
  if (!rows.empty() && dayOf(rows[0].time) * kMinutesPerDay < INT32_MIN)
    throw ConvertError(withArguments(trText("ConversionTable", "%1: the day lies before the first a serial can count"),
                                     {fileLine(fileName, 1)}));
  for (std::size_t k = 1; k < rows.size(); ++k)
    if (dayOf(rows[k].time) != dayOf(rows[0].time) + static_cast<int64_t>(k))
      throw ConvertError(
          withArguments(trText("ConversionTable",
                               "%1: the rows do not run one per day (this one is for %2, the day after %3 was "
                               "expected)"),
                        {fileLine(fileName, k + 1), formatIsoMinutes(rows[k].time).substr(0, 10),
                         formatIsoMinutes(rows[k - 1].time).substr(0, 10)}));
}

// Covers every day from the earliest to the latest, each row at 00:00. A rate is missing where
// neither layer has a valid one, and upper wins where both do. With lower on days 10–12 and upper
// on days 12–14, the result has 5 rows, and day 12 takes upper's valid rates.
ConversionRows overlayConversionRows(const ConversionRows& lower, const ConversionRows& upper) {
  if (lower.empty()) return upper;
  if (upper.empty()) return lower;
  const int64_t first = std::min(dayOf(lower.front().time), dayOf(upper.front().time));
  const int64_t last = std::max(dayOf(lower.back().time), dayOf(upper.back().time));
  ConversionRows rows(static_cast<std::size_t>(last - first + 1));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    rows[k].time = static_cast<int32_t>((first + static_cast<int64_t>(k)) * kMinutesPerDay);
    rows[k].rates.fill(kMissingValue);
  }
  for (const ConversionRows* layer : {&lower, &upper}) {
    const auto offset = static_cast<std::size_t>(dayOf(layer->front().time) - first);
    for (std::size_t k = 0; k < layer->size(); ++k)
      for (std::size_t slot = 0; slot < kYenPairCount; ++slot)
        if (isValidValue((*layer)[k].rates[slot])) rows[offset + k].rates[slot] = (*layer)[k].rates[slot];
  }
  return rows;
}

// Each missing rate copies the nearest valid rate in the same slot, and a tie goes to the earlier
// day. With valid rates on rows 2 and 6, row 4 takes row 2's rate. A slot with no valid rate at
// all stays missing.
void fillNearestRates(ConversionRows& rows) {
  const std::size_t n = rows.size();
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> before(n);
  for (std::size_t slot = 0; slot < kYenPairCount; ++slot) {
    std::size_t last = kNone;
    for (std::size_t k = 0; k < n; ++k) {
      if (isValidValue(rows[k].rates[slot])) last = k;
      before[k] = last;
    }
    std::size_t next = kNone;
    for (std::size_t k = n; k-- > 0;) {
      if (isValidValue(rows[k].rates[slot])) {
        next = k;
        continue;
      }
      const std::size_t b = before[k];
      if (b == kNone && next == kNone) continue;
      const bool earlier = next == kNone || (b != kNone && k - b <= next - k);
      rows[k].rates[slot] = rows[earlier ? b : next].rates[slot];
    }
  }
}

// Writes the columns in the order readConversionRows reads them, so the text reads back into the
// same rows.
std::string conversionTableText(const ConversionRows& rows) {
  std::string text;
  text.reserve(rows.size() * 56);
  for (const ConversionTableRecord& row : rows) {
    text += std::to_string(row.time);
    for (const Pair pair : kConversionFileColumns) {
      text += ',';
      text += std::to_string(row.rates[static_cast<std::size_t>(conversionSlotOf(pair))]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace candora
