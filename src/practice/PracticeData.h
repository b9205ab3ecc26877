// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the data lets the user practise on: the pairs and score time scales whose price files (the
// bundled one, the user's or both) can hold a test. Deciding it reads file sizes and price file
// headers only, so it is cheap enough for every start-up. The indicator files of the extra line
// charts are made when a chart first needs them.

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

// Whether one pair and step has what a test reads: price files of that pair and step whose headers
// name them and promise no more records than the files hold, one of which can hold the longest
// answer chart (PracticeEngine::drawRange).
bool hasPracticeData(Pair pair, TimeStep step);

// The offer of the bundled and the user's data, over the 16 pairs and the six score time scales.
PracticeOffer findPracticeData();

}  // namespace candora
