// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of calls seen as coin flips: the interval the true rate of wins lies in, the chance that a
// fair coin would have done as well, and how many calls at a rate would tell it from one.

#include <cstdint>
#include <optional>

namespace candora {

// The 97.5% point of the normal distribution: two-sided 95% intervals.
constexpr double kEdgeZ = 1.959963984540054;

struct WilsonInterval {
  double low = 0.0;
  double high = 0.0;
};
// The Wilson score interval of `wins` in `trials`; [0, 0] without trials.
WilsonInterval wilsonInterval(int64_t wins, int64_t trials, double z = kEdgeZ);
// P(X >= wins) for X binomial(trials, 1/2), exact up to rounding.
double coinFlipProbability(int64_t wins, int64_t trials);
// How many more calls at `rate` lift the interval's lower end above one half, counted from
// `trials` calls; nullopt when the rate is at or below one half (no number of calls would).
std::optional<int64_t> callsNeededAtRate(double rate, int64_t trials, double z = kEdgeZ);

}  // namespace candora
