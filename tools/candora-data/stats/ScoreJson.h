// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score history's statistics as JSON, for any tool outside the program: every statistic of the
// history under its own name, the score tables, and each test with its stored fields, its own
// statistics and its sessions with their gross and net profit; and the luck-or-skill figures.

#include <string>

#include "EdgeStatistics.h"
#include "ScoreHistory.h"

namespace candora {

struct ScoreJsonOptions {
  int indent = 2;            // spaces per level; 0 writes everything on one line
  bool includeTests = true;  // the "tests" array
  bool includeEdge = true;   // the "edge" object
  // Where the momentum and contrarian baselines find the question bars.
  QuestionClosesReader readCloses = readQuestionClosesFromPriceFile;
};

// Reads the history only: each test's statistics are computed on a copy. Reals are written as
// the shortest text that reads back as the same single-precision value.
std::string scoreHistoryToJson(const ScoreHistory& history, const ScoreJsonOptions& options = {});

}  // namespace candora
