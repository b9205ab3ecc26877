// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one program-wide uniform random source that chooses the questions.

#include <cstdint>
#include <functional>

#include "ScopedSetting.h"

namespace candora {

// Uniform draw from [0, 1). The program seeds the default source once at start-up; tests can
// replace the source to reach both ends of a range.
using RandomSource = std::function<double()>;
void seedRandom(uint64_t seed);
RandomSource setRandomSource(RandomSource source);  // returns the previous one; empty restores the default
double randomUnit();

class RandomSourceScope : public ScopedSetting<RandomSource> {
public:
  explicit RandomSourceScope(RandomSource source) : ScopedSetting(setRandomSource, std::move(source)) {}
};

// Uniform integer from low to high inclusive.
int32_t randomInRange(int32_t low, int32_t high);

}  // namespace candora
