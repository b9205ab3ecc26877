// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window both data readers load: one slot per grid step from startTime up to, not including,
// endTime, on the grid of the file's first time. A slot outside the file's range is missing and
// touches no byte; the slots inside it are one run of consecutive records, read at once.
// Indices are counted wide: a header's times may lie anywhere in int32, and their distance not.

#include <cstdint>

#include "Vocabulary.h"

namespace candora {

struct SlotRange {
  TimeStep step{};        // known to the vocabulary: its minutes are positive
  int32_t firstTime = 0;  // time of record 0
  int32_t lastTime = 0;   // time of the last record
};

struct WindowSlots {
  int64_t first = 0, end = 0;              // record indices of the window's slots
  int64_t firstStored = 0, endStored = 0;  // the part of them the file holds
  int64_t count() const { return end > first ? end - first : 0; }
  int64_t storedCount() const { return endStored > firstStored ? endStored - firstStored : 0; }
  bool isStored(int64_t index) const { return index >= firstStored && index < endStored; }
};

WindowSlots windowSlots(const SlotRange& range, int32_t startTime, int32_t endTime);

// The start of slot `index`; throws ConvertError when it lies beyond what a MinuteTime holds.
int32_t slotTime(const SlotRange& range, int64_t index);

// startTime + count bars of `step`, held at the largest time a MinuteTime can carry.
int32_t windowEndTime(int32_t startTime, TimeStep step, int32_t count);

}  // namespace candora
