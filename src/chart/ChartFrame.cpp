// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ChartStyle.h"
#include "DateTime.h"
#include "Rounding.h"

namespace candora {

namespace {

int32_t roundToInt(double value) { return int32_t(roundHalfEven(value)); }

// The text the label spacing is measured with: the widest time label and one price label's height.
const char* const kTimeSample = "99#99";
const char* const kPriceSample = "999.99";

struct TimeLabel {
  std::string line1;  // time of day, or the date for day bars
  std::string line2;  // the date, or the year for day bars
};

// When the unit's ordinal is 2 the label is month/day over the year; otherwise it is hour:minute
// over month/day.
TimeLabel timeLabelOf(int32_t time, TimeUnit unit) {
  const DateParts t = decodeDateTime(minutesToDateTime(time));
  char hourMinute[16], monthDay[16], year[16];
  std::snprintf(hourMinute, sizeof hourMinute, "%02d:%02d", t.hour, t.minute);
  std::snprintf(monthDay, sizeof monthDay, "%02d/%02d", t.month, t.day);
  std::snprintf(year, sizeof year, "%04d", t.year);
  if (ordinal(unit) == 2) return {monthDay, year};
  return {hourMinute, monthDay};
}

void drawTimeLabels(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history,
                    const AxisLabelling& labelling) {
  const int n = history.count();
  if (n == 0) return;
  const PlotRect p = scale.plotRect();
  const int32_t sampleWidth = std::max(canvas.textWidth(kTimeSample), 1);
  // The number of labels is how many double sample widths fit: a plot 600 wide with a 30-pixel
  // sample gives 10 labels.
  const int32_t labels = std::max(roundToInt(double(p.right - p.left) / (2.0 * sampleWidth)), 1);
  // A plot wide enough for four labels a bar rounds the step to 0: every bar is labelled then.
  const int32_t step = std::max(roundToInt(double(n) / labels), 1);
  const TimeUnit unit = timeUnitOf(history.timeStep);
  std::string prevDate;
  for (int i = 0; i < n; i += step) {
    const int32_t x = scale.barX(i);
    // A tick 4 logical pixels long goes under every labelled bar.
    canvas.drawLine(x, p.bottom, x, p.bottom + scale.toDevice(4), kFrameColor, false);
    if (labelling.blind) {
      const BlindTimeLabel label = blindTimeLabel(history.at(i).time, unit, i, labelling.lastQuestionBar);
      int32_t y = p.bottom + scale.toDevice(8);
      // Lines are stacked 14 logical pixels apart, and an empty line1 (day bars) lets line2 take
      // the first row.
      for (const std::string& line : {label.line1, label.line2}) {
        if (line.empty()) continue;
        canvas.renderText(x - roundToInt(canvas.textWidth(line) / 2.0), y, line, kTextColor);
        y += scale.toDevice(14);
      }
      continue;
    }
    const TimeLabel label = timeLabelOf(history.at(i).time, unit);
    // Both lines start at line1's left edge, so the date sits under the time instead of being
    // centred on its own.
    const int32_t left = x - roundToInt(canvas.textWidth(label.line1) / 2.0);
    canvas.renderText(left, p.bottom + scale.toDevice(8), label.line1, kTextColor);
    // The second line is drawn only when it differs from the last one shown, so each date appears
    // once per run of labels.
    if (label.line2 != prevDate) {
      canvas.renderText(left, p.bottom + scale.toDevice(22), label.line2, kTextColor);
      prevDate = label.line2;
    }
  }
}

// Pips from the pivot at round pip steps, the pivot itself always among them when in range.
void drawPipLabels(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history, int32_t rows,
                   const AxisLabelling& labelling) {
  const PlotRect p = scale.plotRect();
  const PriceRange range = scale.range();
  const double step = pipLabelStep(history.pair, (double(range.maxPrice) - double(range.minPrice)) / rows);
  // The negated test also returns when the step is NaN.
  if (!(step > 0.0)) return;
  const int32_t halfHeight = roundToInt(canvas.textHeight(kPriceSample) / 2.0);
  const double pivot = labelling.pivot;
  // k starts at the lowest step multiple from the pivot that is at or above minPrice: pivot 1000,
  // step 50 and minPrice 880 give ceil(−2.4) = −2, so the first label is at 900.
  for (double k = std::ceil((double(range.minPrice) - pivot) / step); pivot + k * step <= range.maxPrice; k += 1.0) {
    const auto price = int32_t(roundHalfEven(pivot + k * step));
    const std::string text = pipsLabel(history.pair, price, labelling.pivot);
    const int32_t y = scale.priceY(price) - halfHeight;
    // Each label is drawn on both sides: right-aligned 20 logical pixels left of the plot and
    // left-aligned 20 pixels right of it.
    canvas.renderText(p.left - canvas.textWidth(text) - scale.toDevice(20), y, text, kTextColor);
    canvas.renderText(p.right + scale.toDevice(20), y, text, kTextColor);
  }
}

void drawPriceLabels(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history,
                     const AxisLabelling& labelling) {
  if (history.count() == 0) return;
  const PlotRect p = scale.plotRect();
  const int32_t sampleHeight = canvas.textHeight(kPriceSample);
  if (sampleHeight <= 0) return;
  // Rows count pairs of label heights: a plot 400 pixels tall with 20-pixel text gives 10 rows.
  const int32_t rows = roundToInt(double(p.bottom - p.top) / (2.0 * sampleHeight));
  if (rows <= 0) return;
  if (labelling.blind) {
    drawPipLabels(canvas, scale, history, rows, labelling);
    return;
  }
  const PriceRange range = scale.range();
  // Example: a range of 1000 to 1500 over 10 rows gives a pstep of 50.
  const int64_t pstep = roundHalfEven((double(range.maxPrice) - double(range.minPrice)) / rows);
  if (pstep <= 0) return;
  const Pair pair = history.pair;
  const int64_t first = int64_t(std::ceil(double(range.minPrice)));
  const int64_t last = int64_t(std::floor(double(range.maxPrice)));
  // The first multiple of pstep at or above the bottom of the scale (remainders truncate toward 0).
  int64_t start = first - first % pstep;
  // Example: first 1023 and pstep 50 give 1023 − 23 = 1000, which is below first, so start becomes
  // 1050; for first −23 the remainder is −23, giving 0, already at or above first.
  if (start < first) start += pstep;
  const int32_t halfHeight = roundToInt(sampleHeight / 2.0);
  for (int64_t price = start; price <= last; price += pstep) {
    const std::string text = rateToString(pair, int32_t(price));
    const int32_t y = scale.priceY(int32_t(price)) - halfHeight;
    canvas.renderText(p.left - canvas.textWidth(text) - scale.toDevice(20), y, text, kTextColor);
    canvas.renderText(p.right + scale.toDevice(20), y, text, kTextColor);
  }
}

}  // namespace

void drawChartFrame(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history,
                    const AxisLabelling& labelling) {
  const PlotRect p = scale.plotRect();
  // The plot's edges by their initials, so the table of lines below reads as a drawing.
  const int32_t L = p.left, T = p.top, R = p.right, B = p.bottom;  // NOLINT(readability-identifier-naming)
  // Offsets from the plot in device pixels; at ratio 1 they are the numbers themselves.
  const auto d = [&scale](int32_t logical) { return scale.toDevice(logical); };
  // Each row is x1, y1, x2, y2: the top line steps down beside the title, then come the bottom
  // line, and on each side a vertical line with end caps and a rail.
  const int32_t lines[][4] = {
      {L, T - d(5), R - d(160), T - d(5)},          {R - d(150), T + d(5), R, T + d(5)},
      {R - d(160), T - d(5), R - d(150), T + d(5)}, {L, B + d(5), R, B + d(5)},
      {L - d(5), T - d(5), L - d(5), B + d(5)},     {L - d(11), T - d(5), L - d(5), T - d(5)},
      {L - d(11), B + d(5), L - d(5), B + d(5)},    {L - d(8), T, L - d(8), B},
      {R + d(5), T - d(5), R + d(5), B + d(5)},     {R + d(11), T - d(5), R + d(5), T - d(5)},
      {R + d(11), B + d(5), R + d(5), B + d(5)},    {R + d(8), T, R + d(8), B},
  };
  for (const auto& l : lines) canvas.drawLine(l[0], l[1], l[2], l[3], kFrameColor, false);
  // Ticks every 5 logical pixels from T to B on both rails; y is recomputed from k each time, so
  // the rounding in d does not add up over the rows.
  for (int32_t k = 0, y = T; y <= B; ++k, y = T + d(5 * k)) {
    canvas.drawLine(L - d(11), y, L - d(8), y, kFrameColor, false);
    canvas.drawLine(R + d(11), y, R + d(8), y, kFrameColor, false);
  }
  canvas.setFont(kDefaultFontName, kTitleFontSize);
  // The pair's name is left out of a blind chart; the time step still shows.
  if (!labelling.blind) canvas.renderText(R - d(140), T - d(12), toString(history.pair), kTextColor);
  canvas.renderText(R - d(75), T - d(12), toCandleString(history.timeStep), kTextColor);
}

void drawAxisLabels(LayerCanvas& canvas, const ChartScale& scale, const HistoricalData& history,
                    const AxisLabelling& labelling) {
  // The label font is set on the axis canvas here, while drawChartFrame sets the title font on the
  // frame canvas.
  canvas.setFont(kDefaultFontName, kLabelFontSize);
  drawTimeLabels(canvas, scale, history, labelling);
  drawPriceLabels(canvas, scale, history, labelling);
}

}  // namespace candora
