// SPDX-License-Identifier: GPL-3.0-or-later
// The session displays: what a question and its answer show on the chart, how long the prompt and
// the result card stay, and that they read a session's files before they touch the chart window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WidgetApplication.h"
#include "RecordsFixture.h"
#include "HistoricalDataWriter.h"
#include "PictureStore.h"
#include "SessionDisplay.h"
#include "SessionTexts.h"
#include "ChartStyle.h"
#include "DataFolders.h"

namespace candora::testing {
namespace {

class SessionDisplayTest : public RecordsTest {
protected:
  void SetUp() override {
    RecordsTest::SetUp();
    path = std::make_unique<ApplicationPathScope>(dir.path().string() + "/");
    // Sixty rising hourly bars from the sessions' chart start: enough for a question and its longest answer.
    std::vector<HistoricalRecord> bars;
    const int32_t start = test->session(1).chartStartTime.serial();
    for (int32_t i = 0; i < 60; ++i) {
      const int32_t base = 100000 + 10 * i;
      bars.push_back({start + 60 * i, base - 20, base + 40, base, base + 25});  // time, low, high, open, close
    }
    std::filesystem::create_directories(dir.path() / "ohlc");
    writeHistoricalDataFile(priceFile(), usdJpy, oneHour, bars);
    display = std::make_unique<SessionDisplay>(window, nullptr, images, setups, *table);
  }

  std::string priceFile() const { return historicalDataFileName(usdJpy, oneHour); }

