// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read both windowed loaders share, price bars and indicator values alike: one record per slot
// of the window, the slots the file holds read at once and decoded, the others the marker.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RecordFile.h"
#include "SlotWindow.h"

namespace candora {

// What the read needs to know of a file's records.
template <class F>
concept WindowRecordFormat = requires(int64_t slots, const unsigned char* bytes, int32_t time) {
  typename F::Record;
  { F::kRecordSize } -> std::convertible_to<std::size_t>;
  { F::fileSizeFor(slots) } -> std::same_as<int64_t>;  // where the record of slot `slots` starts
  { F::missing(time) } -> std::same_as<typename F::Record>;
  { F::decode(bytes, time) } -> std::same_as<typename F::Record>;
};

// Appends the record of every slot from startTime up to, not including, endTime to `records`. A
// file shorter than its header promises throws FileError at the first record it lacks; the records
// before that one stay appended, as a read record by record would leave them.
template <WindowRecordFormat Format>
void readWindow(const RecordFile& file, const SlotRange& range, int32_t startTime, int32_t endTime,
                std::vector<typename Format::Record>& records) {
  constexpr auto kSize = static_cast<std::size_t>(Format::kRecordSize);
  const WindowSlots window = windowSlots(range, startTime, endTime);
  records.reserve(records.size() + static_cast<std::size_t>(window.count()));

  const int64_t offset = Format::fileSizeFor(window.firstStored);
  std::vector<unsigned char> raw(static_cast<std::size_t>(window.storedCount()) * kSize);
  const std::size_t wholeRecords = file.readUpTo(offset, raw.data(), raw.size()) / kSize;
  for (int64_t i = window.first; i < window.end; ++i) {
    const int32_t time = slotTime(range, i);
    if (!window.isStored(i)) {
      records.push_back(Format::missing(time));
      continue;
    }
    const auto k = static_cast<std::size_t>(i - window.firstStored);
    if (k >= wholeRecords) file.throwBeyondEnd(offset + static_cast<int64_t>(k * kSize));
    records.push_back(Format::decode(raw.data() + k * kSize, time));
  }
}

}  // namespace candora
