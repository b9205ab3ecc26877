// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionDisplay.h"

#include <QTimer>
#include <cmath>
#include <utility>

#include "ChartDataLoader.h"
#include "Bitmap32.h"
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

QString fromUtf8(const std::string& text) { return QString::fromStdString(text).trimmed(); }

}  // namespace

SessionDisplay::SessionDisplay(ChartWindow& chartWindow, ScoreWindow* score, const PictureStore& images,
                               const LineChartSetupList& setups, const ConversionTable& table)
    : chartWindow_(chartWindow), score_(score), images_(images), setups_(setups), table_(table) {}

ChartData SessionDisplay::loadSessionChart(const SessionRecord& session, int barCount) const {
  ChartData data = loadChartData({session.pair, session.timeStep, session.chartStartTime.serial(), barCount}, setups_);
  if (session.mirrored) reflectChart(data, session.entryRate);
  return data;
}

CandleChart& SessionDisplay::prepareChart() {
  chartWindow_.fitChartToView();
  CandleChart& chart = chartWindow_.chart();
  // The background is stretched over the chart whatever its size; the set of the screen's ratio
  // keeps its gradient smooth there.
  chart.setBackgroundImage(&images_.forRatio(chartWindow_.chartRatio()).picture(Picture::Question));
  return chart;
}

void SessionDisplay::showQuestion(const PracticeTest& test, int sessionNo) {
  const SessionRecord& session = test.session(sessionNo);
  ChartData data = loadSessionChart(session, kQuestionBars);
  CandleChart& chart = prepareChart();
  const PictureSet& pictures = images_.forRatio(chartWindow_.chartRatio());
  chart.setMaskImage(&pictures.picture(Picture::BgMask), pictures.scale());
  chart.clearLayers();
  chart.setAxisLabelling({test.kind.blind, session.entryRate, kLastQuestionBar});
  chart.setData(std::move(data));
  chart.redraw();
  chartWindow_.setWindowTitle(QString::fromStdString(sessionCaption(session)));
  chartWindow_.setTopText(questionStatusLine(session));
  // The running totals of the answers so far, at once on a resumed test too; nothing before the first
  // answer, rather than the totals of the test before.
  chartWindow_.setBottomText(test.answeredCount() > 0 ? testResultLine(test) : std::string());
  // A blind question names no pair: its level would be a hint to those who know it.
  const QString pairName = test.kind.blind ? tr("a hidden pair") : fromUtf8(toString(session.pair));
  chartWindow_.describeChart(
      tr("Question of session %1: %2 %3, the last %n bars. %4", nullptr, kQuestionBars)
          .arg(session.sessionNo)
          .arg(pairName, fromUtf8(toCandleString(session.timeStep)), fromUtf8(questionText(session))));
  // While the user reads the question, the answer's chart gets the memory it will draw on.
  QTimer::singleShot(0, &chartWindow_, [&chartWindow = chartWindow_] { chartWindow.chart().prepareNextRedraw(); });
}

void SessionDisplay::showPrompt(const PracticeTest& test, int sessionNo) {
  // Drawn for the chart's screen: the picture of its ratio, the question at the same place in
  // logical pixels and in a font scaled by the ratio.
  const double ratio = chartWindow_.chartRatio();
  Bitmap32 prompt = images_.pictureAt(Picture::Prompt, ratio);
  prompt.setFontScale(ratio);
  auto at = [ratio](int32_t logical) { return int32_t(std::lround(logical * ratio)); };
  drawTextCentered(prompt, questionText(test.session(sessionNo)), kPromptFontSize, at(kPromptLeft), at(kPromptTop),
                   at(kPromptWidth), at(kPromptHeight), kPromptTextColor);
  chartWindow_.showOverlay(prompt, kPromptMillis, ratio);
}

void SessionDisplay::showAnswer(const PracticeTest& test, int sessionNo) {
  const SessionRecord& session = test.session(sessionNo);
  const int n = session.barsAfter();
  ChartData data = loadSessionChart(session, kQuestionBars + n);
  // The mask stays as the question set it.
  CandleChart& chart = prepareChart();
  chart.clearLayers();
  // The answer reveals what a blind question hid: the pair, the dates and the levels.
  chart.setAxisLabelling({});
  chart.setData(std::move(data));
  chart.redraw();
  chart.drawPriceLine(kLastQuestionBar, kLastQuestionBar, kLastQuestionBar + n, kMarkLineColor);
  chart.drawPriceLine(kLastQuestionBar + n, kLastQuestionBar, kLastQuestionBar + n, kMarkLineColor);
  chart.highlightBars(0, kLastQuestionBar, kVeilColor);
  const std::string market = marketMoveText(session);
  chartWindow_.setTopText(mirrorMark(session) + sessionResultLine(session, table_));
  chartWindow_.setBottomText(testResultLine(test) + (market.empty() ? "" : "    " + market));
  chartWindow_.describeChart(
      tr("Answer of session %1: %2 %3, the question's bars and the %n bars after them, the price at "
         "the question and at the end marked. %4 %5",
         nullptr, n)
          .arg(session.sessionNo)
          .arg(fromUtf8(toString(session.pair)), fromUtf8(toCandleString(session.timeStep)),
               fromUtf8(mirrorMark(session) + sessionResultLine(session, table_) + " " + market),
               fromUtf8(testResultLine(test))));
  if (score_) score_->showView(ScoreView::TestResult);
}

void SessionDisplay::showResult(const PracticeTest& test, int sessionNo) {
  const double ratio = chartWindow_.chartRatio();
  const ResultCard card(test, sessionNo, images_, table_, ratio);
  chartWindow_.showOverlay(card, kResultMillis, ratio);
}

}  // namespace candora
