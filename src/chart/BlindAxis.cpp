// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlindAxis.h"

#include <cstdio>

namespace candora {

// Line1 stays empty for day bars; line2 is always filled, so a blind label has at least one line.
BlindTimeLabel blindTimeLabel(int32_t time, TimeUnit unit, int32_t barIndex, int32_t lastQuestionBar) {
  BlindTimeLabel label;
  if (unit != TimeUnit::Day) {
    const DateParts t = decodeDateTime(minutesToDateTime(time));
    char hourMinute[16];
    std::snprintf(hourMinute, sizeof hourMinute, "%02d:%02d", t.hour, t.minute);
    label.line1 = hourMinute;
  }
  const int32_t offset = barIndex - lastQuestionBar;
  // to_string already writes the minus sign, so only positive offsets get a "+": bar 25 against
  // last bar 19 gives "+6", and bar 19 gives "0".
  label.line2 = offset > 0 ? "+" + std::to_string(offset) : std::to_string(offset);
  return label;
}

}  // namespace candora
