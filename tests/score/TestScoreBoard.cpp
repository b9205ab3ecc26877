// SPDX-License-Identifier: GPL-3.0-or-later
// The board's selection and picture, and the menu's geometry.
#include <gtest/gtest.h>

#include "ScoreFixture.h"
#include "EdgeView.h"
#include "LanguageScope.h"
#include "ScoreBoard.h"
#include "ScoreMenu.h"

namespace candora::testing {
namespace {

using BoardTest = ScoreTest;

TEST_F(BoardTest, EmptyHistoryOrMissingSourcesChangeNothing) {
  ScoreBoard board;
  EXPECT_FALSE(board.showView(ScoreView::Rating));  // nothing to draw from yet
  board.setSources(history.get(), &images(), nullptr);
  history->addTestResult(makeTest({}));
  EXPECT_FALSE(board.showView(ScoreView::Rating));

  auto empty = std::make_unique<ScoreHistory>(*table);
  const ScoreSheets s = sheets();
  board.setSources(empty.get(), &s.images, &s.numbering);
  for (const ScoreView view : kScoreViews) EXPECT_FALSE(board.showView(view));
  EXPECT_EQ(board.selectedView(), ScoreView::TestResult);
  EXPECT_TRUE(board.picture().isEmpty());
}

TEST_F(BoardTest, ShowViewSelectsAndDrawsFromTheHistoryEachTime) {
  ScoreBoard board;
  const ScoreSheets s = sheets();
  board.setSources(history.get(), &s.images, &s.numbering);
  EXPECT_EQ(board.barColor(), Color32(0x6600FF00));
  history->addTestResult(makeTest(all({kLong, 250})));

  ASSERT_TRUE(board.showView(ScoreView::TotalResult));
  EXPECT_EQ(board.selectedView(), ScoreView::TotalResult);
  Bitmap32 expected;
  drawTotalResult(expected, *history, s);
  EXPECT_TRUE(samePixels(board.picture(), expected));

  // The picture is what was drawn last: a change of the history shows at the next showView only.
  history->addTestResult(makeTest(all({kShort, 250})));
  EXPECT_TRUE(samePixels(board.picture(), expected));
  ASSERT_TRUE(board.showView(ScoreView::TotalResult));
  drawTotalResult(expected, *history, s);
  EXPECT_TRUE(samePixels(board.picture(), expected));

  // An index outside the menu names no view.
  EXPECT_FALSE(scoreViewAt(kScoreViewCount));
  EXPECT_FALSE(scoreViewAt(-1));
  EXPECT_EQ(scoreViewAt(7), ScoreView::Edge);

  for (const ScoreView view : kScoreViews) {
    ASSERT_TRUE(board.showView(view));
    EXPECT_EQ(board.selectedView(), view);
    EXPECT_EQ(board.picture().width(), sheetOf(view, images())->width());
  }
}

TEST_F(BoardTest, TheEdgeViewShowsTheHistoryAsItIsNowEachTimeItIsShown) {
  ScoreBoard board;
  const ScoreSheets s = sheets();
  board.setSources(history.get(), &s.images, &s.numbering);
  history->addTestResult(makeTest(all({kLong, 250})));
  ASSERT_TRUE(board.showView(ScoreView::TotalResult));
  const Bitmap32 totals = board.picture();
  // Working the figures out ahead draws nothing: the view shown stays as it is.
  board.prepareEdgeFigures();
  EXPECT_EQ(board.selectedView(), ScoreView::TotalResult);
  EXPECT_TRUE(samePixels(board.picture(), totals));
  Bitmap32 expected;
  for (const Answer next : {Answer{kShort, 250}, Answer{kLong, -120}}) {
    ASSERT_TRUE(board.showView(ScoreView::Edge));
    ASSERT_TRUE(board.showView(ScoreView::Edge));  // drawn again from the figures kept
    drawEdge(expected, *history, s);
    EXPECT_TRUE(samePixels(board.picture(), expected));
    history->addTestResult(makeTest(all(next)));
  }
  ASSERT_TRUE(board.showView(ScoreView::Edge));
  drawEdge(expected, *history, s);
  EXPECT_TRUE(samePixels(board.picture(), expected));
}

TEST(ScoreMenu, EightItemsShareTheBarInOrderAboveTheNoteLine) {
  EXPECT_STREQ(kScoreMenuItems[0].caption, "Test Result");
  EXPECT_STREQ(kScoreMenuItems[6].caption, "Bar");
  EXPECT_STREQ(kScoreMenuItems[7].caption, "Edge");
  EXPECT_EQ(scoreMenuNote(7), "Shows whether your calls beat chance and simple rules");
  EXPECT_EQ(scoreMenuCaption(8), "");
  {
    // Japanese keeps the first edition's notes as they were.
    const LanguageScope japanese("ja");
    EXPECT_EQ(scoreMenuNote(0), "最後に行ったテストのスコアを表示します");
    EXPECT_EQ(scoreMenuNote(7), "あなたの予測が偶然や単純ルールに勝っているかを表示します");
    EXPECT_EQ(scoreMenuCaption(7), "Edge");
  }
  // Captions as a font measures them: short ones, long ones, and ones too long for the bar together.
  const std::array<int32_t, kScoreViewCount> widths[] = {
      {70, 76, 40, 62, 25, 64, 20, 28}, {150, 90, 60, 120, 40, 100, 60, 50}, {200, 200, 200, 200, 200, 200, 200, 200}};
  for (const auto& captions : widths) {
    const ScoreMenuLayout layout(captions);
    int previousRight = 0;
    for (int i = 0; i < kScoreViewCount; ++i) {
      SCOPED_TRACE(i);
      const Rect r = layout.itemRect(i);
      EXPECT_GT(r.left, previousRight - 1);
      EXPECT_EQ(layout.itemAt((r.left + r.right) / 2, (r.top + r.bottom) / 2), i);
      EXPECT_EQ(layout.itemAt(r.left, r.top), i);
      EXPECT_EQ(layout.itemAt(r.right, r.top), -1);  // the gap to the next item
      previousRight = r.right;
    }
    EXPECT_LE(previousRight, ScoreMenuLayout::kWidth);
    EXPECT_GE(previousRight, ScoreMenuLayout::kWidth - 4);  // the items fill the bar
    EXPECT_EQ(layout.itemAt(300, ScoreMenuLayout::noteRect().top + 2), -1);
  }
  // Where the bar has room, every caption has the same room beside it, whatever its length.
  const ScoreMenuLayout roomy(widths[0]);
  for (int i = 0; i < kScoreViewCount; ++i) {
    const int room = roomy.itemRect(i).width() - widths[0][std::size_t(i)];
    EXPECT_NEAR(room, roomy.itemRect(0).width() - widths[0][0], 2) << i;
    EXPECT_GE(room, ScoreMenuLayout::kLeastRoom);
  }
  const Rect note = ScoreMenuLayout::noteRect();
  EXPECT_GE(note.top, ScoreMenuLayout::kItemBottom);
  EXPECT_LE(note.bottom, ScoreMenuLayout::kHeight);
  EXPECT_EQ(noteItemOf(-1, 3), 3);
  EXPECT_EQ(noteItemOf(5, 3), 5);
}

}  // namespace
}  // namespace candora::testing
