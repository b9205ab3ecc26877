// SPDX-License-Identifier: GPL-3.0-or-later
#include "MissingValue.h"

#include <algorithm>
#include <cmath>

namespace candora {

bool isValidValue(int32_t value) { return value != kMissingValue; }

bool isValidValue(float value) {
  const double x = value;
  // The tolerance is |x| capped at 999999, times 0.0001, and never below 0.0001; at the marker it
  // is 99.9999, so -999950 counts as missing.
  const double tolerance = std::max(std::min(std::fabs(x), 999999.0) * 0.0001, 0.0001);
  return !(std::fabs(x - static_cast<double>(kMissingValue)) <= tolerance);
}

// The marker propagates: if either side is missing, the sum is the marker.
float addValues(float a, float b) { return isValidValue(a) && isValidValue(b) ? a + b : kMissingFloat; }

float subtractValues(float a, float b) { return isValidValue(a) && isValidValue(b) ? a - b : kMissingFloat; }

}  // namespace candora
