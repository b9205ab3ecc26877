#include "EdgeStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Numeric.h"

namespace candora {

namespace {

// The lower end of the Wilson interval for a rate p over n trials, n taken as a real number so
// that the same formula answers "how many calls at this rate".
double wilsonLowAt(double p, double n, double z) {
  const double z2 = z * z;
  const double denominator = 1.0 + z2 / n;
  const double centre = (p + z2 / (2.0 * n)) / denominator;
  const double half = z / denominator * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
  return centre - half;
}

// Whole percent, halves to even as every figure the user reads.
std::string percentOf(double rate) { return std::to_string(std::llrint(rate * 100.0)) + "%"; }

// One decimal, for an interval end that sits just beside 50%.
std::string finePercentOf(double rate) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", rate * 100.0);
  return text;
}

bool isTrade(Position position) { return position == Position::Long || position == Position::Short; }

// Whether a gross profit won, lost or came out even, decided once per profit: every row that
// answers with the same trade shares the verdict.
enum class Outcome : uint8_t { Win, Loss, Even };

Outcome outcomeOf(float grossProfit) {
  if (isEvenProfit(grossProfit)) return Outcome::Even;
  return grossProfit > 0.0f ? Outcome::Win : Outcome::Loss;
}

// The profits of the two trades a question allows, worked out once: every row answers with one of
// them or trades nothing. Net is gross less the spread, for a Long as for a Short.
struct QuestionProfits {
  float longGross = 0.0f, longNet = 0.0f, shortGross = 0.0f, shortNet = 0.0f;
  Outcome longOutcome = Outcome::Even, shortOutcome = Outcome::Even;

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
  if (!readCloses) return {};
  const std::optional<QuestionCloses> closes = readCloses(s);
  if (!closes || !isValidValue(closes->first) || !isValidValue(closes->last)) return {};
  return {true, momentumPosition(*closes), contrarianPosition(*closes)};
}

EdgeVerdict verdictOf(const CallRate& calls) {
  if (!calls.hasRate()) return EdgeVerdict::NoCalls;
  return calls.wilsonLow() > 0.5 ? EdgeVerdict::SkillShown : EdgeVerdict::NotYetDistinguishable;
}

void addMovingAverages(std::vector<ProgressPoint>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::size_t first = i + 1 >= kEdgeMovingAverageTests ? i + 1 - kEdgeMovingAverageTests : 0;
    double sum = 0.0;
    for (std::size_t j = first; j <= i; ++j) sum += points[j].evaluation;
    points[i].averagedCount = static_cast<int32_t>(i + 1 - first);
    points[i].movingAverage = sum / points[i].averagedCount;
  }
}

// A cut between thirds at `nominal` (never before `from`), moved on past the calls that share the
// answer time of the call before it.
std::size_t cutAt(const std::vector<TimedCall>& calls, std::size_t from, std::size_t nominal) {
  std::size_t cut = std::clamp(nominal, from, calls.size());
  while (cut > 0 && cut < calls.size() && calls[cut].answerMillis == calls[cut - 1].answerMillis) ++cut;
  return cut;
}

// Orders calls by answer time, keeping the history order of equal times as a stable sort would: one
// counting pass per byte of the time, which a history of hundreds of thousands of calls needs. The
// four bytes are counted in one reading of the calls.
void sortByAnswerTime(std::vector<TimedCall>& calls) {
  // The sign bit flipped, negative times (only an edited file holds them) come first.
  auto keyOf = [](const TimedCall& c) { return static_cast<uint32_t>(c.answerMillis) ^ 0x80000000u; };
  std::array<std::array<std::size_t, 257>, 4> starts{};
  for (const TimedCall& c : calls) {
    const uint32_t key = keyOf(c);
    for (std::size_t b = 0; b < 4; ++b) ++starts[b][((key >> (8 * b)) & 0xFFu) + 1];
  }
  std::vector<TimedCall> sorted(calls.size());
  for (std::size_t b = 0; b < 4; ++b) {
    std::array<std::size_t, 257>& byteStarts = starts[b];
    // A byte that every time shares orders nothing.
    if (std::find(byteStarts.begin(), byteStarts.end(), calls.size()) != byteStarts.end()) continue;
    for (std::size_t d = 1; d < byteStarts.size(); ++d) byteStarts[d] += byteStarts[d - 1];
    const int shift = static_cast<int>(8 * b);
    for (const TimedCall& c : calls) sorted[byteStarts[(keyOf(c) >> shift) & 0xFFu]++] = c;
    calls.swap(sorted);
  }
}

SpeedThird thirdOf(const std::vector<TimedCall>& calls, std::size_t from, std::size_t to) {
  SpeedThird third;
  if (from >= to) return third;
  third.fastestSeconds = calls[from].answerMillis / 1000.0;
  third.slowestSeconds = calls[to - 1].answerMillis / 1000.0;
  // Counted without a branch: wins and losses follow each other at random, which a branch pays for.
  for (std::size_t i = from; i < to; ++i) third.calls.winCount += calls[i].isWin ? 1 : 0;
  third.calls.lossCount = static_cast<int32_t>(to - from) - third.calls.winCount;
  return third;
}

}  // namespace

