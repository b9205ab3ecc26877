#include "EdgeStatisticsCache.h"

#include "Errors.h"

namespace candora {

namespace {

// The installed list, or none: a history without a complete test is worked out without one.
const PairList* installedPairList() {
  try {
    return &getPairList();
  } catch (const IndexError&) {
    return nullptr;
  }
}

}  // namespace

const EdgeStatistics& EdgeStatisticsCache::statisticsOf(const ScoreHistory& history,
                                                         const QuestionClosesReader& readCloses,
                                                         uint64_t closesStamp) {
  const Sources now{history.getStatisticsStamp(), installedPairList(), closesStamp};
  if (sources_ == now) return kept_;
  // Forgotten first: figures half replaced by a failed calculation are never given back.
  sources_.reset();
  kept_ = calculateEdgeStatistics(history.getResults(), history.getConversionTable(), readCloses);
  sources_ = now;
  return kept_;
}

}  // namespace candora
