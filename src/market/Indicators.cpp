// SPDX-License-Identifier: GPL-3.0-or-later
#include "Indicators.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <numeric>
#include <thread>
#include <type_traits>
#include <utility>

#include "DateTime.h"
#include "LargeBuffers.h"
#include "MissingValue.h"

namespace candora {

namespace {

__extension__ using Int128 = __int128;

constexpr int kBarPeriods = 6;

// The bars that hold data, packed, with the slot each came from; and the same highs and lows laid
// out by slot, an empty slot holding the value that never wins (so a window over slots is a window
// over the bars in it).
// Storage left unset until written, for arrays that two threads fill part by part.
template <class T>
struct UnsetAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};
using Int32Array = std::vector<int32_t, UnsetAllocator<int32_t>>;

struct Packed {
  Int32Array slot, close, high, low;
  Int32Array barAt;                  // per slot: the packed index, or -1
  Int32Array highBySlot, lowBySlot;  // per slot
};

constexpr int32_t kNoHigh = std::numeric_limits<int32_t>::min();
constexpr int32_t kNoLow = std::numeric_limits<int32_t>::max();

// The bars of slots [from, to), packed from index `from` on; returns how many.
std::size_t packPart(const PriceSeries& series, std::size_t from, std::size_t to, Packed& p) {
  std::size_t n = from;
  for (std::size_t s = from; s < to; ++s) {
    const HistoricalRecord& r = series.slots[s];
    const bool bar = isValidValue(r.close) && isValidValue(r.high) && isValidValue(r.low);
    p.barAt[s] = bar ? static_cast<int32_t>(n) : -1;
    p.highBySlot[s] = bar ? r.high : kNoHigh;
    p.lowBySlot[s] = bar ? r.low : kNoLow;
    if (!bar) continue;
    p.slot[n] = static_cast<int32_t>(s);
    p.close[n] = r.close;
    p.high[n] = r.high;
    p.low[n] = r.low;
    ++n;
  }
  return n - from;
}

// The halves of the slots are packed at once, each from its own first slot on: a bar's packed
// index is never beyond its slot, so they cannot meet. The second half's bars then move down to
// follow the first's.
Packed pack(const PriceSeries& series, bool twoThreads) {
  Packed p;
  const std::size_t slots = series.slots.size(), middle = slots / 2;
  for (Int32Array* v : {&p.slot, &p.close, &p.high, &p.low, &p.barAt, &p.highBySlot, &p.lowBySlot}) {
    reserveLarge(*v, slots);
    v->resize(slots);
  }
  std::size_t second = 0;
  std::thread helper;
  if (twoThreads) helper = std::thread([&] { second = packPart(series, middle, slots, p); });
  const std::size_t first = packPart(series, 0, middle, p);
  if (twoThreads) helper.join();
  else second = packPart(series, middle, slots, p);
  const auto gap = static_cast<int32_t>(middle - first);
  if (gap > 0) {
    for (Int32Array* v : {&p.slot, &p.close, &p.high, &p.low})
      std::copy(v->begin() + static_cast<std::ptrdiff_t>(middle),
                v->begin() + static_cast<std::ptrdiff_t>(middle + second),
                v->begin() + static_cast<std::ptrdiff_t>(first));
    for (std::size_t s = middle; s < slots; ++s)
      if (p.barAt[s] >= 0) p.barAt[s] -= gap;
  }
  for (Int32Array* v : {&p.slot, &p.close, &p.high, &p.low}) v->resize(first + second);
  return p;
}

// Which extreme a pass looks for: the highest high or the lowest low, and the value that never wins.
struct Highest {
  static constexpr int32_t kNone = kNoHigh;
  static int32_t best(int32_t a, int32_t b) { return std::max(a, b); }
};
struct Lowest {
  static constexpr int32_t kNone = kNoLow;
  static int32_t best(int32_t a, int32_t b) { return std::min(a, b); }
};

// out[i] = the best of values[i − width + 1 .. i], for every i from width − 1 on, by blocks of
// `width` (van Herk, Gil and Werman): a window meets the tail of one block and the head of the
// next, so its best is that of the tail, kept from a backward pass, and of the head, kept running
// in the forward pass. Three comparisons an entry whatever the width. Entries before width − 1
// hold no full window and are left as they were.
template <class Side>
void windowBest(const int32_t* values, std::size_t count, std::size_t width, int32_t* out,
                std::vector<int32_t>& tails) {
  if (width == 0 || count < width) return;
  if (tails.size() < count) tails = largeVector<int32_t>(count, 0);
  int32_t* tail = tails.data();
  for (std::size_t blockStart = 0; blockStart < count; blockStart += width) {
    int32_t best = Side::kNone;
    for (std::size_t i = std::min(blockStart + width, count); i-- > blockStart;)
      tail[i] = best = Side::best(best, values[i]);
  }
  for (std::size_t blockStart = 0; blockStart < count; blockStart += width) {
    int32_t best = Side::kNone;
    const std::size_t blockEnd = std::min(blockStart + width, count);
    for (std::size_t i = blockStart; i < blockEnd; ++i) {
      best = Side::best(best, values[i]);
      if (i + 1 >= width) out[i] = Side::best(tail[i + 1 - width], best);
    }
  }
}

// The best of windows of several widths over one array, however wide, from one pass over it. The
// array is cut into blocks of the widths' greatest common divisor, and every entry keeps the best
// of its block up to it (prefix) and from it to its block's end (suffix). A window ending at i is
// the suffix from its first entry, the whole blocks in between and the prefix up to i; the whole
// blocks' best comes from the blocks' own bests, an array a block's length shorter, windowed once
// per width. The buffers are kept from use to use.
template <class Side>
class BlockWindows {
public:
  void prepare(const int32_t* values, std::size_t count, std::size_t block) {
    block_ = block;
    const std::size_t blocks = (count + block - 1) / block;
    if (prefix_.size() < count) {
      prefix_ = largeVector<int32_t>(count, 0);
      suffix_ = largeVector<int32_t>(count, 0);
    }
    blockBest_.assign(blocks, Side::kNone);
    between_.assign(blocks, Side::kNone);
    for (std::size_t b = 0; b < blocks; ++b) {
      const std::size_t begin = b * block, end = std::min(begin + block, count);
      int32_t best = Side::kNone;
      for (std::size_t i = begin; i < end; ++i) prefix_[i] = best = Side::best(best, values[i]);
      blockBest_[b] = best;
      best = Side::kNone;
      for (std::size_t i = end; i-- > begin;) suffix_[i] = best = Side::best(best, values[i]);
    }
  }

