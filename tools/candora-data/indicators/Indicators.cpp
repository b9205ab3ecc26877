#include "Indicators.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "DateTime.h"
#include "Numeric.h"

namespace candora::data {

namespace {

__extension__ using Int128 = __int128;

constexpr int kBarPeriods = 6;

// The bars that hold data, packed, with the slot each came from; and the same highs and lows laid
// out by slot, an empty slot holding the value that never wins (so a window over slots is a window
// over the bars in it).
struct Packed {
  std::vector<int32_t> slot, close, high, low;
  std::vector<int32_t> barAt;                   // per slot: the packed index, or -1
  std::vector<int32_t> highBySlot, lowBySlot;  // per slot
};

constexpr int32_t kNoHigh = std::numeric_limits<int32_t>::min();
constexpr int32_t kNoLow = std::numeric_limits<int32_t>::max();

Packed pack(const PriceSeries& series) {
  Packed p;
  const std::size_t slots = series.slots.size();
  for (auto* v : {&p.slot, &p.close, &p.high, &p.low}) v->reserve(slots);
  p.barAt.assign(slots, -1);
  p.highBySlot.assign(slots, kNoHigh);
  p.lowBySlot.assign(slots, kNoLow);
  for (std::size_t s = 0; s < slots; ++s) {
    const HistoricalRecord& r = series.slots[s];
    if (!isValidValue(r.close) || !isValidValue(r.high) || !isValidValue(r.low)) continue;
    p.barAt[s] = static_cast<int32_t>(p.slot.size());
    p.slot.push_back(static_cast<int32_t>(s));
    p.close.push_back(r.close);
    p.high.push_back(r.high);
    p.low.push_back(r.low);
    p.highBySlot[s] = r.high;
    p.lowBySlot[s] = r.low;
  }
  return p;
}

// The highest high and lowest low of every run of `width` consecutive entries, by blocks of
// `width` (van Herk, Gil and Werman): a window meets the tail of one block and the head of the
// next, so its extremes are those of the tail, kept from a backward pass, and of the head, kept
// running in the forward pass. Three comparisons an entry whatever the width, and no branch that
// depends on the prices. The tails' storage is kept from window to window.
class WindowExtremes {
public:
  // deliver(i, highest, lowest) for every i from width − 1 on, the window ending at i.
  template <class Deliver>
  void run(const int32_t* high, const int32_t* low, std::size_t count, std::size_t width, Deliver deliver) {
    if (width == 0 || count < width) return;
    if (highTail_.size() < count) {
      highTail_.resize(count);
      lowTail_.resize(count);
    }
    int32_t* highTail = highTail_.data();
    int32_t* lowTail = lowTail_.data();
    for (std::size_t blockStart = 0; blockStart < count; blockStart += width) {
      int32_t h = kNoHigh, l = kNoLow;
      for (std::size_t i = std::min(blockStart + width, count); i-- > blockStart;) {
        h = std::max(h, high[i]);
        l = std::min(l, low[i]);
        highTail[i] = h;
        lowTail[i] = l;
      }
    }
    for (std::size_t blockStart = 0; blockStart < count; blockStart += width) {
      int32_t h = kNoHigh, l = kNoLow;
      const std::size_t blockEnd = std::min(blockStart + width, count);
      for (std::size_t i = blockStart; i < blockEnd; ++i) {
        h = std::max(h, high[i]);
        l = std::min(l, low[i]);
        if (i + 1 < width) continue;
        const std::size_t first = i + 1 - width;
        deliver(i, std::max(highTail[first], h), std::min(lowTail[first], l));
      }
    }
  }

private:
  std::vector<int32_t> highTail_, lowTail_;
};

void closes(const Packed& p, std::vector<float>& out) {
  for (std::size_t j = 0; j < p.slot.size(); ++j) out[static_cast<std::size_t>(p.slot[j])] = static_cast<float>(p.close[j]);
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
      minusAverage[s] = deviation[s] = MissingFloat;
      continue;
    }
    // Sums of whole rate units are exact, so the variance never drifts over millions of bars.
    const Int128 spread = static_cast<Int128>(n) * sumOfSquares - static_cast<Int128>(sum) * sum;
    minusAverage[s] = static_cast<float>(static_cast<double>(c) - static_cast<double>(sum) / n);
    deviation[s] = static_cast<float>(std::sqrt(toDouble(spread)) / n);
  }
}

// Counted wide: prices at opposite ends of int32 lie further apart than an int32 holds.
float closeMinus(int32_t close, int32_t extreme) {
  return static_cast<float>(static_cast<int64_t>(close) - extreme);
}

// Close minus the highest high and minus the lowest low over the last n bars.
void barExtremes(const Packed& p, int32_t n, WindowExtremes& windows, std::vector<float>& minusMaximum,
                 std::vector<float>& minusMinimum) {
  const std::size_t count = p.slot.size(), width = static_cast<std::size_t>(n);
  for (std::size_t j = 0; j < std::min(count, width - 1); ++j)
    minusMaximum[static_cast<std::size_t>(p.slot[j])] = minusMinimum[static_cast<std::size_t>(p.slot[j])] = MissingFloat;
  windows.run(p.high.data(), p.low.data(), count, width, [&](std::size_t j, int32_t highest, int32_t lowest) {
    const auto s = static_cast<std::size_t>(p.slot[j]);
    minusMaximum[s] = closeMinus(p.close[j], highest);
    minusMinimum[s] = closeMinus(p.close[j], lowest);
  });
}

