// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Price distances in pips, the unit traders count moves in: 0.01 for a yen quote, 0.0001 for the
// others. A blind question shows its prices this way, as distances from its last close.

#include <cstdint>
#include <string>

#include "PairInfo.h"

namespace candora {

// One pip in rate units of the pair: 0.01 for a yen quote, 0.0001 for the others, in its prices.
double pipInRates(Pair pair);
// "+25", "-130", "0": whole pips from the pivot, rounded half to even.
std::string pipsLabel(Pair pair, int32_t price, int32_t pivot);
// The label step in rate units: the smallest of 1, 2, 5 × 10^k pips that is at least `rawStep`
// rate units.
double pipLabelStep(Pair pair, double rawStep);

}  // namespace candora
