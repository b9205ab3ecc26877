// SPDX-License-Identifier: GPL-3.0-or-later
#include "StopWatch.h"

#include <chrono>
#include <utility>

namespace candora {
namespace {

// Takes the steady clock's milliseconds through 64 bits, so the conversion to 32 bits keeps the
// low 32 bits. That modular wrap is what StopWatch::elapsed's unsigned subtraction expects.
uint32_t steadyTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  return static_cast<uint32_t>(static_cast<uint64_t>(millis));
}

// A function-local static is built on first use, and tickCount and setTickSource both reach the
// same source through it.
TickSource& tickSource() {
  static TickSource source = steadyTicks;
  return source;
}

}  // namespace

uint32_t tickCount() { return tickSource()(); }

TickSource setTickSource(TickSource source) {
  TickSource previous = std::move(tickSource());
  // An empty source is replaced by the steady clock, so tickCount always has something to call.
  tickSource() = source ? std::move(source) : TickSource(steadyTicks);
  return previous;
}

StopWatch::StopWatch() : startTick_(tickCount()) {}

void StopWatch::start() { startTick_ = tickCount(); }

// Unsigned subtraction is modulo 2^32, which is exactly what a wrapped counter needs.
uint32_t StopWatch::elapsed() const { return tickCount() - startTick_; }

}  // namespace candora
