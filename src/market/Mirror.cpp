// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mirror.h"

#include "MissingValue.h"

namespace candora {

int32_t reflectPrice(int32_t price, int32_t pivot) {
  if (!isValidValue(price)) return price;
  // The sum is computed in 64 bits so that 2 × pivot cannot overflow; pivot 150 and price 160 give
  // 140, the same distance below.
  return static_cast<int32_t>(2 * int64_t(pivot) - price);
}

float reflectValue(float value, int32_t pivot) {
  // A missing value is returned unchanged so that the marker is not reflected into a number that
  // looks real.
  if (!isValidValue(value)) return value;
  return static_cast<float>(2.0 * double(pivot) - double(value));
}

HistoricalRecord reflectBar(const HistoricalRecord& bar, int32_t pivot) {
  HistoricalRecord out = bar;
  out.open = reflectPrice(bar.open, pivot);
  out.close = reflectPrice(bar.close, pivot);
  // Reflection reverses order, so the old low becomes the new high and the old high the new low.
  out.high = reflectPrice(bar.low, pivot);
  out.low = reflectPrice(bar.high, pivot);
  return out;
}

}  // namespace candora
