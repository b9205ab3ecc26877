// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Luck or skill: whether the user's calls beat coin flips and simple rules on the very same
// questions. Everything is computed from the complete tests of the history by one pure function;
// the only outside data are the closes of each question's first and last bar, which come through
// a QuestionClosesReader. The figures are gathered a test's share at a time (EdgeStatisticsBuilder),
// so a share can be kept between one working-out and the next.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "CallRate.h"
#include "ConversionTable.h"
#include "PracticeTest.h"
#include "QuestionCloses.h"
#include "SessionRecord.h"
#include "SpeedThirds.h"

namespace candora {

// Tests averaged by the progress line.
constexpr int kEdgeMovingAverageTests = 10;

// --- the verdict ------------------------------------------------------------------------------
enum class EdgeVerdict {
  NoCalls,                // nothing to judge: no call of a complete test
  SkillShown,             // the interval lies wholly above 50%
  NotYetDistinguishable,  // 50% is still inside (or above) the interval
};

// --- baselines --------------------------------------------------------------------------------
enum class EdgeStrategy { User, AlwaysLong, AlwaysShort, Momentum, Contrarian };
constexpr int kEdgeStrategyCount = 5;

struct BaselineRow {
  EdgeStrategy strategy = EdgeStrategy::User;
  int32_t questionCount = 0;  // questions the strategy answered
  int32_t skippedCount = 0;   // questions left out because their bars could not be read
  CallRate calls;
  // Yen per unit of base currency, summed in single precision per test and then over the tests,
  // as the history sums its own: the user's row equals ScoreHistory::net.total.
  float netTotal = 0.0f;

  bool operator==(const BaselineRow&) const = default;
};

// --- progress ---------------------------------------------------------------------------------
struct ProgressPoint {
  int32_t historyIndex = 0;  // 0-based place of the test in the history
  DateTime testDateTime = 0.0;
  float evaluation = 0.0f;
  // Mean evaluation of this test and up to nine before it; averagedCount says how many.
  double movingAverage = 0.0;
  int32_t averagedCount = 0;

  bool operator==(const ProgressPoint&) const = default;
};

// --- everything -------------------------------------------------------------------------------
struct EdgeStatistics {
  int32_t testCount = 0;  // complete tests
  int32_t questionCount = 0;
  CallRate calls;  // the user's
  EdgeVerdict verdict = EdgeVerdict::NoCalls;
  // More calls at the present rate that would show skill; only for a rate above 50% not yet shown.
  std::optional<int64_t> callsNeeded;
  std::array<BaselineRow, kEdgeStrategyCount> baselines{};  // in EdgeStrategy order, user first
  std::array<SpeedThird, 3> speedThirds{};                  // fastest first
  std::vector<ProgressPoint> progress;

  const BaselineRow& baseline(EdgeStrategy strategy) const { return baselines[static_cast<std::size_t>(strategy)]; }

  // Every figure the same, to the bit.
  bool operator==(const EdgeStatistics&) const = default;
};

// Over the complete tests the filter lets through.
EdgeStatistics calculateEdgeStatistics(const PracticeTestList& results, const ConversionTable& table,
                                       const QuestionClosesReader& readCloses = readQuestionClosesFromPriceFile,
                                       KindFilter filter = KindFilter::All);

// --- one test's share -------------------------------------------------------------------------
// What one complete test adds to the figures, worked out from its own questions alone. The figures
// of a history are its complete tests' shares gathered in history order, so a share can be kept
// for as long as the test's answers, the conversion table and the question bars stay the same.
struct EdgeRowShare {
  int32_t questionCount = 0;
  int32_t skippedCount = 0;
  CallRate calls;
  float netSum = 0.0f;  // in single precision, as the row sums it

  bool operator==(const EdgeRowShare&) const = default;
};

struct EdgeTestShare {
  int32_t historyIndex = 0;
  DateTime testDateTime = 0.0;
  float evaluation = 0.0f;
  std::array<EdgeRowShare, kEdgeStrategyCount> rows{};  // in EdgeStrategy order
  // The test's calls in question order; only the first timedCallCount are used.
  std::array<TimedCall, kSessionCount> timedCalls{};
  int32_t timedCallCount = 0;
};

// The share of `test`, which must be complete, at `historyIndex` in its history.
EdgeTestShare calculateEdgeTestShare(const PracticeTest& test, int32_t historyIndex, const ConversionTable& table,
                                     const QuestionClosesReader& readCloses);

// Gathers shares in history order into the figures: adding the shares of a history's complete
// tests, oldest first, gives calculateEdgeStatistics of that history to the bit.
class EdgeStatisticsBuilder {
public:
  // For about `testCount` tests: their calls are gathered without reallocating.
  explicit EdgeStatisticsBuilder(int testCount = 0);
  void add(const EdgeTestShare& share);
  EdgeStatistics finish() &&;

private:
  EdgeStatistics edge_;
  std::vector<TimedCall> timedCalls_;
};

}  // namespace candora
