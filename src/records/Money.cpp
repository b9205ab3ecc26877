// SPDX-License-Identifier: GPL-3.0-or-later
#include "Money.h"

#include "Rounding.h"
#include "Translation.h"

namespace candora {

// A profit per unit times 1,000 units: 0.0625f gives 62.5, which rounds half to even to 62.
int64_t moneyToDisplay(float profit) { return roundHalfEven(static_cast<double>(profit) * 1000.0); }

// 0.5f gives 50 percent.
int64_t ratioToDisplay(float value) { return roundHalfEven(static_cast<double>(value) * 100.0); }

std::string moneyToString(float profit, bool withYen) {
  const std::string text = std::to_string(moneyToDisplay(profit));
  return withYen ? withArguments(trText("Money", "%1 yen"), {text}) : text;
}

// isNonZero is checked first, so a profit within the zero tolerance counts as even, never as a win
// or loss.
bool isWinProfit(float profit) { return isNonZero(profit) && profit > 0.0f; }
bool isLossProfit(float profit) { return isNonZero(profit) && profit < 0.0f; }
bool isEvenProfit(float profit) { return !isNonZero(profit); }

}  // namespace candora
