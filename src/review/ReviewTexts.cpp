#include "ReviewTexts.h"

#include <cstdlib>

#include "DateTime.h"
#include "Money.h"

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
  return sign + withThousands(yen) + " yen";
}

std::string secondsText(int32_t millis) {
  const int32_t tenths = (millis + 50) / 100;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

std::string figuresLine(const SessionRecord& session, const ConversionTable& table) {
  return "Gross " + yenText(session.grossProfit(table)) + " · net " + yenText(session.netProfit(table)) + " · in " +
         session.entryRateString() + " → out " + session.exitRateString() + " · answered in " +
         secondsText(session.answerMillis) +
         (session.mirrored ? " · mirrored: the market went " + session.entryRateString() + " → " +
                                 rateToString(session.pair, session.marketExitRate())
                           : std::string());
}

std::string testLine(const PracticeTest& test) {
  std::string line = formatIsoMinutes(dateTimeToMinutes(test.testDateTime)) + " · " + toString(test.pair) + " · " +
                     toString(test.timeStep);
  if (test.kind.blind) line += " · blind";
  if (test.kind.mirror) line += " · mirror";
  if (test.kind.years != YearSpan::From2007To2010) line += " · " + toString(test.kind.years);
  return line;
}

std::string totalsLine(const PracticeTest& test) {
  return "Gross " + yenText(test.gross.total) + " · net " + yenText(test.net.total) + " · " +
         std::to_string(test.gross.winCount) + " correct, " + std::to_string(test.gross.lossCount) + " wrong, " +
         std::to_string(test.gross.evenCount) + " even";
}

std::string ratingText(const PracticeTest& test) {
  return "Rating " + std::to_string(ratioToDisplay(test.evaluation)) + "%";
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
