// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewTexts.h"

#include <cstdlib>

#include "DateTime.h"
#include "Money.h"
#include "TallyTexts.h"
#include "Translation.h"

namespace candora {

namespace {

constexpr Color32 kCorrectColor = Color32(0xFF40D040);
constexpr Color32 kWrongColor = Color32(0xFFFF5050);
constexpr Color32 kEvenColor = Color32(0xFFC0C0C0);

std::string withThousands(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
  return digits;
}

}  // namespace

std::string answerText(Position position) {
  switch (position) {
    case Position::Long: return "LONG";
    case Position::Short: return "SHORT";
    case Position::Stay: return "STAY";
    default: return "—";
  }
}

std::string yenText(float profit) {
  const int64_t yen = moneyToDisplay(profit);
  const char* sign = yen > 0 ? "+" : yen < 0 ? "−" : "";
  return withArguments(trText("ReviewTexts", "%1 yen"), {sign + withThousands(yen)});
}

std::string secondsText(int32_t millis) {
  const int32_t tenths = (millis + 50) / 100;
  //: Seconds with one decimal: "3.4 s".
  return withArguments(trText("ReviewTexts", "%1 s"),
                       {std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)});
}

std::string barsAheadText(int barsAfter) { return trText("ReviewTexts", "%n bar(s) ahead", nullptr, barsAfter); }

std::string figuresLine(const SessionRecord& session, const ConversionTable& table) {
  //: Profit gross and net of the spread, entry and exit rate, and the time the answer took.
  return withArguments(trText("ReviewTexts", "Gross %1 · net %2 · entry %3 → exit %4 · answered in %5"),
                       {yenText(session.grossProfit(table)), yenText(session.netProfit(table)),
                        session.entryRateString(), session.exitRateString(), secondsText(session.answerMillis)}) +
         (session.mirrored
              ? withArguments(trText("ReviewTexts", " · mirrored: the market went %1 → %2"),
                              {session.entryRateString(), rateToString(session.pair, session.marketExitRate())})
              : std::string());
}

std::string testLine(const PracticeTest& test) {
  std::string line = formatIsoMinutes(dateTimeToMinutes(test.testDateTime)) + " · " + toString(test.pair) + " · " +
                     toCandleString(test.timeStep);
  if (test.kind.blind) line += " · " + trText("ReviewTexts", "blind");
  if (test.kind.mirror) line += " · " + trText("ReviewTexts", "mirror");
  if (test.kind.years != YearSpan::From2007To2010) line += " · " + toString(test.kind.years);
  return line;
}

std::string testHeading(int testNumber, const PracticeTest& test) {
  return withArguments(trText("ReviewTexts", "Test %1 · %2"), {std::to_string(testNumber), testLine(test)});
}

std::string sessionHeading(const SessionRecord& session) {
  //: A session of the review: its number, how far ahead it asked and the answer (LONG, SHORT, STAY).
  return withArguments(
      trText("ReviewTexts", "Session %1 · %2 · %3"),
      {std::to_string(session.sessionNo), barsAheadText(session.barsAfter()), answerText(session.position)});
}

std::string totalsLine(const PracticeTest& test) {
  //: A test's total profit gross and net of the spread, then its wins, losses and evens.
  return withArguments(trText("ReviewTexts", "Gross %1 · net %2 · %3, %4, %5"),
                       {yenText(test.gross.total), yenText(test.net.total), winCountText(test.gross.winCount),
                        lossCountText(test.gross.lossCount), evenCountText(test.gross.evenCount)});
}

std::string ratingText(const PracticeTest& test) {
  return withArguments(trText("ReviewTexts", "Rating %1"), {std::to_string(ratioToDisplay(test.evaluation))});
}

Color32 verdictColor(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct: return kCorrectColor;
    case Verdict::Wrong: return kWrongColor;
    case Verdict::Even: return kEvenColor;
  }
  return kEvenColor;
}

Color32 ratingColor(float evaluation) {
  // The score board's Rating view draws its figures in these bands; the single-precision value is
  // compared as it is, as the board compares it.
  if (double(evaluation) > 0.65) return kCorrectColor;
  if (double(evaluation) < 0.35) return kWrongColor;
  return kEvenColor;
}

}  // namespace candora
