#include "ValueListWriter.h"

#include "AtomicFile.h"
#include "DateTime.h"
#include "Errors.h"
#include "RecordFile.h"

namespace candora {

namespace {

void checkHeader(const std::string& fileName, const ValueListHeader& header, std::size_t valueCount) {
  const auto fail = [&fileName](const std::string& problem) { throw ConvertError("\"" + fileName + "\": " + problem); };
  if (header.timeStep.getOrdinal() >= TimeStep::kCount) fail("unknown time step");
  int64_t slots = 0;
  try {
    slots = valueFileSlotCount(header, fileName);
  } catch (const ConvertError&) {
    fail("first and last time do not lie on one grid of " + header.timeStep.getToCandleString());
  }
  // The reader takes the times back from floats; beyond this they would come back as other minutes.
  const auto exact = [](int32_t t) { return t >= -kLargestExactFloatInteger && t <= kLargestExactFloatInteger; };
  if (!exact(header.firstTime) || !exact(header.lastTime))
    fail("times before " + formatIsoMinutes(-kLargestExactFloatInteger) + " or after " +
         formatIsoMinutes(kLargestExactFloatInteger) + " cannot be stored");
  if (static_cast<int64_t>(valueCount) != slots)
    fail(std::to_string(valueCount) + " values given for " + std::to_string(slots) + " slots");
}

}  // namespace

void writeValueListFile(const std::string& fileName, const ValueListHeader& header, const std::vector<float>& values) {
  checkHeader(fileName, header, values.size());
  std::string bytes(static_cast<std::size_t>(kValueSize) * (kValueHeaderFloats + values.size()), '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  putValue(out + kValueSize * kValueHeaderPair, header.pair.getOrdinal());
  putValue(out + kValueSize * kValueHeaderStep, header.timeStep.getOrdinal());
  putValue(out + kValueSize * kValueHeaderType, header.valueType.getOrdinal());
  putValue(out + kValueSize * kValueHeaderPeriod, header.period.getOrdinal());
  putValue(out + kValueSize * kValueHeaderFirstTime, static_cast<float>(header.firstTime));
  putValue(out + kValueSize * kValueHeaderLastTime, static_cast<float>(header.lastTime));
  unsigned char* p = out + kValueSize * kValueHeaderFloats;
  for (const float value : values) {
    putValue(p, value);
    p += kValueSize;
  }
  writeFileAtomically(fileName, bytes);
}

}  // namespace candora
