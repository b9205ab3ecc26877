// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one chart shows: its bars and the extra lines laid over them, each line in its colour. The
// chart draws whatever it is given; loadChartData reads it for a session, tests may make their own.

#include <vector>

#include "Colors.h"
#include "HistoricalData.h"
#include "ValueList.h"

namespace candora {

struct ChartLine {
  ValueList values;  // one value a bar from the chart's first bar; missing values break the line
  Color32 color{};   // drawn opaque whatever its alpha
};

struct ChartData {
  HistoricalData history;
  std::vector<ChartLine> lines;  // a band is two lines of the same colour
};

// Turns the bars and every line upside down around the pivot (Mirror.h): the chart of a mirrored
// question. The lines share the bars' price scale, so they are reflected with them.
inline void reflectChart(ChartData& data, int32_t pivot) {
  data.history.reflect(pivot);
  for (ChartLine& line : data.lines) line.values.reflect(pivot);
}

}  // namespace candora
