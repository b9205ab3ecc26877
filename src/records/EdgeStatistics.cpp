// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdgeStatistics.h"

#include <cmath>
#include <utility>

#include "BinomialMath.h"
#include "MissingValue.h"

namespace candora {

namespace {

// Whether a gross profit won, lost or came out even, decided once per profit: every row that
// answers with the same trade shares the verdict.
enum class Outcome : uint8_t { Win, Loss, Even };

// Even is tested first, so a profit the even test accepts is never a win or loss, however small
// its sign; only then does the sign decide.
Outcome outcomeOf(float grossProfit) {
  if (isEvenProfit(grossProfit)) return Outcome::Even;
  return grossProfit > 0.0f ? Outcome::Win : Outcome::Loss;
}

// The profits of the two trades a question allows, worked out once: every row answers with one of
// them or trades nothing. Net is gross less the spread, for a Long as for a Short.
struct QuestionProfits {
  float longGross = 0.0f, longNet = 0.0f, shortGross = 0.0f, shortNet = 0.0f;
  Outcome longOutcome = Outcome::Even, shortOutcome = Outcome::Even;

  // Both trades are priced through one SessionProfit, and the spread is taken off in points before
  // conversion, so net and gross of a trade differ by exactly the converted spread.
  QuestionProfits(const SessionRecord& question, const ConversionTable& table) {
    SessionProfit profit(question, table);
    const int64_t longPoints = grossPointsFor(question, Position::Long);
    const int64_t shortPoints = grossPointsFor(question, Position::Short);
    const int32_t spread = spreadOf(question.pair);
    longGross = profit.of(longPoints);
    longNet = profit.of(longPoints - spread);
    shortGross = profit.of(shortPoints);
    shortNet = profit.of(shortPoints - spread);
    longOutcome = outcomeOf(longGross);
    shortOutcome = outcomeOf(shortGross);
  }
  // Stay and any other non-trade answer give a profit of 0 and an Even outcome, so they add
  // nothing to a row's net sum.
  float grossOf(Position position) const { return pick(position, longGross, shortGross, 0.0f); }
  float netOf(Position position) const { return pick(position, longNet, shortNet, 0.0f); }
  Outcome outcomeFor(Position position) const { return pick(position, longOutcome, shortOutcome, Outcome::Even); }

private:
  template <typename T>
  static T pick(Position position, T ifLong, T ifShort, T otherwise) {
    switch (position) {
      case Position::Long: return ifLong;
      case Position::Short: return ifShort;
      default: return otherwise;
    }
  }
};

// CallRate::addOutcome with the verdict already known.
void countCall(CallRate& calls, Position position, Outcome outcome) {
  // Besides Long and Short, only Stay is counted; any other answer, such as Undefined, lands in no
  // CallRate counter.
  if (!isTrade(position)) {
    if (position == Position::Stay) calls.stayCount += 1;
    return;
  }
  switch (outcome) {
    case Outcome::Win: calls.winCount += 1; break;
    case Outcome::Loss: calls.lossCount += 1; break;
    case Outcome::Even: calls.evenCount += 1; break;
  }
}

// One answer of a row, added to the row's share of its test.
inline void answer(EdgeRowShare& row, const QuestionProfits& profits, Position position) {
  // Every answer raises questionCount, Stays and Undefined ones included, so a row can have more
  // questions than calls.
  row.questionCount += 1;
  countCall(row.calls, position, profits.outcomeFor(position));
  row.netSum += profits.netOf(position);
}

// What the two rules answer to a question, unless its bars could not be read. Handed back as plain
// values: the closes themselves go no further than this.
struct RuleAnswers {
  bool known = false;
  Position momentum{Position::Undefined};
  Position contrarian{Position::Undefined};
};

RuleAnswers ruleAnswersTo(const QuestionClosesReader& readCloses, const SessionRecord& s) {
  // Without a reader every question is unknown, and both rule rows skip all of them.
  if (!readCloses) return {};
  const std::optional<QuestionCloses> closes = readCloses(s);
  // A missing read or an invalid first or last close leaves the question to be skipped by both
  // rule rows.
  if (!closes || !isValidValue(closes->first) || !isValidValue(closes->last)) return {};
  return {true, momentumPosition(*closes), contrarianPosition(*closes)};
}

EdgeVerdict verdictOf(const CallRate& calls) {
  if (!calls.hasRate()) return EdgeVerdict::NoCalls;
  // Skill needs the Wilson low strictly above one half: 60 wins in 100 calls give a low of about
  // 0.502, so SkillShown; 59 in 100 fall below it.
  return calls.wilsonLow() > 0.5 ? EdgeVerdict::SkillShown : EdgeVerdict::NotYetDistinguishable;
}

void addMovingAverages(std::vector<ProgressPoint>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The window ends at i and holds up to kEdgeMovingAverageTests points: at i = 3 it starts at 0
    // and averages 4; at i = 12 it starts at 3 and averages 10.
    const std::size_t first = i + 1 >= kEdgeMovingAverageTests ? i + 1 - kEdgeMovingAverageTests : 0;
    double sum = 0.0;
    for (std::size_t j = first; j <= i; ++j) sum += points[j].evaluation;
    points[i].averagedCount = static_cast<int32_t>(i + 1 - first);
    // averagedCount is at least 1, so the division never meets zero.
    points[i].movingAverage = sum / points[i].averagedCount;
  }
}

}  // namespace

// --- everything -------------------------------------------------------------------------------

