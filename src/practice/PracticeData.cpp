// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeData.h"

#include <filesystem>

#include "HistoricalData.h"
#include "PracticeEngine.h"
#include "PriceSeries.h"

namespace candora {

namespace {

// The size of a file, or -1 when there is none.
int64_t sizeOf(const std::string& fileName) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(fileName, ec);
  return ec ? -1 : static_cast<int64_t>(size);
}

// A price file whose header names the pair and step and whose size holds every record it promises.
bool isWholePriceFile(const std::string& fileName, Pair pair, TimeStep step) {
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
  return size >= (int64_t(kPriceHeaderRecords) + records) * kPriceRecordSize;
}

// Every layer sound, since the charts read them all, and one of them able to hold a test.
bool hasUsablePriceFiles(Pair pair, TimeStep step) {
  const std::vector<std::string> layers = priceLayerFiles(pair, step);
  if (layers.empty()) return false;
  for (const std::string& layer : layers)
    if (!isWholePriceFile(layer, pair, step)) return false;
  try {
    return PracticeEngine::drawRange(pair, step).has_value();
  } catch (const std::exception&) {
    return false;
  }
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

bool hasPracticeData(Pair pair, TimeStep step) { return hasUsablePriceFiles(pair, step); }

PracticeOffer findPracticeData() {
  PracticeOffer offer;
  for (uint8_t p = 0; p < kPairCount; ++p)
    for (uint8_t s = 0; s < kScoreTimeScaleCount; ++s)
      if (hasPracticeData(Pair(p), toTimeStep(ScoreTimeScale(s)))) offer.add(Pair(p), ScoreTimeScale(s));
  return offer;
}

}  // namespace candora
