// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading what a session's chart shows from the price and indicator files. No drawing here: the
// caller reads first and hands the chart complete data, so a file that cannot be read never leaves
// a chart half changed.

#include <cstdint>

#include "ChartData.h"
#include "LineChartSetupList.h"
#include "Vocabulary.h"

namespace candora {

// The window of bars a chart shows.
struct ChartRequest {
  Pair pair{};
  TimeStep timeStep{};
  int32_t startTime = 0;  // a MinuteTime serial within the first bar
  int32_t barCount = 0;
};

// The bars of the request and, for every setup in list order, its line (two for a band) in the
// setup's colour over the same bars. The indicator files are made first when the pair and step
// has none yet or its price files changed (prepareIndicatorFiles). A price or indicator file that
// cannot be read or made throws the reader's error, which names the file.
ChartData loadChartData(const ChartRequest& request, const LineChartSetupList& setups);
// Only the lines, over the bars the data already holds (read by the caller or kept from before).
void loadChartLines(ChartData& data, const LineChartSetupList& setups);
// The lines from the indicator files as they are, made by the caller.
void readChartLines(ChartData& data, const LineChartSetupList& setups);

}  // namespace candora
