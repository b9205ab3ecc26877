// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one home of the indicator file layout (valueList/*.vll): little-endian 32-bit floats, 20 of
// header (pair, step, value type, period, first and last time as whole numbers), then one value
// per grid slot from the first time to the last. Everything that reads these bytes goes through here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Vocabulary.h"
#include "PairInfo.h"

namespace candora {

constexpr int kValueSize = 4;
constexpr int kValueHeaderFloats = 20;
constexpr int kValueHeaderBytes = kValueSize * kValueHeaderFloats;
// Header float positions.
constexpr int kValueHeaderPair = 0, kValueHeaderStep = 1, kValueHeaderType = 2, kValueHeaderPeriod = 3,
              kValueHeaderFirstTime = 4, kValueHeaderLastTime = 5;
constexpr int kValueHeaderFieldsRead = 6;
// Every whole number up to this magnitude survives the trip through a 32-bit float.
constexpr int32_t kLargestExactFloatInteger = 16777216;

struct ValueListHeader {
  Pair pair{};
  TimeStep timeStep{};
  CalcValueType valueType{};
  CalcPeriod period{};
  int32_t firstTime = 0;
  int32_t lastTime = 0;
};

float valueAt(const unsigned char* bytes);
void putValue(unsigned char* bytes, float value);

// Decodes the six header fields read from the first kValueHeaderFieldsRead floats. Throws
// ConvertError naming the file for a header that cannot steer a load (times or step not whole
// numbers a serial can hold, an unknown time step); pair, type and period are kept as read, an
// impossible one as ordinal 255.
ValueListHeader decodeValueFileHeader(const unsigned char* bytes, const std::string& fileName);

// The slots a header promises, counted wide; throws ConvertError naming the file when the first
// and last time do not lie on one grid of the header's step.
int64_t valueFileSlotCount(const ValueListHeader& header, const std::string& fileName);
int64_t valueFileSizeFor(int64_t slots);

struct ValueFileContent {
  ValueListHeader header;
  std::vector<float> values;  // one per slot, as stored (a damaged one may not be a number)
};

// A whole file from its bytes; the size is checked against the header before anything is
// allocated: FileError for a file shorter than its header promises, ConvertError as above.
ValueFileContent decodeValueFile(std::string_view bytes, const std::string& fileName);
ValueFileContent readValueFile(const std::string& fileName);

}  // namespace candora
