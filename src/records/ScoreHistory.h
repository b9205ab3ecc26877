// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score history: every test the user has taken, oldest first, the last one possibly still in
// progress, with the statistics over the complete ones that the score board shows. It lives in
// memory only; ScoreStore reads it from the score file and writes it back.

#include <array>
#include <cstdint>
#include <memory>

#include "ConversionTable.h"
#include "PracticeTest.h"
#include "ScoreTables.h"
#include "Tally.h"
#include "Vocabulary.h"

namespace candora {

class ScoreHistory {
public:
  // Takes the tests (as read from the score file) and computes the statistics.
  explicit ScoreHistory(const ConversionTable& table, PracticeTestList tests = {});
  ScoreHistory(const ScoreHistory&) = delete;
  ScoreHistory& operator=(const ScoreHistory&) = delete;

  // Statistics over the complete tests; written only by calculate.
  int32_t testCount = 0;
  int32_t answeredCount = 0;
  Tally gross;
  Tally net;
  // The gross win sum over the traded movement of every complete test.
  float evaluation = 0.0f;
  std::array<ScoreRow, kPairCount> pairRows{};
  ScoreRow allPairsRow;
  std::array<float, kBarsAfterGroupCount> barsAfterEvaluation{};

  // Evaluates the test, appends it as the current test and recomputes the statistics.
  PracticeTest& addTestResult(std::unique_ptr<PracticeTest> test);
  // The last test, or nullptr for an empty history.
  const PracticeTest* currentTestResult() const;
  PracticeTest* currentTestResult();
  // True when the last test waits for more answers: unfinished and not abandoned by the user.
  bool hasUnfinishedTest() const;
  // Recomputes every statistic from the complete tests the filter lets through, evaluating each of
  // them again.
  void calculate();
  // Which kinds of test the statistics count; all unless set. Recalculates.
  void setKindFilter(KindFilter filter);
  KindFilter kindFilter() const { return kindFilter_; }
  // The complete tests of every kind, whatever the filter: the numbers tests go by.
  int32_t completeTestCount() const { return completeTestCount_; }
  // Changes at every calculate, and no other history's calculation in the run shares it: figures
  // kept from this stamp are as current as the history's own statistics.
  uint64_t statisticsStamp() const { return statisticsStamp_; }

  // One number for the whole life of this history that no other history in the run shares: tests
  // at the same place of another history at the same address are never taken for these.
  uint64_t instanceStamp() const { return instanceStamp_; }

  const PracticeTestList& results() const { return results_; }
  const ConversionTable& conversionTable() const { return table_; }

private:
  void clearStatistics();

  const ConversionTable& table_;
  PracticeTestList results_;
  KindFilter kindFilter_ = KindFilter::All;
  int32_t completeTestCount_ = 0;
  uint64_t statisticsStamp_ = 0;
  const uint64_t instanceStamp_;
};

}  // namespace candora
