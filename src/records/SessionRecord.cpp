// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionRecord.h"

#include "Mirror.h"

namespace candora {

// Points computed wide so that absurd rates from an edited file cannot overflow.
int64_t grossPointsFor(const SessionRecord& session, Position position) {
  // Long wins the rise and Short the fall: entry 15000 and exit 15020 give 20 for Long and -20 for
  // Short; Stay, Undefined and any other value give 0.
  switch (position) {
    case Position::Long: return static_cast<int64_t>(session.exitRate) - session.entryRate;
    case Position::Short: return static_cast<int64_t>(session.entryRate) - session.exitRate;
    default: return 0;
  }
}

int64_t netPointsFor(const SessionRecord& session, Position position) {
  const bool traded = position == Position::Long || position == Position::Short;
  // Only a trade is charged the spread: with a spread of 3, the same session nets 17 for Long and
  // -23 for Short, while Stay stays at 0.
  return traded ? grossPointsFor(session, position) - spreadOf(session.pair) : 0;
}

// Points × rate factor × the yen factor rounded to single, carried in extended precision and rounded
// to single at the end.
float SessionProfit::of(int64_t points) {
  // No trade, no profit: an unanswered session needs neither the pair list nor the table.
  if (points == 0) return 0.0f;
  // The factors are looked up once per SessionProfit, on the first nonzero points, then reused for
  // every later answer to the same session.
  if (!looked_) {
    yenFactor_ = static_cast<float>(table_.yenRate(session_.pair, session_.exitTime.serial(), session_.exitRate));
    rateFactor_ = rateFactorOf(session_.pair);
    looked_ = true;
  }
  // Only the yen factor, rounded to single when it was stored, loses precision before the product.
  const long double product = static_cast<long double>(points) * static_cast<long double>(rateFactor_) * yenFactor_;
  return static_cast<float>(product);
}

int32_t SessionRecord::barsAfter() const { return sessionNoToBarsAfter(sessionNo); }

bool SessionRecord::isAnswered() const { return position != Position::Undefined; }

// Worked out in 64 bits, then narrowed to int32 for the record.
int32_t SessionRecord::grossPoints() const { return static_cast<int32_t>(grossPointsFor(*this, position)); }

int32_t SessionRecord::netPoints() const { return static_cast<int32_t>(netPointsFor(*this, position)); }

float SessionRecord::grossProfit(const ConversionTable& table) const {
  // Each call builds a fresh SessionProfit, so it looks the factors up again; one SessionProfit
  // shares them across answers.
  return SessionProfit(*this, table).grossFor(position);
}

float SessionRecord::netProfit(const ConversionTable& table) const {
  return SessionProfit(*this, table).netFor(position);
}

bool SessionRecord::isGrossWin(const ConversionTable& table) const { return isWinProfit(grossProfit(table)); }
bool SessionRecord::isGrossLoss(const ConversionTable& table) const { return isLossProfit(grossProfit(table)); }
bool SessionRecord::isGrossEven(const ConversionTable& table) const { return isEvenProfit(grossProfit(table)); }
bool SessionRecord::isNetWin(const ConversionTable& table) const { return isWinProfit(netProfit(table)); }
bool SessionRecord::isNetLoss(const ConversionTable& table) const { return isLossProfit(netProfit(table)); }
bool SessionRecord::isNetEven(const ConversionTable& table) const { return isEvenProfit(netProfit(table)); }

// Reflection is centred on the entry rate, the rate the question was mirrored around.
int32_t SessionRecord::marketExitRate() const { return mirrored ? reflectPrice(exitRate, entryRate) : exitRate; }

std::string SessionRecord::entryRateString() const { return rateToString(pair, entryRate); }

std::string SessionRecord::exitRateString() const { return rateToString(pair, exitRate); }

}  // namespace candora
