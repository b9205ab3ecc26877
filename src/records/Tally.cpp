// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tally.h"

#include <cmath>

#include "Money.h"
#include "Rounding.h"

namespace candora {

namespace {

// Wins over losses as a positive number; the losses are zero or negative.
float factorOf(float wins, float losses) { return std::fabs(quotientOr(wins, losses, kUndividedFactor)); }

}  // namespace

// Divided in double and rounded to single: 7 wins over 20 sessions give 0.35, and a count of 0
// gives 0 instead of dividing.
float perCount(double value, int32_t count) { return count == 0 ? 0.0f : static_cast<float>(value / count); }

float quotientOr(float numerator, float denominator, float otherwise) {
  if (!isNonZero(denominator)) return otherwise;
  return static_cast<float>(static_cast<double>(numerator) / denominator);
}

void Tally::add(float profit) {
  total += profit;
  absTotal += std::fabs(profit);
  // A profit within the zero tolerance counts as even and adds to no win or loss sum, though it
  // still enters total and absTotal.
  if (isWinProfit(profit)) {
    ++winCount;
    winSum += profit;
  } else if (isLossProfit(profit)) {
    ++lossCount;
    lossSum += profit;
  } else {
    ++evenCount;
  }
}

void Tally::gather(const Tally& other) {
  winCount += other.winCount;
  lossCount += other.lossCount;
  evenCount += other.evenCount;
  total += other.total;
  absTotal += other.absTotal;
  winSum += other.winSum;
  lossSum += other.lossSum;
}

void Tally::computeFigures(int32_t answeredCount) {
  // Win rate and average are shared over answered sessions, not over wins plus losses plus evens.
  winRate = perCount(winCount, answeredCount);
  average = perCount(total, answeredCount);
  averageWin = perCount(winSum, winCount);
  averageLoss = perCount(lossSum, lossCount);
  profitFactor = factorOf(winSum, lossSum);
  // The payoff ratio reads the averages set just above, so it must come after them.
  payoffRatio = factorOf(averageWin, averageLoss);
  isPlus = isWinProfit(total);
  isMinus = isLossProfit(total);
  isEven = isEvenProfit(total);
}

}  // namespace candora
