// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through a history: latest test first, only answered questions, the wrong-only filter
// and the ends, one table of keys pressed in turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ReviewFixture.h"
#include "ReviewNavigator.h"

namespace candora::testing {
namespace {

using ReviewNavigatorTest = ReviewTest;

TEST_F(ReviewNavigatorTest, StepsThroughTestsAndQuestionsAsTheKeysSay) {
  ReviewNavigator at(tests, *table);
  ASSERT_EQ(at.testCount(), 3);
  // The navigator opens on the last test added, test 3, at its first answered question.
  EXPECT_EQ(at.title(), "Review — Test 3 · 1/20");  // the unfinished test, numbered as the board does

  struct Step {
    const char* key;
    std::function<bool()> press;
    bool moves;
    std::string title;
  };
  // Each step acts on the position the step before left, so the order of the table is part of the
  // test; a press that cannot move returns false and leaves the title unchanged. "Up passes over
  // test 2" works because, in wrong-only mode, test 2 has no wrong answer, so previousTest from
  // test 1 lands on test 3 at question 2, its only wrong one. "M again" returns true although the
  // title stays the same.
  const Step steps[] = {
      {"End", [&] { return at.lastQuestion(); }, true, "Review — Test 3 · 5/20"},  // five answered
      {"Right at the last answer", [&] { return at.nextQuestion(); }, false, "Review — Test 3 · 5/20"},
      {"Home", [&] { return at.firstQuestion(); }, true, "Review — Test 3 · 1/20"},
      {"Left at the first", [&] { return at.previousQuestion(); }, false, "Review — Test 3 · 1/20"},
      {"Up at the latest test", [&] { return at.previousTest(); }, false, "Review — Test 3 · 1/20"},
      {"Right", [&] { return at.nextQuestion(); }, true, "Review — Test 3 · 2/20"},
      {"Down", [&] { return at.nextTest(); }, true, "Review — Test 2 · 1/20"},
      {"M without a wrong answer", [&] { return at.setWrongOnly(true); }, false, "Review — Test 2 · 1/20"},
      {"End", [&] { return at.lastQuestion(); }, true, "Review — Test 2 · 20/20"},
      {"Down", [&] { return at.nextTest(); }, true, "Review — Test 1 · 1/20"},
      {"Down at the first test", [&] { return at.nextTest(); }, false, "Review — Test 1 · 1/20"},
      {"M", [&] { return at.setWrongOnly(true); }, true, "Review — Test 1 · 3/20"},
      {"Right among the wrong", [&] { return at.nextQuestion(); }, true, "Review — Test 1 · 7/20"},
      {"Right past the last wrong", [&] { return at.nextQuestion(); }, false, "Review — Test 1 · 7/20"},
      {"Up passes over test 2", [&] { return at.previousTest(); }, true, "Review — Test 3 · 2/20"},
      {"M again shows all, the question kept", [&] { return at.setWrongOnly(false); }, true, "Review — Test 3 · 2/20"},
      {"Right", [&] { return at.nextQuestion(); }, true, "Review — Test 3 · 3/20"},
  };
  // The title is checked after every press, so a wrong position fails at the step that caused it.
  for (const Step& step : steps) {
    EXPECT_EQ(step.press(), step.moves) << step.key;
    EXPECT_EQ(at.title(), step.title) << step.key;
  }
}

TEST_F(ReviewNavigatorTest, VerdictsAndTheShownQuestionsOfEachTest) {
  ReviewNavigator at(tests, *table);
  // Test 3 shows only its five answered questions, not all twenty.
  EXPECT_EQ(at.shownSessions(), (std::vector<int>{1, 2, 3, 4, 5}));
  // Test 3's answers on the rising bars: LONG wins, SHORT loses, STAY is Even. A stay therefore
  // never counts as wrong, and wrong-only on test 3 keeps question 2 alone.
  const Verdict expected[] = {Verdict::Correct, Verdict::Wrong, Verdict::Even, Verdict::Correct, Verdict::Correct};
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(verdictOf(tests.at(2).session(k), *table), expected[k - 1]) << "question " << k;
  // Two nextTest calls go from test 3 down to test 1, whose wrong-only list is its two losing LONG
  // answers.
  ASSERT_TRUE(at.nextTest());
  ASSERT_TRUE(at.nextTest());
  ASSERT_TRUE(at.setWrongOnly(true));
  EXPECT_EQ(at.shownSessions(), (std::vector<int>{3, 7}));
}

TEST_F(ReviewNavigatorTest, AHistoryWithoutAnswersHasNothingToReview) {
  PracticeTestList none;
  // A test with no answers leaves the navigator empty: the title is the bare "Review" and every
  // move returns false.
  none.add(makeTest({}));  // started, nothing answered yet
  ReviewNavigator at(none, *table);
  EXPECT_TRUE(at.isEmpty());
  EXPECT_EQ(at.title(), "Review");
  EXPECT_FALSE(at.nextQuestion());
  EXPECT_FALSE(at.nextTest());
  EXPECT_FALSE(at.setWrongOnly(true));
}

}  // namespace
}  // namespace candora::testing
