// The words the chart window shows for a question and an answer, figure by figure.

#include <gtest/gtest.h>

#include "RecordsFixture.h"
#include "SessionTexts.h"

using namespace candora;
using namespace candora::testing;

class SessionTextsTest : public RecordsTest {};

TEST_F(SessionTextsTest, TheQuestionNamesTheBarsAfterAndTheirSpan) {
  const auto test = makeTest({});
  EXPECT_EQ(questionStatusLine(test->session(1)), "   10 Bar ( 10 時間 ) 後を予想しなさい。");
  EXPECT_EQ(questionText(test->session(20)), "40 Bar ( 40 時間 ) 後を予想しなさい。");
  SessionRecord fiveMinutes = test->session(7);
  fiveMinutes.timeStep = TimeStep::M5;
  EXPECT_EQ(questionText(fiveMinutes), "20 Bar ( " + std::to_string(20 * timeValueOf(fiveMinutes.timeStep)) + " " +
                                           spanText(timeUnitOf(fiveMinutes.timeStep)) + " ) 後を予想しなさい。");
  EXPECT_EQ(sessionCaption(test->session(7)), "Session 7");
}

TEST_F(SessionTextsTest, TheAnswerLinesShowProfitsRatesTimesAndTheTestSoFar) {
  // A winning Long of 1.250 yen, a losing Short of 0.5 yen and a Stay.
  auto test = makeTest({{kLong, 1250}, {kShort, 500}, {kStay, 700}});
  test->calculate(*table);
  const SessionRecord& win = test->session(1);
  EXPECT_EQ(sessionResultLine(win, *table), "   [収支]  1250円 (1242円)  [約定]  98.750  " + win.entryTime.toString() +
                                                "    [決済]  100.000  " + win.exitTime.toString() + "    ");
  EXPECT_TRUE(sessionResultLine(test->session(2), *table).starts_with("   [収支]  -500円 (-508円)  [約定]  "));
  EXPECT_TRUE(sessionResultLine(test->session(3), *table).starts_with("   [収支]  0円 (0円)  [約定]  "));
  // The win rate counts the even Stay among the answers: one win in three.
  EXPECT_EQ(testResultLine(*test), "   [総収支]  750円 (734円)   [勝率]  33％  1勝 1敗 1引分    [評価]  " +
                                       std::to_string(ratioToDisplay(test->evaluation)));
}

TEST_F(SessionTextsTest, AMirroredAnswerIsMarkedAndGivesTheMarketsOwnMove) {
  auto test = makeTest({{kLong, 1250}});
  SessionRecord& s = test->session(1);
  EXPECT_EQ(mirrorMark(s), "");
  EXPECT_EQ(marketMoveText(s), "");
  // Entry 98.750, the market's exit 100.000: the chart showed a fall to 97.500.
  s.exitRate = 97500;
  s.mirrored = true;
  EXPECT_EQ(mirrorMark(s), "[Mirrored]  ");
  EXPECT_EQ(marketMoveText(s), "The market itself: 98.750 → 100.000");
  EXPECT_EQ(s.grossPoints(), -1250);
}
