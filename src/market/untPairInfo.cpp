/*
 * Turns pair ordinals into names, currencies, rate factors, spreads and formatted prices. TPair
 * holds only an ordinal into kPairNames. For its rate factor, spread and format it reads the pair
 * list row with the same zero-based index, so the rows of the pair information file must come in
 * kPairNames order; the row's own number field plays no part in that lookup. TPairList reads that
 * file as comma-separated lines of six fields. setPairList must install a list before any TPair
 * rate method runs, because getPairList throws while none is set.
 */
#include "untPairInfo.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

#include "untNivraUtil.h"
#include "untNumberFormat.h"

namespace candora {

namespace {

const std::array<const char*, 16> kPairNames = {"EURUSD", "GBPUSD", "USDCHF", "USDJPY", "EURGBP", "EURCHF",
                                                "EURJPY", "GBPCHF", "GBPJPY", "CHFJPY", "USDCAD", "EURCAD",
                                                "AUDUSD", "AUDJPY", "NZDUSD", "NZDJPY"};

// The list is not owned here; setPairList swaps the pointer and hands back the previous one, so a
// caller can put it back.
const TPairList* gPairList = nullptr;

const TPairRecord& rowOf(const TPair& pair) { return getPairList().getRecord(pair.getOrdinal()); }

// The worth of one rate unit: every price is a multiple of it, so anything but a positive number
// of sane size turns every price, profit and axis label into garbage.
constexpr double kLargestRateFactor = 1e6;

// Rejects NaN, infinities, zero, negatives and anything above 1e6: "0.001" passes, while "-0.01"
// and "0" throw EConvertError naming the file line and field.
double rateFactorOf(const std::string& text, const std::string& where) {
  const double factor = strToFloat(text, where);
  if (!std::isfinite(factor) || factor <= 0 || factor > kLargestRateFactor)
    throw EConvertError(where + ": the rate factor '" + text + "' is not a positive number up to 1000000");
  return factor;
}

}  // namespace

// --- TPair ------------------------------------------------------------------------------------
std::string TPair::getToString() const {
  // An out-of-range ordinal shows an error and yields an empty name rather than throwing.
  if (ordinal_ >= kPairNames.size()) {
    showErrorMessage("TPair.getToString");
    return {};
  }
  return kPairNames[ordinal_];
}

// The trimmed text must equal a name exactly, case included; on failure the ordinal is left as it
// was.
bool TPair::setStr(const std::string& text) {
  const std::string name = trimText(text);
  for (std::size_t i = 0; i < kPairNames.size(); ++i) {
    if (name == kPairNames[i]) {
      ordinal_ = static_cast<uint8_t>(i);
      return true;
    }
  }
  showErrorMessage("TPair.setStr");
  return false;
}

std::string TPair::getBaseCurrency() const { return getToString().substr(0, 3); }

// The guard keeps substr from running past a short or empty name: "USDJPY" gives "JPY", and an
// empty name gives "".
std::string TPair::getQuoteCurrency() const {
  const std::string name = getToString();
  return name.size() >= 6 ? name.substr(3, 3) : std::string();
}

double TPair::getRateFactor() const { return rowOf(*this).rateFactor; }
int32_t TPair::getSpread() const { return rowOf(*this).spread; }
std::string TPair::getRateFormat() const { return rowOf(*this).rateFormat; }
// A rate is a whole count of factor units: a factor of 0.001 and a rate of 123456 give 123.456.
double TPair::rateToPrice(int32_t rate) const { return getRateFactor() * rate; }

std::string TPair::rateToString(int32_t rate) const {
  const TPairRecord& row = rowOf(*this);
  return formatFloat(row.rateFormat, row.rateFactor * rate);
}

// --- TPairList --------------------------------------------------------------------------------
TPairList::TPairList() : TPairList(getPairInfoFileName()) {}

TPairList::TPairList(const std::string& fileName) { loadFromFile(fileName); }

void TPairList::loadFromFile(const std::string& fileName) {
  // Any earlier rows go first. A missing file leaves the list empty without an error, so the first
  // getRecord on it throws with 0 rows.
  clear();
  fileName_ = fileName;
  if (!std::filesystem::exists(fileName)) return;
  const std::vector<std::string> lines = readTextLines(fileName);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Line numbers in messages count from 1.
    const std::string where = fileLine(fileName, n + 1);
    std::vector<std::string> fields = splitCommaText(lines[n]);
    // Fewer than six fields throws; fields past the sixth are ignored.
    if (fields.size() < 6)
      throw EListError(where + ": " + std::to_string(fields.size()) + " fields, 6 expected");
    // Fields are trimmed before conversion, so " 3 " reads as 3.
    for (auto& f : fields) f = trimText(f);
    auto row = std::make_unique<TPairRecord>();
    row->number = strToInt(fields[0], where + " field 1");
    row->name = fields[1];
    row->rateFormat = fields[2];
    row->rateFactor = rateFactorOf(fields[3], where + " field 4");
    row->digits = strToInt(fields[4], where + " field 5");
    row->spread = strToInt(fields[5], where + " field 6");
    // Rows are appended one at a time, so a throw partway through leaves the rows before the
    // faulty line loaded.
    records_.push_back(std::move(row));
  }
}

// The index is zero-based, while the message counts rows from 1.
const TPairRecord& TPairList::getRecord(int index) const {
  if (index < 0 || index >= getCount())
    throw EListError("Pair information \"" + fileName_ + "\" has no row " + std::to_string(index + 1) + " (" +
                     std::to_string(getCount()) + " rows)");
  return *records_[static_cast<std::size_t>(index)];
}

const TPairList* setPairList(const TPairList* list) { return std::exchange(gPairList, list); }

const TPairList& getPairList() {
  // Throws rather than dereference a null pointer when no list has been installed.
  if (!gPairList) throw EListError("The pair information list is not loaded");
  return *gPairList;
}

}  // namespace candora
