// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score board's tables: for each pair and each score time scale, how many complete tests were
// taken, their best and summed gross totals and evaluations.

#include <array>
#include <cstdint>

#include "PracticeTest.h"
#include "Vocabulary.h"

namespace candora {

struct ScoreCell {
  int32_t testCount = 0;
  float maxGrossTotal = 0.0f;  // never below 0
  float maxEvaluation = 0.0f;  // never below 0
  float sumGrossTotal = 0.0f;
  float sumEvaluation = 0.0f;

  float averageEvaluation() const;
  void addTest(const PracticeTest& test);
  // Adds another cell's counts and sums and raises the maxima to its own.
  void gather(const ScoreCell& cell);
};

struct ScoreRow {
  std::array<ScoreCell, kScoreTimeScaleCount> timeScaleCells{};
  ScoreCell total;
};

}  // namespace candora
