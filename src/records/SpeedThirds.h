// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether quick answers are called better than slow ones: the calls cut into thirds by answer time.

#include <array>
#include <cstdint>
#include <vector>

#include "CallRate.h"

namespace candora {

struct SpeedThird {
  CallRate calls;               // the calls of this third (no evens or Stays)
  double fastestSeconds = 0.0;  // answer time range of the third; 0 when it is empty
  double slowestSeconds = 0.0;

  bool operator==(const SpeedThird&) const = default;
};

struct TimedCall {
  int32_t answerMillis = 0;
  bool isWin = false;
};

// Speed thirds of (answer time, call) pairs. Calls are ordered by answer time and cut as evenly
// as their number allows (the odd ones to the faster thirds); calls sharing an answer time are
// never cut apart: a tie across a cut goes wholly to the faster third, so a later third can be
// short or empty.
std::array<SpeedThird, 3> splitIntoSpeedThirds(std::vector<TimedCall> calls);

}  // namespace candora
