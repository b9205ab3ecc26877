// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairInfo.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

#include "DataFolders.h"
#include "Errors.h"
#include "NumberFormat.h"
#include "TextParsing.h"
#include "Translation.h"

namespace candora {

namespace {

// The names are in the order of the Pair enum, so an ordinal indexes this array and pairFromName
// can return Pair(i).
const std::array<const char*, 16> kPairNames = {"EURUSD", "GBPUSD", "USDCHF", "USDJPY", "EURGBP", "EURCHF",
                                                "EURJPY", "GBPCHF", "GBPJPY", "CHFJPY", "USDCAD", "EURCAD",
                                                "AUDUSD", "AUDJPY", "NZDUSD", "NZDJPY"};

// gPairList is not owned here: setPairList installs it, and pairList() reads it.
const PairList* gPairList = nullptr;

// A pair's row is the list row with the pair's ordinal; a missing list or a missing row throws
// IndexError from pairList() or at().
const PairRecord& rowOf(Pair pair) { return pairList().at(ordinal(pair)); }

// The worth of one rate unit: every price is a multiple of it, so anything but a positive number
// of sane size turns every price, profit and axis label into garbage.
constexpr double kLargestRateFactor = 1e6;

double parseRateFactor(const std::string& text, const std::string& where) {
  const double factor = toDouble(text, where);
  // NaN, infinity, zero, negatives and anything above 1e6 all throw ConvertError naming the field.
  if (!std::isfinite(factor) || factor <= 0 || factor > kLargestRateFactor)
    throw ConvertError(withArguments(trText("PairInfo", "%1: the rate factor %2 is not a positive number up to %3"),
                                     {where, quoteField(text), "1000000"}));
  return factor;
}

}  // namespace

// --- Pair ------------------------------------------------------------------------------------
std::string toString(Pair pair) {
  // A Pair made from an out-of-range integer throws instead of reading past the array.
  if (ordinal(pair) >= kPairNames.size())
    throw IndexError(withArguments(trText("Vocabulary", "%1: ordinal %2 is outside its values"),
                                   {"toString(Pair)", std::to_string(ordinal(pair))}));
  return kPairNames[ordinal(pair)];
}

std::optional<Pair> pairFromName(const std::string& text) {
  // After trimming, the match is exact and case-sensitive: "eurusd" gives nothing.
  const std::string name(trimmed(text));
  for (std::size_t i = 0; i < kPairNames.size(); ++i)
    if (name == kPairNames[i]) return Pair(i);
  return std::nullopt;
}

// The base currency is the first three letters of the name, as in "USD" from "USDJPY".
std::string baseCurrency(Pair pair) { return toString(pair).substr(0, 3); }

std::string quoteCurrency(Pair pair) {
  const std::string name = toString(pair);
  return name.size() >= 6 ? name.substr(3, 3) : std::string();
}

double rateFactorOf(Pair pair) { return rowOf(pair).rateFactor; }
int32_t spreadOf(Pair pair) { return rowOf(pair).spread; }
std::string rateFormatOf(Pair pair) { return rowOf(pair).rateFormat; }
// A rate factor of 0.001 and a rate of 92345 give the price 92.345.
double rateToPrice(Pair pair, int32_t rate) { return rateFactorOf(pair) * rate; }

std::string rateToString(Pair pair, int32_t rate) {
  const PairRecord& row = rowOf(pair);
  // The formatting reads the row once for both its pattern and its factor.
  return formatFloat(row.rateFormat, row.rateFactor * rate);
}

// --- PairList --------------------------------------------------------------------------------
PairList::PairList() : PairList(pairInfoFileName()) {}

PairList::PairList(const std::string& fileName) { loadFromFile(fileName); }

void PairList::loadFromFile(const std::string& fileName) {
  // The list is cleared and the name remembered before the existence check, so a missing file
  // leaves an empty list whose errors still name it.
  clear();
  fileName_ = fileName;
  if (!std::filesystem::exists(fileName)) return;
  const std::vector<std::string> lines = readTextLines(fileName);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // The location passed to errors uses 1-based line numbers.
    const std::string where = fileLine(fileName, n + 1);
    std::vector<std::string> fields = splitCommaText(lines[n]);
    // Fewer than six fields throws IndexError; extra fields are ignored.
    if (fields.size() < 6) throw IndexError(fieldCountText(where, fields.size(), 6));
    for (auto& f : fields) f = std::string(trimmed(f));
    // Each record lives on the heap, so a reference from at() does not move when records_ grows.
    auto row = std::make_unique<PairRecord>();
    row->number = toInt(fields[0], lineField(where, 1));
    row->name = fields[1];
    row->rateFormat = fields[2];
    row->rateFactor = parseRateFactor(fields[3], lineField(where, 4));
    row->digits = toInt(fields[4], lineField(where, 5));
    row->spread = toInt(fields[5], lineField(where, 6));
    records_.push_back(std::move(row));
  }
}

const PairRecord& PairList::at(int index) const {
  // The message counts rows from 1, so index 0 is reported as row 1.
  if (index < 0 || index >= count())
    throw IndexError(withArguments(trText("PairInfo", "Pair information \"%1\" has no row %2 (%3 rows)"),
                                   {fileName_, std::to_string(index + 1), std::to_string(count())}));
  return *records_[static_cast<std::size_t>(index)];
}

// std::exchange returns the list that was installed, which PairListScope puts back when it ends.
const PairList* setPairList(const PairList* list) { return std::exchange(gPairList, list); }

const PairList& pairList() {
  // An empty pointer throws IndexError instead of being dereferenced.
  if (!gPairList) throw IndexError(trText("PairInfo", "The pair information list is not loaded"));
  return *gPairList;
}

}  // namespace candora
