// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoricalDataWriter.h"

#include "AtomicFile.h"
#include "DateTime.h"
#include "Errors.h"
#include "MissingValue.h"
#include "PriceMask.h"
#include "RecordFile.h"
#include "Translation.h"

namespace candora {

namespace {

// A bar can be stored only if all four of its prices pass canMaskPrice, so an out-of-range price
// throws instead of being written.
bool canStore(const HistoricalRecord& bar) {
  return canMaskPrice(bar.open) && canMaskPrice(bar.high) && canMaskPrice(bar.low) && canMaskPrice(bar.close);
}

}  // namespace

void writeHistoricalDataFile(const std::string& fileName, Pair pair, TimeStep step,
                             const std::vector<HistoricalRecord>& bars) {
  if (bars.empty())
    throw ConvertError(withArguments(trText("HistoricalDataWriter", "\"%1\": no bars to write"), {fileName}));
  PriceFileHeader header;
  header.pair = pair;
  header.timeStep = step;
  header.firstTime = bars.front().time;
  header.lastTime = bars.back().time;
  // The step is checked before minutesOf and the slot count use it.
  if (ordinal(step) >= kTimeStepCount)
    throw ConvertError(withArguments(trText("HistoricalDataWriter", "\"%1\": unknown time step"), {fileName}));
  const int64_t minutes = minutesOf(step);
  int64_t slots = 0;
  try {
    // A ConvertError from the slot count is rethrown with a message that names the step's grid.
    slots = priceFileSlotCount(header, fileName);
  } catch (const ConvertError&) {
    throw ConvertError(withArguments(trText("HistoricalDataWriter", "\"%1\": bar times do not lie on one grid of %2"),
                                     {fileName, toCandleString(step)}));
  }

  std::string bytes(static_cast<std::size_t>(priceFileSizeFor(slots)), '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  encodePriceFileHeader(out, header);
  // Every slot is first filled with the marker, so a slot that no bar lands on reads as empty. The
  // offset of slot s is priceFileSizeFor(s), which is the header plus s records.
  for (int64_t s = 0; s < slots; ++s) {
    unsigned char* rec = out + priceFileSizeFor(s);
    for (int f = 0; f < 4; ++f) writeInt32LE(rec + 4 * f, kMissingValue);
  }
  // This starts one step before the first bar, so the first bar passes the order check.
  int64_t previous = static_cast<int64_t>(header.firstTime) - minutes;
  for (const HistoricalRecord& bar : bars) {
    const int64_t fromFirst = static_cast<int64_t>(bar.time) - header.firstTime;
    // With a 60-minute step and firstTime 0, a bar at 120 goes to slot 2. A bar at 90 leaves a
    // remainder of 30 and throws. A repeated time is not greater than previous and throws too.
    if (bar.time <= previous || fromFirst % minutes != 0)
      throw ConvertError(
          withArguments(trText("HistoricalDataWriter", "\"%1\": bar at %2 is out of order or off the grid"),
                        {fileName, formatIsoMinutes(bar.time)}));
    if (!canStore(bar))
      throw ConvertError(withArguments(
          trText("HistoricalDataWriter", "\"%1\": a price of the bar at %2 lies beyond what a price file can hold"),
          {fileName, formatIsoMinutes(bar.time)}));
    previous = bar.time;
    encodePriceRecord(out + priceFileSizeFor(fromFirst / minutes), bar);
  }
  // The whole file is built in memory before anything is written, so a throw above leaves any
  // existing file as it was.
  writeFileAtomically(fileName, bytes);
}

}  // namespace candora
