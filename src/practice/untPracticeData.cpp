/*
 * Finds which pair and score time scale combinations in the data root can run a practice test, and
 * gathers them into an offer. findPracticeData tries every pair and scale through hasPracticeData.
 * That first checks the price file by its size and header, then checks that each indicator file is
 * at least as long as its header. TPracticeOffer keeps one byte per pair, with one bit per scale,
 * and lists pairs and scales in ordinal order. resolve maps stored ordinals back to a combination
 * the offer holds, falling back to the default choice.
 */
#include "untPracticeData.h"

#include <filesystem>

#include "untHistoricalData.h"
#include "untNivraUtil.h"
#include "untTest.h"
#include "untValueList.h"

namespace candora {

namespace {

// The size of a file, or -1 when there is none.
int64_t sizeOf(const std::string& fileName) {
  // The error_code overload of file_size reports a missing file without throwing, so the caller
  // gets -1.
  std::error_code ec;
  const auto size = std::filesystem::file_size(fileName, ec);
  return ec ? -1 : static_cast<int64_t>(size);
}

bool hasUsablePriceFile(TPair pair, TTimeStep step) {
  const std::string fileName = getHistoricalDataFileName(pair, step);
  const int64_t size = sizeOf(fileName);
  // A file shorter than its header records has no header to read, so it is rejected before any
  // read is tried.
  if (size < int64_t(kPriceHeaderRecords) * kPriceRecordSize) return false;
  TPriceFileHeader header;
  try {
    header = readPriceFileHeader(fileName);
  } catch (const std::exception&) {
    return false;
  }
  // The header must name the pair and step asked for, and its span must not run backwards.
  if (!(header.pair == pair) || !(header.timeStep == step) || header.lastTime < header.firstTime) return false;
  // One record per step, both ends included. For example, a 60-minute step with lastTime 120
  // minutes after firstTime gives 120 / 60 + 1 = 3 records.
  const int64_t records = (int64_t(header.lastTime) - header.firstTime) / step.getMinute() + 1;
  // The file must hold the header and every record the header promises, so later reads of that
  // span stay inside the file.
  if (size < (int64_t(kPriceHeaderRecords) + records) * kPriceRecordSize) return false;
  // The span must also fit the longest answer chart, judged the same way a new test draws its
  // range.
  return TTest::chartStartRange(step, header.firstTime, header.lastTime).has_value();
}

// The indicator files the extra line charts read: the close, and the others for each period their
// kind takes.
bool hasIndicatorFiles(TPair pair, TTimeStep step) {
  const uint8_t types[] = {TCalcValueType::Close, TCalcValueType::StdDev, TCalcValueType::CloseMinusAverage,
                           TCalcValueType::CloseMinusMaximum, TCalcValueType::CloseMinusMinimum};
  constexpr int64_t kHeaderBytes = int64_t(kValueHeaderFloats) * kValueSize;
  for (const uint8_t t : types) {
    const TCalcValueType type(t);
    const int group = type.getPeriodGroup();
    // Group 0 has one period, group 1 has six, and any other group has every TCalcPeriod.
    const int periods = group == 0 ? 1 : group == 1 ? 6 : TCalcPeriod::kCount;
    for (int p = 0; p < periods; ++p) {
      // Only sizes are checked: each file must hold at least its header of kValueHeaderFloats
      // values.
      if (sizeOf(getValueListFileName(pair, step, type, TCalcPeriod(uint8_t(p)))) < kHeaderBytes) return false;
    }
  }
  return true;
}

}  // namespace

void TPracticeOffer::add(TPair pair, TNivraTimeStep scale) {
  // Ordinals outside the tables are dropped, so the write stays inside scales_.
  if (pair.getOrdinal() < TPair::kCount && scale.getOrdinal() < TNivraTimeStep::kCount)
    scales_[pair.getOrdinal()] |= uint8_t(1u << scale.getOrdinal());
}

bool TPracticeOffer::has(TPair pair, TNivraTimeStep scale) const {
  return pair.getOrdinal() < TPair::kCount && scale.getOrdinal() < TNivraTimeStep::kCount &&
         (scales_[pair.getOrdinal()] >> scale.getOrdinal() & 1u) != 0;
}

bool TPracticeOffer::hasPair(TPair pair) const {
  return pair.getOrdinal() < TPair::kCount && scales_[pair.getOrdinal()] != 0;
}

// Empty when no pair byte has any bit set.
bool TPracticeOffer::isEmpty() const { return getPairs().empty(); }

std::vector<TPair> TPracticeOffer::getPairs() const {
  std::vector<TPair> pairs;
  for (uint8_t p = 0; p < TPair::kCount; ++p)
    if (hasPair(TPair(p))) pairs.push_back(TPair(p));
  return pairs;
}

std::vector<TNivraTimeStep> TPracticeOffer::getScales(TPair pair) const {
  std::vector<TNivraTimeStep> scales;
  for (uint8_t s = 0; s < TNivraTimeStep::kCount; ++s)
    if (has(pair, TNivraTimeStep(s))) scales.push_back(TNivraTimeStep(s));
  return scales;
}

TPracticeChoice TPracticeOffer::resolve(int pairOrdinal, int scaleOrdinal) const {
  const auto inRange = [](int value, int count) { return value >= 0 && value < count; };
  if (inRange(pairOrdinal, TPair::kCount) && inRange(scaleOrdinal, TNivraTimeStep::kCount)) {
    const TPracticeChoice stored{TPair(uint8_t(pairOrdinal)), TNivraTimeStep(uint8_t(scaleOrdinal))};
    if (has(stored.pair, stored.scale)) return stored;
  }
  // The default is returned when it is offered, and also when nothing is offered. So the code
  // below runs only with at least one pair, and getPairs().front() has an element.
  if (has(kDefaultPracticeChoice.pair, kDefaultPracticeChoice.scale) || isEmpty()) return kDefaultPracticeChoice;
  const TPair first = getPairs().front();
  // The first pair has a bit set, so getScales(first) has at least one element when the default
  // scale is missing.
  const TNivraTimeStep scale = has(first, kDefaultPracticeChoice.scale) ? kDefaultPracticeChoice.scale
                                                                         : getScales(first).front();
  return {first, scale};
}

bool hasPracticeData(TPair pair, TTimeStep step) {
  // && short-circuits, so the indicator files are sized only after the price file passes.
  return hasUsablePriceFile(pair, step) && hasIndicatorFiles(pair, step);
}

TPracticeOffer findPracticeData() {
  TPracticeOffer offer;
  for (uint8_t p = 0; p < TPair::kCount; ++p)
    for (uint8_t s = 0; s < TNivraTimeStep::kCount; ++s)
      if (hasPracticeData(TPair(p), TNivraTimeStep(s).toTimeStep())) offer.add(TPair(p), TNivraTimeStep(s));
  return offer;
}

}  // namespace candora
