#pragma once
// Currency pairs and the pair information list: what one integer rate unit is worth, how a rate is
// written and how wide the spread is. Row n of etc/pairinfo.txt belongs to the pair with ordinal n.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Errors.h"
#include "ScopedSetting.h"
#include "Vocabulary.h"

namespace candora {

class Pair : public Ordinal<Pair> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 16;
  static constexpr uint8_t EURUSD = 0, GBPUSD = 1, USDCHF = 2, USDJPY = 3, EURGBP = 4, EURCHF = 5, EURJPY = 6,
                           GBPCHF = 7, GBPJPY = 8, CHFJPY = 9, USDCAD = 10, EURCAD = 11, AUDUSD = 12, AUDJPY = 13,
                           NZDUSD = 14, NZDJPY = 15;

  void setOrdinalString(const std::string& text) { assignOrdinalString(text, "Pair"); }

  std::string toString() const;  // "USDJPY"
  // Trims blanks and control characters and matches the 16 names exactly; reports "Pair.setStr"
  // and keeps the value when nothing matches. Returns whether a name matched.
  bool setStr(const std::string& text);
  std::string baseCurrency() const;
  std::string quoteCurrency() const;

  // Per-pair constants of the program-wide pair information list. A pair without a row (or no
  // list at all) throws IndexError.
  double rateFactor() const;
  int32_t spread() const;
  std::string rateFormat() const;
  double rateToPrice(int32_t rate) const;
  std::string rateToString(int32_t rate) const;
};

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