// --- call rates -------------------------------------------------------------------------------

double CallRate::rate() const { return hasRate() ? static_cast<double>(winCount) / callCount() : 0.0; }

double CallRate::wilsonLow() const { return wilsonInterval(winCount, callCount()).low; }
double CallRate::wilsonHigh() const { return wilsonInterval(winCount, callCount()).high; }
double CallRate::coinFlipProbability() const { return candora::coinFlipProbability(winCount, callCount()); }

void CallRate::addOutcome(const SessionRecord& session, const ConversionTable& table) {
  addOutcome(session.position, isTrade(session.position) ? session.grossProfit(table) : 0.0f);
}

void CallRate::addOutcome(Position position, float grossProfit) {
  if (!isTrade(position)) {
    if (position == Position::Stay) stayCount += 1;
    return;
  }
  if (isWinProfit(grossProfit)) winCount += 1;
  else if (isLossProfit(grossProfit)) lossCount += 1;
  else evenCount += 1;
}

WilsonInterval wilsonInterval(int64_t wins, int64_t trials, double z) {
  if (trials <= 0) return {};
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(std::clamp<int64_t>(wins, 0, trials)) / n;
  const double low = wilsonLowAt(p, n, z);
  // The interval is symmetric about its centre.
  const double centre = (p + z * z / (2.0 * n)) / (1.0 + z * z / n);
  return {std::max(0.0, low), std::min(1.0, 2.0 * centre - low)};
}

namespace {

// P(X >= k) for k above the middle, where the terms fall away: the first term in logarithms (the
// coefficients overflow long before a thousand flips), each next one from the last by the ratio of
// neighbouring binomial coefficients, until the rest cannot change the sum.
double upperTailAboveMiddle(int64_t k, int64_t trials) {
  const double n = static_cast<double>(trials);
  const double kk = static_cast<double>(k);
  double term = std::exp(std::lgamma(n + 1.0) - std::lgamma(kk + 1.0) - std::lgamma(n - kk + 1.0) + n * std::log(0.5));
  double sum = 0.0;
  for (int64_t i = k; i <= trials && term > 0.0; ++i) {
    sum += term;
    if (term < sum * 1e-17) break;
    term *= static_cast<double>(trials - i) / static_cast<double>(i + 1);
  }
  return sum;
}

}  // namespace

double coinFlipProbability(int64_t wins, int64_t trials) {
  if (trials <= 0 || wins <= 0) return 1.0;
  if (wins > trials) return 0.0;
  // Below the middle the lower tail is the short one: P(X >= k) = 1 − P(X >= n − k + 1) by symmetry.
  if (2 * wins <= trials) return std::clamp(1.0 - upperTailAboveMiddle(trials - wins + 1, trials), 0.0, 1.0);
  return std::min(1.0, upperTailAboveMiddle(wins, trials));
}

std::optional<int64_t> callsNeededAtRate(double rate, int64_t trials, double z) {
  if (!(rate > 0.5) || rate > 1.0) return std::nullopt;
  // One half lies below the interval exactly when rate − ½ > z·½/√n.
  const double threshold = std::pow(z / (2.0 * (rate - 0.5)), 2.0);
  if (!(threshold < 1e15)) return std::nullopt;
  auto total = static_cast<int64_t>(std::floor(threshold)) + 1;
  // The closed form can be one off where it meets rounding; the interval itself decides.
  while (total > 1 && wilsonLowAt(rate, static_cast<double>(total - 1), z) > 0.5) --total;
  while (!(wilsonLowAt(rate, static_cast<double>(total), z) > 0.5)) ++total;
  return std::max<int64_t>(0, total - trials);
}

// --- words ------------------------------------------------------------------------------------

std::string edgeVerdictKey(EdgeVerdict verdict) {
  switch (verdict) {
    case EdgeVerdict::SkillShown: return "skillShown";
    case EdgeVerdict::NotYetDistinguishable: return "notYetDistinguishable";
    case EdgeVerdict::NoCalls: break;
  }
  return "noCalls";
}

std::string edgeStrategyKey(EdgeStrategy strategy) {
  switch (strategy) {
    case EdgeStrategy::User: return "you";
    case EdgeStrategy::AlwaysLong: return "alwaysLong";
    case EdgeStrategy::AlwaysShort: return "alwaysShort";
    case EdgeStrategy::Momentum: return "momentum";
    case EdgeStrategy::Contrarian: return "contrarian";
  }
  return "";
}

std::string edgeStrategyCaption(EdgeStrategy strategy) {
  switch (strategy) {
    case EdgeStrategy::User: return "You";
    case EdgeStrategy::AlwaysLong: return "Always LONG";
    case EdgeStrategy::AlwaysShort: return "Always SHORT";
    case EdgeStrategy::Momentum: return "Momentum";
    case EdgeStrategy::Contrarian: return "Contrarian";
  }
  return "";
}

