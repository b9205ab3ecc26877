// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueListWriter.h"

#include <bit>
#include <string_view>

#include "AtomicFile.h"
#include "DateTime.h"
#include "Errors.h"
#include "RecordFile.h"
#include "Translation.h"

namespace candora {

namespace {

// Validates the header against the value count before any byte is prepared, throwing every problem
// as a ConvertError prefixed with the quoted file name.
void checkHeader(const std::string& fileName, const ValueListHeader& header, std::size_t valueCount) {
  const auto fail = [&fileName](const std::string& problem) {
    throw ConvertError(withArguments(trText("ValueListWriter", "\"%1\": %2"), {fileName, problem}));
  };
  // The step is checked first because the grid message below names it through toCandleString,
  // which would throw IndexError for an unknown ordinal.
  if (ordinal(header.timeStep) >= kTimeStepCount) fail(trText("ValueListWriter", "unknown time step"));
  int64_t slots = 0;
  try {
    slots = valueFileSlotCount(header, fileName);
  } catch (const ConvertError&) {
    fail(withArguments(trText("ValueListWriter", "first and last time do not lie on one grid of %1"),
                       {toCandleString(header.timeStep)}));
  }
  // The reader takes the times back from floats; beyond this they would come back as other minutes.
  const auto exact = [](int32_t t) { return t >= -kLargestExactFloatInteger && t <= kLargestExactFloatInteger; };
  if (!exact(header.firstTime) || !exact(header.lastTime))
    fail(withArguments(trText("ValueListWriter", "times before %1 or after %2 cannot be stored"),
                       {formatIsoMinutes(-kLargestExactFloatInteger), formatIsoMinutes(kLargestExactFloatInteger)}));
  // Compared in 64 bits, since the slot count is 64-bit.
  if (static_cast<int64_t>(valueCount) != slots)
    fail(withArguments(trText("ValueListWriter", "%1 values given for %2 slots"),
                       {std::to_string(valueCount), std::to_string(slots)}));
}

}  // namespace

void writeValueListFile(AtomicFileBatch& batch, const std::string& fileName, const ValueListHeader& header,
                        std::span<const float> values) {
  // Checked before anything reaches the batch, so a rejected header leaves the batch unchanged.
  checkHeader(fileName, header, values.size());
  // Zero-initialised so that every header byte past the six fields stays zero.
  unsigned char head[kValueHeaderBytes] = {};
  // Each field sits at its index times kValueSize, and each enum is stored as its ordinal.
  putValue(head + kValueSize * kValueHeaderPair, ordinal(header.pair));
  putValue(head + kValueSize * kValueHeaderStep, ordinal(header.timeStep));
  putValue(head + kValueSize * kValueHeaderType, ordinal(header.valueType));
  putValue(head + kValueSize * kValueHeaderPeriod, ordinal(header.period));
  // checkHeader has already confirmed that both times survive this conversion unchanged.
  putValue(head + kValueSize * kValueHeaderFirstTime, static_cast<float>(header.firstTime));
  putValue(head + kValueSize * kValueHeaderLastTime, static_cast<float>(header.lastTime));
  std::string_view body;
  // Declared outside the branch so the view in body stays valid until batch.add.
  std::string encoded;
  if constexpr (std::endian::native == std::endian::little) {
    // The values in memory are already the file's bytes: written from the caller's buffer as they are.
    body = std::string_view(reinterpret_cast<const char*>(values.data()), values.size_bytes());
  } else {
    // Big-endian machines write each value through putValue into the file's byte order.
    encoded.resize(values.size_bytes());
    for (std::size_t i = 0; i < values.size(); ++i)
      putValue(reinterpret_cast<unsigned char*>(encoded.data()) + kValueSize * i, values[i]);
    body = encoded;
  }
  // The header goes first, then one value per slot.
  const std::string_view pieces[] = {std::string_view(reinterpret_cast<const char*>(head), sizeof head), body};
  batch.add(fileName, pieces);
}

void writeValueListFile(const std::string& fileName, const ValueListHeader& header, const std::vector<float>& values) {
  // A single-file batch; the file appears under its name only when commit runs.
  AtomicFileBatch batch;
  writeValueListFile(batch, fileName, header, values);
  batch.commit();
}

}  // namespace candora
