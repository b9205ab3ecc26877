#pragma once
// The chart's frame and labels: the lines round the plot with their rails and ticks, the pair and
// bar step in the tab of the top edge, the times under the plot and the prices on both sides. They
// depend only on the scale and the bars, and are drawn onto a started canvas.

#include "ChartScale.h"
#include "HistoricalData.h"
#include "LayerCanvas.h"

namespace candora {

// The frame lines and the title of the bars' pair and step.
void drawChartFrame(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history);

// Time labels at a step that fits the plot's width, with the date under the first label of each
// day, and price labels at round steps of the range on both sides. Nothing without bars.
void drawAxisLabels(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history);

}  // namespace candora
