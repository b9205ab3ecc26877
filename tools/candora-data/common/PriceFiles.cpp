// SPDX-License-Identifier: GPL-3.0-or-later
#include "PriceFiles.h"

#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "LargeBuffers.h"
#include "PriceFile.h"
#include "RecordFile.h"
#include "TextParsing.h"

namespace candora::data {

namespace {

// Digits alone, without a sign or a leading zero, as the file names are written.
bool parseOrdinal(std::string_view text, int count, uint8_t& ordinal) {
  const std::optional<uint64_t> value = parseDigits(text);
  if (!value || *value >= static_cast<uint64_t>(count) || std::to_string(*value) != text) return false;
  ordinal = static_cast<uint8_t>(*value);
  return true;
}

// What decodePriceFile makes of `bytes`, the records decoded by two threads, each half of them by
// the format's own record decoder. Anything decodePriceFile would refuse goes to it, for its error.
PriceFileContent decodeOnTwoThreads(std::string_view bytes, const std::string& fileName) {
  constexpr int64_t kWorthASecondThread = 1 << 16;
  const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < static_cast<std::size_t>(kPriceHeaderBytes)) return decodePriceFile(bytes, fileName);
  PriceFileContent file;
  file.header = decodePriceFileHeader(raw, fileName);
  const int64_t slots = priceFileSlotCount(file.header, fileName);
  if (slots < kWorthASecondThread || static_cast<uint64_t>(priceFileSizeFor(slots)) > bytes.size())
    return decodePriceFile(bytes, fileName);
  const int64_t minutes = minutesOf(file.header.timeStep);
  reserveLarge(file.slots, static_cast<std::size_t>(slots));
  file.slots.resize(static_cast<std::size_t>(slots));
  const auto decode = [&](int64_t from, int64_t to) {
    for (int64_t s = from; s < to; ++s)
      file.slots[static_cast<std::size_t>(s)] =
          decodePriceRecord(raw + priceFileSizeFor(s), static_cast<int32_t>(file.header.firstTime + s * minutes));
  };
  std::thread helper(decode, slots / 2, slots);
  decode(0, slots / 2);
  helper.join();
  return file;
}

// The file read whole, then decoded on two threads. It is read rather than mapped: a mapped file
// that another program shortens while we decode it would kill the process with a bus error
// instead of giving a message that names the file.
PriceFileContent readPriceFileOnTwoThreads(const std::string& fileName) {
  return decodeOnTwoThreads(readWholeFile(fileName), fileName);
}

}  // namespace

PriceFile readWholePriceFile(const std::string& fileName) {
  PriceFileContent content = readPriceFileOnTwoThreads(fileName);
  PriceFile file;
  file.header = content.header;
  file.series.step = content.header.timeStep;
  file.series.firstTime = content.header.firstTime;
  file.series.slots = std::move(content.slots);
  return file;
}

std::optional<PriceFileName> parsePriceFileName(const std::string& name) {
  const std::string suffix = ".hst";
  if (name.size() <= suffix.size() || !name.ends_with(suffix)) return std::nullopt;
  const std::size_t underscore = name.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  const std::string pairText = name.substr(0, underscore);
  const std::string spanText = name.substr(underscore + 1, name.size() - suffix.size() - underscore - 1);
  for (uint8_t p = 0; p < kPairCount; ++p) {
    if (toString(Pair(p)) != pairText) continue;
    for (uint8_t s = 0; s < kTimeStepCount; ++s)
      if (toString(TimeStep(s)) == spanText) return PriceFileName{Pair(p), TimeStep(s)};
  }
  return std::nullopt;
}

std::optional<ValueFileName> parseValueFileName(const std::string& name) {
  const std::string suffix = ".vll";
  if (name.size() <= suffix.size() || !name.ends_with(suffix)) return std::nullopt;
  const std::vector<std::string_view> parts =
      splitAt(std::string_view(name).substr(0, name.size() - suffix.size()), '_');
  if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
  uint8_t pair = 0, step = 0, type = 0, period = 0;
  if (!parseOrdinal(parts[0], kPairCount, pair) || !parseOrdinal(parts[1], kTimeStepCount, step) ||
      !parseOrdinal(parts[2], kCalcValueTypeCount, type))
    return std::nullopt;
  const bool takesPeriod = periodGroup(CalcValueType(type)) != 0;
  if (takesPeriod != (parts.size() == 4)) return std::nullopt;
  if (takesPeriod) {
    const int periods = periodGroup(CalcValueType(type)) == 1 ? 6 : kCalcPeriodCount;
    if (!parseOrdinal(parts[3], periods, period)) return std::nullopt;
  }
  return ValueFileName{Pair(pair), TimeStep(step), CalcValueType(type), CalcPeriod(period)};
}

}  // namespace candora::data
