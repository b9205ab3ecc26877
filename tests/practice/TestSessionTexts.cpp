// SPDX-License-Identifier: GPL-3.0-or-later
// The words the chart window shows for a question and an answer, figure by figure: in English, and
// in Japanese exactly as the first edition wrote them.

#include <gtest/gtest.h>

#include "LanguageScope.h"
#include "RecordsFixture.h"
#include "SessionTexts.h"

using namespace candora;
using namespace candora::testing;

class SessionTextsTest : public RecordsTest {};

TEST_F(SessionTextsTest, TheQuestionNamesTheBarsAfterAndTheirSpan) {
  const auto test = makeTest({});
  SessionRecord fiveMinutes = test->session(7);
  fiveMinutes.timeStep = TimeStep::M5;
  SessionRecord oneDay = test->session(1);
  oneDay.timeStep = TimeStep::D1;
  {
    const LanguageScope english("en");
    EXPECT_EQ(questionStatusLine(test->session(1)), "   Where will the price be 10 bars (10 hours) ahead?");
    EXPECT_EQ(questionText(test->session(20)), "Where will the price be 40 bars (40 hours) ahead?");
    EXPECT_EQ(questionText(fiveMinutes), "Where will the price be 20 bars (100 minutes) ahead?");
    EXPECT_EQ(questionText(oneDay), "Where will the price be 10 bars (10 days) ahead?");
    EXPECT_EQ(sessionCaption(test->session(7)), "Session 7");
  }
  const LanguageScope japanese("ja");
  EXPECT_EQ(questionStatusLine(test->session(1)), "   10 Bar ( 10 時間 ) 後を予想しなさい。");
  EXPECT_EQ(questionText(test->session(20)), "40 Bar ( 40 時間 ) 後を予想しなさい。");
  EXPECT_EQ(questionText(fiveMinutes), "20 Bar ( 100 分 ) 後を予想しなさい。");
  EXPECT_EQ(questionText(oneDay), "10 Bar ( 10 日 ) 後を予想しなさい。");
  EXPECT_EQ(sessionCaption(test->session(7)), "Session 7");
}

TEST_F(SessionTextsTest, TheAnswerLinesShowProfitsRatesTimesAndTheTestSoFar) {
  // A winning Long of 1.250 yen, a losing Short of 0.5 yen and a Stay.
  auto test = makeTest({{kLong, 1250}, {kShort, 500}, {kStay, 700}});
  test->calculate(*table);
  const SessionRecord& win = test->session(1);
  const std::string rating = std::to_string(ratioToDisplay(test->evaluation));
  {
    const LanguageScope japanese("ja");
    EXPECT_EQ(sessionResultLine(win, *table), "   [収支]  1250円 (1242円)  [約定]  98.750  " +
                                                  win.entryTime.toString() + "    [決済]  100.000  " +
                                                  win.exitTime.toString() + "    ");
    EXPECT_TRUE(sessionResultLine(test->session(2), *table).starts_with("   [収支]  -500円 (-508円)  [約定]  "));
    EXPECT_TRUE(sessionResultLine(test->session(3), *table).starts_with("   [収支]  0円 (0円)  [約定]  "));
    // The win rate counts the even Stay among the answers: one win in three.
    EXPECT_EQ(testResultLine(*test), "   [総収支]  750円 (734円)   [勝率]  33％  1勝 1敗 1引分    [評価]  " + rating);
  }
  const LanguageScope english("en");
  EXPECT_EQ(sessionResultLine(win, *table), "   [Profit]  1250 yen (1242 yen)  [Entry]  98.750  " +
                                                win.entryTime.toString() + "    [Exit]  100.000  " +
                                                win.exitTime.toString() + "    ");
  EXPECT_EQ(testResultLine(*test),
            "   [Total profit]  750 yen (734 yen)   [Win rate]  33%  1 win, 1 loss, 1 even    [Rating]  " + rating);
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
