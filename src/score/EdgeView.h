// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score board's eighth view, "Edge": whether the user's calls beat coin flips and simple rules
// on the same questions. Like the other views it starts from its sheet and only adds figures and
// bars; unlike them its figures carry decimals, so they are text rather than digit pictures.
//
// Every figure comes straight from one EdgeStatistics (the same that candora-data writes under
// "edge"); the view computes nothing of its own but pixel places. What it drew is returned, each
// figure named by its path in that JSON object, so that the two can be held against each other.

#include <string>
#include <vector>

#include "Bitmap32.h"
#include "EdgeStatistics.h"
#include "ScoreViews.h"
#include "ScoreHistory.h"

namespace candora {

// One figure as drawn: `key` is its path in the "edge" JSON object ("calls.rate",
// "baselines.momentum.netTotal", "speedThirds.2.slowestSeconds", "progress.29.movingAverage");
// `value` the number it shows, exactly as the statistics hold it; `box` the text's top-left corner
// and size on the canvas.
struct EdgeFigure {
  std::string key;
  double value = 0.0;
  std::string text;
  Rect box;
};

// A bar of a rate: from the scale's 0% to the rate, with the interval's whiskers on the user's own.
struct EdgeBar {
  std::string key;  // the rate's path, as for figures
  double value = 0.0;
  Rect rect;
};

struct EdgeDrawing {
  std::vector<EdgeFigure> figures;
  std::vector<EdgeBar> bars;
  // In the user's language: the verdict in a few words, drawn first, and what it rests on after it.
  std::string verdictHeading;
  std::string verdictDetail;
};

// How the view writes a figure. Rates and chances are per one; money is yen per unit of base
// currency, shown per 1,000 units as everywhere else; evaluations are out of 1, shown out of 100.
std::string formatEdgeRate(double rate);              // "57.3%"
std::string formatEdgeChance(double probability);     // "2.8%", "<0.1%" for anything below 0.05%
std::string formatEdgeCount(int64_t count);           // "1,234"
std::string formatEdgeMoney(float netTotal);          // "+1,234", "-567", "0"
std::string formatEdgeSeconds(double seconds);        // "3.4"
std::string formatEdgeEvaluation(double evaluation);  // "62"

// Makes `canvas` a copy of the Edge sheet and draws the statistics on it. With no complete test the
// sheet stays as it is apart from the verdict, which says why there is nothing to show. At scale 2
// the sheet is the 2× one: every place of the layout, every line and font is twice as large, and the
// boxes and bars drawn are in the canvas's pixels.
EdgeDrawing drawEdgeStatistics(Bitmap32& canvas, const EdgeStatistics& edge, const Bitmap32& sheet, int32_t scale = 1);

// The Edge view of a history: its statistics over the complete tests, the rule baselines reading the
// question bars through `readCloses`, drawn on the sheet.
EdgeDrawing drawEdge(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets,
                     const QuestionClosesReader& readCloses = readQuestionClosesFromPriceFile);

}  // namespace candora
