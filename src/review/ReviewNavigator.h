// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the review stands: which test of the history and which of its questions is shown, how the
// keys move through them and whether only the wrong answers are shown. No window: the Review window
// asks it where to go and shows what it says.
//
// Tests run latest first: the review opens on the latest test, "next test" is the one taken before
// it. Only answered questions are shown, so an unfinished test shows as many as were answered, and a
// test without any answer is not shown at all. Tests are numbered as the score board numbers them:
// a test's number is one more than the complete tests before it.

#include <string>
#include <vector>

#include "ConversionTable.h"
#include "PracticeTest.h"

namespace candora {

enum class Verdict { Correct, Wrong, Even };

// A gross win is a win, a gross loss a loss; a Stay and a trade that ended where it began are even.
Verdict verdictOf(const SessionRecord& session, const ConversionTable& table);
std::string verdictText(Verdict verdict);  // "WIN", "LOSS", "EVEN" (Japanese 勝, 敗, 引分)

class ReviewNavigator {
public:
  // Neither is owned; both must outlive the navigator and the list must not change under it.
  ReviewNavigator(const PracticeTestList& tests, const ConversionTable& table);

  bool isEmpty() const { return order_.empty(); }
  int testCount() const { return int(order_.size()); }

  // The place shown; only while not empty.
  const PracticeTest& test() const;
  const SessionRecord& session() const;
  int historyIndex() const { return order_.at(std::size_t(testPlace_)); }  // 0-based, oldest first
  int testNumber() const;
  int sessionNo() const { return shown_.at(std::size_t(questionPlace_)); }
  // The session numbers of the questions shown in this test, in order.
  const std::vector<int>& shownSessions() const { return shown_; }

  // Each returns whether the place changed; at an end nothing moves.
  bool nextQuestion();
  bool previousQuestion();
  bool firstQuestion();
  bool lastQuestion();
  // With only wrong answers shown these pass over the tests that have none.
  bool nextTest();      // the one taken before
  bool previousTest();  // the one taken after

  bool isWrongOnly() const { return wrongOnly_; }
  // Shows only the wrong answers, or all again. Turning it on fails (false, nothing changes) when
  // the test shown has no wrong answer; the question shown stays if it is wrong, else the first
  // wrong one is shown.
  bool setWrongOnly(bool on);

  // "Review — Test 3 · 4/20"; "Review" alone when there is nothing to review; in the user's language.
  std::string title() const;

private:
  std::vector<int> questionsOf(int historyIndex, bool wrongOnly) const;
  bool moveToTest(int place, int step);

  const PracticeTestList& tests_;
  const ConversionTable& table_;
  std::vector<int> order_;    // history indices of the reviewable tests, latest first
  std::vector<int> numbers_;  // their numbers as the score board counts
  int testPlace_ = 0;
  std::vector<int> shown_;
  int questionPlace_ = 0;
  bool wrongOnly_ = false;
};

}  // namespace candora
