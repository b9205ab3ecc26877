#pragma once
// What a data folder lets the user practise on: the pairs and score time scales whose price file
// and indicator files are there, with a price file long enough for a test. Deciding it reads file
// sizes and price file headers only, so it is cheap enough for every start-up.

#include <array>
#include <cstdint>
#include <vector>

#include "untMarketRecords.h"
#include "untPairInfo.h"

namespace candora {

struct TPracticeChoice {
  TPair pair;
  TNivraTimeStep scale;
  friend bool operator==(const TPracticeChoice&, const TPracticeChoice&) = default;
};

// The choice of the edition that always tested one pair at one scale: USDJPY, 1時間足.
inline constexpr TPracticeChoice kDefaultPracticeChoice{TPair(TPair::USDJPY), TNivraTimeStep(3)};

class TPracticeOffer {
public:
  void add(TPair pair, TNivraTimeStep scale);
  bool has(TPair pair, TNivraTimeStep scale) const;
  bool hasPair(TPair pair) const;
  bool isEmpty() const;
  // In ordinal order, the order of the score tables.
  std::vector<TPair> getPairs() const;
  std::vector<TNivraTimeStep> getScales(TPair pair) const;

  // The choice stored ordinals stand for: themselves when the folder has data for that pair at
  // that scale; otherwise the default (USDJPY, 1時間足), or, when the folder has none for it
  // either, its first pair at 1時間足 or that pair's first scale. An empty offer gives the default.
  TPracticeChoice resolve(int pairOrdinal, int scaleOrdinal) const;

private:
  std::array<uint8_t, TPair::kCount> scales_{};  // one bit per score time scale
};

// Whether one pair and step has everything a test and its extra line charts read in the current
// data root: a price file of that pair and step whose header promises no more records than the file
// holds and whose bars can hold the longest answer chart, and all its indicator files.
bool hasPracticeData(TPair pair, TTimeStep step);

// The offer of the current data root, over the 16 pairs and the six score time scales.
TPracticeOffer findPracticeData();

}  // namespace candora
