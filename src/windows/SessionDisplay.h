// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four displays of a session: the question chart with its line, the question shown over the
// chart for a second, the answer chart with the trade marked and both result lines, and the result
// card for three seconds. They keep no state: each draws from the test and session it is given.
// The sound of a result is the main window's; everything else a session shows is here.

#include <QCoreApplication>

#include "PictureStore.h"
#include "ChartData.h"
#include "ChartWindow.h"
#include "ConversionTable.h"
#include "LineChartSetupList.h"
#include "ScoreHistory.h"

namespace candora {

class ScoreWindow;

class SessionDisplay {
  Q_DECLARE_TR_FUNCTIONS(SessionDisplay)

public:
  static constexpr int kQuestionBars = 20;
  static constexpr int kPromptMillis = 1000;
  static constexpr int kResultMillis = 3000;

  // None of these is owned; the score board may be null (then no latest-test view is refreshed).
  SessionDisplay(ChartWindow& chartWindow, ScoreWindow* score, const PictureStore& images,
                 const LineChartSetupList& setups, const ConversionTable& table);

  // The question and the answer read the session's price and indicator files before they touch
  // the chart: a file that cannot be read throws the reader's error, which names it, and leaves the
  // chart as it was.
  void showQuestion(const PracticeTest& test, int sessionNo);
  void showPrompt(const PracticeTest& test, int sessionNo);
  void showAnswer(const PracticeTest& test, int sessionNo);
  void showResult(const PracticeTest& test, int sessionNo);

private:
  // The session's bars from the chart's start, barCount of them, with the extra lines over them.
  ChartData loadSessionChart(const SessionRecord& session, int barCount) const;
  // Fits the chart to its view and gives it the background picture.
  CandleChart& prepareChart();

  ChartWindow& chartWindow_;
  ScoreWindow* score_;
  const PictureStore& images_;
  const LineChartSetupList& setups_;
  const ConversionTable& table_;
};

}  // namespace candora
