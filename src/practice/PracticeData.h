#pragma once
// What a data folder lets the user practise on: the pairs and score time scales whose price file
// and indicator files are there, with a price file long enough for a test. Deciding it reads file
// sizes and price file headers only, so it is cheap enough for every start-up.

#include <array>
#include <cstdint>
#include <vector>

#include "Vocabulary.h"
#include "PairInfo.h"

namespace candora {

struct PracticeChoice {
  Pair pair{};
  ScoreTimeScale scale{};
  friend bool operator==(const PracticeChoice&, const PracticeChoice&) = default;
};

// The choice of the edition that always tested one pair at one scale: USDJPY, 1時間足.
inline constexpr PracticeChoice kDefaultPracticeChoice{Pair::USDJPY, ScoreTimeScale::H1};

class PracticeOffer {
public:
  void add(Pair pair, ScoreTimeScale scale);
  bool has(Pair pair, ScoreTimeScale scale) const;
  bool hasPair(Pair pair) const;
  bool isEmpty() const;
  // In ordinal order, the order of the score tables.
  std::vector<Pair> pairs() const;
  std::vector<ScoreTimeScale> scales(Pair pair) const;

  // The choice stored ordinals stand for: themselves when the folder has data for that pair at
  // that scale; otherwise the default (USDJPY, 1時間足), or, when the folder has none for it
  // either, its first pair at 1時間足 or that pair's first scale. An empty offer gives the default.
  PracticeChoice resolve(int pairOrdinal, int scaleOrdinal) const;

private:
  std::array<uint8_t, kPairCount> scales_{};  // one bit per score time scale
};

// Whether one pair and step has everything a test and its extra line charts read in the current
// data root: a price file of that pair and step whose header promises no more records than the file
// holds and whose bars can hold the longest answer chart, and all its indicator files.
bool hasPracticeData(Pair pair, TimeStep step);

// The offer of the current data root, over the 16 pairs and the six score time scales.
PracticeOffer findPracticeData();

}  // namespace candora
