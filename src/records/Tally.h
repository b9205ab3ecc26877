// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wins, losses and evens of a run of trades and the figures the score board shows of them.
// A test and the history each keep one tally gross of the spread and one net of it, counted and
// figured the same way.

#include <cstdint>

namespace candora {

// What a profit factor or payoff ratio is when there is nothing to divide by.
constexpr float kUndividedFactor = 9.99f;

struct Tally {
  // Counted trade by trade (or gathered from other tallies); sums in single precision, in the order
  // the trades come.
  int32_t winCount = 0;
  int32_t lossCount = 0;
  int32_t evenCount = 0;
  float total = 0.0f;
  float absTotal = 0.0f;  // the traded movement: every profit counted as a gain
  float winSum = 0.0f;
  float lossSum = 0.0f;  // zero or negative

  // Figured from the counts and sums; written only by computeFigures.
  float winRate = 0.0f;  // wins per answered session
  float average = 0.0f;  // total per answered session
  float averageWin = 0.0f;
  float averageLoss = 0.0f;
  float profitFactor = 0.0f;  // win sum over loss sum as a positive number
  float payoffRatio = 0.0f;   // average win over average loss as a positive number
  bool isPlus = false;
  bool isMinus = false;
  bool isEven = false;

  // One trade's profit, judged win, loss or even.
  void add(float profit);
  // Another tally's counts and sums.
  void gather(const Tally& other);
  // Works out every figure from the counts and sums over `answeredCount` answered sessions.
  void computeFigures(int32_t answeredCount);
};

// A sum or count shared out over a count, 0 when there is nothing to share it over.
float perCount(double value, int32_t count);
// The quotient in double precision rounded to single; `otherwise` for a denominator within the
// zero tolerance.
float quotientOr(float numerator, float denominator, float otherwise);

}  // namespace candora
