// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicator series computed the way the tool first did, one series after another on one
// thread: the reference the tool's own computation must match bit for bit.

#include "Indicators.h"

namespace candora::testing {

// Delivers the 45 kinds in indicatorKinds() order.
void serialIndicators(const candora::PriceSeries& series, const candora::IndicatorSink& sink);

}  // namespace candora::testing
