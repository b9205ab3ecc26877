// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buffers of tens of megabytes backed by large pages where the system offers them: filled entry
// by entry, small pages would cost one fault per 4 KiB, thousands per buffer.

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace candora {

// Room for `count` values, the system asked to back it by large pages. Only a hint.
template <class Vector>
void reserveLarge(Vector& values, std::size_t count) {
  values.reserve(count);
  constexpr std::uintptr_t kLargePage = 2 << 20;
  const auto begin = (reinterpret_cast<std::uintptr_t>(values.data()) + kLargePage - 1) & ~(kLargePage - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(values.data() + values.capacity()) & ~(kLargePage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

template <class T>
std::vector<T> largeVector(std::size_t count, T value) {
  std::vector<T> values;
  reserveLarge(values, count);
  values.assign(count, value);
  return values;
}

}  // namespace candora
