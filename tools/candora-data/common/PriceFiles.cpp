#include "PriceFiles.h"

#include <filesystem>
#include <utility>

#include "TextFields.h"
#include "HistoricalDataWriter.h"
#include "Support.h"
#include "PriceFile.h"
#include "RecordFile.h"
#include "ValueList.h"
#include "ValueListWriter.h"

namespace candora::data {

namespace {

void createFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw EInOutError("Cannot create the folder \"" + folder + "\": " + ec.message());
}

bool parseOrdinal(const std::string& text, int count, uint8_t& ordinal) {
  int64_t value = 0;
  if (text.empty() || text[0] == '+' || text[0] == '-' || !parseWholeNumber(text, value) || value >= count ||
      std::to_string(value) != text)
    return false;
  ordinal = static_cast<uint8_t>(value);
  return true;
}

}  // namespace

PriceFile readWholePriceFile(const std::string& fileName) {
  PriceFileContent content = readPriceFile(fileName);
  PriceFile file;
  file.header = content.header;
  file.series.step = content.header.timeStep;
  file.series.firstTime = content.header.firstTime;
  file.series.slots = std::move(content.slots);
  return file;
}

std::optional<PriceFileName> parsePriceFileName(const std::string& name) {
  const std::string suffix = ".hst";
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::nullopt;
  const std::size_t underscore = name.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  const std::string pairText = name.substr(0, underscore);
  const std::string spanText = name.substr(underscore + 1, name.size() - suffix.size() - underscore - 1);
  for (uint8_t p = 0; p < Pair::kCount; ++p) {
    if (Pair(p).getToString() != pairText) continue;
    for (uint8_t s = 0; s < TimeStep::kCount; ++s)
      if (TimeStep(s).getToString() == spanText) return PriceFileName{Pair(p), TimeStep(s)};
  }
  return std::nullopt;
}

std::optional<ValueFileName> parseValueFileName(const std::string& name) {
  const std::string suffix = ".vll";
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::nullopt;
  const std::vector<std::string> parts = splitFields(name.substr(0, name.size() - suffix.size()), '_');
  if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
  uint8_t pair = 0, step = 0, type = 0, period = 0;
  if (!parseOrdinal(parts[0], Pair::kCount, pair) || !parseOrdinal(parts[1], TimeStep::kCount, step) ||
      !parseOrdinal(parts[2], CalcValueType::kCount, type))
    return std::nullopt;
  const bool takesPeriod = CalcValueType(type).getPeriodGroup() != 0;
  if (takesPeriod != (parts.size() == 4)) return std::nullopt;
  if (takesPeriod) {
    const int periods = CalcValueType(type).getPeriodGroup() == 1 ? 6 : CalcPeriod::kCount;
    if (!parseOrdinal(parts[3], periods, period)) return std::nullopt;
  }
  return ValueFileName{Pair(pair), TimeStep(step), CalcValueType(type), CalcPeriod(period)};
}

int writeIndicatorFiles(const PriceFile& file, const FileCallback& onFile) {
  createFolder(getValueListPath());
  int written = 0;
  computeIndicators(file.series, [&](const IndicatorKind& kind, const std::vector<float>& values) {
    ValueListHeader header;
    header.pair = file.header.pair;
    header.timeStep = file.header.timeStep;
    header.valueType = kind.valueType;
    header.period = kind.period;
    header.firstTime = file.header.firstTime;
    header.lastTime = file.header.lastTime;
    writeValueListFile(getValueListFileName(file.header.pair, file.header.timeStep, kind.valueType, kind.period),
                       header, values);
    ++written;
    if (onFile) onFile(written);
  });
  return written;
}

int writePriceAndIndicatorFiles(Pair pair, TimeStep step, const std::vector<HistoricalRecord>& bars,
                                const FileCallback& onFile) {
  createFolder(getOhlcPath());
  writeHistoricalDataFile(getHistoricalDataFileName(pair, step), pair, step, bars);
  PriceFile file;
  file.header.pair = pair;
  file.header.timeStep = step;
  file.header.firstTime = bars.front().time;
  file.header.lastTime = bars.back().time;
  file.series = seriesFromBars(step, bars);
  if (onFile) onFile(1);
  return 1 + writeIndicatorFiles(file, [&onFile](int written) {
           if (onFile) onFile(1 + written);
         });
}

}  // namespace candora::data
