// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The labels of a blind chart: no date and no price level, only what a question may show without
// telling the user when and where the market was. Times of day (none for day bars) with each
// label's bar counted from the question's last bar, and prices as pips from its last close.

#include <cstdint>
#include <string>

#include "DateTime.h"
#include "Pips.h"
#include "Vocabulary.h"

namespace candora {

// A blind chart's labelling: off unless blind; the pivot is the question's last close.
struct AxisLabelling {
  bool blind = false;
  int32_t pivot = 0;
  int32_t lastQuestionBar = 19;
};

struct BlindTimeLabel {
  std::string line1;  // the time of day; empty for day bars
  std::string line2;  // the bar counted from the question's last: "-19", "0", "+10"
};
BlindTimeLabel blindTimeLabel(int32_t time, TimeUnit unit, int32_t barIndex, int32_t lastQuestionBar);

}  // namespace candora