  const Pair usdJpy{Pair::USDJPY};
  const TimeStep oneHour{5};
  std::unique_ptr<PracticeTest> test = makeTest({{kLong, 100}});
  std::unique_ptr<ApplicationPathScope> path;
  const PictureStore images{CANDORA_IMAGE_DIR "/ja"};
  LineChartSetupList setups;
  ChartWindow window;
  std::unique_ptr<SessionDisplay> display;
};

TEST_F(SessionDisplayTest, AFileThatCannotBeReadLeavesTheChartAsItWas) {
  display->showQuestion(*test, 1);
  const CandleChart& chart = window.chart();
  ASSERT_EQ(chart.history().count(), 20);
  std::vector<Bitmap32> before;
  for (int i = 0; i < kChartLayerCount; ++i) before.push_back(chart.layer(ChartLayer(i)).bitmap());
  const std::string topText = window.topText();
  const QString description = window.chartDescription();

  std::filesystem::remove(priceFile());
  const std::pair<std::string, std::function<void()>> shows[] = {{"question", [&] { display->showQuestion(*test, 1); }},
                                                                 {"answer", [&] { display->showAnswer(*test, 1); }}};
  for (const auto& [what, show] : shows) {
    try {
      show();
      ADD_FAILURE() << "the " << what << " was shown without its price file";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(std::filesystem::path(priceFile()).filename().string()), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(chart.history().count(), 20) << what;
    EXPECT_EQ(window.topText(), topText) << what;
    EXPECT_EQ(window.chartDescription(), description) << what;
    for (int i = 0; i < kChartLayerCount; ++i)
      EXPECT_TRUE(chart.layer(ChartLayer(i)).bitmap().bits() == before[std::size_t(i)].bits())
          << what << ", layer " << i;
  }
}

// For whoever cannot see the chart: what it shows, in words, as the question and then the answer.
TEST_F(SessionDisplayTest, TheChartIsDescribedInWordsAsTheQuestionAndTheAnswer) {
  const SessionRecord& session = test->session(6);
  auto words = [](const std::string& text) { return QString::fromStdString(text).trimmed(); };
  display->showQuestion(*test, 6);
  const QString question = window.chartDescription();
  EXPECT_TRUE(question.contains(QStringLiteral("session 6"))) << question.toStdString();
  EXPECT_TRUE(question.contains(words(toString(session.pair))));
  EXPECT_TRUE(question.contains(words(questionText(session)))) << question.toStdString();
  display->showAnswer(*test, 6);
  const QString answer = window.chartDescription();
  EXPECT_TRUE(answer.contains(QStringLiteral("%1 bars after").arg(session.barsAfter()))) << answer.toStdString();
  EXPECT_TRUE(answer.contains(words(sessionResultLine(session, *table)))) << answer.toStdString();
  EXPECT_TRUE(answer.contains(words(testResultLine(*test)))) << answer.toStdString();
}

TEST_F(SessionDisplayTest, AQuestionShowsTwentyBarsAndItsAnswerTwentyAndNWithTheTradeMarked) {
  test = makeTest(std::vector<Answer>(kSessionCount, Answer{kLong, 100}));
  const CandleChart& chart = window.chart();
  for (const int session : {1, 6, 11, 16}) {
    SCOPED_TRACE(session);
    const int n = test->session(session).barsAfter();
    display->showQuestion(*test, session);
    EXPECT_EQ(chart.history().count(), 20);
    // No marks on a question; the mask picture in its corner.
    EXPECT_TRUE(std::all_of(chart.layer(ChartLayer::Mark).bitmap().bits().begin(),
                            chart.layer(ChartLayer::Mark).bitmap().bits().end(),
                            [](Color32 c) { return c == Color32{}; }));
    const std::vector<Color32> mask = chart.layer(ChartLayer::Mask).bitmap().bits();
    EXPECT_TRUE(mask == images.picture(Picture::BgMask).bits());

    display->showAnswer(*test, session);
    ASSERT_EQ(chart.history().count(), 20 + n);
    EXPECT_TRUE(chart.layer(ChartLayer::Mask).bitmap().bits() == mask);  // as the question left it
    const Bitmap32& marks = chart.layer(ChartLayer::Mark).bitmap();
    // The entry and exit lines at their closes, from the last question bar to the exit bar.
    const int32_t middle = (chart.barX(19) + chart.barX(19 + n)) / 2;
    for (const int bar : {19, 19 + n})
      EXPECT_EQ(marks.pixel(middle, chart.priceY(chart.history().at(bar).close)), kMarkLineColor)
          << "line at bar " << bar;
    // The veil over the question bars and nowhere after them.
    const int32_t y = chart.priceY(int32_t(chart.maxPrice() + chart.minPrice()) / 2) + 1;
    EXPECT_EQ(marks.pixel(chart.barX(5), y), kVeilColor);
    EXPECT_EQ(marks.pixel(chart.barX(19 + n / 2) + 1, y), Color32{});
  }
}

// A resumed test shows its running totals with its first question, and a new test does not show
// the totals of the test before.
TEST_F(SessionDisplayTest, AQuestionShowsTheRunningTotalsOfTheAnswersSoFar) {
  display->showQuestion(*test, 2);
  EXPECT_FALSE(window.bottomText().empty());
  EXPECT_EQ(window.bottomText(), testResultLine(*test));
  const std::unique_ptr<PracticeTest> fresh = makeTest({});
  display->showQuestion(*fresh, 1);
  EXPECT_EQ(window.bottomText(), "");
}

TEST_F(SessionDisplayTest, ThePromptShowsForASecondAndTheResultCardForThree) {
  display->showQuestion(*test, 1);
  display->showPrompt(*test, 1);
  const CandleChart& chart = window.chart();
  EXPECT_TRUE(chart.isOverlayVisible());
  EXPECT_EQ(chart.layer(ChartLayer::Overlay).bitmap().width(), images.picture(Picture::Prompt).width());
  EXPECT_TRUE(window.isOverlayTimerActive());
  EXPECT_EQ(window.overlayTimerInterval(), SessionDisplay::kPromptMillis);
  EXPECT_EQ(SessionDisplay::kPromptMillis, 1000);

  display->showAnswer(*test, 1);
  display->showResult(*test, 1);
  EXPECT_TRUE(chart.isOverlayVisible());
  EXPECT_NE(chart.layer(ChartLayer::Overlay).bitmap().bits(), images.picture(Picture::Prompt).bits());
  EXPECT_TRUE(window.isOverlayTimerActive());
  EXPECT_EQ(window.overlayTimerInterval(), SessionDisplay::kResultMillis);
  EXPECT_EQ(SessionDisplay::kResultMillis, 3000);
  window.hideOverlay();
  EXPECT_FALSE(chart.isOverlayVisible());
}

}  // namespace
}  // namespace candora::testing
