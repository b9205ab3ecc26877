#include "SessionDisplay.h"

#include "DrawingHelpers.h"
#include "ResultCard.h"
#include "ScoreWindow.h"
#include "SessionTexts.h"

namespace candora {

namespace {

// The question written into the prompt picture's text well.
constexpr int kPromptLeft = 24, kPromptTop = 28, kPromptWidth = 450, kPromptHeight = 21;
constexpr int kPromptFontSize = 14;
constexpr Color32 kPromptTextColor = Color32(0xFFFFFFFF);
constexpr int kLastQuestionBar = SessionDisplay::kQuestionBars - 1;

}  // namespace

SessionDisplay::SessionDisplay(ChartWindow& chartForm, ScoreWindow* score, const PictureStore& images,
                                 const LineChartSetupList& setups, const ConversionTable& table)
    : chartForm_(chartForm), score_(score), images_(images), setups_(setups), table_(table) {}

void SessionDisplay::prepareChart(const SessionRecord& session, int barCount) {
  chartForm_.fitChartToView();
  CandleChart& chart = chartForm_.getChart();
  chart.setStartTime(session.chartStartTime.getSerial());
  chart.setSetupList(&setups_);
  chart.setPair(session.pair);
  chart.setTimeStep(session.timeStep);
  chart.setBarCount(barCount);
  chart.setBackgroundImage(&images_.questionImage);
}

void SessionDisplay::showQuestion(const PracticeTest& test, int sessionNo) {
  const SessionRecord& session = test.getSession(sessionNo);
  prepareChart(session, kQuestionBars);
  CandleChart& chart = chartForm_.getChart();
  chart.setMaskImage(&images_.bgMaskImage);
  chart.clearLayers();
  chart.rebuild();
  chartForm_.setWindowTitle(QString::fromStdString(sessionCaption(session)));
  chartForm_.setTopText(questionStatusLine(session));
}

void SessionDisplay::showPrompt(const PracticeTest& test, int sessionNo) {
  Bitmap32 prompt = images_.promptImage;
  drawTextCentered(prompt, questionText(test.getSession(sessionNo)), kPromptFontSize, kPromptLeft, kPromptTop,
                   kPromptWidth, kPromptHeight, kPromptTextColor);
  chartForm_.getChart().showOverlay(prompt, kPromptMillis);
}

void SessionDisplay::showAnswer(const PracticeTest& test, int sessionNo) {
  const SessionRecord& session = test.getSession(sessionNo);
  const int n = session.getBarsAfter();
  // The mask stays as the question set it.
  prepareChart(session, kQuestionBars + n);
  CandleChart& chart = chartForm_.getChart();
  chart.clearLayers();
  chart.rebuild();
  chart.drawPriceLine(kLastQuestionBar, kLastQuestionBar, kLastQuestionBar + n, kMarkLineColor);
  chart.drawPriceLine(kLastQuestionBar + n, kLastQuestionBar, kLastQuestionBar + n, kMarkLineColor);
  chart.highlightBars(0, kLastQuestionBar, kVeilColor);
  chartForm_.setTopText(sessionResultLine(session, table_));
  chartForm_.setBottomText(testResultLine(test));
  if (score_) score_->showView(0);
}

void SessionDisplay::showResult(const PracticeTest& test, int sessionNo) {
  const ResultCard card(test, sessionNo, images_, table_);
  chartForm_.getChart().showOverlay(card, kResultMillis);
}

}  // namespace candora
