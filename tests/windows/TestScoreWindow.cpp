// SPDX-License-Identifier: GPL-3.0-or-later
// The score board window: its frame, the menu's clicks and the picture it shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "ScoreFixture.h"
#include "EdgeView.h"
#include "ScoreWindow.h"
#include "ScoreMenu.h"
#include "WidgetApplication.h"
#include "ScoreMenuBar.h"
#include "ScorePicture.h"
#include "SessionTexts.h"

namespace candora::testing {
namespace {

// Builds a fresh ScoreWindow for each test after the base fixture has made the history, and gives
// it that history and the sheets.
class ScoreWindowTest : public ScoreTest {
protected:
  void SetUp() override {
    ScoreTest::SetUp();
    const ScoreSheets s = sheets();
    window = std::make_unique<ScoreWindow>();
    window->setScoreSources(history.get(), &s.images, &s.numbering);
  }
  // The window holds history.get(), so it is destroyed before the base tear-down runs.
  void TearDown() override {
    window.reset();
    ScoreTest::TearDown();
  }

  // Clicks the centre of an item's rectangle in the bar's own coordinates. Integer halves round
  // down, so an item from 0 to 95 is clicked at x 47.
  void clickItem(int item) {
    const Rect r = window->menuBar()->layout().itemRect(item);
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }

  // What the picture area shows, as a bitmap of the picture's size.
  Bitmap32 shown() const {
    const QImage image = window->pictureArea()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    Bitmap32 b(768, 410);
    for (int y = 0; y < 410 && y < image.height(); ++y)
      for (int x = 0; x < 768 && x < image.width(); ++x) b.setPixel(x, y, Color32(image.pixel(x, y)));
    return b;
  }

  std::unique_ptr<ScoreWindow> window;
};

// A new window is hidden. The 49-pixel bar and the picture area starting at row 48 share one row.
TEST_F(ScoreWindowTest, ToolWindowOfTheStatedSizeWithMenuAndPictureArea) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Score Board"));
  EXPECT_TRUE(window->windowFlags() & Qt::Tool);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(768, 457));
  EXPECT_EQ(window->menuBar()->geometry(), QRect(0, 0, 768, 49));
  EXPECT_EQ(window->pictureArea()->pos(), QPoint(0, 48));
  EXPECT_EQ(window->selectedView(), ScoreView::TestResult);
  EXPECT_EQ(window->barColor(), Color32(0x6600FF00));
  window->move(QPoint(120, 80));
  EXPECT_EQ(window->pos(), QPoint(120, 80));
}

// With no tests recorded, neither a click nor showView changes the selection from item 0, and
// nothing is drawn or handed to the picture area.
TEST_F(ScoreWindowTest, MenuClickOnAnEmptyHistoryChangesNothing) {
  window->show();
  clickItem(3);
  window->showView(ScoreView::TimeScale);
  EXPECT_EQ(window->selectedView(), ScoreView::TestResult);
  EXPECT_EQ(window->menuBar()->selectedItem(), 0);
  EXPECT_TRUE(window->picture().isEmpty());
  EXPECT_TRUE(window->pictureArea()->image().isNull());
}

// The stored picture and what the area shows on screen must both equal an independent drawRating
// of the same history.
TEST_F(ScoreWindowTest, MenuClickSelectsAndShowsTheView) {
  history->addTestResult(makeTest(all({kLong, 250})));
  window->show();
  window->showView(ScoreView::TestResult);
  clickItem(2);
  EXPECT_EQ(window->selectedView(), ScoreView::Rating);
  EXPECT_EQ(window->menuBar()->selectedItem(), 2);
  Bitmap32 rating;
  drawRating(rating, *history, sheets());
  EXPECT_TRUE(samePixels(window->picture(), rating));
  EXPECT_TRUE(samePixels(shown(), rating));

  // A click is a press and a release on the same item.
  const Rect first = window->menuBar()->layout().itemRect(4), second = window->menuBar()->layout().itemRect(5);
  // Pressing on item 4 and releasing on item 5 is no click, so Rating stays selected.
  QTest::mousePress(window->menuBar(), Qt::LeftButton, {}, QPoint(first.left + 5, 10));
  QTest::mouseRelease(window->menuBar(), Qt::LeftButton, {}, QPoint(second.left + 5, 10));
  EXPECT_EQ(window->selectedView(), ScoreView::Rating);
}

// Two tests, one of them blind. The blind-only filter from the window's actions narrows the
// history's count to one, renames the window and redraws the view on show. Setting All undoes
// both.
TEST_F(ScoreWindowTest, TheFilterInTheRightClickMenuCountsOneKindAndTheTitleNamesIt) {
  history->addTestResult(makeTest(all({kLong, 250})));
  auto blind = makeTest(all({kShort, 250}));
  blind->kind.blind = true;
  history->addTestResult(std::move(blind));
  window->show();
  window->showView(ScoreView::Rating);
  EXPECT_EQ(history->testCount, 2);
  QAction* blindOnly = nullptr;
  // The action is found by its caption, so renaming it makes the ASSERT below fail rather than the
  // trigger.
  for (QAction* action : window->actions())
    if (action->text() == QStringLiteral("Blind tests")) blindOnly = action;
  ASSERT_NE(blindOnly, nullptr);
  blindOnly->trigger();
  EXPECT_EQ(history->kindFilter(), KindFilter::Blind);
  EXPECT_EQ(history->testCount, 1);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Score Board — Blind tests"));
  // The view on show is drawn again from the filtered figures.
  Bitmap32 rating;
  drawRating(rating, *history, sheets());
  EXPECT_TRUE(samePixels(window->picture(), rating));
  window->setKindFilter(KindFilter::All);
  EXPECT_EQ(history->testCount, 2);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Score Board"));
}