  // Windows of `width` entries from now on, a multiple of the block.
  void setWidth(std::size_t width) {
    width_ = width;
    const std::size_t wholeBlocks = width / block_ - 1;  // between the partial ones at either end
    std::fill(between_.begin(), between_.end(), Side::kNone);
    if (wholeBlocks == 0) return;
    windowed_.resize(blockBest_.size());
    windowBest<Side>(blockBest_.data(), blockBest_.size(), wholeBlocks, windowed_.data(), tails_);
    for (std::size_t b = wholeBlocks; b < between_.size(); ++b) between_[b] = windowed_[b - 1];
  }

  std::size_t block() const { return block_; }

  // The best of the window ending at i, which lies in block b; i ≥ width − 1. When i ends its
  // block, the window's first block is whole and also among those in between, which changes nothing.
  int32_t at(std::size_t i, std::size_t b) const {
    return Side::best(Side::best(suffix_[i + 1 - width_], between_[b]), prefix_[i]);
  }

private:
  std::size_t block_ = 1, width_ = 1;
  std::vector<int32_t> prefix_, suffix_, blockBest_, between_, windowed_, tails_;
};

void closes(const Packed& p, std::vector<float>& out) {
  for (std::size_t j = 0; j < p.slot.size(); ++j)
    out[static_cast<std::size_t>(p.slot[j])] = static_cast<float>(p.close[j]);
}

// An exact integer as the nearest double: through int64 when it fits, which rounds the same as the
// 128-bit conversion but costs a single instruction instead of a library call.
double toDouble(Int128 value) {
  if (value >= std::numeric_limits<int64_t>::min() && value <= std::numeric_limits<int64_t>::max())
    return static_cast<double>(static_cast<int64_t>(value));
  return static_cast<double>(value);
}

void averageAndDeviation(const Packed& p, int32_t n, std::vector<float>& minusAverage, std::vector<float>& deviation) {
  int64_t sum = 0;
  Int128 sumOfSquares = 0;
  const std::size_t count = p.slot.size();
  for (std::size_t j = 0; j < count; ++j) {
    const int64_t c = p.close[j];
    sum += c;
    sumOfSquares += static_cast<Int128>(c * c);
    if (j >= static_cast<std::size_t>(n)) {
      const int64_t old = p.close[j - static_cast<std::size_t>(n)];
      sum -= old;
      sumOfSquares -= static_cast<Int128>(old * old);
    }
    const auto s = static_cast<std::size_t>(p.slot[j]);
    if (j + 1 < static_cast<std::size_t>(n)) {
      minusAverage[s] = deviation[s] = kMissingFloat;
      continue;
    }
    // Sums of whole rate units are exact, so the variance never drifts over millions of bars.
    const Int128 spread = static_cast<Int128>(n) * sumOfSquares - static_cast<Int128>(sum) * sum;
    minusAverage[s] = static_cast<float>(static_cast<double>(c) - static_cast<double>(sum) / n);
    deviation[s] = static_cast<float>(std::sqrt(toDouble(spread)) / n);
  }
}

// Counted wide: prices at opposite ends of int32 lie further apart than an int32 holds.
float closeMinus(int32_t close, int32_t extreme) { return static_cast<float>(static_cast<int64_t>(close) - extreme); }

std::size_t commonDivisor(const std::vector<std::size_t>& widths) {
  std::size_t divisor = 0;
  for (const std::size_t width : widths) divisor = std::gcd(divisor, width);
  return std::max<std::size_t>(divisor, 1);
}

// out[slot] = close − the best of the window of `width` ending at the bar's entry in `windows`, for
// every bar (entryOf(j) its entry, ascending with j); missing where the window is not yet full.
template <class Side, class EntryOf>
void closeMinusBest(const Packed& p, const BlockWindows<Side>& windows, std::size_t width, EntryOf entryOf,
                    std::vector<float>& out) {
  const std::size_t block = windows.block();
  std::size_t b = 0, blockEnd = block;
  for (std::size_t j = 0; j < p.slot.size(); ++j) {
    const std::size_t i = entryOf(j);
    while (i >= blockEnd) {
      ++b;
      blockEnd += block;
    }
    out[static_cast<std::size_t>(p.slot[j])] =
        i + 1 >= width ? closeMinus(p.close[j], windows.at(i, b)) : kMissingFloat;
  }
}

// Close minus the highest high (Highest) or the lowest low (Lowest) over every period, each
// handed to deliver(period, values): over the last n bars for the bar periods; over the bars that
// start within the last `days` days for the day periods. Those are the bars of the last
// ceil(days × 1440 / step) slots, a window of fixed width over the slots, in which an empty slot
// holds the value that never wins; it is full once its earliest slot lies at or after the first bar.
template <class Side, class Deliver>
void extremes(const Packed& p, int32_t minutes, BlockWindows<Side>& windows, std::vector<float>& out, Deliver deliver) {
  const bool highs = std::is_same_v<Side, Highest>;
  const std::size_t bars = p.slot.size();
  std::vector<std::size_t> widths;
  for (uint8_t k = 0; k < kBarPeriods; ++k) widths.push_back(static_cast<std::size_t>(periodValue(CalcPeriod(k))));
  windows.prepare((highs ? p.high : p.low).data(), bars, commonDivisor(widths));
  for (std::size_t k = 0; k < widths.size(); ++k) {
    windows.setWidth(widths[k]);
    closeMinusBest(
        p, windows, widths[k], [](std::size_t j) { return j; }, out);
    deliver(fromOrdinal<CalcPeriod>(k), out);
  }

  widths.clear();
  for (uint8_t k = kBarPeriods; k < kCalcPeriodCount; ++k)
    widths.push_back(static_cast<std::size_t>((periodValue(CalcPeriod(k)) * kMinutesPerDay + minutes - 1) / minutes));
  if (bars == 0) {
    for (std::size_t k = 0; k < widths.size(); ++k) deliver(fromOrdinal<CalcPeriod>(kBarPeriods + k), out);
    return;
  }
  const auto firstBar = static_cast<std::size_t>(p.slot.front());
  windows.prepare((highs ? p.highBySlot : p.lowBySlot).data() + firstBar, p.barAt.size() - firstBar,
                  commonDivisor(widths));
  for (std::size_t k = 0; k < widths.size(); ++k) {
    windows.setWidth(widths[k]);
    closeMinusBest(
        p, windows, widths[k], [&](std::size_t j) { return static_cast<std::size_t>(p.slot[j]) - firstBar; }, out);
    deliver(fromOrdinal<CalcPeriod>(kBarPeriods + k), out);
  }
}

}  // namespace

