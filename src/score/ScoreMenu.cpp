#include "ScoreMenu.h"

namespace candora {

namespace {

constexpr const char* kScoreMenuCaptions[kScoreViewCount] = {"Test Result", "Total Result", "Rating", "Max Profit",
                                                             "Pair",        "Time Scale",   "Bar",    "Edge"};

}  // namespace

const std::array<ScoreMenuItem, kScoreViewCount> kScoreMenuItems = {{
    {kScoreMenuCaptions[0], "最後に行ったテストのスコアを表示します"},
    {kScoreMenuCaptions[1], "これまでのテスト結果を集計して表示します"},
    {kScoreMenuCaptions[2], "平均レーティングをペアとタイムスケール別に表示します"},
    {kScoreMenuCaptions[3], "最高収益額をペアとタイムスケール別に表示します"},
    {kScoreMenuCaptions[4], "ペア毎にレーティングを表示します"},
    {kScoreMenuCaptions[5], "タイムスケールごとにレーティングを表示します"},
    {kScoreMenuCaptions[6], "予測先バー数ごとにレーティングを表示します"},
    {kScoreMenuCaptions[7], "あなたの予測が偶然や単純ルールに勝っているかを表示します"},
}};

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
