// The session displays read a session's files before they touch the chart window.
#include <gtest/gtest.h>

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
#include "DataFolders.h"

namespace candora::testing {
namespace {

class SessionDisplayTest : public RecordsTest {
protected:
  void SetUp() override {
    RecordsTest::SetUp();
    path = std::make_unique<ApplicationPathScope>(dir.path().string() + "/");
    // Forty rising hourly bars from the sessions' chart start: enough for a question and its answer.
    std::vector<HistoricalRecord> bars;
    const int32_t start = test->getSession(1).chartStartTime.getSerial();
    for (int32_t i = 0; i < 40; ++i) {
      const int32_t base = 100000 + 10 * i;
      bars.push_back({start + 60 * i, base - 20, base + 40, base, base + 25});  // time, low, high, open, close
    }
    std::filesystem::create_directories(dir.path() / "ohlc");
    writeHistoricalDataFile(priceFile(), usdJpy, oneHour, bars);
    display = std::make_unique<SessionDisplay>(form, nullptr, images, setups, *table);
  }

  std::string priceFile() const { return getHistoricalDataFileName(usdJpy, oneHour); }

  const Pair usdJpy{Pair::USDJPY};
  const TimeStep oneHour{5};
  std::unique_ptr<PracticeTest> test = makeTest({{kLong, 100}});
  std::unique_ptr<ApplicationPathScope> path;
  const PictureStore images{CANDORA_IMAGE_DIR};
  LineChartSetupList setups;
  ChartWindow form;
  std::unique_ptr<SessionDisplay> display;
};

TEST_F(SessionDisplayTest, AFileThatCannotBeReadLeavesTheChartAsItWas) {
  display->showQuestion(*test, 1);
  const CandleChart& chart = form.getChart();
  ASSERT_EQ(chart.getHistory().getCount(), 20);
  std::vector<Bitmap32> before;
  for (int i = 0; i < kChartLayerCount; ++i) before.push_back(chart.getLayer(ChartLayer(i)).getBitmap());
  const std::string topText = form.getTopText();

  std::filesystem::remove(priceFile());
  const std::pair<std::string, std::function<void()>> shows[] = {
      {"question", [&] { display->showQuestion(*test, 1); }}, {"answer", [&] { display->showAnswer(*test, 1); }}};
  for (const auto& [what, show] : shows) {
    try {
      show();
      ADD_FAILURE() << "the " << what << " was shown without its price file";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(std::filesystem::path(priceFile()).filename().string()),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(chart.getHistory().getCount(), 20) << what;
    EXPECT_EQ(form.getTopText(), topText) << what;
    for (int i = 0; i < kChartLayerCount; ++i)
      EXPECT_TRUE(chart.getLayer(ChartLayer(i)).getBitmap().getBits() == before[std::size_t(i)].getBits())
          << what << ", layer " << i;
  }
}

}  // namespace
}  // namespace candora::testing
