// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewNavigator.h"

#include <algorithm>

#include "Translation.h"

namespace candora {

// Judged gross, so a trade that ends where it began is Even, even though the spread makes it a net
// loss.
Verdict verdictOf(const SessionRecord& session, const ConversionTable& table) {
  if (session.isGrossWin(table)) return Verdict::Correct;
  if (session.isGrossLoss(table)) return Verdict::Wrong;
  return Verdict::Even;
}

std::string verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct: return trText("Verdict", "WIN");
    case Verdict::Wrong: return trText("Verdict", "LOSS");
    case Verdict::Even: return trText("Verdict", "EVEN");
  }
  // Reached only for a value outside the three enumerators.
  return {};
}

ReviewNavigator::ReviewNavigator(const PracticeTestList& tests, const ConversionTable& table)
    : tests_(tests), table_(table) {
  // Each reviewable test is numbered one more than the complete tests before it. For example,
  // complete, unfinished with 5 answers, then complete are numbered 1, 2, 2.
  int completeBefore = 0;
  for (int i = 0; i < tests.count(); ++i) {
    const PracticeTest& test = tests.at(i);
    if (test.answeredCount() > 0) {
      order_.push_back(i);
      numbers_.push_back(completeBefore + 1);
    }
    if (test.isComplete()) ++completeBefore;
  }
  // Both lists are built oldest first and reversed together, so place 0 is the latest test and
  // each number stays beside its index.
  std::reverse(order_.begin(), order_.end());
  std::reverse(numbers_.begin(), numbers_.end());
  // The navigator opens on the latest test with all its answered questions; both places start at
  // 0.
  if (!order_.empty()) shown_ = questionsOf(order_.front(), false);
}

const PracticeTest& ReviewNavigator::test() const { return tests_.at(historyIndex()); }

const SessionRecord& ReviewNavigator::session() const { return test().session(sessionNo()); }

int ReviewNavigator::testNumber() const { return numbers_.at(std::size_t(testPlace_)); }

// Takes sessions 1 to answeredCount, which relies on answers being made in order. With wrongOnly,
// only sessions judged Wrong are kept.
std::vector<int> ReviewNavigator::questionsOf(int historyIndex, bool wrongOnly) const {
  const PracticeTest& test = tests_.at(historyIndex);
  std::vector<int> sessions;
  for (int k = 1; k <= test.answeredCount(); ++k)
    if (!wrongOnly || verdictOf(test.session(k), table_) == Verdict::Wrong) sessions.push_back(k);
  return sessions;
}

bool ReviewNavigator::nextQuestion() {
  if (isEmpty() || questionPlace_ + 1 >= int(shown_.size())) return false;
  ++questionPlace_;
  return true;
}

bool ReviewNavigator::previousQuestion() {
  if (isEmpty() || questionPlace_ == 0) return false;
  --questionPlace_;
  return true;
}

bool ReviewNavigator::firstQuestion() {
  if (isEmpty() || questionPlace_ == 0) return false;
  questionPlace_ = 0;
  return true;
}

bool ReviewNavigator::lastQuestion() {
  // On an empty list this is -1; the isEmpty check stops it from being stored.
  const int last = int(shown_.size()) - 1;
  if (isEmpty() || questionPlace_ == last) return false;
  questionPlace_ = last;
  return true;
}

// Scans in the direction of step and skips tests with nothing to show under the current filter.
// For example, with wrong only on and places 1 and 2 having no wrong answer, the next test from
// place 0 lands on 3. If no test is found, nothing changes.
bool ReviewNavigator::moveToTest(int place, int step) {
  for (; place >= 0 && place < testCount(); place += step) {
    std::vector<int> questions = questionsOf(order_[std::size_t(place)], wrongOnly_);
    if (questions.empty()) continue;
    testPlace_ = place;
    shown_ = std::move(questions);
    questionPlace_ = 0;
    return true;
  }
  return false;
}

bool ReviewNavigator::nextTest() { return !isEmpty() && moveToTest(testPlace_ + 1, +1); }

bool ReviewNavigator::previousTest() { return !isEmpty() && moveToTest(testPlace_ - 1, -1); }

bool ReviewNavigator::setWrongOnly(bool on) {
  if (isEmpty() || on == wrongOnly_) return false;
  // The new list is built before any state changes, so a test without a wrong answer leaves
  // everything as it was. Turning the filter off cannot fail, since every reviewable test has an
  // answer.
  std::vector<int> questions = questionsOf(historyIndex(), on);
  if (questions.empty()) return false;
  // If the question shown is in the new list, it stays. For example, showing session 7 and turning
  // on with wrong ones {3, 7, 12} keeps session 7, now at place 1.
  const int shownNow = sessionNo();
  const auto kept = std::find(questions.begin(), questions.end(), shownNow);
  questionPlace_ = kept == questions.end() ? 0 : int(kept - questions.begin());
  shown_ = std::move(questions);
  wrongOnly_ = on;
  return true;
}

std::string ReviewNavigator::title() const {
  if (isEmpty()) return trText("ReviewNavigator", "Review");
  //: The Review window's title: the test's number, then the session shown of the test's 20.
  return withArguments(trText("ReviewNavigator", "Review — Test %1 · %2/%3"),
                       {std::to_string(testNumber()), std::to_string(sessionNo()), std::to_string(kSessionCount)});
}

}  // namespace candora
