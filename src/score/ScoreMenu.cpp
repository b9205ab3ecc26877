#include "ScoreMenu.h"

#include <algorithm>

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

ScoreMenuLayout::ScoreMenuLayout(const std::array<int32_t, kScoreViewCount>& captionWidths) {
  int64_t captions = 0;
  for (const int32_t w : captionWidths) captions += std::max<int32_t>(w, 0);
  const int64_t leastItem = kLeastRoom + 2 * kGap;
  const int64_t allowance = std::max<int64_t>(leastItem, (kWidth - captions) / kScoreViewCount);
  int64_t total = 0;
  for (const int32_t w : captionWidths) total += std::max<int32_t>(w, 0) + allowance;
  int64_t before = 0;
  for (int k = 0; k <= kScoreViewCount; ++k) {
    edges_[std::size_t(k)] = int32_t((before * kWidth + total / 2) / total);
    if (k < kScoreViewCount) before += std::max<int32_t>(captionWidths[std::size_t(k)], 0) + allowance;
  }
}

Rect ScoreMenuLayout::itemRect(int item) const {
  if (item < 0 || item >= kScoreViewCount) return {};
  return {edges_[std::size_t(item)] + kGap, kItemTop, edges_[std::size_t(item) + 1] - kGap, kItemBottom};
}

int ScoreMenuLayout::itemAt(int32_t x, int32_t y) const {
  for (int i = 0; i < kScoreViewCount; ++i) {
    const Rect r = itemRect(i);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
  }
  return -1;
}

Rect ScoreMenuLayout::noteRect() { return {10, kItemBottom + 2, kWidth - 10, kHeight - 2}; }

}  // namespace candora
