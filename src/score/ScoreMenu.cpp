#include "ScoreMenu.h"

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

std::string scoreMenuCaption(int item) {
  return item >= 0 && item < kScoreViewCount ? trText("ScoreMenu", kScoreMenuItems[std::size_t(item)].caption) : "";
}

std::string scoreMenuNote(int item) {
  return item >= 0 && item < kScoreViewCount ? trText("ScoreMenu", kScoreMenuItems[std::size_t(item)].note) : "";
}

namespace {

// Eight equal items would leave the longest captions no margin, so each item is as wide as its
// caption needs plus the same allowance, and the allowance fills the bar: short words ("Bar",
// "Edge") give room to long ones ("Total Result").
constexpr int32_t kAllowanceCharacters = 10;

constexpr int32_t weightOf(int item) {
  int32_t characters = 0;
  for (const char* c = kScoreMenuCaptions[item]; *c; ++c) ++characters;
  return characters + kAllowanceCharacters;
}

constexpr int32_t weightBefore(int item) {
  int32_t sum = 0;
  for (int i = 0; i < item; ++i) sum += weightOf(i);
  return sum;
}

int32_t columnEdge(int k) {
  const int32_t total = weightBefore(kScoreViewCount);
  return (weightBefore(k) * ScoreMenuLayout::kWidth + total / 2) / total;
}

}  // namespace

Rect ScoreMenuLayout::itemRect(int item) {
  if (item < 0 || item >= kScoreViewCount) return {};
  return {columnEdge(item) + kGap, kItemTop, columnEdge(item + 1) - kGap, kItemBottom};
}

int ScoreMenuLayout::itemAt(int32_t x, int32_t y) {
  for (int i = 0; i < kScoreViewCount; ++i) {
    const Rect r = itemRect(i);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
  }
  return -1;
}

Rect ScoreMenuLayout::noteRect() { return {10, kItemBottom + 2, kWidth - 10, kHeight - 2}; }

}  // namespace candora
