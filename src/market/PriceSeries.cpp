// SPDX-License-Identifier: GPL-3.0-or-later
#include "PriceSeries.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "DataFolders.h"
#include "DateTime.h"
#include "Errors.h"
#include "Translation.h"
#include "HistoricalData.h"
#include "MissingValue.h"
#include "RecordFile.h"

namespace candora {

namespace {

// The slot keeps its grid time, but all four prices are the marker, so holdsBar is false for it.
HistoricalRecord emptySlot(int32_t time) { return {time, kMissingValue, kMissingValue, kMissingValue, kMissingValue}; }

// This divides and truncates toward zero. With a step of 60 and firstTime 600, time 780 is slot 3.
// A time up to one step before firstTime also comes out as 0.
int64_t slotIndex(const PriceSeries& series, int64_t time) {
  return (time - series.firstTime) / minutesOf(series.step);
}

void requireOneGrid(const PriceSeries& lower, const PriceSeries& upper) {
  const int64_t minutes = minutesOf(lower.step);
  // The distance between the first times must be a whole number of steps, or the upper slots would
  // not land on whole merged indices. Example: at 60 minutes, first times 600 and 690 differ by 90
  // and throw.
  if (!(lower.step == upper.step) || (int64_t(upper.firstTime) - lower.firstTime) % minutes != 0)
    throw ConvertError(withArguments(trText("PriceSeries",
                                            "Two price series of different time steps or grids cannot "
                                            "be laid over each other (%1 from %2, %3 from %4)"),
                                     {toCandleString(lower.step), formatIsoMinutes(lower.firstTime),
                                      toCandleString(upper.step), formatIsoMinutes(upper.firstTime)}));
}

}  // namespace

// Only close is judged. A record with a close counts as a bar even when its other fields hold the
// marker.
bool holdsBar(const HistoricalRecord& record) { return isValidValue(record.close); }

int32_t PriceSeries::lastTime() const {
  if (slots.empty()) return firstTime;
  return slots.back().time;
}

const HistoricalRecord* PriceSeries::slotAt(int32_t time) const {
  if (slots.empty()) return nullptr;
  // The time is floored to its bar start first. The time < firstTime test below is needed because
  // truncation maps times just before firstTime to index 0.
  const int64_t index = slotIndex(*this, floorToTimeStep(time, step));
  if (time < firstTime || index < 0 || index >= static_cast<int64_t>(slots.size())) return nullptr;
  return &slots[static_cast<std::size_t>(index)];
}

PriceSeries seriesFromBars(TimeStep step, const std::vector<HistoricalRecord>& bars) {
  PriceSeries series;
  series.step = step;
  if (bars.empty()) return series;
  const int32_t minutes = minutesOf(step);
  // The bars must be in time order and on the grid: the first bar fixes the grid and the last bar
  // fixes the slot count.
  series.firstTime = bars.front().time;
  const auto slotOf = [&](int32_t time) {
    return static_cast<std::size_t>((static_cast<int64_t>(time) - series.firstTime) / minutes);
  };
  // Example: step 60, bars at 600 and 780 give 4 slots (600, 660, 720, 780), with 660 and 720
  // empty.
  const std::size_t slots = slotOf(bars.back().time) + 1;
  series.slots.resize(slots);
  for (std::size_t s = 0; s < slots; ++s)
    series.slots[s] = emptySlot(static_cast<int32_t>(series.firstTime + static_cast<int64_t>(s) * minutes));
  // Two bars in one slot leave the later one.
  for (const HistoricalRecord& bar : bars) series.slots[slotOf(bar.time)] = bar;
  return series;
}

std::vector<HistoricalRecord> barsOf(const PriceSeries& series) {
  std::vector<HistoricalRecord> bars;
  // Empty slots are dropped, so a series with gaps gives fewer bars than slots.
  for (const HistoricalRecord& slot : series.slots)
    if (holdsBar(slot)) bars.push_back(slot);
  return bars;
}

int64_t slotsBetween(const PriceSeries& lower, const PriceSeries& upper) {
  if (lower.slots.empty() || upper.slots.empty()) return 0;
  const bool lowerFirst = lower.firstTime <= upper.firstTime;
  // The series that starts first supplies the end; the other supplies the start. The lower series'
  // step stands for both.
  const int64_t end = (lowerFirst ? lower : upper).lastTime(), next = (lowerFirst ? upper : lower).firstTime;
  // Example, step 60: end 780 and next 1020 give 240/60 - 1 = 3 slots (840, 900, 960). Series that
  // meet give 0, and overlap is clamped to 0.
  return std::max<int64_t>(0, (next - end) / minutesOf(lower.step) - 1);
}

PriceSeries overlaySeries(const PriceSeries& lower, const PriceSeries& upper) {
  // An empty side is returned as the other side, before the grid check, so it never throws.
  if (lower.slots.empty()) return upper;
  if (upper.slots.empty()) return lower;
  requireOneGrid(lower, upper);
  const int64_t minutes = minutesOf(lower.step);
  PriceSeries merged;
  merged.step = lower.step;
  merged.firstTime = std::min(lower.firstTime, upper.firstTime);
  const int64_t last = std::max(lower.lastTime(), upper.lastTime());
  // Example, step 60: lower 600..780 and upper 900..960 give (960-600)/60 + 1 = 7 slots.
  const auto count = static_cast<std::size_t>((last - merged.firstTime) / minutes + 1);
  merged.slots.resize(count);
  for (std::size_t s = 0; s < count; ++s)
    merged.slots[s] = emptySlot(static_cast<int32_t>(merged.firstTime + static_cast<int64_t>(s) * minutes));
  // The order matters: lower is copied first, slot for slot, and upper second, only where it holds
  // a bar. Upper's empty slots therefore never erase lower's bars.
  for (const PriceSeries* layer : {&lower, &upper}) {
    // This offset is exact because requireOneGrid has put both series on one grid.
    const auto offset = static_cast<std::size_t>(slotIndex(merged, layer->firstTime));
    for (std::size_t s = 0; s < layer->slots.size(); ++s)
      if (layer == &lower || holdsBar(layer->slots[s])) merged.slots[offset + s] = layer->slots[s];
  }
  return merged;
}

PriceFileSeries readPriceFileSeries(const std::string& fileName) {
  // decodePriceFile checks the size against the header and returns the slots unmasked, one per
  // grid slot.
  PriceFileContent content = decodePriceFile(readWholeFile(fileName), fileName);
  PriceFileSeries file;
  file.header = content.header;
  file.series.step = content.header.timeStep;
  file.series.firstTime = content.header.firstTime;
  file.series.slots = std::move(content.slots);
  return file;
}

std::vector<std::string> priceLayerFiles(Pair pair, TimeStep step) {
  const std::string relative = priceFileRelativeName(pair, step);
  std::vector<std::string> layers;
  std::error_code ec;
  // The bottom layer comes first. The error_code makes a failing check count as absent instead of
  // throwing; an empty user path is skipped.
  for (const std::string& file : {applicationPath() + relative, userDataFile(relative)})
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) layers.push_back(file);
  return layers;
}

