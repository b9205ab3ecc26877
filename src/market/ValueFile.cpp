// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueFile.h"

#include <bit>
#include <cmath>

#include "Errors.h"
#include "Rounding.h"
#include "RecordFile.h"
#include "Translation.h"

namespace candora {

namespace {

// A header field the loader steers by: it must be a number a 32-bit serial can hold, or the grid
// arithmetic would run on garbage.
int32_t wholeField(float value, const std::string& fileName, const char* what) {
  // Rejects NaN, infinities and magnitudes above 2147483520, so the rounded value fits an int32_t;
  // a finite value inside the bound with a fraction is accepted and goes through roundHalfEven.
  if (!std::isfinite(value) || std::fabs(value) > 2147483520.0f)
    throw ConvertError(withArguments(trText("ValueFile", "\"%1\": the header's %2 is not a whole number"),
                                     {fileName, trText("ValueFile", what)}));
  return static_cast<int32_t>(roundHalfEven(value));
}

// Fields nobody steers by are kept as read; an impossible value becomes an impossible ordinal that
// a checker can point at, never undefined arithmetic.
uint8_t ordinalField(float value) {
  // NaN or infinity gives 255; otherwise the value is rounded in the current rounding mode, by
  // default to nearest, and anything outside 0 to 255 also gives 255: 3.6 → 4, -1 → 255, 300 →
  // 255.
  if (!std::isfinite(value)) return 255;
  const double rounded = std::nearbyint(static_cast<double>(value));
  return rounded >= 0 && rounded <= 255 ? static_cast<uint8_t>(rounded) : 255;
}

}  // namespace

// The four bytes are read as an integer by readInt32LE and their bits reinterpreted by bit_cast,
// not converted as a number; putValue does the reverse.
float valueAt(const unsigned char* bytes) { return std::bit_cast<float>(static_cast<uint32_t>(readInt32LE(bytes))); }

void putValue(unsigned char* bytes, float value) {
  writeInt32LE(bytes, static_cast<int32_t>(std::bit_cast<uint32_t>(value)));
}

// Only floats 0 to 5 are read, so 24 bytes are enough, as ValueList's readHeader passes. The step
// is checked as a whole number and then for range before fromOrdinal sees it.
ValueListHeader decodeValueFileHeader(const unsigned char* raw, const std::string& name) {
  ValueListHeader h;
  h.pair = fromOrdinal<Pair>(ordinalField(valueAt(raw + kValueSize * kValueHeaderPair)));
  const int32_t step =
      wholeField(valueAt(raw + kValueSize * kValueHeaderStep), name, CANDORA_TR_NOOP("ValueFile", "time step"));
  if (step < 0 || step >= kTimeStepCount)
    throw ConvertError(withArguments(trText("ValueFile", "\"%1\": the header names time step %2, which does not exist"),
                                     {name, std::to_string(step)}));
  h.timeStep = fromOrdinal<TimeStep>(step);
  h.valueType = fromOrdinal<CalcValueType>(ordinalField(valueAt(raw + kValueSize * kValueHeaderType)));
  h.period = fromOrdinal<CalcPeriod>(ordinalField(valueAt(raw + kValueSize * kValueHeaderPeriod)));
  h.firstTime =
      wholeField(valueAt(raw + kValueSize * kValueHeaderFirstTime), name, CANDORA_TR_NOOP("ValueFile", "first time"));
  h.lastTime =
      wholeField(valueAt(raw + kValueSize * kValueHeaderLastTime), name, CANDORA_TR_NOOP("ValueFile", "last time"));
  return h;
}

int64_t valueFileSlotCount(const ValueListHeader& h, const std::string& fileName) {
  const int64_t minutes = minutesOf(h.timeStep);
  // Taken in 64 bits, so last 2000000000 and first -2000000000 cannot overflow. Example: with a
  // step of 60 minutes, 0 to 180 gives 4 slots, and 0 to 150 throws.
  const int64_t span = static_cast<int64_t>(h.lastTime) - h.firstTime;
  if (minutes <= 0 || span < 0 || span % minutes != 0)
    throw ConvertError(withArguments(
        trText("ValueFile", "\"%1\": the header's first and last time do not lie on one grid"), {fileName}));
  return span / minutes + 1;
}

// Given k, this is also the byte offset of slot k: 10 slots need 4 × (20 + 10) = 120 bytes.
int64_t valueFileSizeFor(int64_t slots) { return kValueSize * (kValueHeaderFloats + slots); }

ValueFileContent decodeValueFile(std::string_view bytes, const std::string& fileName) {
  if (bytes.size() < static_cast<std::size_t>(kValueHeaderBytes))
    throw FileError(
        withArguments(trText("ValueFile", "\"%1\" is shorter than the header of an indicator file"), {fileName}));
  const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
  ValueFileContent file;
  file.header = decodeValueFileHeader(raw, fileName);
  const int64_t slots = valueFileSlotCount(file.header, fileName);
  // Checked before resize so a damaged header cannot cause a huge allocation: 1000 promised slots
  // need 4080 bytes, and a 480-byte file is reported as holding (480 − 80) / 4 = 100. Bytes past
  // the last slot are ignored.
  if (static_cast<uint64_t>(valueFileSizeFor(slots)) > bytes.size())
    throw FileError(withArguments(
        trText("ValueFile", "Read beyond end of file \"%1\": the header promises %2 values, the file holds %3"),
        {fileName, std::to_string(slots), std::to_string((bytes.size() - kValueHeaderBytes) / kValueSize)}));
  file.values.resize(static_cast<std::size_t>(slots));
  for (int64_t k = 0; k < slots; ++k) file.values[static_cast<std::size_t>(k)] = valueAt(raw + valueFileSizeFor(k));
  return file;
}

ValueFileContent readValueFile(const std::string& fileName) {
  return decodeValueFile(readWholeFile(fileName), fileName);
}

}  // namespace candora
