// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdgeStatisticsCache.h"

#include "Errors.h"

namespace candora {

namespace {

// The installed list, or none: a history without a complete test is worked out without one.
const PairList* installedPairList() {
  try {
    return &pairList();
  } catch (const IndexError&) {
    return nullptr;
  }
}

}  // namespace

const EdgeStatistics& EdgeStatisticsCache::statisticsOf(const ScoreHistory& history,
                                                        const QuestionClosesReader& readCloses, uint64_t closesStamp) {
  const ShareSources now{history.instanceStamp(), history.conversionTable().changeStamp(), installedPairList(),
                         closesStamp};
  if (sources_ != now) {
    clear();
    sources_ = now;
  }
  if (figuresStamp_ == history.statisticsStamp()) return kept_;
  // Forgotten first: figures half replaced by a failed calculation are never given back.
  figuresStamp_.reset();
  updateShares(history, readCloses);
  kept_ = gatherShares(history.kindFilter());
  figuresStamp_ = history.statisticsStamp();
  return kept_;
}

void EdgeStatisticsCache::clear() {
  sources_.reset();
  tests_.clear();
  figuresStamp_.reset();
}

void EdgeStatisticsCache::updateShares(const ScoreHistory& history, const QuestionClosesReader& readCloses) {
  const PracticeTestList& results = history.results();
  tests_.resize(static_cast<std::size_t>(results.count()));
  for (int i = 0; i < results.count(); ++i) {
    const PracticeTest& test = results.at(i);
    KeptTest& kept = tests_[static_cast<std::size_t>(i)];
    const bool complete = test.isComplete();
    if (kept.test == &test && kept.share.has_value() == complete) continue;
    // The test pointer is set only with its share, so a read that throws leaves no place half done.
    kept.test = nullptr;
    kept.share.reset();
    if (complete) kept.share = calculateEdgeTestShare(test, i, history.conversionTable(), readCloses);
    kept.test = &test;
  }
}

EdgeStatistics EdgeStatisticsCache::gatherShares(KindFilter filter) const {
  EdgeStatisticsBuilder builder(static_cast<int>(tests_.size()));
  for (const KeptTest& kept : tests_)
    if (kept.share && matches(kept.test->kind, filter)) builder.add(*kept.share);
  return std::move(builder).finish();
}

}  // namespace candora
