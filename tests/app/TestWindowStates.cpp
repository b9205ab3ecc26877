// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as the user meets them around a test: a test abandoned from the question page, the
// extra-charts dialog brought back after its × and closed with Escape, the chart window that never
// stays above the main window, what the score board and the review say before any test, and a
// picture saved from the review.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <filesystem>

#include "ProgramHarness.h"
#include "ReviewWindow.h"
#include "ScoreStore.h"

using namespace candora;
using namespace candora::testing;

namespace {

// Answers the next question box with `button`, once it shows; records its text.
struct BoxAnswer {
  explicit BoxAnswer(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text = box->text();
      defaultWasNo = static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::No);
      box->button(button)->click();
    });
  }
  QString text;
  bool defaultWasNo = false;
};

void startAndAnswer(ShownProgram& program, int answers) {
  pressKey(&program.main, Qt::Key_Return);
  for (int n = 1; n <= answers; ++n) {
    pressKey(&program.main, answerKey(n));
    pressKey(&program.main, Qt::Key_N);
  }
}

}  // namespace

TEST(WindowStatesTest, EscapeOrTheButtonAbandonsATestAfterAskingAndStartBeginsANewOne) {
  auto app = makeApplication();
  ProgramFolder folder;
  {
    ShownProgram program;
    startAndAnswer(program, 2);
    ASSERT_EQ(program.main.page(), MainPage::Question);
    // Escape where the user looks at the chart (in the extra-charts dialog it closes the dialog).
    program.chart()->activateWindow();
    QApplication::processEvents();
    {
      BoxAnswer no(QMessageBox::No);
      pressKey(program.chart(), Qt::Key_Escape);
      EXPECT_TRUE(no.defaultWasNo);
      EXPECT_TRUE(no.text.contains(QStringLiteral("unfinished"))) << no.text.toStdString();
    }
    EXPECT_EQ(program.main.page(), MainPage::Question);
    EXPECT_TRUE(program.chart()->isVisible());
    {
      BoxAnswer yes(QMessageBox::Yes);
      program.main.action(MainWindow::Action::Abandon)->trigger();
      EXPECT_FALSE(yes.text.isEmpty());
    }
    EXPECT_EQ(program.main.page(), MainPage::Start);
    EXPECT_FALSE(program.chart()->isVisible());
    EXPECT_FALSE(program.hint.isVisible());
    EXPECT_TRUE(program.score.isVisible());
    EXPECT_FALSE(program.main.action(MainWindow::Action::ExtraCharts)->isEnabled());
    const PracticeTest& kept = *program.history()->currentTestResult();
    EXPECT_EQ(kept.answeredCount(), 2);
    EXPECT_TRUE(kept.isAbandoned());
    // Escape on the START page abandons nothing and asks nothing.
    pressKey(&program.main, Qt::Key_Escape);
    EXPECT_EQ(program.main.page(), MainPage::Start);
    program.main.close();
  }
  // Kept on disk, not resumed; START begins a new test behind it.
  ShownProgram again;
  EXPECT_EQ(again.main.page(), MainPage::Start);
  pressKey(&again.main, Qt::Key_Return);
  EXPECT_EQ(again.main.page(), MainPage::Question);
  ASSERT_EQ(again.history()->results().count(), 2);
  EXPECT_EQ(again.history()->results().at(0).answeredCount(), 2);
}

