#include "PracticeData.h"

#include <filesystem>

#include "HistoricalData.h"
#include "PracticeEngine.h"
#include "ValueList.h"

namespace candora {

namespace {

// The size of a file, or -1 when there is none.
int64_t sizeOf(const std::string& fileName) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(fileName, ec);
  return ec ? -1 : static_cast<int64_t>(size);
}

bool hasUsablePriceFile(Pair pair, TimeStep step) {
  const std::string fileName = historicalDataFileName(pair, step);
  const int64_t size = sizeOf(fileName);
  if (size < int64_t(kPriceHeaderRecords) * kPriceRecordSize) return false;
  PriceFileHeader header;
  try {
    header = readPriceFileHeader(fileName);
  } catch (const std::exception&) {
    // A header that cannot be read makes the file unusable like the short or inconsistent ones
    // checked around it: the pair and scale are simply not offered. The offer is asked at every
    // start and after every import, so a message from here would repeat; `candora-data check`
    // names what is wrong with a data folder.
    return false;
  }
  if (!(header.pair == pair) || !(header.timeStep == step) || header.lastTime < header.firstTime) return false;
  const int64_t records = (int64_t(header.lastTime) - header.firstTime) / minutesOf(step) + 1;
  if (size < (int64_t(kPriceHeaderRecords) + records) * kPriceRecordSize) return false;
  return PracticeEngine::chartStartRange(step, header.firstTime, header.lastTime).has_value();
}

// The indicator files the extra line charts read: the close, and the others for each period their
// kind takes.
bool hasIndicatorFiles(Pair pair, TimeStep step) {
  const CalcValueType types[] = {CalcValueType::Close, CalcValueType::StdDev, CalcValueType::CloseMinusAverage,
                                 CalcValueType::CloseMinusMaximum, CalcValueType::CloseMinusMinimum};
  constexpr int64_t kHeaderBytes = int64_t(kValueHeaderFloats) * kValueSize;
  for (const CalcValueType type : types) {
    const int group = periodGroup(type);
    const int periods = group == 0 ? 1 : group == 1 ? 6 : kCalcPeriodCount;
    for (int p = 0; p < periods; ++p) {
      if (sizeOf(valueListFileName(pair, step, type, fromOrdinal<CalcPeriod>(p))) < kHeaderBytes) return false;
    }
  }
  return true;
}

}  // namespace

void PracticeOffer::add(Pair pair, ScoreTimeScale scale) {
  if (ordinal(pair) < kPairCount && ordinal(scale) < kScoreTimeScaleCount)
    scales_[ordinal(pair)] |= uint8_t(1u << ordinal(scale));
}

bool PracticeOffer::has(Pair pair, ScoreTimeScale scale) const {
  return ordinal(pair) < kPairCount && ordinal(scale) < kScoreTimeScaleCount &&
         (scales_[ordinal(pair)] >> ordinal(scale) & 1u) != 0;
}

bool PracticeOffer::hasPair(Pair pair) const { return ordinal(pair) < kPairCount && scales_[ordinal(pair)] != 0; }

bool PracticeOffer::isEmpty() const { return pairs().empty(); }

std::vector<Pair> PracticeOffer::pairs() const {
  std::vector<Pair> pairs;
  for (uint8_t p = 0; p < kPairCount; ++p)
    if (hasPair(Pair(p))) pairs.push_back(Pair(p));
  return pairs;
}

std::vector<ScoreTimeScale> PracticeOffer::scales(Pair pair) const {
  std::vector<ScoreTimeScale> scales;
  for (uint8_t s = 0; s < kScoreTimeScaleCount; ++s)
    if (has(pair, ScoreTimeScale(s))) scales.push_back(ScoreTimeScale(s));
  return scales;
}

PracticeChoice PracticeOffer::resolve(int pairOrdinal, int scaleOrdinal) const {
  const auto inRange = [](int value, int count) { return value >= 0 && value < count; };
  if (inRange(pairOrdinal, kPairCount) && inRange(scaleOrdinal, kScoreTimeScaleCount)) {
    const PracticeChoice stored{fromOrdinal<Pair>(pairOrdinal), fromOrdinal<ScoreTimeScale>(scaleOrdinal)};
    if (has(stored.pair, stored.scale)) return stored;
  }
  if (has(kDefaultPracticeChoice.pair, kDefaultPracticeChoice.scale) || isEmpty()) return kDefaultPracticeChoice;
  const Pair first = pairs().front();
  const ScoreTimeScale scale =
      has(first, kDefaultPracticeChoice.scale) ? kDefaultPracticeChoice.scale : scales(first).front();
  return {first, scale};
}

bool hasPracticeData(Pair pair, TimeStep step) {
  return hasUsablePriceFile(pair, step) && hasIndicatorFiles(pair, step);
}

PracticeOffer findPracticeData() {
  PracticeOffer offer;
  for (uint8_t p = 0; p < kPairCount; ++p)
    for (uint8_t s = 0; s < kScoreTimeScaleCount; ++s)
      if (hasPracticeData(Pair(p), toTimeStep(ScoreTimeScale(s)))) offer.add(Pair(p), ScoreTimeScale(s));
  return offer;
}

}  // namespace candora