std::string priceLayersIdentity(Pair pair, TimeStep step) {
  std::string identity;
  for (const std::string& file : priceLayerFiles(pair, step)) {
    std::error_code ec;
    // On an error, the error_code forms return uintmax_t(-1) and the minimum file time, so the
    // identity still changes when a layer does.
    const auto size = std::filesystem::file_size(file, ec);
    const auto changed = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
    identity += file + " " + std::to_string(size) + " " + std::to_string(changed) + "\n";
  }
  return identity;
}

PriceSeries readLayeredSeries(Pair pair, TimeStep step) {
  const std::vector<std::string> layers = priceLayerFiles(pair, step);
  if (layers.empty())
    throw FileError(withArguments(trText("PriceSeries", "The price file \"%1\" does not exist"),
                                  {historicalDataFileName(pair, step)}));
  PriceSeries merged;
  for (const std::string& file : layers) {
    PriceFileSeries layer = readPriceFileSeries(file);
    // A misplaced file of another pair or step would otherwise be mixed into the series.
    if (!(layer.header.pair == pair) || !(layer.header.timeStep == step))
      throw ConvertError(withArguments(trText("PriceSeries", "\"%1\": its header names %2 %3, not %4 %5"),
                                       {file, toString(layer.header.pair), toCandleString(layer.header.timeStep),
                                        toString(pair), toCandleString(step)}));
    // The first layer with slots is taken as it is, and each later one goes on top. A layer with
    // no slots is replaced by the next.
    merged = merged.slots.empty() ? std::move(layer.series) : overlaySeries(merged, layer.series);
  }
  return merged;
}

}  // namespace candora
