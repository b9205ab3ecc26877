// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarAggregator.h"

#include <utility>

namespace candora::data {

// The open bar is pushed last. std::exchange hands the bars back and leaves bars_ empty with open_
// false, so the same aggregator can start over.
std::vector<HistoricalRecord> BarAggregator::finish() {
  if (open_) bars_.push_back(current_);
  open_ = false;
  return std::exchange(bars_, {});
}

// The input must be in increasing time order, as add requires. An empty input gives an empty
// result, because no bar is ever opened.
std::vector<HistoricalRecord> aggregateBars(const std::vector<HistoricalRecord>& bars, TimeStep step) {
  BarAggregator aggregator(step);
  for (const HistoricalRecord& bar : bars) aggregator.add(bar);
  return aggregator.finish();
}

}  // namespace candora::data
