/*
 * Draws a session's displays on the candle chart form: the question, the prompt overlay, the
 * answer and the result card. The question and the answer both go through prepareChart, which fits
 * the chart and points it at the session's start time, pair, time step and a bar count. The answer
 * asks for the 20 question bars plus the session's bars after them, so the question's bars keep
 * their places. The answer leaves the mask as the question set it, so it follows the question on
 * the same chart.
 */
#include "untSessionDisplay.h"

#include "untImageUtil.h"
#include "untResultBitmap.h"
#include "untScoreForm.h"
#include "untSessionTexts.h"

namespace candora {

namespace {

// The question written into the prompt picture's text well.
constexpr int kPromptLeft = 24, kPromptTop = 28, kPromptWidth = 450, kPromptHeight = 21;
constexpr int kPromptFontSize = 14;
constexpr TColor32 kPromptTextColor = 0xFFFFFFFF;
// With 20 question bars this is bar 19, where the answer's marks start.
constexpr int kLastQuestionBar = TSessionDisplay::kQuestionBars - 1;

}  // namespace

TSessionDisplay::TSessionDisplay(TfrmCandleChart& chartForm, TfrmScore* score, const TBitmapManager& images,
                                 const TLineChartSetupList& setups, const TConversionTable& table)
    : chartForm_(chartForm), score_(score), images_(images), setups_(setups), table_(table) {}

// Only barCount differs between question and answer; the start time is the same, so bars 0 to 19
// are the same in both.
void TSessionDisplay::prepareChart(const TSessionRecord& session, int barCount) {
  chartForm_.fitChartToView();
  TCandleChart& chart = chartForm_.getChart();
  chart.setStartTime(session.chartStartTime.getSerial());
  chart.setSetupList(&setups_);
  chart.setPair(session.pair);
  chart.setTimeStep(session.timeStep);
  chart.setBarCount(barCount);
  chart.setBackgroundImage(&images_.questionImage);
}

void TSessionDisplay::showQuestion(const TTestResult& test, int sessionNo) {
  const TSessionRecord& session = test.getSession(sessionNo);
  prepareChart(session, kQuestionBars);
  TCandleChart& chart = chartForm_.getChart();
  chart.setMaskImage(&images_.bgMaskImage);
  chart.clearLayers();
  chart.rebuild();
  chartForm_.setWindowTitle(QString::fromStdString(sessionCaption(session)));
  chartForm_.setTopText(questionStatusLine(session));
}

void TSessionDisplay::showPrompt(const TTestResult& test, int sessionNo) {
  TBitmap32 prompt = images_.promptImage;
  // The text is centered in the box 450 by 21 pixels at 24,28 of the prompt picture.
  drawTextCentered(prompt, questionText(test.getSession(sessionNo)), kPromptFontSize, kPromptLeft, kPromptTop,
                   kPromptWidth, kPromptHeight, kPromptTextColor);
  chartForm_.getChart().showOverlay(prompt, kPromptMillis);
}

void TSessionDisplay::showAnswer(const TTestResult& test, int sessionNo) {
  const TSessionRecord& session = test.getSession(sessionNo);
  const int n = session.getBarsAfter();
  // The mask stays as the question set it.
  prepareChart(session, kQuestionBars + n);
  TCandleChart& chart = chartForm_.getChart();
  chart.clearLayers();
  chart.rebuild();
  // The two price lines both run from bar 19 to bar 19+n: the first is taken at bar 19, the second
  // at bar 19+n. For example, with n = 10 both span bars 19 to 29.
  chart.drawPriceLine(kLastQuestionBar, kLastQuestionBar, kLastQuestionBar + n, kMarkLineColor);
  chart.drawPriceLine(kLastQuestionBar + n, kLastQuestionBar, kLastQuestionBar + n, kMarkLineColor);
  // Veils bars 0 to 19, the question's part, so the bars after it stand apart.
  chart.highlightBars(0, kLastQuestionBar, kVeilColor);
  chartForm_.setTopText(sessionResultLine(session, table_));
  chartForm_.setBottomText(testResultLine(test));
  if (score_) score_->showView(0);
}

void TSessionDisplay::showResult(const TTestResult& test, int sessionNo) {
  const TResultBitmap card(test, sessionNo, images_, table_);
  chartForm_.getChart().showOverlay(card, kResultMillis);
}

}  // namespace candora
