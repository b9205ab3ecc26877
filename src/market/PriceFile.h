// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one home of the price file layout (ohlc/PAIR_span.hst): 16-byte records of four
// little-endian int32, 20 header records, then one masked record per grid slot from the header's
// first time to its last. Everything that reads or writes these bytes goes through here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Vocabulary.h"
#include "PairInfo.h"

namespace candora {

struct HistoricalRecord {
  int32_t time = 0;  // MinuteTime of the bar start
  int32_t low = 0;
  int32_t high = 0;
  int32_t open = 0;
  int32_t close = 0;
};

constexpr int kPriceRecordSize = 16;
constexpr int kPriceHeaderRecords = 20;
constexpr int kPriceHeaderBytes = kPriceRecordSize * kPriceHeaderRecords;

struct PriceFileHeader {
  Pair pair{};
  TimeStep timeStep{};
  int32_t firstTime = 0;
  int32_t lastTime = 0;
  int32_t code = 0;
};

// Decodes the 320 header bytes. A time step outside the vocabulary would leave the grid without a
// length, so it is an ConvertError naming the file; nothing else is judged here.
PriceFileHeader decodePriceFileHeader(const unsigned char* bytes, const std::string& fileName);
void encodePriceFileHeader(unsigned char* bytes, const PriceFileHeader& header);

// The slots a header promises, counted wide; throws ConvertError naming the file when the first
// and last time do not lie on one grid of the header's step.
int64_t priceFileSlotCount(const PriceFileHeader& header, const std::string& fileName);
int64_t priceFileSizeFor(int64_t slots);

// One stored record of the bar starting at `time`, unmasked; the marker stays the marker.
HistoricalRecord decodePriceRecord(const unsigned char* record, int32_t time);
void encodePriceRecord(unsigned char* record, const HistoricalRecord& bar);

struct PriceFileContent {
  PriceFileHeader header;
  std::vector<HistoricalRecord> slots;  // every slot from firstTime to lastTime, unmasked
};

// A whole file from its bytes. The size is checked against the header before anything is
// allocated: FileError for a file shorter than its header promises, ConvertError for a header
// that describes no grid; both name the file.
PriceFileContent decodePriceFile(std::string_view bytes, const std::string& fileName);

}  // namespace candora
