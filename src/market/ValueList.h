// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Precomputed indicator values of one pair, time step, quantity and period, loaded a window at a
// time from valueList/PAIR_STEP_TYPE[_PERIOD].vll, and the drawable lines composed out of them.
// A window always yields one value per grid slot; slots outside the file hold the marker.

#include <cstdint>
#include <string>
#include <vector>

#include "Vocabulary.h"
#include "PairInfo.h"
#include "ValueFile.h"

namespace candora {

struct ValueRecord {
  float value = 0.0f;  // kMissingFloat when missing
  int32_t time = 0;    // MinuteTime of the bar the value belongs to
};

// FOLDER/3_5_0.vll, FOLDER/3_5_4_2.vll: the period appears only for kinds that take one.
std::string indicatorFileName(const std::string& folder, Pair pair, TimeStep step, CalcValueType valueType,
                              CalcPeriod period);
// The file the program reads a line from: in the cache folder's valueList/, where
// prepareIndicatorFiles makes it from the pair and step's price layers.
std::string valueListFileName(Pair pair, TimeStep step, CalcValueType valueType, CalcPeriod period);

// Reads the six header fields; throws FileError for a missing or short file and ConvertError
// for a header that cannot describe a file (not whole numbers, an unknown time step).
ValueListHeader readValueListHeader(const std::string& fileName);

class ValueList {
public:
  void clear() { records_.clear(); }
  int count() const { return static_cast<int>(records_.size()); }
  const ValueRecord& at(int index) const;  // throws IndexError outside the list
  const std::vector<ValueRecord>& records() const { return records_; }

  TimeStep timeStep{};  // of the last loaded file's header

  // The values of the slots from startTime up to, not including, endTime.
  void loadFile(const std::string& fileName, int32_t startTime, int32_t endTime);
  // `count` values of the line, starting at the bar that contains `time`.
  void loadLine(Pair pair, TimeStep step, LineType line, CalcPeriod period, int32_t time, int32_t count);
  // Lowest and highest valid value of records fromIndex..toIndex; the marker when there is none.
  void minMax(float& low, float& high, int fromIndex, int toIndex) const;
  // Reflects every value around the pivot, for a line drawn over reflected bars.
  void reflect(int32_t pivot);

private:
  std::vector<ValueRecord> records_;
};

}  // namespace candora
