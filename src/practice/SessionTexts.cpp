#include "SessionTexts.h"

#include "Pips.h"
#include "Translation.h"

namespace candora {

std::string questionText(const SessionRecord& session) {
  const int n = session.barsAfter();
  const std::string bars = std::to_string(n);
  const std::string span = std::to_string(n * timeValueOf(session.timeStep));
  return bars + " Bar ( " + span + " " + spanText(timeUnitOf(session.timeStep)) + " ) 後を予想しなさい。";
}

std::string questionStatusLine(const SessionRecord& session) { return "   " + questionText(session); }

std::string sessionResultLine(const SessionRecord& session, const ConversionTable& table) {
  return "   [収支]  " + std::to_string(moneyToDisplay(session.grossProfit(table))) + "円 (" +
         std::to_string(moneyToDisplay(session.netProfit(table))) + "円)  [約定]  " + session.entryRateString() + "  " +
         session.entryTime.toString() + "    [決済]  " + session.exitRateString() + "  " + session.exitTime.toString() +
         "    ";
}

std::string testResultLine(const PracticeTest& test) {
  return "   [総収支]  " + std::to_string(moneyToDisplay(test.gross.total)) + "円 (" +
         std::to_string(moneyToDisplay(test.net.total)) + "円)   [勝率]  " +
         std::to_string(ratioToDisplay(test.gross.winRate)) + "％  " + std::to_string(test.gross.winCount) + "勝 " +
         std::to_string(test.gross.lossCount) + "敗 " + std::to_string(test.gross.evenCount) + "引分    [評価]  " +
         std::to_string(ratioToDisplay(test.evaluation));
}

std::string sessionCaption(const SessionRecord& session) { return "Session " + std::to_string(session.sessionNo); }

std::string mirrorMark(const SessionRecord& session) {
  return session.mirrored ? "[" + trText("SessionTexts", "Mirrored") + "]  " : std::string();
}

std::string marketMoveText(const SessionRecord& session) {
  if (!session.mirrored) return {};
  return withArguments(trText("SessionTexts", "The market itself: %1 → %2"),
                       {session.entryRateString(), rateToString(session.pair, session.marketExitRate())});
}

}  // namespace candora