EdgeStatistics calculateEdgeStatistics(const PracticeTestList& results, const ConversionTable& table,
                                       const QuestionClosesReader& readCloses, KindFilter filter) {
  // The builder reserves for every test of the list, although incomplete or filtered-out tests add
  // nothing.
  EdgeStatisticsBuilder builder(results.count());
  for (int i = 0; i < results.count(); ++i) {
    const PracticeTest& test = results.at(i);
    // A skipped test leaves no progress point, but the others keep i, their place in the whole
    // history.
    if (test.isComplete() && matches(test.kind, filter))
      builder.add(calculateEdgeTestShare(test, i, table, readCloses));
  }
  return std::move(builder).finish();
}

// --- one test's share -------------------------------------------------------------------------

EdgeTestShare calculateEdgeTestShare(const PracticeTest& test, int32_t historyIndex, const ConversionTable& table,
                                     const QuestionClosesReader& readCloses) {
  EdgeTestShare share;
  share.historyIndex = historyIndex;
  share.testDateTime = test.testDateTime;
  // Rows are indexed by the EdgeStrategy value, so the array order follows the enum order.
  auto row = [&share](EdgeStrategy s) -> EdgeRowShare& { return share.rows[static_cast<std::size_t>(s)]; };
  // The gross profits summed as PracticeTest::calculate sums them, for the test's evaluation.
  float grossSum = 0.0f, grossAbsSum = 0.0f;

  for (const SessionRecord& s : test.sessions) {
    const QuestionProfits profits(s, table);
    // Gross and the test's evaluation use the user's own answer; a Stay adds 0 to both sums.
    const float gross = profits.grossOf(s.position);
    grossSum += gross;
    grossAbsSum += std::fabs(gross);
    const Outcome outcome = profits.outcomeFor(s.position);
    // Only the user's trades that won or lost are timed, in question order, for the speed thirds.
    if (isTrade(s.position) && outcome != Outcome::Even)
      share.timedCalls[static_cast<std::size_t>(share.timedCallCount++)] = {s.answerMillis, outcome == Outcome::Win};
    answer(row(EdgeStrategy::User), profits, s.position);
    // The fixed strategies answer every question, even those the user stayed on.
    answer(row(EdgeStrategy::AlwaysLong), profits, Position::Long);
    answer(row(EdgeStrategy::AlwaysShort), profits, Position::Short);
    // Rule rows answer only when the closes are readable; otherwise the question raises
    // skippedCount and not questionCount.
    if (const RuleAnswers rules = ruleAnswersTo(readCloses, s); rules.known) {
      answer(row(EdgeStrategy::Momentum), profits, rules.momentum);
      answer(row(EdgeStrategy::Contrarian), profits, rules.contrarian);
    } else {
      row(EdgeStrategy::Momentum).skippedCount += 1;
      row(EdgeStrategy::Contrarian).skippedCount += 1;
    }
  }
  // The evaluation comes from the gross sums, not the net ones.
  share.evaluation = evaluationOf(grossSum, grossAbsSum);
  return share;
}

EdgeStatisticsBuilder::EdgeStatisticsBuilder(int testCount) {
  // Strategy labels are set even for zero tests, so an empty result still names its rows in order.
  for (std::size_t i = 0; i < edge_.baselines.size(); ++i) edge_.baselines[i].strategy = static_cast<EdgeStrategy>(i);
  if (testCount <= 0) return;
  timedCalls_.reserve(static_cast<std::size_t>(testCount) * kSessionCount);
  edge_.progress.reserve(static_cast<std::size_t>(testCount));
}

void EdgeStatisticsBuilder::add(const EdgeTestShare& share) {
  edge_.testCount += 1;
  // The user's row answers every session, so its questionCount is the test's question count.
  edge_.questionCount += share.rows[static_cast<std::size_t>(EdgeStrategy::User)].questionCount;
  for (std::size_t i = 0; i < share.rows.size(); ++i) {
    const EdgeRowShare& from = share.rows[i];
    BaselineRow& to = edge_.baselines[i];
    to.questionCount += from.questionCount;
    to.skippedCount += from.skippedCount;
    to.calls.winCount += from.calls.winCount;
    to.calls.lossCount += from.calls.lossCount;
    to.calls.evenCount += from.calls.evenCount;
    to.calls.stayCount += from.calls.stayCount;
    // Each test's sum first, then over the tests: the history's own order of sums.
    to.netTotal += from.netSum;
  }
  // Only the used prefix of the fixed-size array is appended.
  timedCalls_.insert(timedCalls_.end(), share.timedCalls.begin(), share.timedCalls.begin() + share.timedCallCount);
  // The moving average and its count stay zero here; finish fills them once every point is in.
  edge_.progress.push_back({share.historyIndex, share.testDateTime, share.evaluation, 0.0, 0});
}

EdgeStatistics EdgeStatisticsBuilder::finish() && {
  edge_.calls = edge_.baseline(EdgeStrategy::User).calls;
  edge_.verdict = verdictOf(edge_.calls);
  if (edge_.verdict == EdgeVerdict::NotYetDistinguishable)
    edge_.callsNeeded = callsNeededAtRate(edge_.calls.rate(), edge_.calls.callCount());
  // The calls are moved out; finish is callable only on an rvalue, so the builder is not used
  // afterwards.
  edge_.speedThirds = splitIntoSpeedThirds(std::move(timedCalls_));
  addMovingAverages(edge_.progress);
  return std::move(edge_);
}

}  // namespace candora
