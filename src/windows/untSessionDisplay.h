#pragma once
// The four displays of a session: the question chart with its line, the question shown over the
// chart for a second, the answer chart with the trade marked and both result lines, and the result
// card for three seconds. They keep no state: each draws from the test and session it is given.
// The sound of a result is the main window's; everything else a session shows is here.

#include "untBitmapManager.h"
#include "untCandleChartForm.h"
#include "untConversionTable.h"
#include "untLineChartSetupList.h"
#include "untTotalResult.h"

namespace candora {

class TfrmScore;

class TSessionDisplay {
public:
  static constexpr int kQuestionBars = 20;
  static constexpr int kPromptMillis = 1000;
  static constexpr int kResultMillis = 3000;

  // None of these is owned; the score board may be null (then no latest-test view is refreshed).
  TSessionDisplay(TfrmCandleChart& chartForm, TfrmScore* score, const TBitmapManager& images,
                  const TLineChartSetupList& setups, const TConversionTable& table);

  void showQuestion(const TTestResult& test, int sessionNo);
  void showPrompt(const TTestResult& test, int sessionNo);
  void showAnswer(const TTestResult& test, int sessionNo);
  void showResult(const TTestResult& test, int sessionNo);

private:
  // Points the chart at the session's data with the given number of bars.
  void prepareChart(const TSessionRecord& session, int barCount);

  TfrmCandleChart& chartForm_;
  TfrmScore* score_;
  const TBitmapManager& images_;
  const TLineChartSetupList& setups_;
  const TConversionTable& table_;
};

}  // namespace candora
