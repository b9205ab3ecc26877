// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoricalData.h"

#include "DataFolders.h"
#include "Errors.h"
#include "Mirror.h"
#include "MissingValue.h"
#include "PriceSeries.h"
#include "RecordFile.h"
#include "SlotWindow.h"
#include "WindowRead.h"
#include "Translation.h"

namespace candora {

namespace {

// The header sits at offset 0 with a fixed size; decoding gets the file name for its error
// messages.
PriceFileHeader readHeader(const RecordFile& file) {
  unsigned char header[kPriceHeaderBytes];
  file.readAt(0, header, sizeof header);
  return decodePriceFileHeader(header, file.fileName());
}

// The record traits readWindow uses: slot size, file size for a slot count, how to decode a stored
// record and what to put in slots the file lacks.
struct PriceRecords {
  using Record = HistoricalRecord;
  static constexpr int kRecordSize = kPriceRecordSize;
  static int64_t fileSizeFor(int64_t slots) { return priceFileSizeFor(slots); }
  static HistoricalRecord missing(int32_t time) {
    // A slot without a record gets its own time and kMissingValue in all four prices.
    return {time, kMissingValue, kMissingValue, kMissingValue, kMissingValue};
  }
  static HistoricalRecord decode(const unsigned char* record, int32_t time) { return decodePriceRecord(record, time); }
};

}  // namespace

std::string priceFileRelativeName(Pair pair, TimeStep step) {
  return "ohlc/" + toString(pair) + "_" + toString(step) + ".hst";
}

std::string historicalDataFileName(Pair pair, TimeStep step) { return findDataFile(priceFileRelativeName(pair, step)); }

PriceFileHeader readPriceFileHeader(const std::string& fileName) { return readHeader(RecordFile(fileName)); }

const HistoricalRecord& HistoricalData::at(int index) const {
  if (index < 0 || index >= count())
    throw IndexError(withArguments(trText("HistoricalData", "Bar index %1 is outside the %2 loaded bars"),
                                   {std::to_string(index), std::to_string(count())}));
  return records_[static_cast<std::size_t>(index)];
}

void HistoricalData::load(Pair pair, TimeStep step, int32_t time, int32_t count) {
  // The start is floored to the step's slot, and the end is count slots later, so every layer
  // reads the same slot times.
  const int32_t startTime = floorToTimeStep(time, step);
  const int32_t endTime = windowEndTime(startTime, step, count);
  const std::vector<std::string> layers = priceLayerFiles(pair, step);
  // Without any layer the data root's file is read, for the error that names it.
  loadFile(layers.empty() ? historicalDataFileName(pair, step) : layers.front(), startTime, endTime);
  // Later layers are laid over earlier ones in the order priceLayerFiles returns.
  for (std::size_t k = 1; k < layers.size(); ++k) {
    HistoricalData upper;
    upper.loadFile(layers[k], startTime, endTime);
    // Both windows hold one record per slot of the same times unless a header lies about its step.
    if (!(upper.timeStep == timeStep) || upper.records_.size() != records_.size())
      throw ConvertError(withArguments(trText("HistoricalData", "\"%1\": its header's time step differs from \"%2\"'s"),
                                       {layers[k], layers.front()}));
    for (std::size_t i = 0; i < records_.size(); ++i)
      if (holdsBar(upper.records_[i])) records_[i] = upper.records_[i];
  }
}

void HistoricalData::loadFile(const std::string& fileName, int32_t startTime, int32_t endTime) {
  // Cleared first so records of an earlier load never mix with this file's.
  clear();
  const RecordFile file(fileName);
  const PriceFileHeader header = readHeader(file);
  pair = header.pair;
  timeStep = header.timeStep;
  readWindow<PriceRecords>(file, SlotRange{timeStep, header.firstTime, header.lastTime}, startTime, endTime, records_);
}

void HistoricalData::minMax(int32_t& low, int32_t& high, int fromIndex, int toIndex) const {
  // Sentinels far outside any price; a bound left at its sentinel, because no bar in
  // fromIndex..toIndex held a valid value, becomes kMissingValue. The range is inclusive and at()
  // throws outside the loaded bars.
  constexpr int32_t kNoMax = -10000000, kNoMin = 10000000;
  int32_t runningMax = kNoMax, runningMin = kNoMin;
  for (int i = fromIndex; i <= toIndex; ++i) {
    const HistoricalRecord& r = at(i);
    if (isValidValue(r.high) && r.high > runningMax) runningMax = r.high;
    if (isValidValue(r.low) && r.low < runningMin) runningMin = r.low;
  }
  high = runningMax == kNoMax ? kMissingValue : runningMax;
  low = runningMin == kNoMin ? kMissingValue : runningMin;
}

void HistoricalData::reflect(int32_t pivot) {
  // Every loaded bar is replaced by reflectBar's result around the pivot.
  for (HistoricalRecord& bar : records_) bar = reflectBar(bar, pivot);
}

}  // namespace candora