// Close minus the highest high and minus the lowest low of the bars that start within the last
// `days` days. Those are the bars of the last ceil(days × 1440 / step) slots, a window of fixed
// width over the slots; it is full once its earliest slot lies at or after the first bar.
void dayExtremes(const Packed& p, int32_t days, int32_t minutes, WindowExtremes& windows,
                 std::vector<float>& minusMaximum, std::vector<float>& minusMinimum) {
  if (p.slot.empty()) return;
  const int32_t span = days * kMinutesPerDay;
  const auto width = static_cast<std::size_t>((span + minutes - 1) / minutes);
  const auto firstBar = static_cast<std::size_t>(p.slot.front());
  const std::size_t fullFrom = firstBar + width - 1;
  for (std::size_t j = 0; j < p.slot.size() && static_cast<std::size_t>(p.slot[j]) < fullFrom; ++j)
    minusMaximum[static_cast<std::size_t>(p.slot[j])] = minusMinimum[static_cast<std::size_t>(p.slot[j])] = MissingFloat;
  const std::size_t count = p.barAt.size() - firstBar;
  windows.run(p.highBySlot.data() + firstBar, p.lowBySlot.data() + firstBar, count, width,
              [&](std::size_t i, int32_t highest, int32_t lowest) {
                const std::size_t s = firstBar + i;
                const int32_t j = p.barAt[s];
                if (j < 0) return;
                minusMaximum[s] = closeMinus(p.close[static_cast<std::size_t>(j)], highest);
                minusMinimum[s] = closeMinus(p.close[static_cast<std::size_t>(j)], lowest);
              });
}

}  // namespace

std::vector<IndicatorKind> indicatorKinds() {
  std::vector<IndicatorKind> kinds;
  kinds.push_back({CalcValueType(CalcValueType::Close), CalcPeriod(0)});
  for (uint8_t period = 0; period < kBarPeriods; ++period) {
    kinds.push_back({CalcValueType(CalcValueType::StdDev), CalcPeriod(period)});
    kinds.push_back({CalcValueType(CalcValueType::CloseMinusAverage), CalcPeriod(period)});
  }
  for (uint8_t period = 0; period < CalcPeriod::kCount; ++period) {
    kinds.push_back({CalcValueType(CalcValueType::CloseMinusMaximum), CalcPeriod(period)});
    kinds.push_back({CalcValueType(CalcValueType::CloseMinusMinimum), CalcPeriod(period)});
  }
  return kinds;
}

namespace {

// One worker's buffers: two series of every slot, and the blocks of the extremes. Empty slots are
// written once, when the buffers are made; every pass writes every bar's slot.
struct Workspace {
  explicit Workspace(std::size_t slots) : first(slots, MissingFloat), second(slots, MissingFloat) {}
  std::vector<float> first, second;
  WindowExtremes windows;
};

// The passes over the bars, each delivering one or two series: the close, the average and
// deviation of one bar period, the extremes of one period. Day periods come first: their windows
// hold the most bars, so they take longest and are best started early.
constexpr int kPasses = 1 + kBarPeriods + CalcPeriod::kCount;

int passForTurn(int turn) {
  if (turn < CalcPeriod::kCount) return 1 + kBarPeriods + CalcPeriod::kCount - 1 - turn;
  return kPasses - 1 - turn;
}

void runPass(int pass, const PriceSeries& series, const Packed& p, Workspace& w, const IndicatorSink& sink) {
  if (pass == 0) {
    closes(p, w.first);
    sink({CalcValueType(CalcValueType::Close), CalcPeriod(0)}, w.first);
    return;
  }
  if (pass <= kBarPeriods) {
    const CalcPeriod period(static_cast<uint8_t>(pass - 1));
    averageAndDeviation(p, period.getPeriodValue(), w.second, w.first);
    sink({CalcValueType(CalcValueType::StdDev), period}, w.first);
    sink({CalcValueType(CalcValueType::CloseMinusAverage), period}, w.second);
    return;
  }
  const CalcPeriod period(static_cast<uint8_t>(pass - 1 - kBarPeriods));
  if (period.isBarPeriod())
    barExtremes(p, period.getPeriodValue(), w.windows, w.first, w.second);
  else
    dayExtremes(p, period.getPeriodValue(), series.step.getMinute(), w.windows, w.first, w.second);
  sink({CalcValueType(CalcValueType::CloseMinusMaximum), period}, w.first);
  sink({CalcValueType(CalcValueType::CloseMinusMinimum), period}, w.second);
}

}  // namespace

void computeIndicators(const PriceSeries& series, const IndicatorSink& sink, int workers) {
  const Packed p = pack(series);
  std::atomic<int> nextTurn{0};
  std::atomic<bool> failed{false};
  std::mutex errorMutex;
  std::exception_ptr error;
  const auto work = [&] {
    try {
      Workspace w(series.slots.size());
      for (int turn = nextTurn++; turn < kPasses && !failed; turn = nextTurn++)
        runPass(passForTurn(turn), series, p, w, sink);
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

}  // namespace candora::data
