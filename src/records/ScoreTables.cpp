// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreTables.h"

#include "Tally.h"

namespace candora {

float ScoreCell::averageEvaluation() const { return perCount(sumEvaluation, testCount); }

// Each test adds to the count and sums, and raises a maximum only when its value is higher.
void ScoreCell::addTest(const PracticeTest& test) {
  ++testCount;
  sumGrossTotal += test.gross.total;
  sumEvaluation += test.evaluation;
  if (test.gross.total > maxGrossTotal) maxGrossTotal = test.gross.total;
  if (test.evaluation > maxEvaluation) maxEvaluation = test.evaluation;
}

// Counts and sums add and maxima take the larger value, so gathering cells gives the same result
// as adding each of their tests directly.
void ScoreCell::gather(const ScoreCell& cell) {
  testCount += cell.testCount;
  sumGrossTotal += cell.sumGrossTotal;
  sumEvaluation += cell.sumEvaluation;
  if (cell.maxGrossTotal > maxGrossTotal) maxGrossTotal = cell.maxGrossTotal;
  if (cell.maxEvaluation > maxEvaluation) maxEvaluation = cell.maxEvaluation;
}

}  // namespace candora
