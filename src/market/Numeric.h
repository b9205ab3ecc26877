#pragma once
// Numeric helpers around the missing-value marker of the price and indicator data, and the rounding
// of everything shown to the user.

#include <cstdint>

namespace candora {

constexpr int32_t MissingValue = -999999;
constexpr float MissingFloat = -999999.0f;

bool isValidValue(int32_t value);
bool isValidValue(float value);  // a float within about ±100 of the marker counts as missing
bool isNonZero(float value);     // |x| > 0.0001

float addValues(float a, float b);       // a + b, or the marker if either is missing
float subtractValues(float a, float b);  // a − b, or the marker if either is missing

// Round to nearest with halves to even, as everything shown to the user is rounded.
int64_t roundHalfEven(double value);

}  // namespace candora
