// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionTexts.h"

#include "TallyTexts.h"
#include "Pips.h"
#include "Translation.h"

namespace candora {

namespace {

// How long the bars asked about last: "10 hours" (Japanese "10 時間").
std::string spanOf(int count, TimeUnit unit) {
  switch (unit) {
    case TimeUnit::Minute: return trText("SessionTexts", "%n minute(s)", nullptr, count);
    case TimeUnit::Hour: return trText("SessionTexts", "%n hour(s)", nullptr, count);
    case TimeUnit::Day: break;
  }
  return trText("SessionTexts", "%n day(s)", nullptr, count);
}

std::string number(int64_t value) { return std::to_string(value); }

}  // namespace

std::string questionText(const SessionRecord& session) {
  const int n = session.barsAfter();
  //: The question of a session, e.g. "Where will the price be 10 bars (10 hours) ahead?"
  return withArguments(trText("SessionTexts", "Where will the price be %1 (%2) ahead?"),
                       {trText("SessionTexts", "%n bar(s)", nullptr, n),
                        spanOf(n * timeValueOf(session.timeStep), timeUnitOf(session.timeStep))});
}

std::string questionStatusLine(const SessionRecord& session) { return "   " + questionText(session); }

std::string sessionResultLine(const SessionRecord& session, const ConversionTable& table) {
  //: The chart's top line after an answer: profit gross (net) in yen, then entry and exit rate and time.
  return withArguments(
      trText("SessionTexts", "   [Profit]  %1 yen (%2 yen)  [Entry]  %3  %4    [Exit]  %5  %6    "),
      {number(moneyToDisplay(session.grossProfit(table))), number(moneyToDisplay(session.netProfit(table))),
       session.entryRateString(), session.entryTime.toString(), session.exitRateString(), session.exitTime.toString()});
}

std::string testResultLine(const PracticeTest& test) {
  //: The chart's bottom line: the test's total profit gross (net), win rate, counts and rating.
  return withArguments(
      trText("SessionTexts", "   [Total profit]  %1 yen (%2 yen)   [Win rate]  %3%  %4, %5, %6    [Rating]  %7"),
      {number(moneyToDisplay(test.gross.total)), number(moneyToDisplay(test.net.total)),
       number(ratioToDisplay(test.gross.winRate)), winCountText(test.gross.winCount),
       lossCountText(test.gross.lossCount), evenCountText(test.gross.evenCount),
       number(ratioToDisplay(test.evaluation))});
}

std::string sessionCaption(const SessionRecord& session) {
  return withArguments(trText("SessionTexts", "Session %1"), {number(session.sessionNo)});
}

std::string mirrorMark(const SessionRecord& session) {
  return session.mirrored ? "[" + trText("SessionTexts", "Mirrored") + "]  " : std::string();
}

std::string marketMoveText(const SessionRecord& session) {
  if (!session.mirrored) return {};
  return withArguments(trText("SessionTexts", "The market itself: %1 → %2"),
                       {session.entryRateString(), rateToString(session.pair, session.marketExitRate())});
}

}  // namespace candora
