// SPDX-License-Identifier: GPL-3.0-or-later
#include "BinomialMath.h"

#include <algorithm>
#include <cmath>

namespace candora {

namespace {

// The lower end of the Wilson interval for a rate p over n trials, n taken as a real number so
// that the same formula answers "how many calls at this rate".
double wilsonLowAt(double p, double n, double z) {
  const double z2 = z * z;
  const double denominator = 1.0 + z2 / n;
  const double centre = (p + z2 / (2.0 * n)) / denominator;
  const double half = z / denominator * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
  return centre - half;
}

// P(X >= k) for k above the middle, where the terms fall away: the first term in logarithms (the
// coefficients overflow long before a thousand flips), each next one from the last by the ratio of
// neighbouring binomial coefficients, until the rest cannot change the sum.
double upperTailAboveMiddle(int64_t k, int64_t trials) {
  const double n = static_cast<double>(trials);
  const double kk = static_cast<double>(k);
  double term = std::exp(std::lgamma(n + 1.0) - std::lgamma(kk + 1.0) - std::lgamma(n - kk + 1.0) + n * std::log(0.5));
  double sum = 0.0;
  for (int64_t i = k; i <= trials && term > 0.0; ++i) {
    sum += term;
    if (term < sum * 1e-17) break;
    term *= static_cast<double>(trials - i) / static_cast<double>(i + 1);
  }
  return sum;
}

}  // namespace

WilsonInterval wilsonInterval(int64_t wins, int64_t trials, double z) {
  if (trials <= 0) return {};
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(std::clamp<int64_t>(wins, 0, trials)) / n;
  const double low = wilsonLowAt(p, n, z);
  // The interval is symmetric about its centre.
  const double centre = (p + z * z / (2.0 * n)) / (1.0 + z * z / n);
  return {std::max(0.0, low), std::min(1.0, 2.0 * centre - low)};
}

double coinFlipProbability(int64_t wins, int64_t trials) {
  if (trials <= 0 || wins <= 0) return 1.0;
  if (wins > trials) return 0.0;
  // Below the middle the lower tail is the short one: P(X >= k) = 1 − P(X >= n − k + 1) by symmetry.
  if (2 * wins <= trials) return std::clamp(1.0 - upperTailAboveMiddle(trials - wins + 1, trials), 0.0, 1.0);
  return std::min(1.0, upperTailAboveMiddle(wins, trials));
}

std::optional<int64_t> callsNeededAtRate(double rate, int64_t trials, double z) {
  if (!(rate > 0.5) || rate > 1.0) return std::nullopt;
  // One half lies below the interval exactly when rate − ½ > z·½/√n.
  const double threshold = std::pow(z / (2.0 * (rate - 0.5)), 2.0);
  if (!(threshold < 1e15)) return std::nullopt;
  auto total = static_cast<int64_t>(std::floor(threshold)) + 1;
  // The closed form can be one off where it meets rounding; the interval itself decides.
  while (total > 1 && wilsonLowAt(rate, static_cast<double>(total - 1), z) > 0.5) --total;
  while (!(wilsonLowAt(rate, static_cast<double>(total), z) > 0.5)) ++total;
  return std::max<int64_t>(0, total - trials);
}

}  // namespace candora
