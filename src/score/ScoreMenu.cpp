// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreMenu.h"

#include <algorithm>

#include "Translation.h"

namespace candora {

namespace {

// The captions are the same in both languages; they are marked so that a translation could still
// differ.
constexpr const char* kScoreMenuCaptions[kScoreViewCount] = {
    CANDORA_TR_NOOP("ScoreMenu", "Test Result"), CANDORA_TR_NOOP("ScoreMenu", "Total Result"),
    CANDORA_TR_NOOP("ScoreMenu", "Rating"),      CANDORA_TR_NOOP("ScoreMenu", "Max Profit"),
    CANDORA_TR_NOOP("ScoreMenu", "Pair"),        CANDORA_TR_NOOP("ScoreMenu", "Time Scale"),
    CANDORA_TR_NOOP("ScoreMenu", "Bar"),         CANDORA_TR_NOOP("ScoreMenu", "Edge")};

}  // namespace

const std::array<ScoreMenuItem, kScoreViewCount> kScoreMenuItems = {{
    {kScoreMenuCaptions[0], CANDORA_TR_NOOP("ScoreMenu", "Shows the score of your latest test")},
    {kScoreMenuCaptions[1], CANDORA_TR_NOOP("ScoreMenu", "Shows the totals of all your tests so far")},
    {kScoreMenuCaptions[2], CANDORA_TR_NOOP("ScoreMenu", "Shows the average rating by pair and time scale")},
    {kScoreMenuCaptions[3], CANDORA_TR_NOOP("ScoreMenu", "Shows the highest profit by pair and time scale")},
    {kScoreMenuCaptions[4], CANDORA_TR_NOOP("ScoreMenu", "Shows the rating of each pair")},
    {kScoreMenuCaptions[5], CANDORA_TR_NOOP("ScoreMenu", "Shows the rating of each time scale")},
    {kScoreMenuCaptions[6], CANDORA_TR_NOOP("ScoreMenu", "Shows the rating for each number of bars ahead")},
    {kScoreMenuCaptions[7], CANDORA_TR_NOOP("ScoreMenu", "Shows whether your calls beat chance and simple rules")},
}};

// An item outside 0..kScoreViewCount-1 gives an empty string without touching the array.
std::string scoreMenuCaption(int item) {
  return item >= 0 && item < kScoreViewCount ? trText("ScoreMenu", kScoreMenuItems[std::size_t(item)].caption) : "";
}

std::string scoreMenuNote(int item) {
  return item >= 0 && item < kScoreViewCount ? trText("ScoreMenu", kScoreMenuItems[std::size_t(item)].note) : "";
}

// Each item gets its caption width (negatives count as 0) plus one shared allowance, and the edges
// are then scaled so they run from 0 to exactly kWidth. Example: eight captions of 60 px sum to
// 480, so the allowance is (768-480)/8 = 36 and the edges fall every 96 px. If the captions sum to
// 800, the allowance falls back to its least of 20 and the total of 960 is scaled by 768/960. The
// total is at least 8 × 20, so the division never meets zero.
ScoreMenuLayout::ScoreMenuLayout(const std::array<int32_t, kScoreViewCount>& captionWidths) {
  int64_t captions = 0;
  for (const int32_t w : captionWidths) captions += std::max<int32_t>(w, 0);
  const int64_t leastItem = kLeastRoom + 2 * kGap;
  const int64_t allowance = std::max<int64_t>(leastItem, (kWidth - captions) / kScoreViewCount);
  int64_t total = 0;
  for (const int32_t w : captionWidths) total += std::max<int32_t>(w, 0) + allowance;
  int64_t before = 0;
  for (int k = 0; k <= kScoreViewCount; ++k) {
    // Adding total/2 rounds to the nearest pixel. With before = total the result is exactly
    // kWidth, so the last edge never falls short of the bar.
    edges_[std::size_t(k)] = int32_t((before * kWidth + total / 2) / total);
    if (k < kScoreViewCount) before += std::max<int32_t>(captionWidths[std::size_t(k)], 0) + allowance;
  }
}

// Each side is moved in by kGap, so neighbouring items are 2 × kGap apart and the gap between them
// belongs to neither.
Rect ScoreMenuLayout::itemRect(int item) const {
  if (item < 0 || item >= kScoreViewCount) return {};
  return {edges_[std::size_t(item)] + kGap, kItemTop, edges_[std::size_t(item) + 1] - kGap, kItemBottom};
}

// Rectangles are half-open, so a point on an item's right or bottom edge is outside it. A point in
// a gap or on the note line falls through to -1.
int ScoreMenuLayout::itemAt(int32_t x, int32_t y) const {
  for (int i = 0; i < kScoreViewCount; ++i) {
    const Rect r = itemRect(i);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
  }
  return -1;
}

// The note line sits just below the items, 10 px in from either side of the bar.
Rect ScoreMenuLayout::noteRect() { return {10, kItemBottom + 2, kWidth - 10, kHeight - 2}; }

}  // namespace candora
