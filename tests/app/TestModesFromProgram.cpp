// SPDX-License-Identifier: GPL-3.0-or-later
// Blind and mirrored tests over every year, taken in the whole program as the settings ask.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <fstream>

#include "ChartWindow.h"
#include "PracticeModeBox.h"
#include "ProgramHarness.h"
#include "ScoreHistory.h"
#include "SessionTexts.h"

using namespace candora;
using namespace candora::testing;

namespace {

TEST(ModesFromProgramTest, ABlindMirroredTestHidesDatesAndLevelsUntilEachAnswerAndIsKeptAsTaken) {
  auto app = makeApplication();
  ProgramFolder folder;
  std::filesystem::create_directories(folder.path() / "user");
  // The settings file is written in its CRLF form before any program starts, so the mode controls
  // and the first test read it; the test expects yearSpan=1 to show as From1999To2024.
  std::ofstream(folder.user("config.txt"), std::ios::binary)
      << "[setting]\r\nisBlind=1\r\nisMirror=1\r\nyearSpan=1\r\n";
  // Counts the mirrored sessions; the checks after the block expect at least one mirrored and at
  // least one plain session.
  int mirrored = 0;
  {
    ShownProgram program;
    PracticeModeBox* box = program.main.practiceModeBox();
    EXPECT_TRUE(box->blindBox()->isChecked());
    EXPECT_TRUE(box->mirrorBox()->isChecked());
    EXPECT_EQ(box->yearsList()->currentText().toStdString(), toString(YearSpan::From1999To2024));
    pressKey(&program.main, Qt::Key_Return);
    ASSERT_EQ(program.main.page(), MainPage::Question);
    const PracticeTest& test = *program.history()->currentTestResult();
    EXPECT_EQ(test.kind, (TestKind{true, true, YearSpan::From1999To2024}));
    for (int n = 1; n <= kSessionCount; ++n) {
      const SessionRecord& s = test.session(n);
      const CandleChart& chart = program.chart()->chart();
      EXPECT_TRUE(chart.axisLabelling().blind) << n;
      // Blind axes are labelled around the entry rate as pivot rather than by absolute levels.
      EXPECT_EQ(chart.axisLabelling().pivot, s.entryRate) << n;
      // The question's lines name neither the rates nor the day.
      const std::string top = program.chart()->topText();
      EXPECT_EQ(top.find(s.entryRateString()), std::string::npos) << top;
      EXPECT_EQ(top.find(s.entryTime.toString()), std::string::npos) << top;
      EXPECT_EQ(program.chart()->windowTitle().toStdString().find("USDJPY"), std::string::npos);
      // The chart shows the bars as the question asks them: reflected around the entry for a mirror.
      const int32_t shownClose = chart.history().at(19).close;
      EXPECT_EQ(shownClose, s.entryRate);
      pressKey(&program.main, answerKey(n));
      ASSERT_EQ(program.main.page(), MainPage::Answer);
      EXPECT_FALSE(program.chart()->chart().axisLabelling().blind) << "the answer reveals the levels";
      // The exit lies barsAfter bars past the entry bar, e.g. 19 + 5 = 24.
      const int exitBar = 19 + s.barsAfter();
      EXPECT_EQ(program.chart()->chart().history().at(exitBar).close, s.exitRate) << n;
      EXPECT_EQ(program.chart()->topText().starts_with(mirrorMark(s)), true);
      EXPECT_NE(program.chart()->topText().find(s.exitRateString()), std::string::npos);
      mirrored += s.mirrored;
      // N goes on to the next session from the answer page.
      pressKey(&program.main, Qt::Key_N);
    }
  }
  // Read only after the block, where the first program has closed and written its history.
  EXPECT_GT(mirrored, 0);
  EXPECT_LT(mirrored, kSessionCount);
  // A fresh program over the same folder must find the same test, with its kind and every
  // session's mirror flag as taken.
  ShownProgram again;
  const PracticeTest& kept = *again.history()->currentTestResult();
  EXPECT_EQ(kept.kind, (TestKind{true, true, YearSpan::From1999To2024}));
  int keptMirrored = 0;
  for (const SessionRecord& s : kept.sessions) keptMirrored += s.mirrored;
  EXPECT_EQ(keptMirrored, mirrored);
}

}  // namespace
