// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marker that stands for a missing value in the price and indicator data (a slot without a bar,
// an indicator before its period is full), and arithmetic that keeps it.

#include <cstdint>

namespace candora {

constexpr int32_t kMissingValue = -999999;
constexpr float kMissingFloat = -999999.0f;

bool isValidValue(int32_t value);
bool isValidValue(float value);  // a float within about ±100 of the marker counts as missing

float addValues(float a, float b);       // a + b, or the marker if either is missing
float subtractValues(float a, float b);  // a − b, or the marker if either is missing

}  // namespace candora
