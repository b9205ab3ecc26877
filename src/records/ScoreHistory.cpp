// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistory.h"

#include <utility>

#include "ChangeStamp.h"
#include "Errors.h"
#include "Translation.h"

namespace candora {

// table_ is a reference, so the ConversionTable must outlive the history. calculate runs at once
// so that the statistics match the tests from the start.
ScoreHistory::ScoreHistory(const ConversionTable& table, PracticeTestList tests)
    : table_(table), results_(std::move(tests)), instanceStamp_(newChangeStamp()) {
  calculate();
}

PracticeTest& ScoreHistory::addTestResult(std::unique_ptr<PracticeTest> test) {
  // A null test is rejected before the list or the statistics change.
  if (!test) throw IndexError(trText("ScoreHistory", "No test to add to the score history"));
  // The test is evaluated even when incomplete; calculate only re-evaluates the complete ones that
  // pass the filter.
  test->calculate(table_);
  PracticeTest& added = results_.add(std::move(test));
  calculate();
  return added;
}

const PracticeTest* ScoreHistory::currentTestResult() const {
  return results_.isEmpty() ? nullptr : &results_.at(results_.count() - 1);
}

PracticeTest* ScoreHistory::currentTestResult() {
  return results_.isEmpty() ? nullptr : &results_.at(results_.count() - 1);
}

bool ScoreHistory::hasUnfinishedTest() const {
  const PracticeTest* current = currentTestResult();
  // An empty history has no current test, so it reports no unfinished test.
  return current != nullptr && !current->isComplete() && !current->isAbandoned();
}

void ScoreHistory::clearStatistics() {
  testCount = answeredCount = 0;
  gross = {};
  net = {};
  evaluation = 0.0f;
  pairRows = {};
  allPairsRow = {};
  barsAfterEvaluation = {};
}

void ScoreHistory::setKindFilter(KindFilter filter) {
  kindFilter_ = filter;
  calculate();
}

void ScoreHistory::calculate() {
  // A fresh stamp is taken first, so figures kept under the previous stamp no longer match.
  statisticsStamp_ = newChangeStamp();
  clearStatistics();
  std::array<float, kBarsAfterGroupCount> barsSum{};
  completeTestCount_ = 0;

  for (int i = 0; i < results_.count(); ++i) {
    PracticeTest& test = results_.at(i);
    // Complete tests are counted before the kind filter is applied, which is why completeTestCount
    // ignores the filter.
    if (test.isComplete()) ++completeTestCount_;
    if (!test.isComplete() || !matches(test.kind, kindFilter_)) continue;
    test.calculate(table_);

    const auto p = static_cast<std::size_t>(ordinal(test.pair));
    // A step the score board has no column for (only an edited file holds one) counts in the first.
    const auto s = static_cast<std::size_t>(ordinal(scoreTimeScaleOf(test.timeStep).value_or(ScoreTimeScale::M1)));
    // A pair outside the tables cannot be stored or read back, so it has no cell to fall in.
    if (p < pairRows.size()) pairRows[p].timeScaleCells[s].addTest(test);

    ++testCount;
    answeredCount += test.answeredCount();
    gross.gather(test.gross);
    net.gather(test.net);
    for (std::size_t k = 0; k < barsSum.size(); ++k) barsSum[k] += test.barsAfterEvaluation[k];
  }

  // Row totals and the all-pairs row are gathered only after every test is in its cell. Each
  // all-pairs column merges the same column of every pair row.
  for (ScoreRow& row : pairRows)
    for (const ScoreCell& cell : row.timeScaleCells) row.total.gather(cell);
  for (std::size_t s = 0; s < allPairsRow.timeScaleCells.size(); ++s)
    for (const ScoreRow& row : pairRows) allPairsRow.timeScaleCells[s].gather(row.timeScaleCells[s]);

  for (std::size_t k = 0; k < barsSum.size(); ++k) barsAfterEvaluation[k] = perCount(barsSum[k], testCount);
  gross.computeFigures(answeredCount);
  net.computeFigures(answeredCount);
  evaluation = quotientOr(gross.winSum, gross.absTotal, 0.0f);
}

}  // namespace candora