std::string EdgeStatistics::verdictText() const {
  switch (verdict) {
    case EdgeVerdict::NoCalls: return "No call rate yet: no LONG or SHORT answer of a complete test was won or lost.";
    case EdgeVerdict::SkillShown:
      return "Skill shown: even the low end of the 95% interval, " + finePercentOf(calls.wilsonLow()) +
             ", is above 50%.";
    case EdgeVerdict::NotYetDistinguishable: break;
  }
  const std::string head = "Not yet distinguishable from chance";
  if (!callsNeeded) return head + ": at " + percentOf(calls.rate()) + " no number of further calls would show skill.";
  return head + ": about " + std::to_string(*callsNeeded) + " more calls at " + percentOf(calls.rate()) +
         " would show it.";
}

// --- speed ------------------------------------------------------------------------------------

std::array<SpeedThird, 3> splitIntoSpeedThirds(std::vector<TimedCall> calls) {
  sortByAnswerTime(calls);
  const std::size_t n = calls.size(), base = n / 3, extra = n % 3;
  const std::size_t nominal1 = base + (extra > 0 ? 1 : 0);
  const std::size_t nominal2 = nominal1 + base + (extra > 1 ? 1 : 0);
  const std::size_t cut1 = cutAt(calls, 0, nominal1);
  const std::size_t cut2 = cutAt(calls, cut1, nominal2);
  return {thirdOf(calls, 0, cut1), thirdOf(calls, cut1, cut2), thirdOf(calls, cut2, n)};
}

// --- everything -------------------------------------------------------------------------------

EdgeStatistics calculateEdgeStatistics(const PracticeTestList& results, const ConversionTable& table,
                                       const QuestionClosesReader& readCloses) {
  EdgeStatisticsBuilder builder(results.count());
  for (int i = 0; i < results.count(); ++i) {
    const PracticeTest& test = results.at(i);
    if (test.isComplete()) builder.add(calculateEdgeTestShare(test, i, table, readCloses));
  }
  return std::move(builder).finish();
}

// --- one test's share -------------------------------------------------------------------------

EdgeTestShare calculateEdgeTestShare(const PracticeTest& test, int32_t historyIndex, const ConversionTable& table,
                                     const QuestionClosesReader& readCloses) {
  EdgeTestShare share;
  share.historyIndex = historyIndex;
  share.testDateTime = test.testDateTime;
  auto row = [&share](EdgeStrategy s) -> EdgeRowShare& { return share.rows[static_cast<std::size_t>(s)]; };
  // The gross profits summed as PracticeTest::calculate sums them, for the test's evaluation.
  float grossSum = 0.0f, grossAbsSum = 0.0f;

  for (const SessionRecord& s : test.sessions) {
    const QuestionProfits profits(s, table);
    const float gross = profits.grossOf(s.position);
    grossSum += gross;
    grossAbsSum += std::fabs(gross);
    const Outcome outcome = profits.outcomeFor(s.position);
    if (isTrade(s.position) && outcome != Outcome::Even)
      share.timedCalls[static_cast<std::size_t>(share.timedCallCount++)] = {s.answerMillis, outcome == Outcome::Win};
    answer(row(EdgeStrategy::User), profits, s.position);
    answer(row(EdgeStrategy::AlwaysLong), profits, Position::Long);
    answer(row(EdgeStrategy::AlwaysShort), profits, Position::Short);
    if (const RuleAnswers rules = ruleAnswersTo(readCloses, s); rules.known) {
      answer(row(EdgeStrategy::Momentum), profits, rules.momentum);
      answer(row(EdgeStrategy::Contrarian), profits, rules.contrarian);
    } else {
      row(EdgeStrategy::Momentum).skippedCount += 1;
      row(EdgeStrategy::Contrarian).skippedCount += 1;
    }
  }
  share.evaluation = evaluationOf(grossSum, grossAbsSum);
  return share;
}

EdgeStatisticsBuilder::EdgeStatisticsBuilder(int testCount) {
  for (std::size_t i = 0; i < edge_.baselines.size(); ++i) edge_.baselines[i].strategy = static_cast<EdgeStrategy>(i);
  if (testCount <= 0) return;
  timedCalls_.reserve(static_cast<std::size_t>(testCount) * kSessionCount);
  edge_.progress.reserve(static_cast<std::size_t>(testCount));
}

void EdgeStatisticsBuilder::add(const EdgeTestShare& share) {
  edge_.testCount += 1;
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
  timedCalls_.insert(timedCalls_.end(), share.timedCalls.begin(), share.timedCalls.begin() + share.timedCallCount);
  edge_.progress.push_back({share.historyIndex, share.testDateTime, share.evaluation, 0.0, 0});
}

EdgeStatistics EdgeStatisticsBuilder::finish() && {
  edge_.calls = edge_.baseline(EdgeStrategy::User).calls;
  edge_.verdict = verdictOf(edge_.calls);
  if (edge_.verdict == EdgeVerdict::NotYetDistinguishable)
    edge_.callsNeeded = callsNeededAtRate(edge_.calls.rate(), edge_.calls.callCount());
  edge_.speedThirds = splitIntoSpeedThirds(std::move(timedCalls_));
  addMovingAverages(edge_.progress);
  return std::move(edge_);
}

}  // namespace candora
