// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A profit as the user reads it, and whether it won, lost or broke even. Profits are yen per unit
// of base currency in single precision; every value shown is rounded from that single value,
// halves to even.

#include <cstdint>
#include <string>

namespace candora {

// A profit as whole yen for a trade of 1,000 units.
int64_t moneyToDisplay(float profit);
// A rate, ratio or evaluation as a whole percentage.
int64_t ratioToDisplay(float value);
// The money form as text, with its unit when asked: "62 yen" (Japanese 62円).
std::string moneyToString(float profit, bool withYen = false);

// A profit within the zero tolerance is even, never a win or a loss.
bool isWinProfit(float profit);
bool isLossProfit(float profit);
bool isEvenProfit(float profit);

}  // namespace candora
