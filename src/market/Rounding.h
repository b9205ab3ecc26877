// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every figure the user reads is rounded, and how near zero an amount counts as none.

#include <cmath>
#include <cstdint>

namespace candora {

// Round to nearest with halves to even.
inline int64_t roundHalfEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

// |x| > 0.0001: an amount within that of zero counts as none wherever a profit or a share is judged.
inline bool isNonZero(float value) { return std::fabs(value) > 0.0001f; }

}  // namespace candora
