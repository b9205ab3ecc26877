// SPDX-License-Identifier: GPL-3.0-or-later
#include "SlotWindow.h"

#include <algorithm>
#include <limits>

#include "Errors.h"
#include "Translation.h"

namespace candora {

WindowSlots windowSlots(const SlotRange& range, int32_t startTime, int32_t endTime) {
  const int64_t minutes = minutesOf(range.step);
  WindowSlots w;
  // The window's indices are laid on the grid of the file's first time; end is exclusive.
  w.first = timeToBarIndex(startTime, range.step, range.firstTime);
  w.end = timeToBarIndex(endTime, range.step, range.firstTime);
  const int64_t span = static_cast<int64_t>(range.lastTime) - range.firstTime;
  // This is the number of stored records. Example: 600..780 at step 60 gives 4. A lastTime before
  // firstTime gives 0.
  const int64_t storedEnd = span < 0 ? 0 : span / minutes + 1;
  w.firstStored = std::max<int64_t>(w.first, 0);
  w.endStored = std::min(w.end, storedEnd);
  // A window wholly outside the file gets endStored = firstStored, so storedCount is 0 and no byte
  // is read.
  if (w.endStored < w.firstStored) w.endStored = w.firstStored;
  return w;
}

int32_t slotTime(const SlotRange& range, int64_t index) {
  // The time is computed in 64 bits, so a far index throws instead of wrapping into another time.
  const int64_t t = range.firstTime + index * minutesOf(range.step);
  if (t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max())
    throw ConvertError(withArguments(
        trText("SlotWindow", "A window slot %1 bars from the file's first time lies beyond the times a bar can carry"),
        {std::to_string(index)}));
  return static_cast<int32_t>(t);
}

int32_t windowEndTime(int32_t startTime, TimeStep step, int32_t count) {
  // The int64 product promotes the sum. Windows reaching past the limits are held at the int32
  // extremes.
  const int64_t end = startTime + static_cast<int64_t>(count) * minutesOf(step);
  return static_cast<int32_t>(
      std::clamp<int64_t>(end, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace candora
