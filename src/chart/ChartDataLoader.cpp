// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartDataLoader.h"

#include "IndicatorCache.h"

namespace candora {

namespace {

void addLines(ChartData& data, const LineChartSetupList& setups, int32_t firstTime) {
  // Every line is read over exactly the bars read, so value k lines up with bar k.
  const int32_t count = data.history.count();
  for (int i = 0; i < setups.count(); ++i) {
    const LineChartSetupRecord& setup = setups.at(i);
    // The colour follows the setup's place in the list, so both lines of a band share it.
    const Color32 color = lineChartColor(i);
    auto addLine = [&](LineType line) {
      ChartLine& added = data.lines.emplace_back();
      added.values.loadLine(data.history.pair, data.history.timeStep, line, setup.calcPeriod, firstTime, count);
      added.color = color;
    };
    // Each setup adds its first line and two-line types add a second, so data.lines can hold more
    // entries than there are setups.
    addLine(firstLine(setup.chartValueType));
    if (isTwoLines(setup.chartValueType)) addLine(secondLine(setup.chartValueType));
  }
}

}  // namespace

ChartData loadChartData(const ChartRequest& request, const LineChartSetupList& setups) {
  ChartData data;
  data.history.load(request.pair, request.timeStep, request.startTime, request.barCount);
  // Indicator files are made only when some setup needs them.
  if (setups.count() > 0) prepareIndicatorFiles(request.pair, request.timeStep);
  // The lines are read from the first bar's own time, the start of the bar holding startTime.
  const int32_t firstTime = data.history.count() > 0 ? data.history.at(0).time : request.startTime;
  addLines(data, setups, firstTime);
  return data;
}

void loadChartLines(ChartData& data, const LineChartSetupList& setups) {
  if (setups.count() > 0 && data.history.count() > 0) prepareIndicatorFiles(data.history.pair, data.history.timeStep);
  // readChartLines clears the old lines first, so a second call replaces them rather than
  // appending.
  readChartLines(data, setups);
}

void readChartLines(ChartData& data, const LineChartSetupList& setups) {
  data.lines.clear();
  // With no bars there is no first bar's time to read from, so the lines stay empty.
  if (data.history.count() > 0) addLines(data, setups, data.history.at(0).time);
}

}  // namespace candora
