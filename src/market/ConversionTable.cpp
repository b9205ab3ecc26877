#include "ConversionTable.h"

#include <array>
#include <filesystem>

#include "ChangeStamp.h"
#include "DataFolders.h"
#include "DateTime.h"
#include "Errors.h"
#include "MissingValue.h"
#include "TextParsing.h"
#include "Translation.h"

namespace candora {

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
  if (ordinal(pair) >= kPairCount)
    throw IndexError(withArguments(trText("ConversionTable", "%1: pair ordinal %2 is outside its values"),
                                   {operation, std::to_string(ordinal(pair))}));
}

}  // namespace

ConversionTable::ConversionTable() : ConversionTable(conversionRateFileName()) {}

ConversionTable::ConversionTable(const std::string& fileName) { loadFromFile(fileName); }

void ConversionTable::clear() {
  changeStamp_ = newChangeStamp();
  records_.clear();
  firstValidRates_.fill(0);
  lastValidRates_.fill(0);
}

void ConversionTable::loadFromFile(const std::string& fileName) {
  clear();
  if (!std::filesystem::exists(fileName)) return;
  const std::vector<std::string> lines = readTextLines(fileName);
  records_.reserve(lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string where = fileLine(fileName, n + 1);
    const std::vector<std::string> fields = splitCommaText(lines[n]);
    if (fields.size() < 7) throw IndexError(fieldCountText(where, fields.size(), 7));
    ConversionTableRecord row;
    row.time = toInt(fields[0], lineField(where, 1));
    for (int c = 0; c < kYenPairCount; ++c) {
      const int slot = conversionSlotOf(kConversionFileColumns[static_cast<std::size_t>(c)]);
      row.rates[static_cast<std::size_t>(slot)] =
          toInt(fields[static_cast<std::size_t>(c) + 1], lineField(where, static_cast<std::size_t>(c) + 2));
    }
    records_.push_back(row);
  }
  computeValidRates();
}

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
  const int32_t d = dayIndex(time);
  if (d < 0) return firstValidRates_[s];
  if (d >= count()) return lastValidRates_[s];
  const int32_t rate = records_[static_cast<std::size_t>(d)].rates[s];
  return isValidValue(rate) ? rate : lastValidRates_[s];
}

double ConversionTable::baseYenRate(Pair pair, int32_t time) const {
  checkPair(pair, "baseYenRate");
  const int yenPair = yenLegs().baseYenPair[ordinal(pair)];
  if (yenPair < 0) return 1.0;
  const Pair leg = fromOrdinal<Pair>(yenPair);
  return rateToPrice(leg, rate(leg, time));
}

double ConversionTable::yenRate(Pair pair, int32_t time, int32_t pairRate) const {
  checkPair(pair, "yenRate");
  if (yenLegs().quoteIsYen[ordinal(pair)]) return 1.0;
  if (!isValidValue(pairRate) || pairRate <= 0) return 0.0;
  return baseYenRate(pair, time) / rateToPrice(pair, pairRate);
}

}  // namespace candora
