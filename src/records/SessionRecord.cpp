#include "SessionRecord.h"

namespace candora {

namespace {

// The profit of a number of rate units: points × rate factor × the yen factor rounded to single,
// carried in extended precision and rounded to single at the end.
float profitOf(int64_t points, const SessionRecord& session, const ConversionTable& table) {
  // No trade, no profit: an unanswered session needs neither the pair list nor the table.
  if (points == 0) return 0.0f;
  const float yenFactor = static_cast<float>(table.getYenRate(session.pair, session.exitTime.getSerial(), session.exitRate));
  const long double product =
      static_cast<long double>(points) * static_cast<long double>(session.pair.getRateFactor()) * yenFactor;
  return static_cast<float>(product);
}

// Points computed wide so that absurd rates from an edited file cannot overflow.
int64_t grossPointsOf(const SessionRecord& s) {
  switch (s.position.getOrdinal()) {
    case Position::Long: return static_cast<int64_t>(s.exitRate) - s.entryRate;
    case Position::Short: return static_cast<int64_t>(s.entryRate) - s.exitRate;
    default: return 0;
  }
}

int64_t netPointsOf(const SessionRecord& s) {
  const uint8_t p = s.position.getOrdinal();
  const bool traded = p == Position::Long || p == Position::Short;
  return traded ? grossPointsOf(s) - s.pair.getSpread() : 0;
}

}  // namespace

int32_t SessionRecord::getBarsAfter() const { return sessionNoToBarsAfter(sessionNo); }

bool SessionRecord::isAnswered() const { return position.getOrdinal() != Position::Undefined; }

int32_t SessionRecord::getGrossPoints() const { return static_cast<int32_t>(grossPointsOf(*this)); }

int32_t SessionRecord::getNetPoints() const { return static_cast<int32_t>(netPointsOf(*this)); }

float SessionRecord::getGrossProfit(const ConversionTable& table) const {
  return profitOf(grossPointsOf(*this), *this, table);
}

float SessionRecord::getNetProfit(const ConversionTable& table) const {
  return profitOf(netPointsOf(*this), *this, table);
}

bool SessionRecord::isGrossWin(const ConversionTable& table) const { return isWinProfit(getGrossProfit(table)); }
bool SessionRecord::isGrossLoss(const ConversionTable& table) const { return isLossProfit(getGrossProfit(table)); }
bool SessionRecord::isGrossEven(const ConversionTable& table) const { return isEvenProfit(getGrossProfit(table)); }
bool SessionRecord::isNetWin(const ConversionTable& table) const { return isWinProfit(getNetProfit(table)); }
bool SessionRecord::isNetLoss(const ConversionTable& table) const { return isLossProfit(getNetProfit(table)); }
bool SessionRecord::isNetEven(const ConversionTable& table) const { return isEvenProfit(getNetProfit(table)); }

std::string SessionRecord::getEntryRateString() const { return pair.rateToString(entryRate); }

std::string SessionRecord::getExitRateString() const { return pair.rateToString(exitRate); }

}  // namespace candora
