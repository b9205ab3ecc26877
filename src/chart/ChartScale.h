// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where bars and prices fall on a chart of a given size: the plot inside the frame, the bars spread
// evenly over it, and the price range running from the plot's bottom to its top. A value the chart
// makes from its size and data whenever it draws or is asked.

#include <cstdint>

#include "ChartData.h"

namespace candora {

struct PlotRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend constexpr bool operator==(const PlotRect&, const PlotRect&) = default;
};

// The lowest and highest price a chart shows.
struct PriceRange {
  float minPrice = 0.0f;
  float maxPrice = 0.0f;
};

// From the lowest low to the highest high of the bars, widened to every line's values. A bound the
// bars cannot give (all their prices missing) is taken from the lines.
PriceRange priceRangeOf(const ChartData& data);

class ChartScale {
public:
  static constexpr int32_t kMargin = 10;

  // A chart of width × height pixels showing barCount bars over the range. At a device pixel ratio
  // other than 1 the size stays in logical pixels and every position given is in device pixels:
  // the layout is the same, each position rounded once from its exact place rather than doubled.
  ChartScale(int32_t width, int32_t height, int32_t barCount, PriceRange range, double ratio = 1.0);

  // The plot inside the frame: (77, 38) to (width − 77, height − 50), times the ratio.
  PlotRect plotRect() const;
  // A logical length in device pixels.
  int32_t toDevice(double length) const;
  // Centre of bar i; bars share the plot width evenly, a missing bar keeping its slot.
  int32_t barX(int32_t barIndex) const;
  // Half the width of a candle body.
  int32_t halfBodyWidth() const;
  // Vertical position of an integer price; -999999 when the range has no height (a flat chart).
  int32_t priceY(int32_t price) const;

  const PriceRange& range() const { return range_; }

private:
  int32_t width_;
  int32_t height_;
  int32_t barCount_;
  PriceRange range_;
  double ratio_;
};

}  // namespace candora
