// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeTest.h"

#include <cmath>
#include <string>
#include <utility>

#include "Errors.h"
#include "Rounding.h"
#include "Translation.h"

namespace candora {

// A zero absSum returns 0 before the division. With sum 2 and absSum 6 the result is (2 + 6) / 12,
// about 0.667; all wins give 1 and all losses 0.
float evaluationOf(float sum, float absSum) {
  if (!isNonZero(absSum)) return 0.0f;
  return static_cast<float>((static_cast<double>(sum) + absSum) / (static_cast<double>(absSum) * 2.0));
}

PracticeTest::PracticeTest() {
  // Array index k-1 holds session number k.
  for (int k = 1; k <= kSessionCount; ++k) sessions[static_cast<std::size_t>(k - 1)].sessionNo = k;
}

SessionRecord& PracticeTest::session(int sessionNo) {
  // Shares the const overload's range check; casting the const away is sound here because *this is
  // not const.
  return const_cast<SessionRecord&>(std::as_const(*this).session(sessionNo));
}

const SessionRecord& PracticeTest::session(int sessionNo) const {
  if (sessionNo < 1 || sessionNo > kSessionCount)
    throw IndexError(withArguments(trText("PracticeTest", "Session %1 is outside the test's sessions 1 to %2"),
                                   {std::to_string(sessionNo), std::to_string(kSessionCount)}));
  return sessions[static_cast<std::size_t>(sessionNo - 1)];
}

// Gives the highest answered session number, not a tally: it relies on sessions being answered in
// order, so sessions 1 to 3 answered gives 3.
int32_t PracticeTest::answeredCount() const {
  int32_t answered = 0;
  for (int k = 1; k <= kSessionCount; ++k)
    if (sessions[static_cast<std::size_t>(k - 1)].isAnswered()) answered = k;
  return answered;
}

bool PracticeTest::isComplete() const { return answeredCount() == kSessionCount; }

namespace {
constexpr int32_t kAbandonedMark = -1;
}  // namespace

// The isComplete guard keeps the index below kSessionCount. With 3 answered, sessions[3], session
// 4, gets the mark.
void PracticeTest::markAbandoned() {
  if (isComplete()) return;
  sessions[static_cast<std::size_t>(answeredCount())].answerMillis = kAbandonedMark;
}

bool PracticeTest::isAbandoned() const {
  // The && order checks completeness first, so the index never reaches past the last session.
  return !isComplete() && sessions[static_cast<std::size_t>(answeredCount())].answerMillis < 0;
}

void PracticeTest::calculate(const ConversionTable& table) {
  const int32_t answered = answeredCount();
  // Resetting both tallies first lets calculate run again without adding to an earlier run's
  // figures.
  gross = {};
  net = {};
  // Sums per bars-after group, zeroed here; a group with no answered session ends with evaluation
  // 0.
  std::array<float, kBarsAfterGroupCount> groupAbsSums{}, groupSums{};

  for (int k = 1; k <= answered; ++k) {
    const SessionRecord& s = sessions[static_cast<std::size_t>(k - 1)];
    const float g = s.grossProfit(table);
    gross.add(g);
    net.add(s.netProfit(table));
    const auto group = static_cast<std::size_t>(sessionNoToGroup(k));
    groupAbsSums[group] += std::fabs(g);
    groupSums[group] += g;
  }

  evaluation = evaluationOf(gross.total, gross.absTotal);
  for (std::size_t k = 0; k < barsAfterEvaluation.size(); ++k)
    barsAfterEvaluation[k] = evaluationOf(groupSums[k], groupAbsSums[k]);
  gross.computeFigures(answered);
  net.computeFigures(answered);
}

const PracticeTest& PracticeTestList::at(int index) const {
  // An out-of-range index throws IndexError naming the index and the list's size.
  if (index < 0 || index >= count())
    throw IndexError(withArguments(trText("PracticeTest", "Test %1 is outside the history of %2 tests"),
                                   {std::to_string(index), std::to_string(count())}));
  return *items_[static_cast<std::size_t>(index)];
}

PracticeTest& PracticeTestList::at(int index) { return const_cast<PracticeTest&>(std::as_const(*this).at(index)); }

PracticeTest& PracticeTestList::add(std::unique_ptr<PracticeTest> test) {
  // A null test throws before anything is stored, so the list never holds a null.
  if (!test) throw IndexError(trText("PracticeTest", "No test to add to the history"));
  items_.push_back(std::move(test));
  // The test lives on the heap under its unique_ptr, so the returned reference stays valid when
  // the vector grows.
  return *items_.back();
}

}  // namespace candora
