// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pips.h"

#include <cmath>

#include "Rounding.h"

namespace candora {

double pipInRates(Pair pair) {
  // With rate factor 0.001 for USDJPY, one pip is 0.01 / 0.001 = 10 rate units.
  const double pipPrice = quoteCurrency(pair) == "JPY" ? 0.01 : 0.0001;
  return pipPrice / rateFactorOf(pair);
}

std::string pipsLabel(Pair pair, int32_t price, int32_t pivot) {
  // The difference is taken in 64 bits; price 92370 and pivot 92345 at 10 units per pip give 2.5,
  // which rounds to even as 2, shown as "+2".
  const auto pips = static_cast<int64_t>(roundHalfEven(double(int64_t(price) - pivot) / pipInRates(pair)));
  // Only positive values get '+'; negatives already carry '-', and zero prints bare.
  return pips > 0 ? "+" + std::to_string(pips) : std::to_string(pips);
}

double pipLabelStep(Pair pair, double rawStep) {
  const double pip = pipInRates(pair);
  // The candidates run 1, 2, 5, 10, 20, 50 … pips; with a pip of 10 units and rawStep 35, 5 pips
  // (50 units) is the first that fits; if none below 10^9 pips reaches rawStep, rawStep itself is
  // returned.
  for (double decade = 1.0; decade < 1e9; decade *= 10.0)
    for (const double m : {1.0, 2.0, 5.0})
      if (m * decade * pip >= rawStep) return m * decade * pip;
  return rawStep;
}

}  // namespace candora
