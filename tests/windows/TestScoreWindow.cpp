// The score board window: its frame, the menu's clicks and the picture it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ScoreFixture.h"
#include "EdgeView.h"
#include "ScoreWindow.h"
#include "ScoreMenu.h"
#include "WidgetApplication.h"
#include "ScoreMenuBar.h"
#include "ScorePicture.h"

namespace candora::testing {
namespace {

class ScoreFormTest : public ScoreTest {
protected:
  void SetUp() override {
    ScoreTest::SetUp();
    const ScoreSheets s = sheets();
    form = std::make_unique<ScoreWindow>();
    form->setScoreSources(history.get(), &s.images, &s.numbering);
  }
  void TearDown() override {
    form.reset();
    ScoreTest::TearDown();
  }

  void clickItem(int item) {
    const Rect r = ScoreMenuLayout::itemRect(item);
    QTest::mouseClick(form->menuBar(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }

  // What the picture area shows, as a bitmap of the picture's size.
  Bitmap32 shown() const {
    const QImage image = form->pictureArea()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    Bitmap32 b(768, 410);
    for (int y = 0; y < 410 && y < image.height(); ++y)
      for (int x = 0; x < 768 && x < image.width(); ++x) b.setPixel(x, y, Color32(image.pixel(x, y)));
    return b;
  }

  std::unique_ptr<ScoreWindow> form;
};

TEST_F(ScoreFormTest, ToolWindowOfTheStatedSizeWithMenuAndPictureArea) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Score Board"));
  EXPECT_TRUE(form->windowFlags() & Qt::Tool);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->size(), QSize(768, 457));
  EXPECT_EQ(form->menuBar()->geometry(), QRect(0, 0, 768, 49));
  EXPECT_EQ(form->pictureArea()->pos(), QPoint(0, 48));
  EXPECT_EQ(form->selectedView(), 0);
  EXPECT_EQ(form->barColor(), Color32(0x6600FF00));
  form->move(QPoint(120, 80));
  EXPECT_EQ(form->pos(), QPoint(120, 80));
}

TEST_F(ScoreFormTest, MenuClickOnAnEmptyHistoryChangesNothing) {
  form->show();
  clickItem(3);
  form->showView(5);
  EXPECT_EQ(form->selectedView(), 0);
  EXPECT_EQ(form->menuBar()->selectedItem(), 0);
  EXPECT_TRUE(form->picture().isEmpty());
  EXPECT_TRUE(form->pictureArea()->image().isNull());
}

TEST_F(ScoreFormTest, MenuClickSelectsAndShowsTheView) {
  history->addTestResult(makeTest(all({kLong, 250})));
  form->show();
  form->showView(0);
  clickItem(2);
  EXPECT_EQ(form->selectedView(), 2);
  EXPECT_EQ(form->menuBar()->selectedItem(), 2);
  Bitmap32 rating;
  drawRating(rating, *history, sheets());
  EXPECT_TRUE(samePixels(form->picture(), rating));
  EXPECT_TRUE(samePixels(shown(), rating));

  // A click is a press and a release on the same item.
  const Rect first = ScoreMenuLayout::itemRect(4), second = ScoreMenuLayout::itemRect(5);
  QTest::mousePress(form->menuBar(), Qt::LeftButton, {}, QPoint(first.left + 5, 10));
  QTest::mouseRelease(form->menuBar(), Qt::LeftButton, {}, QPoint(second.left + 5, 10));
  EXPECT_EQ(form->selectedView(), 2);
}

TEST_F(ScoreFormTest, ClosingOnlyHides) {
  history->addTestResult(makeTest({}));
  form->show();
  form->showView(1);
  bool lastVisibility = true;
  QObject::connect(form.get(), &ScoreWindow::visibilityChanged, [&](bool visible) { lastVisibility = visible; });
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_FALSE(form->testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(lastVisibility);
  // Showing again does not redraw: the picture is the one drawn last.
  form->show();
  EXPECT_TRUE(lastVisibility);
  EXPECT_EQ(form->selectedView(), 1);
  EXPECT_FALSE(form->picture().isEmpty());
}

TEST_F(ScoreFormTest, EightCaptionsFitTheirItemsAndEdgeIsTheLast) {
  const QFontMetrics metrics(form->menuBar()->captionFont());
  for (int i = 0; i < kScoreViewCount; ++i) {
    const QString caption = QString::fromUtf8(kScoreMenuItems[std::size_t(i)].caption);
    // Room on both sides of the caption inside the item's border.
    EXPECT_LE(metrics.horizontalAdvance(caption) + 16, ScoreMenuLayout::itemRect(i).width()) << caption.toStdString();
  }

  history->addTestResult(makeTest(all({kLong, 250})));
  form->show();
  form->showView(0);
  clickItem(svEdge);
  EXPECT_EQ(form->selectedView(), svEdge);
  EXPECT_EQ(form->menuBar()->selectedItem(), svEdge);
  Bitmap32 edge;
  drawEdge(edge, *history, sheets());
  EXPECT_TRUE(samePixels(form->picture(), edge));
  EXPECT_TRUE(samePixels(shown(), edge));
}

}  // namespace
}  // namespace candora::testing