std::vector<IndicatorKind> indicatorKinds() {
  std::vector<IndicatorKind> kinds;
  kinds.push_back({CalcValueType::Close, CalcPeriod::Bars5});
  for (uint8_t period = 0; period < kBarPeriods; ++period) {
    kinds.push_back({CalcValueType::StdDev, CalcPeriod(period)});
    kinds.push_back({CalcValueType::CloseMinusAverage, CalcPeriod(period)});
  }
  for (uint8_t period = 0; period < kCalcPeriodCount; ++period) {
    kinds.push_back({CalcValueType::CloseMinusMaximum, CalcPeriod(period)});
    kinds.push_back({CalcValueType::CloseMinusMinimum, CalcPeriod(period)});
  }
  return kinds;
}

namespace {

// One worker's buffers: two series of every slot, and those of the windows. Empty slots are
// written once, when the buffers are made; every pass writes every bar's slot.
struct Workspace {
  explicit Workspace(std::size_t slots)
      : first(largeVector(slots, kMissingFloat)), second(largeVector(slots, kMissingFloat)) {}
  std::vector<float> first, second;
  BlockWindows<Highest> highs;
  BlockWindows<Lowest> lows;
};

// The passes over the bars: the extremes of all periods, highs and lows apart, the longest as
// they are best started first; then the average and deviation of one bar period each; the close.
constexpr int kPasses = 2 + kBarPeriods + 1;

void runPass(int pass, const PriceSeries& series, const Packed& p, Workspace& w, const IndicatorSink& sink) {
  if (pass == 0) {
    extremes<Highest>(p, minutesOf(series.step), w.highs, w.first,
                      [&](CalcPeriod period, const std::vector<float>& values) {
                        sink({CalcValueType::CloseMinusMaximum, period}, values);
                      });
  } else if (pass == 1) {
    extremes<Lowest>(p, minutesOf(series.step), w.lows, w.first,
                     [&](CalcPeriod period, const std::vector<float>& values) {
                       sink({CalcValueType::CloseMinusMinimum, period}, values);
                     });
  } else if (pass < 2 + kBarPeriods) {
    const CalcPeriod period = fromOrdinal<CalcPeriod>(pass - 2);
    averageAndDeviation(p, periodValue(period), w.second, w.first);
    sink({CalcValueType::StdDev, period}, w.first);
    sink({CalcValueType::CloseMinusAverage, period}, w.second);
  } else {
    closes(p, w.first);
    sink({CalcValueType::Close, CalcPeriod::Bars5}, w.first);
  }
}

}  // namespace

void computeIndicators(const PriceSeries& series, const IndicatorSink& sink, int workers) {
  const Packed p = pack(series, workers > 1);
  std::atomic<int> nextTurn{0};
  std::atomic<bool> failed{false};
  std::mutex errorMutex;
  std::exception_ptr error;
  const auto work = [&] {
    try {
      Workspace w(series.slots.size());
      for (int turn = nextTurn++; turn < kPasses && !failed; turn = nextTurn++) runPass(turn, series, p, w, sink);
    } catch (...) {
      const std::lock_guard lock(errorMutex);
      if (!error) error = std::current_exception();
      failed = true;
    }
  };
  std::vector<std::thread> helpers;
  for (int k = 1; k < std::clamp(workers, 1, kPasses); ++k) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace candora