// Closing must only hide: the window is neither deleted nor quits the program. visibilityChanged
// reports false and then true, and the view and picture survive.
TEST_F(ScoreWindowTest, ClosingOnlyHides) {
  history->addTestResult(makeTest({}));
  window->show();
  window->showView(ScoreView::TotalResult);
  bool lastVisibility = true;
  QObject::connect(window.get(), &ScoreWindow::visibilityChanged, [&](bool visible) { lastVisibility = visible; });
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(lastVisibility);
  // Showing again does not redraw: the picture is the one drawn last.
  window->show();
  EXPECT_TRUE(lastVisibility);
  EXPECT_EQ(window->selectedView(), ScoreView::TotalResult);
  EXPECT_FALSE(window->picture().isEmpty());
}

// Each caption plus kLeastRoom must fit its item's width. Clicking Edge, the last item, then shows
// exactly what drawEdge draws.
TEST_F(ScoreWindowTest, EightCaptionsFitTheirItemsAndEdgeIsTheLast) {
  const QFontMetrics metrics(window->menuBar()->captionFont());
  for (int i = 0; i < kScoreViewCount; ++i) {
    const QString caption = QString::fromUtf8(kScoreMenuItems[std::size_t(i)].caption);
    // Room on both sides of the caption inside the item's border.
    EXPECT_LE(metrics.horizontalAdvance(caption) + ScoreMenuLayout::kLeastRoom,
              window->menuBar()->layout().itemRect(i).width())
        << caption.toStdString();
  }

  history->addTestResult(makeTest(all({kLong, 250})));
  window->show();
  window->showView(ScoreView::TestResult);
  clickItem(menuIndexOf(ScoreView::Edge));
  EXPECT_EQ(window->selectedView(), ScoreView::Edge);
  EXPECT_EQ(window->menuBar()->selectedItem(), menuIndexOf(ScoreView::Edge));
  Bitmap32 edge;
  drawEdge(edge, *history, sheets());
  EXPECT_TRUE(samePixels(window->picture(), edge));
  EXPECT_TRUE(samePixels(shown(), edge));
}

// Without a mouse: Tab reaches the menu bar, the arrows and Home / End choose the view, Ctrl+1 …
// Ctrl+8 choose one by its place; the bar and the picture tell a screen reader what is shown.
TEST_F(ScoreWindowTest, TheViewsAreChosenByKeysAndDescribedAsTheyChange) {
  history->addTestResult(makeTest(all({kLong, 250})));
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->showView(ScoreView::TestResult);
  ScoreMenuBar* bar = window->menuBar();
  EXPECT_EQ(bar->focusPolicy(), Qt::StrongFocus);
  EXPECT_FALSE(bar->accessibleName().isEmpty());
  EXPECT_FALSE(window->pictureArea()->accessibleName().isEmpty());
  bar->setFocus();
  // Traced from TestResult: Right twice reaches Rating, Left goes back to TotalResult and End
  // jumps to Edge. Right at Edge wraps to TestResult, Left there wraps to Edge, and Home returns
  // to TestResult. So the arrows wrap at both ends.
  const std::pair<int, ScoreView> keys[] = {{Qt::Key_Right, ScoreView::TotalResult}, {Qt::Key_Right, ScoreView::Rating},
                                            {Qt::Key_Left, ScoreView::TotalResult},  {Qt::Key_End, ScoreView::Edge},
                                            {Qt::Key_Right, ScoreView::TestResult},  {Qt::Key_Left, ScoreView::Edge},
                                            {Qt::Key_Home, ScoreView::TestResult}};
  for (const auto& [key, view] : keys) {
    QTest::keyClick(bar, Qt::Key(key));
    EXPECT_EQ(window->selectedView(), view) << key;
    const int item = menuIndexOf(view);
    EXPECT_EQ(bar->selectedItem(), item);
    // What is shown, in words: the view's caption and what its note says it shows.
    EXPECT_TRUE(bar->accessibleDescription().contains(ScoreMenuBar::caption(item)));
    EXPECT_TRUE(window->pictureArea()->accessibleName().contains(ScoreMenuBar::caption(item)));
    EXPECT_TRUE(window->pictureArea()->accessibleDescription().contains(ScoreMenuBar::note(item)));
  }
  // Ctrl with digit i+1 picks the item at index i; Key_1 + 7 is Ctrl+8. The keys go to the window,
  // not the bar, going down from the last item so each press changes the view.
  for (int i = kScoreViewCount - 1; i >= 0; --i) {
    QTest::keyClick(window.get(), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
    EXPECT_EQ(menuIndexOf(window->selectedView()), i);
  }
  // The latest test's figures are told on its view.
  EXPECT_TRUE(window->pictureArea()->accessibleDescription().contains(
      QString::fromStdString(testResultLine(*history->currentTestResult())).trimmed()));
}

// With no tests, neither an arrow on the bar nor Ctrl+3 on the window moves the selection off item
// 0.
TEST_F(ScoreWindowTest, KeysOnAnEmptyHistoryChangeNothing) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window->menuBar(), Qt::Key_Right);
  QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(window->selectedView(), ScoreView::TestResult);
  EXPECT_EQ(window->menuBar()->selectedItem(), 0);
}

}  // namespace
}  // namespace candora::testing
