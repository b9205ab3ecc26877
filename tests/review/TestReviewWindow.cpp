// SPDX-License-Identifier: GPL-3.0-or-later
// The Review window headless: its title follows the keys, every key has a button naming it, a
// missing price file leaves the recorded figures standing and names the file, and the picture it
// saves is the whole test.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <filesystem>

#include "ReviewFixture.h"
#include "ReviewWindow.h"
#include "ScorePicture.h"
#include "WidgetApplication.h"

namespace candora::testing {
namespace {

// Strips the markup from the window's rich-text lines so they can be searched for as plain strings
// in the picture's accessible description.
QString plainText(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

class ReviewWindowTest : public ReviewTest {
protected:
  // Every test starts with the window opened on the fixture's history and shown, so QTest key
  // clicks reach it.
  void SetUp() override {
    ReviewTest::SetUp();
    window.open(tests, *table, &setups, nullptr);
    window.show();
  }

  QString title() const { return window.windowTitle(); }

  LineChartSetupList setups;
  ReviewWindow window;
};

TEST_F(ReviewWindowTest, TheKeysMoveTheTitle) {
  EXPECT_EQ(title(), QStringLiteral("Review — Test 3 · 1/20"));
  // These are the same positions the navigator table reaches, here by real key events; in this
  // history, PageDown and PageUp each move one question, like Right and Left.
  const std::pair<Qt::Key, const char*> presses[] = {
      {Qt::Key_Right, "Review — Test 3 · 2/20"}, {Qt::Key_PageDown, "Review — Test 3 · 3/20"},
      {Qt::Key_Left, "Review — Test 3 · 2/20"},  {Qt::Key_PageUp, "Review — Test 3 · 1/20"},
      {Qt::Key_End, "Review — Test 3 · 5/20"},   {Qt::Key_Home, "Review — Test 3 · 1/20"},
      {Qt::Key_Down, "Review — Test 2 · 1/20"},  {Qt::Key_Down, "Review — Test 1 · 1/20"},
      {Qt::Key_M, "Review — Test 1 · 3/20"},     {Qt::Key_Right, "Review — Test 1 · 7/20"},
      {Qt::Key_Up, "Review — Test 3 · 2/20"},
  };
  for (const auto& [key, expected] : presses) {
    QTest::keyClick(&window, key);
    EXPECT_EQ(title(), QString::fromUtf8(expected)) << QTest::toString(key);
  }
  // Escape hides the window.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ReviewWindowTest, WrongOnlySaysWhenThereIsNone) {
  // Test 2 has no wrong answer, so M does not change the position; the window says so in its
  // notice and the title stays put.
  QTest::keyClick(&window, Qt::Key_Down);  // test 2: all correct
  QTest::keyClick(&window, Qt::Key_M);
  EXPECT_TRUE(window.noticeText().contains(QStringLiteral("No losses"))) << window.noticeText().toStdString();
  EXPECT_EQ(title(), QStringLiteral("Review — Test 2 · 1/20"));
}

TEST_F(ReviewWindowTest, EveryKeyHasAButtonThatNamesIt) {
  QStringList hints;
  // All tool-button tooltips are joined into one string to be searched.
  for (const QToolButton* button : window.findChildren<QToolButton*>()) hints << button->toolTip();
  const QString all = hints.join(QLatin1Char('|'));
  // Up, Down and M are looked for in parentheses, so "Up" is not found inside "PageUp", "Down"
  // inside "PageDown", or M in any other word.
  for (const char* key :
       {"Right", "Left", "PageDown", "PageUp", "Home", "End", "(Up)", "(Down)", "(M)", "Ctrl+S", "Escape"})
    EXPECT_TRUE(all.contains(QString::fromLatin1(key))) << key << " in " << all.toStdString();
}

TEST_F(ReviewWindowTest, ShowsTheAnswerChartInBlueAndRedWithTheFigures) {
  // Test 3's first question is a LONG of +10 on rising bars, hence LONG and WIN.
  EXPECT_TRUE(window.answerLineText().contains(QStringLiteral("LONG"))) << window.answerLineText().toStdString();
  EXPECT_TRUE(window.answerLineText().contains(QStringLiteral("WIN")));
  EXPECT_TRUE(window.figuresLineText().contains(QStringLiteral("yen")));
  // The chart, a picture only, says in words what it shows: the answer, the verdict, the figures.
  const ScorePicture* picture = window.findChild<ScorePicture*>();
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->accessibleName().isEmpty());
  for (const QString& line : {plainText(window.answerLineText()), plainText(window.figuresLineText())})
    EXPECT_TRUE(picture->accessibleDescription().contains(line)) << picture->accessibleDescription().toStdString();
  // After a move, the description follows the new question.
  window.run(ReviewCommand::NextQuestion);
  EXPECT_TRUE(picture->accessibleDescription().contains(plainText(window.answerLineText())));
  window.run(ReviewCommand::FirstQuestion);
  const Bitmap32& chart = window.chartPicture();
  ASSERT_GE(chart.width(), ReviewWindow::kChartWidth);
  // Rising bars: blue bodies, which the veil lightens over the question bars.
  int bluish = 0;
  for (int32_t y = 0; y < chart.height(); ++y)
    for (int32_t x = 0; x < chart.width(); ++x) {
      // In ARGB the low byte is blue and bits 16–23 are red: a pixel counts when its blue is above
      // 0xC0 and its red below 0x40.
      const uint32_t c = chart.pixel(x, y).argb();
      if ((c & 0xFF) > 0xC0 && ((c >> 16) & 0xFF) < 0x40) ++bluish;
    }
  EXPECT_GT(bluish, 200);
}

TEST_F(ReviewWindowTest, AMissingPriceFileNamesItAndKeepsTheRecordedFigures) {
  std::filesystem::remove(priceFile());
  // Removing the file alone would not show, since an open store keeps bars it has read; reopening
  // starts from nothing.
  window.open(tests, *table, &setups, nullptr);  // a fresh store: nothing kept from before
  EXPECT_EQ(title(), QStringLiteral("Review — Test 3 · 1/20"));
  EXPECT_TRUE(window.figuresLineText().contains(QStringLiteral("yen")));
  const std::string fileName = std::filesystem::path(priceFile()).filename().string();
  EXPECT_TRUE(window.noticeText().contains(QString::fromStdString(fileName))) << window.noticeText().toStdString();
  // Stepping on still works without the price file.
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(title(), QStringLiteral("Review — Test 3 · 2/20"));
}

TEST_F(ReviewWindowTest, SavesTheWholeTestAsOnePicture) {
  // Down moves to test 2, so the saved sheet is of a test with all twenty answers.
  QTest::keyClick(&window, Qt::Key_Down);
  const QString out = QString::fromStdString(dir.file("sheet.png"));
  ASSERT_TRUE(window.savePicture(out)) << window.noticeText().toStdString();
  const QImage sheet(out);
  EXPECT_GE(sheet.width(), 1200);
  EXPECT_GE(sheet.height(), 800);
}

}  // namespace
}  // namespace candora::testing
