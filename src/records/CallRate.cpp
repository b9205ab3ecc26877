// SPDX-License-Identifier: GPL-3.0-or-later
#include "CallRate.h"

#include "BinomialMath.h"
#include "Money.h"

namespace candora {

bool isTrade(Position position) { return position == Position::Long || position == Position::Short; }

// Evens and Stays are left out of the divisor, so 6 wins, 4 losses and 2 evens give 6 / 10 = 0.6,
// not 6 / 12.
double CallRate::rate() const { return hasRate() ? static_cast<double>(winCount) / callCount() : 0.0; }

double CallRate::wilsonLow() const { return wilsonInterval(winCount, callCount()).low; }
double CallRate::wilsonHigh() const { return wilsonInterval(winCount, callCount()).high; }
double CallRate::coinFlipProbability() const { return candora::coinFlipProbability(winCount, callCount()); }

void CallRate::addOutcome(const SessionRecord& session, const ConversionTable& table) {
  // A non-trade is passed a profit of 0 without pricing the session, since the other overload
  // never reads the profit of a non-trade.
  addOutcome(session.position, isTrade(session.position) ? session.grossProfit(table) : 0.0f);
}

void CallRate::addOutcome(Position position, float grossProfit) {
  if (!isTrade(position)) {
    if (position == Position::Stay) stayCount += 1;
    return;
  }
  // A profit that is neither a win nor a loss counts as even.
  if (isWinProfit(grossProfit)) winCount += 1;
  else if (isLossProfit(grossProfit)) lossCount += 1;
  else evenCount += 1;
}

}  // namespace candora
