// SPDX-License-Identifier: GPL-3.0-or-later
#include "PriceFile.h"

#include "DateTime.h"
#include "Errors.h"
#include "PriceMask.h"
#include "RecordFile.h"
#include "Translation.h"

namespace candora {

// The header holds five little-endian int32 fields at offsets 0, 16, 32, 48 and 64.
PriceFileHeader decodePriceFileHeader(const unsigned char* bytes, const std::string& fileName) {
  PriceFileHeader h;
  h.pair = fromOrdinal<Pair>(readInt32LE(bytes));
  // Only the low byte of the step word counts, so step lies in 0–255 and is checked before it
  // becomes a TimeStep.
  const int32_t step = readInt32LE(bytes + 16) & 0xff;
  if (step >= kTimeStepCount)
    throw ConvertError(withArguments(trText("PriceFile", "\"%1\": the header names time step %2, which does not exist"),
                                     {fileName, std::to_string(step)}));
  h.timeStep = fromOrdinal<TimeStep>(step);
  h.firstTime = readInt32LE(bytes + 32);
  h.lastTime = readInt32LE(bytes + 48);
  h.code = readInt32LE(bytes + 64);
  return h;
}

void encodePriceFileHeader(unsigned char* bytes, const PriceFileHeader& header) {
  writeInt32LE(bytes, ordinal(header.pair));
  // The whole ordinal is written as the step word; reading keeps only its low byte.
  writeInt32LE(bytes + 16, ordinal(header.timeStep));
  writeInt32LE(bytes + 32, header.firstTime);
  writeInt32LE(bytes + 48, header.lastTime);
  writeInt32LE(bytes + 64, header.code);
}

int64_t priceFileSlotCount(const PriceFileHeader& h, const std::string& fileName) {
  const int64_t minutes = minutesOf(h.timeStep);
  const int64_t span = static_cast<int64_t>(h.lastTime) - h.firstTime;
  // A step with no positive length, a last time before the first, or a span that is not a whole
  // number of steps throws ConvertError.
  if (minutes <= 0 || span < 0 || span % minutes != 0)
    throw ConvertError(withArguments(
        trText("PriceFile", "\"%1\": the header's first and last time do not lie on one grid"), {fileName}));
  // A span of 180 with a 60-minute step gives 180 / 60 + 1 = 4 slots, counting both ends.
  return span / minutes + 1;
}

// The header takes kPriceHeaderRecords records, so this is the file size for `slots` bars and also
// the byte offset of slot number `slots`.
int64_t priceFileSizeFor(int64_t slots) { return kPriceRecordSize * (kPriceHeaderRecords + slots); }

HistoricalRecord decodePriceRecord(const unsigned char* record, int32_t time) {
  HistoricalRecord r;
  r.time = time;
  // Each field is unmasked with its own field and the bar's time, so encodePriceRecord must mask
  // with the same time for a round trip.
  r.open = unmaskPrice(readInt32LE(record), PriceField::Open, time);
  r.high = unmaskPrice(readInt32LE(record + 4), PriceField::High, time);
  r.low = unmaskPrice(readInt32LE(record + 8), PriceField::Low, time);
  r.close = unmaskPrice(readInt32LE(record + 12), PriceField::Close, time);
  return r;
}

void encodePriceRecord(unsigned char* record, const HistoricalRecord& bar) {
  writeInt32LE(record, maskPrice(bar.open, PriceField::Open, bar.time));
  writeInt32LE(record + 4, maskPrice(bar.high, PriceField::High, bar.time));
  writeInt32LE(record + 8, maskPrice(bar.low, PriceField::Low, bar.time));
  writeInt32LE(record + 12, maskPrice(bar.close, PriceField::Close, bar.time));
}

PriceFileContent decodePriceFile(std::string_view bytes, const std::string& fileName) {
  // The size is checked before the header is decoded, so decoding never reads past a short buffer.
  if (bytes.size() < static_cast<std::size_t>(kPriceHeaderBytes))
    throw FileError(
        withArguments(trText("PriceFile", "\"%1\" is shorter than the header of a price file"), {fileName}));
  const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
  PriceFileContent file;
  file.header = decodePriceFileHeader(raw, fileName);
  const int64_t slots = priceFileSlotCount(file.header, fileName);
  // The required size is compared without sign against the buffer; bytes beyond the promised bars
  // are ignored.
  if (static_cast<uint64_t>(priceFileSizeFor(slots)) > bytes.size())
    throw FileError(withArguments(
        trText("PriceFile", "Read beyond end of file \"%1\": the header promises %2 bars, the file holds %3"),
        {fileName, std::to_string(slots), std::to_string((bytes.size() - kPriceHeaderBytes) / kPriceRecordSize)}));
  const int64_t minutes = minutesOf(file.header.timeStep);
  // Slots are sized once and then filled in place.
  file.slots.resize(static_cast<std::size_t>(slots));
  for (int64_t s = 0; s < slots; ++s) {
    // Every slot lies between the first and the last time, so its time fits even when s × minutes
    // does not.
    const auto t = static_cast<int32_t>(file.header.firstTime + s * minutes);
    // priceFileSizeFor(s) is the offset of slot s's record, since the header records come first.
    file.slots[static_cast<std::size_t>(s)] = decodePriceRecord(raw + priceFileSizeFor(s), t);
  }
  return file;
}

}  // namespace candora
