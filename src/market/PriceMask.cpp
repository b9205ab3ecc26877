// SPDX-License-Identifier: GPL-3.0-or-later
#include "PriceMask.h"

#include <cstdint>

#include "MissingValue.h"

namespace candora {

namespace {
// Time offsets, picked by the bar time mod 17. The largest magnitude here is 13.
constexpr int32_t kTimeOffsets[17] = {3, -7, 11, -2, 5, -13, 8, 1, -4, 9, -11, 6, -1, 12, -6, 2, -9};
// Field offsets, picked by the PriceField value. The largest magnitude here is 31.
constexpr int32_t kFieldOffsets[4] = {17, -23, 29, -31};
}  // namespace

int32_t priceTimeOffset(int32_t barTime) {
  // The % operator keeps the sign of a negative time. Adding 17 brings the remainder into 0..16.
  // Example: barTime -3 gives -3, then 14, so the offset is -6.
  int32_t index = barTime % 17;
  if (index < 0) index += 17;
  return kTimeOffsets[index];
}

int32_t priceFieldOffset(PriceField field) { return kFieldOffsets[static_cast<int>(field) & 3]; }

namespace {
// The largest sum is 13 + 31 = 44, so 64 leaves room on both int32 limits.
constexpr int64_t kLargestOffset = 64;  // above every |T| + |F|

bool fitsInt32(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }
}  // namespace

bool canMaskPrice(int32_t price) {
  // The missing marker passes whatever its value, because maskPrice stores it unchanged.
  return !isValidValue(price) || (price > INT32_MIN + kLargestOffset && price < INT32_MAX - kLargestOffset);
}

int32_t maskPrice(int32_t price, PriceField field, int32_t barTime) {
  if (!isValidValue(price)) return kMissingValue;
  // Example: price 1000, High (-23), barTime 20 (index 3, offset -2) stores 975.
  return price + priceTimeOffset(barTime) + priceFieldOffset(field);
}

int32_t unmaskPrice(int32_t stored, PriceField field, int32_t barTime) {
  if (!isValidValue(stored)) return kMissingValue;
  // The 64-bit difference cannot overflow. Example: 975 at High, time 20 gives 975 + 2 + 23 =
  // 1000.
  const int64_t price = static_cast<int64_t>(stored) - priceTimeOffset(barTime) - priceFieldOffset(field);
  return fitsInt32(price) ? static_cast<int32_t>(price) : kMissingValue;
}

}  // namespace candora
