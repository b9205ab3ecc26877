// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Currency pairs and the pair information list: what one integer rate unit is worth, how a rate is
// written and how wide the spread is. Row n of etc/pairinfo.txt belongs to the pair with ordinal n.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Errors.h"
#include "ScopedSetting.h"
#include "Vocabulary.h"

namespace candora {

// The sixteen currency pairs: the base currency's code, then the quote currency's.
enum class Pair : uint8_t {
  EURUSD,
  GBPUSD,
  USDCHF,
  USDJPY,
  EURGBP,
  EURCHF,
  EURJPY,
  GBPCHF,
  GBPJPY,
  CHFJPY,
  USDCAD,
  EURCAD,
  AUDUSD,
  AUDJPY,
  NZDUSD,
  NZDJPY,
};
constexpr int kPairCount = 16;

std::string toString(Pair pair);  // "USDJPY"
// The pair of a name, after trimming blanks and control characters; nothing unless it is one of
// the sixteen names exactly.
std::optional<Pair> pairFromName(const std::string& text);
std::string baseCurrency(Pair pair);
std::string quoteCurrency(Pair pair);

// Per-pair constants of the program-wide pair information list. A pair without a row (or no
// list at all) throws IndexError.
double rateFactorOf(Pair pair);
int32_t spreadOf(Pair pair);
std::string rateFormatOf(Pair pair);
double rateToPrice(Pair pair, int32_t rate);
std::string rateToString(Pair pair, int32_t rate);

struct PairRecord {
  int32_t number = 0;       // field 1, not used by the program
  std::string name;         // field 2, not used by the program
  std::string rateFormat;   // field 3
  double rateFactor = 0.0;  // field 4
  int32_t digits = 0;       // field 5, not used by the program
  int32_t spread = 0;       // field 6, in rate units
};

class PairList {
public:
  PairList();                                      // loads etc/pairinfo.txt beside the program
  explicit PairList(const std::string& fileName);  // loads the given file

  void loadFromFile(const std::string& fileName);  // a missing file leaves the list empty
  void clear() { records_.clear(); }
  int count() const { return static_cast<int>(records_.size()); }
  const PairRecord& at(int index) const;  // throws IndexError outside the list

private:
  std::vector<std::unique_ptr<PairRecord>> records_;
  std::string fileName_;
};

// The list the Pair operations read. The owner installs it for as long as it lives.
// Returns the list it replaced.
const PairList* setPairList(const PairList* list);

class PairListScope : public ScopedSetting<const PairList*> {
public:
  explicit PairListScope(const PairList* list) : ScopedSetting(setPairList, list) {}
};
const PairList& pairList();

}  // namespace candora
