// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartScale.h"

#include <algorithm>

#include "MissingValue.h"
#include "Rounding.h"

namespace candora {

namespace {

int32_t roundToInt(double value) { return int32_t(roundHalfEven(value)); }

}  // namespace

PriceRange priceRangeOf(const ChartData& data) {
  int32_t low = kMissingValue, high = kMissingValue;
  // Bars are searched only when there are any; with none, both bounds stay kMissingValue and only
  // the lines can replace them.
  if (data.history.count() > 0) data.history.minMax(low, high, 0, data.history.count() - 1);
  PriceRange range{float(low), float(high)};
  for (const ChartLine& line : data.lines) {
    // An empty line is skipped, since its last index would be -1.
    if (line.values.count() == 0) continue;
    float lineLow = kMissingFloat, lineHigh = kMissingFloat;
    line.values.minMax(lineLow, lineHigh, 0, line.values.count() - 1);
    // A bound the bars could not give is taken from the lines; a missing low would otherwise pin
    // the scale's bottom at the marker and squash everything into the top pixel.
    if (isValidValue(lineHigh) && (lineHigh > range.maxPrice || !isValidValue(range.maxPrice))) {
      range.maxPrice = lineHigh;
    }
    if (isValidValue(lineLow) && (lineLow < range.minPrice || !isValidValue(range.minPrice))) range.minPrice = lineLow;
  }
  return range;
}

ChartScale::ChartScale(int32_t width, int32_t height, int32_t barCount, PriceRange range, double ratio)
    : width_(width), height_(height), barCount_(barCount), range_(range), ratio_(ratio) {}

int32_t ChartScale::toDevice(double length) const {
  // At ratio 1 the multiplication is skipped; the result is the same rounded length.
  return ratio_ == 1.0 ? roundToInt(length) : roundToInt(length * ratio_);
}

PlotRect ChartScale::plotRect() const {
  // Example at ratio 1 for an 800 × 600 chart: left 77, top 38, right 723, bottom 550.
  return {toDevice(kMargin + 67), toDevice(kMargin + 28), toDevice(width_ - 67 - kMargin),
          toDevice(height_ - 40 - kMargin)};
}

int32_t ChartScale::barX(int32_t barIndex) const {
  const PlotRect r = plotRect();
  // A bar count of zero or less counts as one, so the division never divides by zero.
  const int n = std::max(barCount_, 1);
  const float slot = float(double(r.right - r.left) / n);
  // Example: plot 77 to 723 with 20 bars gives a slot of 32.3, and bar 0 sits at 77 + round(16.15)
  // = 93.
  return r.left + roundToInt((barIndex + 0.5) * double(slot));
}

int32_t ChartScale::halfBodyWidth() const {
  const PlotRect r = plotRect();
  const int n = std::max(barCount_, 1);
  // A quarter of the slot: 646 / 20 / 4 = 8.075, rounded to 8.
  return roundToInt(double(r.right - r.left) / n / 4.0);
}

int32_t ChartScale::priceY(int32_t price) const {
  // Written as a negation so that a range made NaN also returns the missing marker.
  if (!(double(range_.maxPrice) - double(range_.minPrice) > 0)) return kMissingValue;
  const PlotRect r = plotRect();
  const float scale = float(double(r.bottom - r.top) / (double(range_.maxPrice) - double(range_.minPrice)));
  // The minus flips the axis: minPrice lands on the bottom and maxPrice on the top. Example: range
  // 100 to 200 on a plot from 38 to 550 gives a scale of 5.12, and price 150 maps to 550 − 256 =
  // 294.
  return r.bottom + roundToInt((double(price) - double(range_.minPrice)) * -1.0 * double(scale));
}

}  // namespace candora
