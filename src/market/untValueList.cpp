/*
 * Finds, reads and combines the value files that hold precomputed values. A file name is built
 * from the pair, the step, the value kind and, for kinds in a period group, the period. loadFile
 * reads the header, places the requested times on the header's slot grid and fills one record per
 * slot. loadLine loads the close over a window and combines it, slot by slot, with the files its
 * recipe names, so timeStep ends up holding the close file's step. getMinMax then scans the loaded
 * records.
 */
#include "untValueList.h"

#include <cmath>

#include "untMyMath.h"
#include "untNivraUtil.h"
#include "untRecordFile.h"
#include "untSlotWindow.h"

namespace candora {

namespace {

// Reads only the leading header fields, and passes the file name along so that a decoding error
// can name the file.
TValueListHeader readHeader(const TRecordFile& file) {
  unsigned char raw[kValueSize * kValueHeaderFieldsRead];
  file.readAt(0, raw, sizeof raw);
  return decodeValueFileHeader(raw, file.getFileName());
}

// How each drawable line is made from the close and up to two further files: close − A + factor × B.
struct TLineRecipe {
  uint8_t typeA;  // 0: the close alone
  bool usesDeviation;
  int deviationFactor;
};

// Indexed by the line's ordinal. Because A is the close minus some quantity, close − A is that
// quantity itself. So the {CloseMinusAverage, true, 2} row gives average + 2 × deviation, and the
// negative factors give the lower bands.
constexpr TLineRecipe kLineRecipes[TLineType::kCount] = {
    {0, false, 0},
    {TCalcValueType::CloseMinusAverage, false, 0},
    {TCalcValueType::CloseMinusMinimum, false, 0},
    {TCalcValueType::CloseMinusMaximum, false, 0},
    {TCalcValueType::CloseMinusAverage, true, 1},
    {TCalcValueType::CloseMinusAverage, true, 2},
    {TCalcValueType::CloseMinusAverage, true, 3},
    {TCalcValueType::CloseMinusAverage, true, -1},
    {TCalcValueType::CloseMinusAverage, true, -2},
    {TCalcValueType::CloseMinusAverage, true, -3},
};

}  // namespace

std::string getValueListFileName(TPair pair, TTimeStep step, TCalcValueType valueType, TCalcPeriod period) {
  std::string name = getValueListPath() + pair.getOrdinalString() + "_" + step.getOrdinalString() + "_" +
                     valueType.getOrdinalString();
  if (valueType.getPeriodGroup() != 0) name += "_" + period.getOrdinalString();
  return name + ".vll";
}

TValueListHeader readValueListHeader(const std::string& fileName) { return readHeader(TRecordFile(fileName)); }

const TValueRecord& TValueList::getRecord(int index) const {
  if (index < 0 || index >= getCount())
    throw EListError("Value index " + std::to_string(index) + " is outside the " + std::to_string(getCount()) +
                     " loaded values");
  return records_[static_cast<std::size_t>(index)];
}

void TValueList::loadFile(const std::string& fileName, int32_t startTime, int32_t endTime) {
  // Cleared first, so that values from an earlier window never remain beside the new ones.
  clear();
  const TRecordFile file(fileName);
  const TValueListHeader header = readHeader(file);
  timeStep = header.timeStep;
  const TSlotRange range{timeStep, header.firstTime, header.lastTime};
  const TWindowSlots window = windowSlots(range, startTime, endTime);
  records_.reserve(static_cast<std::size_t>(window.count()));

  // The read covers only the stored slots, starting at the first one inside the window. Slots
  // before or after the file are not read; they get the marker below.
  const int64_t offset = valueFileSizeFor(window.firstStored);
  std::vector<unsigned char> raw(static_cast<std::size_t>(window.storedCount() * kValueSize));
  // A partial value at the end is not counted. A stored slot past the last whole value therefore
  // throws below, naming its byte offset.
  const std::size_t wholeValues = file.readUpTo(offset, raw.data(), raw.size()) / kValueSize;
  for (int64_t i = window.first; i < window.end; ++i) {
    const int32_t t = slotTime(range, i);
    if (!window.isStored(i)) {
      records_.push_back({MissingFloat, t});
      continue;
    }
    const auto k = static_cast<std::size_t>(i - window.firstStored);
    if (k >= wholeValues) file.throwBeyondEnd(offset + static_cast<int64_t>(k) * kValueSize);
    const float value = valueAt(raw.data() + k * kValueSize);
    // A damaged value (NaN, infinity) would poison every sum and scale it meets; show it as a gap.
    records_.push_back({std::isfinite(value) ? value : MissingFloat, t});
  }
}

void TValueList::loadLine(TPair pair, TTimeStep step, TLineType line, TCalcPeriod period, int32_t time,
                          int32_t count) {
  // The window starts at the bar that contains time and spans count slots of step. Every file of
  // the line is read over these same times.
  const int32_t startTime = floorToTimeStep(time, step);
  const int32_t endTime = windowEndTime(startTime, step, count);
  loadFile(getValueListFileName(pair, step, TCalcValueType(TCalcValueType::Close), period), startTime, endTime);
  // An unknown line is reported, and the close that was just loaded stays in place.
  if (line.getOrdinal() >= TLineType::kCount) {
    showErrorMessage("TValueList.loadLine");
    return;
  }
  const TLineRecipe& recipe = kLineRecipes[line.getOrdinal()];
  if (recipe.typeA == 0) return;

  TValueList a;
  a.loadFile(getValueListFileName(pair, step, TCalcValueType(recipe.typeA), period), startTime, endTime);
  TValueList b;
  if (recipe.usesDeviation)
    b.loadFile(getValueListFileName(pair, step, TCalcValueType(TCalcValueType::StdDev), period), startTime, endTime);
  // Files of one line share the close's grid; one whose header says otherwise cannot be paired up.
  const auto checkGrid = [this, &step, &period, &pair](const TValueList& other, uint8_t type) {
    // Every file is read over the same times, so a different slot count means the header's step
    // differs.
    if (other.records_.size() != records_.size())
      throw EConvertError("\"" + getValueListFileName(pair, step, TCalcValueType(type), period) +
                          "\": its header's time step differs from the close file's");
  };
  checkGrid(a, recipe.typeA);
  if (recipe.usesDeviation) checkGrid(b, TCalcValueType::StdDev);

  for (std::size_t i = 0; i < records_.size(); ++i) {
    // Each slot is combined only with the same slot of a and b, which the grid check has lined up.
    float value = subtractValues(records_[i].value, a.records_[i].value);
    if (recipe.usesDeviation) {
      // A missing deviation must blank the band even where the factor would scale it away.
      const float deviation = b.records_[i].value;
      value = isValidValue(deviation) ? addValues(value, static_cast<float>(recipe.deviationFactor) * deviation)
                                      : MissingFloat;
    }
    records_[i].value = value;
  }
}

void TValueList::getMinMax(float& low, float& high, int fromIndex, int toIndex) const {
  constexpr float kNoMax = -10000000.0f, kNoMin = 10000000.0f;
  float runningMax = kNoMax, runningMin = kNoMin;
  // An index outside the list throws through getRecord. A fromIndex above toIndex reads nothing
  // and gives the marker for both.
  for (int i = fromIndex; i <= toIndex; ++i) {
    const float value = getRecord(i).value;
    if (!isValidValue(value)) continue;
    if (value > runningMax) runningMax = value;
    if (value < runningMin) runningMin = value;
  }
  // A sentinel still in place means no valid value was seen. For example, {1.5, marker, 0.7} gives
  // low 0.7 and high 1.5.
  high = runningMax == kNoMax ? MissingFloat : runningMax;
  low = runningMin == kNoMin ? MissingFloat : runningMin;
}

}  // namespace candora
