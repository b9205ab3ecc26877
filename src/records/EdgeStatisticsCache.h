#pragma once
// The Edge figures of a history, kept between drawings. The view is drawn again and again from the
// same tests, and working the figures out from every question of ten thousand tests takes most of
// a frame; they are worked out again only when what they come from may have changed.

#include <cstdint>
#include <optional>

#include "EdgeStatistics.h"
#include "PairInfo.h"
#include "QuestionCloses.h"
#include "ScoreHistory.h"

namespace candora {

class EdgeStatisticsCache {
public:
  // calculateEdgeStatistics of the history's tests and conversion table, the rule baselines read
  // through `readCloses`. The figures kept from the last call are given back while the history has
  // not calculated again (it does after every answer and every added test, and after a new
  // conversion table), the same pair list is installed and `closesStamp` is the one they were
  // computed with: a source of question bars gives a new stamp whenever its answers may differ.
  // The reference stays valid until the next call or clear.
  const EdgeStatistics& statisticsOf(const ScoreHistory& history, const QuestionClosesReader& readCloses,
                                     uint64_t closesStamp);

  // Forgets the kept figures: the next call works them out again.
  void clear() { sources_.reset(); }

private:
  struct Sources {
    uint64_t historyStamp = 0;
    const PairList* pairList = nullptr;
    uint64_t closesStamp = 0;

    bool operator==(const Sources&) const = default;
  };
  std::optional<Sources> sources_;
  EdgeStatistics kept_;
};

}  // namespace candora
