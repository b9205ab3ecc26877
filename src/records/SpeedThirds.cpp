// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedThirds.h"

#include <algorithm>

namespace candora {

namespace {

// A cut between thirds at `nominal` (never before `from`), moved on past the calls that share the
// answer time of the call before it.
std::size_t cutAt(const std::vector<TimedCall>& calls, std::size_t from, std::size_t nominal) {
  std::size_t cut = std::clamp(nominal, from, calls.size());
  while (cut > 0 && cut < calls.size() && calls[cut].answerMillis == calls[cut - 1].answerMillis) ++cut;
  return cut;
}

// Orders calls by answer time, keeping the history order of equal times as a stable sort would: one
// counting pass per byte of the time, which a history of hundreds of thousands of calls needs. The
// four bytes are counted in one reading of the calls.
void sortByAnswerTime(std::vector<TimedCall>& calls) {
  // The sign bit flipped, negative times (only an edited file holds them) come first.
  auto keyOf = [](const TimedCall& c) { return static_cast<uint32_t>(c.answerMillis) ^ 0x80000000u; };
  std::array<std::array<std::size_t, 257>, 4> starts{};
  for (const TimedCall& c : calls) {
    const uint32_t key = keyOf(c);
    for (std::size_t b = 0; b < 4; ++b) ++starts[b][((key >> (8 * b)) & 0xFFu) + 1];
  }
  std::vector<TimedCall> sorted(calls.size());
  for (std::size_t b = 0; b < 4; ++b) {
    std::array<std::size_t, 257>& byteStarts = starts[b];
    // A byte that every time shares orders nothing.
    if (std::find(byteStarts.begin(), byteStarts.end(), calls.size()) != byteStarts.end()) continue;
    for (std::size_t d = 1; d < byteStarts.size(); ++d) byteStarts[d] += byteStarts[d - 1];
    const int shift = static_cast<int>(8 * b);
    for (const TimedCall& c : calls) sorted[byteStarts[(keyOf(c) >> shift) & 0xFFu]++] = c;
    calls.swap(sorted);
  }
}

SpeedThird thirdOf(const std::vector<TimedCall>& calls, std::size_t from, std::size_t to) {
  SpeedThird third;
  if (from >= to) return third;
  third.fastestSeconds = calls[from].answerMillis / 1000.0;
  third.slowestSeconds = calls[to - 1].answerMillis / 1000.0;
  // Counted without a branch: wins and losses follow each other at random, which a branch pays for.
  for (std::size_t i = from; i < to; ++i) third.calls.winCount += calls[i].isWin ? 1 : 0;
  third.calls.lossCount = static_cast<int32_t>(to - from) - third.calls.winCount;
  return third;
}

}  // namespace

std::array<SpeedThird, 3> splitIntoSpeedThirds(std::vector<TimedCall> calls) {
  sortByAnswerTime(calls);
  const std::size_t n = calls.size(), base = n / 3, extra = n % 3;
  const std::size_t nominal1 = base + (extra > 0 ? 1 : 0);
  const std::size_t nominal2 = nominal1 + base + (extra > 1 ? 1 : 0);
  const std::size_t cut1 = cutAt(calls, 0, nominal1);
  const std::size_t cut2 = cutAt(calls, cut1, nominal2);
  return {thirdOf(calls, 0, cut1), thirdOf(calls, cut1, cut2), thirdOf(calls, cut2, n)};
}

}  // namespace candora
