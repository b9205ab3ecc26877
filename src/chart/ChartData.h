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

}  // namespace candora