TEST(WindowStatesTest, TheExtraChartsDialogComesBackAfterItsCrossAndClosesWithEscapeOnly) {
  auto app = makeApplication();
  ProgramFolder folder;
  ShownProgram program;
  QAction* lines = program.main.action(MainWindow::Action::ExtraCharts);
  EXPECT_FALSE(lines->isEnabled());  // nothing to draw on before a test
  pressKey(&program.main, Qt::Key_Return);
  ASSERT_TRUE(program.hint.isVisible());
  EXPECT_TRUE(lines->isEnabled());
  EXPECT_EQ(lines->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
  program.hint.close();  // as its ×
  EXPECT_FALSE(program.hint.isVisible());
  lines->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(program.hint.isVisible());
  // Escape in the dialog closes it and leaves the test alone: no box asks, the question stays.
  {
    BoxAnswer guard(QMessageBox::No);
    pressKey(&program.hint, Qt::Key_Escape);
    EXPECT_TRUE(guard.text.isEmpty()) << guard.text.toStdString();
  }
  EXPECT_FALSE(program.hint.isVisible());
  EXPECT_EQ(program.main.page(), MainPage::Question);
  lines->trigger();
  EXPECT_TRUE(program.hint.isVisible());
  lines->trigger();  // the button again: hidden
  EXPECT_FALSE(program.hint.isVisible());
  // At the end of the test it goes with the chart, and the button does nothing until the next one.
  for (int n = 1; n <= kSessionCount; ++n) {
    pressKey(&program.main, answerKey(n));
    pressKey(&program.main, Qt::Key_N);
  }
  ASSERT_EQ(program.main.page(), MainPage::Start);
  EXPECT_FALSE(lines->isEnabled());
}

TEST(WindowStatesTest, TheChartWindowIsAPlainWindowOfItsOwnSoTheMainWindowComesInFront) {
  auto app = makeApplication();
  ProgramFolder folder;
  ShownProgram program;
  pressKey(&program.main, Qt::Key_Return);
  ChartWindow* chart = program.chart();
  ASSERT_TRUE(chart->isVisible());
  // A window manager keeps a tool window, or any window with a parent, above that parent.
  EXPECT_EQ(chart->parentWidget(), nullptr);
  EXPECT_EQ(chart->windowType(), Qt::Window);
  ASSERT_NE(chart->windowHandle(), nullptr);
  EXPECT_EQ(chart->windowHandle()->transientParent(), nullptr);
  EXPECT_TRUE(program.main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The main window stays on top; the review and the help, opened over it, share its layer, so the one
// used last is in front rather than the main window hiding their middle.
TEST(WindowStatesTest, TheReviewAndTheHelpShareTheMainWindowsLayer) {
  auto app = makeApplication();
  ProgramFolder folder;
  ShownProgram program;
  EXPECT_TRUE(program.program.reviewWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(program.program.helpWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(program.chart()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(WindowStatesTest, BeforeAnyTestTheScoreBoardAndTheReviewSayWhatToDo) {
  auto app = makeApplication();
  ProgramFolder folder;
  ShownProgram program;
  ASSERT_TRUE(program.score.isVisible());
  EXPECT_TRUE(program.score.emptyNote()->isVisible());
  EXPECT_EQ(program.score.emptyNote()->text(), QStringLiteral("No test yet: press START (Enter)"));

  ReviewWindow& review = program.program.reviewWindow();
  pressKey(&program.main, Qt::Key_R);
  ASSERT_TRUE(review.isVisible());
  const auto* note = review.findChild<QLabel*>(QStringLiteral("emptyNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  int enabled = 0;
  for (const QToolButton* button : review.findChildren<QToolButton*>())
    if (button->isEnabled()) {
      ++enabled;
      EXPECT_EQ(button->text(), QStringLiteral("Close"));
    }
  EXPECT_EQ(enabled, 1);
  pressKey(&review, Qt::Key_Escape);

  // After a first answer the board has its picture and the review its buttons.
  startAndAnswer(program, 1);
  pressKey(&program.main, answerKey(2));
  EXPECT_FALSE(program.score.emptyNote()->isVisible());
  pressKey(&program.main, Qt::Key_R);
  ASSERT_TRUE(review.isVisible());
  EXPECT_FALSE(note->isVisible());
  for (const QToolButton* button : review.findChildren<QToolButton*>()) EXPECT_TRUE(button->isEnabled());
}

TEST(WindowStatesTest, AResumedTestShowsItsRunningTotalsAtOnce) {
  auto app = makeApplication();
  ProgramFolder folder;
  std::string totals;
  {
    ShownProgram program;
    startAndAnswer(program, 3);
    totals = program.chart()->bottomText();
    ASSERT_FALSE(totals.empty());
    program.main.close();
  }
  ShownProgram again;
  ASSERT_EQ(again.main.page(), MainPage::Question);
  EXPECT_EQ(again.chart()->bottomText(), totals);
}

TEST(WindowStatesTest, ASavedPictureSaysWhereItWentAndItsFolderIsOfferedNextTimeAndKept) {
  auto app = makeApplication();
  ProgramFolder folder;
  const auto pictures = folder.path() / "my pictures";
  std::filesystem::create_directories(pictures);
  {
    ShownProgram program;
    pressKey(&program.main, Qt::Key_Return);
    pressKey(&program.main, answerKey(1));
    ReviewWindow& review = program.program.reviewWindow();
    EXPECT_EQ(review.pictureFolder(), QString());
    pressKey(&program.main, Qt::Key_R);
    const QString file = QString::fromStdString((pictures / "test-1.png").string());
    ASSERT_TRUE(review.savePicture(file));
    EXPECT_TRUE(std::filesystem::exists(pictures / "test-1.png"));
    EXPECT_TRUE(review.noticeText().contains(file.toHtmlEscaped())) << review.noticeText().toStdString();
    EXPECT_EQ(review.pictureFolder(), QString::fromStdString(pictures.string()));
    EXPECT_EQ(pictureFolderToOffer(review.pictureFolder()), review.pictureFolder());
    program.main.close();
  }
  ShownProgram again;
  EXPECT_EQ(again.program.reviewWindow().pictureFolder(), QString::fromStdString(pictures.string()));
  // A folder gone since is not offered; the Pictures folder or the home folder is.
  std::filesystem::remove_all(pictures);
  EXPECT_NE(pictureFolderToOffer(QString::fromStdString(pictures.string())), QString::fromStdString(pictures.string()));
}
