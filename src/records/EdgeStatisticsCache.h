// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Edge figures of a history, kept between drawings. The view is drawn again and again from the
// same tests, and working the figures out from every question of ten thousand tests takes most of
// a frame. The figures are kept whole while nothing they come from changed, and each complete
// test's share of them is kept while the test, the conversion table, the pair list and the question
// bars stay the same: after one more finished test only that test's questions are read.

#include <cstdint>
#include <optional>
#include <vector>

#include "EdgeStatistics.h"
#include "PairInfo.h"
#include "QuestionCloses.h"
#include "ScoreHistory.h"

namespace candora {

class EdgeStatisticsCache {
public:
  // calculateEdgeStatistics of the history's tests and conversion table, to the bit, the rule
  // baselines read through `readCloses`. The figures kept from the last call are given back while
  // the history has not calculated again (it does after every answer and every added test, and
  // after a new conversion table), the same pair list is installed and `closesStamp` is the one they
  // were computed with: a source of question bars gives a new stamp whenever its answers may differ.
  // Otherwise the shares of the tests seen complete before at the same place of the same history
  // are gathered again and only the others are worked out; all of them are after another history,
  // conversion table, pair list or closes stamp. A complete test's answers are taken as final.
  // The reference stays valid until the next call or clear.
  const EdgeStatistics& statisticsOf(const ScoreHistory& history, const QuestionClosesReader& readCloses,
                                     uint64_t closesStamp);

  // Forgets the kept figures and shares: the next call works everything out again.
  void clear();

private:
  // What every share depends on besides its own test.
  struct ShareSources {
    uint64_t historyInstance = 0;
    uint64_t tableStamp = 0;
    const PairList* pairList = nullptr;
    uint64_t closesStamp = 0;

    bool operator==(const ShareSources&) const = default;
  };
  // The test last seen at a place of the history, with its share once it was seen complete.
  struct KeptTest {
    const PracticeTest* test = nullptr;
    std::optional<EdgeTestShare> share;
  };

  void updateShares(const ScoreHistory& history, const QuestionClosesReader& readCloses);
  EdgeStatistics gatherShares(KindFilter filter) const;

  std::optional<ShareSources> sources_;
  std::vector<KeptTest> tests_;  // by place in the history
  // The history's statistics stamp of the kept figures; none while they are not kept.
  std::optional<uint64_t> figuresStamp_;
  EdgeStatistics kept_;
};

}  // namespace candora
