// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's frame and labels: the lines round the plot with their rails and ticks, the pair and
// bar step in the tab of the top edge, the times under the plot and the prices on both sides. They
// depend only on the scale and the bars, and are drawn onto a started canvas.

#include "BlindAxis.h"
#include "ChartScale.h"
#include "HistoricalData.h"
#include "LayerCanvas.h"

namespace candora {

// The frame lines and the title of the bars' pair and step; a blind chart names only the step.
void drawChartFrame(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history,
                    const AxisLabelling& labelling = {});

// Time labels at a step that fits the plot's width, with the date under the first label of each
// day, and price labels at round steps of the range on both sides. A blind chart labels times of
// day and bar counts, and pips from the pivot at round pip steps (BlindAxis.h). Nothing without bars.
void drawAxisLabels(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history,
                    const AxisLabelling& labelling = {});

}  // namespace candora
