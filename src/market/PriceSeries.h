// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pair's bars at one time step as one series over its whole grid, and the layers it is made of:
// the bundled price file and the user's own (imported) one of the same pair and step. The layers
// merge by time, slot by slot: the user's bar wins where both have one, the bundled ones fill the
// rest. Windows of a few bars are read by HistoricalData::load; this is the series read whole, for
// the indicator files and the closes of every past question.

#include <cstdint>
#include <string>
#include <vector>

#include "PriceFile.h"
#include "Vocabulary.h"

namespace candora {

// One record per grid slot of `step` from firstTime on; empty slots hold the marker.
struct PriceSeries {
  TimeStep step{};
  int32_t firstTime = 0;
  std::vector<HistoricalRecord> slots;

  int32_t lastTime() const;  // of the last slot; firstTime when there is none
  // The slot that starts at the bar holding `time`, or null outside the series.
  const HistoricalRecord* slotAt(int32_t time) const;
};

// Whether a slot holds a bar: where two layers both have one, the upper one's counts.
bool holdsBar(const HistoricalRecord& record);

// Places bars (in time order, on the grid) into their slots.
PriceSeries seriesFromBars(TimeStep step, const std::vector<HistoricalRecord>& bars);
// The bars of a series, in time order, empty slots left out.
std::vector<HistoricalRecord> barsOf(const PriceSeries& series);

// `upper` over `lower`: slots from the first to the last of either, each upper's where it holds a
// bar, else lower's. Both must be of one step and lie on one grid (ConvertError otherwise).
PriceSeries overlaySeries(const PriceSeries& lower, const PriceSeries& upper);
// The empty slots between the end of the earlier series and the start of the later one, 0 when
// they meet or overlap: what laying them over each other adds to the size of the files.
int64_t slotsBetween(const PriceSeries& lower, const PriceSeries& upper);

// A price file read whole, checked against its header.
struct PriceFileSeries {
  PriceFileHeader header;
  PriceSeries series;
};
// Throws FileError (missing, unreadable or shorter than its header promises) or ConvertError (a
// header that describes no grid), naming the file.
PriceFileSeries readPriceFileSeries(const std::string& fileName);

// The price files that hold bars of a pair and step, bottom layer first: the data root's, then the
// user's. Only those that exist.
std::vector<std::string> priceLayerFiles(Pair pair, TimeStep step);
// Size and modification time of each layer: changes whenever a layer was written, added or removed.
std::string priceLayersIdentity(Pair pair, TimeStep step);
// The whole merged series of the pair and step. Throws FileError naming the data root's file when
// there is no layer at all, and as readPriceFileSeries for a layer that cannot be read, or
// ConvertError when a layer's header names another pair or step.
PriceSeries readLayeredSeries(Pair pair, TimeStep step);

}  // namespace candora
