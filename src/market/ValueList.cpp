// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueList.h"

#include <cmath>

#include "DataFolders.h"
#include "Errors.h"
#include "Mirror.h"
#include "MissingValue.h"
#include "RecordFile.h"
#include "SlotWindow.h"
#include "WindowRead.h"
#include "Translation.h"

namespace candora {

namespace {

ValueListHeader readHeader(const RecordFile& file) {
  // Only the six header floats that decodeValueFileHeader reads are fetched, 24 bytes from offset
  // 0.
  unsigned char raw[kValueSize * kValueHeaderFieldsRead];
  file.readAt(0, raw, sizeof raw);
  return decodeValueFileHeader(raw, file.fileName());
}

// Tells readWindow the record size, the file size for a slot count, what a missing slot holds and
// how stored bytes become a record.
struct ValueRecords {
  using Record = ValueRecord;
  static constexpr int kRecordSize = kValueSize;
  static int64_t fileSizeFor(int64_t slots) { return valueFileSizeFor(slots); }
  static ValueRecord missing(int32_t time) { return {kMissingFloat, time}; }
  static ValueRecord decode(const unsigned char* bytes, int32_t time) {
    const float value = valueAt(bytes);
    // A damaged value (NaN, infinity) would poison every sum and scale it meets; show it as a gap.
    return {std::isfinite(value) ? value : kMissingFloat, time};
  }
};

// How each drawable line is made from the close and up to two further files: close − A + factor × B.
struct LineRecipe {
  CalcValueType typeA;  // the close: the close alone
  bool usesDeviation;
  int deviationFactor;
};

// Indexed by ordinal(LineType): entry 0 is the close alone, entries 1 to 3 subtract one file, and
// entries 4 to 9 also add the StdDev file scaled by 1, 2, 3, −1, −2 and −3.
constexpr LineRecipe kLineRecipes[kLineTypeCount] = {
    {CalcValueType::Close, false, 0},
    {CalcValueType::CloseMinusAverage, false, 0},
    {CalcValueType::CloseMinusMinimum, false, 0},
    {CalcValueType::CloseMinusMaximum, false, 0},
    {CalcValueType::CloseMinusAverage, true, 1},
    {CalcValueType::CloseMinusAverage, true, 2},
    {CalcValueType::CloseMinusAverage, true, 3},
    {CalcValueType::CloseMinusAverage, true, -1},
    {CalcValueType::CloseMinusAverage, true, -2},
    {CalcValueType::CloseMinusAverage, true, -3},
};

}  // namespace

std::string indicatorFileName(const std::string& folder, Pair pair, TimeStep step, CalcValueType valueType,
                              CalcPeriod period) {
  // The ordinal texts of pair, step and type are joined by underscores; the period is added only
  // when periodGroup of the type is not 0, then ".vll".
  std::string name = folder + ordinalText(pair) + "_" + ordinalText(step) + "_" + ordinalText(valueType);
  if (periodGroup(valueType) != 0) name += "_" + ordinalText(period);
  return name + ".vll";
}

std::string valueListFileName(Pair pair, TimeStep step, CalcValueType valueType, CalcPeriod period) {
  return indicatorFileName(cachePath() + "valueList/", pair, step, valueType, period);
}

ValueListHeader readValueListHeader(const std::string& fileName) { return readHeader(RecordFile(fileName)); }

const ValueRecord& ValueList::at(int index) const {
  // Throws IndexError for a negative or too large index rather than reading past records_.
  if (index < 0 || index >= count())
    throw IndexError(withArguments(trText("ValueList", "Value index %1 is outside the %2 loaded values"),
                                   {std::to_string(index), std::to_string(count())}));
  return records_[static_cast<std::size_t>(index)];
}

void ValueList::loadFile(const std::string& fileName, int32_t startTime, int32_t endTime) {
  // Cleared first, so records of an earlier load never remain beside the new ones.
  clear();
  const RecordFile file(fileName);
  const ValueListHeader header = readHeader(file);
  timeStep = header.timeStep;
  readWindow<ValueRecords>(file, SlotRange{timeStep, header.firstTime, header.lastTime}, startTime, endTime, records_);
}

void ValueList::loadLine(Pair pair, TimeStep step, LineType line, CalcPeriod period, int32_t time, int32_t count) {
  // Every file of the line is read for these same start and end times, so its records line up with
  // the close's index by index.
  const int32_t startTime = floorToTimeStep(time, step);
  const int32_t endTime = windowEndTime(startTime, step, count);
  loadFile(valueListFileName(pair, step, CalcValueType::Close, period), startTime, endTime);
  if (ordinal(line) >= kLineTypeCount)
    throw IndexError(withArguments(trText("ValueList", "%1: line %2 is outside its values"),
                                   {"ValueList.loadLine", std::to_string(ordinal(line))}));
  const LineRecipe& recipe = kLineRecipes[ordinal(line)];
  // For the close alone, the loaded close values are already the answer.
  if (recipe.typeA == CalcValueType::Close) return;

  ValueList a;
  a.loadFile(valueListFileName(pair, step, recipe.typeA, period), startTime, endTime);
  ValueList b;
  if (recipe.usesDeviation)
    b.loadFile(valueListFileName(pair, step, CalcValueType::StdDev, period), startTime, endTime);
  // Files of one line share the close's grid; one whose header says otherwise cannot be paired up.
  const auto checkGrid = [this, &step, &period, &pair](const ValueList& other, CalcValueType type) {
    // Only record counts are compared; equal counts over the same window are taken as the same
    // grid.
    if (other.records_.size() != records_.size())
      throw ConvertError(
          withArguments(trText("ValueList", "\"%1\": its header's time step differs from the close file's"),
                        {valueListFileName(pair, step, type, period)}));
  };
  checkGrid(a, recipe.typeA);
  if (recipe.usesDeviation) checkGrid(b, CalcValueType::StdDev);

  for (std::size_t i = 0; i < records_.size(); ++i) {
    float value = subtractValues(records_[i].value, a.records_[i].value);
    if (recipe.usesDeviation) {
      // A missing deviation must blank the band even where the factor would scale it away.
      const float deviation = b.records_[i].value;
      // Example: with subtractValues giving 1.5, deviation 0.5 and factor −2, the point becomes
      // addValues(1.5, −1.0).
      value = isValidValue(deviation) ? addValues(value, static_cast<float>(recipe.deviationFactor) * deviation)
                                      : kMissingFloat;
    }
    records_[i].value = value;
  }
}

void ValueList::minMax(float& low, float& high, int fromIndex, int toIndex) const {
  // The sentinels mark that no valid value was seen; values are read through at(), so an index
  // outside the loaded records throws IndexError.
  constexpr float kNoMax = -10000000.0f, kNoMin = 10000000.0f;
  float runningMax = kNoMax, runningMin = kNoMin;
  for (int i = fromIndex; i <= toIndex; ++i) {
    const float value = at(i).value;
    if (!isValidValue(value)) continue;
    if (value > runningMax) runningMax = value;
    if (value < runningMin) runningMin = value;
  }
  // With no valid value in the range, or fromIndex above toIndex, both ends are kMissingFloat;
  // values {missing, 3, −1} give low −1 and high 3.
  high = runningMax == kNoMax ? kMissingFloat : runningMax;
  low = runningMin == kNoMin ? kMissingFloat : runningMin;
}

void ValueList::reflect(int32_t pivot) {
  // Every value, missing ones included, goes through reflectValue with the same pivot.
  for (ValueRecord& r : records_) r.value = reflectValue(r.value, pivot);
}

}  // namespace candora
