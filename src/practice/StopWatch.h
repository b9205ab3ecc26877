// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a question stayed on screen. The tick count is a 32-bit millisecond counter that wraps
// about every 49.7 days; elapsed times are taken modulo 2^32, so one wrap between start and read
// costs nothing.

#include <cstdint>
#include <functional>

#include "ScopedSetting.h"

namespace candora {

// Milliseconds from a steady clock, truncated to 32 bits. Never goes backwards except by wrapping.
uint32_t tickCount();

// Replaces the clock behind tickCount (tests drive time by hand); returns the previous one. An
// empty source restores the steady clock.
using TickSource = std::function<uint32_t()>;
TickSource setTickSource(TickSource source);

class TickSourceScope : public ScopedSetting<TickSource> {
public:
  explicit TickSourceScope(TickSource source) : ScopedSetting(setTickSource, std::move(source)) {}
};

class StopWatch {
public:
  // Starts at once, so reading a watch that was never started gives the time since it was made
  // rather than a meaningless count.
  StopWatch();

  void start();
  uint32_t elapsed() const;

private:
  uint32_t startTick_;
};

}  // namespace candora
