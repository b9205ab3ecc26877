#include "HistoricalDataWriter.h"

#include "AtomicFile.h"
#include "DateTime.h"
#include "Errors.h"
#include "MissingValue.h"
#include "PriceMask.h"
#include "RecordFile.h"

namespace candora {

namespace {

bool canStore(const HistoricalRecord& bar) {
  return canMaskPrice(bar.open) && canMaskPrice(bar.high) && canMaskPrice(bar.low) && canMaskPrice(bar.close);
}

}  // namespace

void writeHistoricalDataFile(const std::string& fileName, Pair pair, TimeStep step,
                             const std::vector<HistoricalRecord>& bars) {
  if (bars.empty()) throw ConvertError("\"" + fileName + "\": no bars to write");
  PriceFileHeader header;
  header.pair = pair;
  header.timeStep = step;
  header.firstTime = bars.front().time;
  header.lastTime = bars.back().time;
  if (ordinal(step) >= kTimeStepCount) throw ConvertError("\"" + fileName + "\": unknown time step");
  const int64_t minutes = minutesOf(step);
  int64_t slots = 0;
  try {
    slots = priceFileSlotCount(header, fileName);
  } catch (const ConvertError&) {
    throw ConvertError("\"" + fileName + "\": bar times do not lie on one grid of " + toCandleString(step));
  }

  std::string bytes(static_cast<std::size_t>(priceFileSizeFor(slots)), '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  encodePriceFileHeader(out, header);
  for (int64_t s = 0; s < slots; ++s) {
    unsigned char* rec = out + priceFileSizeFor(s);
    for (int f = 0; f < 4; ++f) writeInt32LE(rec + 4 * f, kMissingValue);
  }
  int64_t previous = static_cast<int64_t>(header.firstTime) - minutes;
  for (const HistoricalRecord& bar : bars) {
    const int64_t fromFirst = static_cast<int64_t>(bar.time) - header.firstTime;
    if (bar.time <= previous || fromFirst % minutes != 0)
      throw ConvertError("\"" + fileName + "\": bar at " + formatIsoMinutes(bar.time) +
                         " is out of order or off the grid");
    if (!canStore(bar))
      throw ConvertError("\"" + fileName + "\": a price of the bar at " + formatIsoMinutes(bar.time) +
                         " lies beyond what a price file can hold");
    previous = bar.time;
    encodePriceRecord(out + priceFileSizeFor(fromFirst / minutes), bar);
  }
  writeFileAtomically(fileName, bytes);
}

}  // namespace candora
