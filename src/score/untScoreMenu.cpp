/*
 * Lays the score menu out as one row of kScoreViewCount items across kWidth and maps a point back
 * to its item. The table gives each item a caption and a note.
 */
#include "untScoreMenu.h"

namespace candora {

const std::array<TScoreMenuItem, kScoreViewCount> kScoreMenuItems = {{
    {"Test Result", "最後に行ったテストのスコアを表示します"},
    {"Total Result", "これまでのテスト結果を集計して表示します"},
    {"Rating", "平均レーティングをペアとタイムスケール別に表示します"},
    {"Max Profit", "最高収益額をペアとタイムスケール別に表示します"},
    {"Pair", "ペア毎にレーティングを表示します"},
    {"Time Scale", "タイムスケールごとにレーティングを表示します"},
    {"Bar", "予測先バー数ごとにレーティングを表示します"},
}};

namespace {

// Adding kScoreViewCount / 2 before dividing rounds k·kWidth/kScoreViewCount to the nearest pixel.
// Column 0 starts at 0, column kScoreViewCount ends at kWidth, and neighbouring columns share an
// edge.
int32_t columnEdge(int k) { return (k * TScoreMenuLayout::kWidth + kScoreViewCount / 2) / kScoreViewCount; }

}  // namespace

TRect TScoreMenuLayout::itemRect(int item) {
  if (item < 0 || item >= kScoreViewCount) return {};
  // Each item is its column narrowed by kGap on both sides.
  return {columnEdge(item) + kGap, kItemTop, columnEdge(item + 1) - kGap, kItemBottom};
}

int TScoreMenuLayout::itemAt(int32_t x, int32_t y) {
  for (int i = 0; i < kScoreViewCount; ++i) {
    const TRect r = itemRect(i);
    // Right and bottom edges lie outside the item. A point in a gap between items or outside the
    // row gives -1.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
  }
  return -1;
}

TRect TScoreMenuLayout::noteRect() { return {10, kItemBottom + 2, kWidth - 10, kHeight - 2}; }

}  // namespace candora
