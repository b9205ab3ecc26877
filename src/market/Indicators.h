// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quantities of the indicator files, computed from one pair's bars at one time step:
//   close (value type 0); population standard deviation of closes (3) and close − moving average
//   of closes (4) over the six bar periods; close − highest high (5) and close − lowest low (6)
//   over all sixteen periods.
// A bar period counts the last n bars that hold data, skipping empty slots such as weekends; a day
// period covers the bars that start within the last N × 1440 minutes. A value is missing where
// the slot is empty or the window is not yet full. Means and deviations take one pass with exact
// running sums, extremes a few comparisons per bar or slot whatever the window, so the cost grows
// with the number of slots, not slots × period.

#include <cstdint>
#include <functional>
#include <vector>

#include "HistoricalData.h"
#include "PriceSeries.h"
#include "Vocabulary.h"

namespace candora {

struct IndicatorKind {
  CalcValueType valueType{};
  CalcPeriod period{};  // ordinal 0 for the close, which takes none
};

// The 45 kinds written for every price file.
std::vector<IndicatorKind> indicatorKinds();

// Receives each kind's values, one per slot; the buffer is reused after the call returns.
using IndicatorSink = std::function<void(const IndicatorKind& kind, const std::vector<float>& values)>;

// The passes run on `workers` threads (the calling one among them), so the sink is called from
// several threads at once, each time with another kind and buffer, and the kinds come in no fixed
// order. Each value is computed by the same arithmetic whatever the number of workers. An
// exception from the sink stops the passes not yet started and is rethrown here.
void computeIndicators(const PriceSeries& series, const IndicatorSink& sink, int workers = 2);

}  // namespace candora
