// SPDX-License-Identifier: GPL-3.0-or-later
// The review as the user reaches it: R where no question waits, the score board's menu item, the
// keys inside the window, and the score file left as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <fstream>

#include "ProgramHarness.h"
#include "ReviewWindow.h"

using namespace candora;
using namespace candora::testing;

namespace {

std::string readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReviewFromProgramTest, RAfterATestTakenByKeysOpensItsFirstQuestion) {
  auto app = makeApplication();
  ProgramFolder folder;
  ShownProgram program;
  ReviewWindow& review = program.program.reviewWindow();
  pressKey(&program.main, Qt::Key_Return);
  ASSERT_EQ(program.main.page(), MainPage::Question);
  pressKey(&program.main, Qt::Key_R);  // a question waits: R is no answer and opens nothing
  EXPECT_FALSE(review.isVisible());
  EXPECT_EQ(program.main.page(), MainPage::Question);
  pressKey(&program.main, answerKey(1));
  pressKey(program.chart(), Qt::Key_R);  // on the answer page, from the chart window
  ASSERT_TRUE(review.isVisible());
  EXPECT_EQ(review.windowTitle(), QStringLiteral("Review — Test 1 · 1/20"));
  pressKey(&review, Qt::Key_Right);  // only one question is answered yet
  EXPECT_EQ(review.windowTitle(), QStringLiteral("Review — Test 1 · 1/20"));
  pressKey(&review, Qt::Key_Escape);
  EXPECT_FALSE(review.isVisible());

  pressKey(&program.main, Qt::Key_N);
  for (int n = 2; n <= kSessionCount; ++n) {
    pressKey(&program.main, answerKey(n));
    pressKey(&program.main, Qt::Key_N);
  }
  ASSERT_EQ(program.main.page(), MainPage::Start);
  const std::string saved = readAll(folder.user("score.txt"));
  ASSERT_FALSE(saved.empty());

  program.score.reviewAction()->trigger();
  ASSERT_TRUE(review.isVisible());
  EXPECT_EQ(review.windowTitle(), QStringLiteral("Review — Test 1 · 1/20"));
  for (int i = 0; i < 3; ++i) pressKey(&review, Qt::Key_Right);
  EXPECT_EQ(review.windowTitle(), QStringLiteral("Review — Test 1 · 4/20"));
  EXPECT_TRUE(review.noticeText().isEmpty()) << review.noticeText().toStdString();
  EXPECT_EQ(readAll(folder.user("score.txt")), saved);
  program.main.close();
}

}  // namespace
