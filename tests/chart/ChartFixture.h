// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder of its own for every chart test: pair information, a USDJPY 1-hour price file made
// of chosen bars, and indicator files whose lines come out as chosen values. The chart then draws
// what the loader reads from them on a bare layer stack of the window's default view size.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CandleChart.h"
#include "ChartDataLoader.h"
#include "DataFolders.h"
#include "DateTime.h"
#include "GuiApplication.h"
#include "HistoricalDataWriter.h"
#include "PairInfo.h"
#include "TestSupport.h"
#include "ValueListWriter.h"

namespace candora::testing {

constexpr int32_t kViewWidth = 845;
constexpr int32_t kViewHeight = 465;
const Pair kUsdJpy{Pair::USDJPY};
const TimeStep kOneHour{5};

// A bar by its four prices in rate units (100000 is 100.000 yen).
struct Bar {
  int32_t open, high, low, close;
};

// Counts the pixels of a bitmap region (right and bottom exclusive) that satisfy a test.
template <class Test>
int countPixels(const Bitmap32& b, int left, int top, int right, int bottom, Test test) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (test(b.pixel(x, y))) ++n;
  return n;
}

inline int countOpaque(const Bitmap32& b, int left, int top, int right, int bottom) {
  return countPixels(b, left, top, right, bottom, [](Color32 c) { return alphaOf(c) != 0; });
}

inline int countOpaque(const Bitmap32& b) { return countOpaque(b, 0, 0, b.width(), b.height()); }

class ChartTest : public ::testing::Test {
protected:
  // 2009-06-01 09:00, on the 1-hour grid.
  const int32_t t0 = minutesOf(2009, 6, 1, 9, 0);

  void SetUp() override {
    ensureGuiApplication();
    previousPath = applicationPath();
    setApplicationPath(dir.path().string() + "/");
    pairList = std::make_unique<PairList>(
        dir.write("etc/pairinfo.txt",
                  "0,EURUSD,0.00000,0.00001,5,10\r\n1,GBPUSD,0.00000,0.00001,5,15\r\n2,USDCHF,0.00000,0.00001,5,15\r\n"
                  "3,USDJPY,0.000,0.001,3,8\r\n"));
    setPairList(pairList.get());
    std::filesystem::create_directories(dir.path() / "ohlc");
    std::filesystem::create_directories(cachePath() + "valueList");
    chart = std::make_unique<CandleChart>(stack, kViewWidth, kViewHeight);
  }

  void TearDown() override {
    chart.reset();
    setPairList(nullptr);
    setApplicationPath(previousPath);
  }

  int32_t barTime(int i) const { return t0 + 60 * i; }

  // The price file: bar i at t0 + i hours. Bars with every field missing are gaps.
  void writeBars(const std::vector<Bar>& bars) {
    std::vector<HistoricalRecord> records;
    for (std::size_t i = 0; i < bars.size(); ++i) {
      const Bar& b = bars[i];
      records.push_back({barTime(int(i)), b.low, b.high, b.open, b.close});
    }
    writeHistoricalDataFile(historicalDataFileName(kUsdJpy, kOneHour), kUsdJpy, kOneHour, records);
  }

  // n ordinary bars rising by 10 units a bar, alternately up and down.
  std::vector<Bar> risingBars(int n) const {
    std::vector<Bar> bars;
    for (int i = 0; i < n; ++i) {
      const int32_t base = 100000 + 10 * i;
      bars.push_back(i % 2 == 0 ? Bar{base, base + 40, base - 20, base + 25}
                                : Bar{base + 25, base + 45, base - 15, base});
    }
    return bars;
  }

  void writeValueFile(CalcValueType type, CalcPeriod period, const std::vector<float>& values) {
    ValueListHeader h;
    h.pair = kUsdJpy;
    h.timeStep = kOneHour;
    h.valueType = type;
    h.period = period;
    h.firstTime = t0;
    h.lastTime = t0 + 60 * (int32_t(values.size()) - 1);
    writeValueListFile(valueListFileName(kUsdJpy, kOneHour, type, period), h, values);
  }

  // Files that make the close line, the moving average over `period` and its deviation come out as
  // the given values (whole numbers, so the float arithmetic of the reader is exact).
  void writeLines(const std::vector<float>& close, CalcPeriod period, const std::vector<float>& average,
                  const std::vector<float>& deviation) {
    writeValueFile(CalcValueType::Close, period, close);
    std::vector<float> closeMinusAverage;
    for (std::size_t i = 0; i < close.size(); ++i) closeMinusAverage.push_back(close[i] - average[i]);
    writeValueFile(CalcValueType::CloseMinusAverage, period, closeMinusAverage);
    writeValueFile(CalcValueType::StdDev, period, deviation);
  }

  // USDJPY 1-hour bars from t0 and the lines of the setups from the chosen indicator files, read
  // as a session display reads them.
  ChartData load(int barCount, const LineChartSetupList* setups = nullptr) const {
    static const LineChartSetupList none;
    ChartData data = loadChartData({kUsdJpy, kOneHour, t0, barCount}, none);
    if (setups) readChartLines(data, *setups);
    return data;
  }

  // The usual question setup: USDJPY 1-hour bars from t0, no extra lines unless given.
  void show(int barCount, const LineChartSetupList* setups = nullptr) {
    ChartData data = load(barCount, setups);
    chart->clearLayers();
    chart->setData(std::move(data));
    chart->redraw();
  }

  const Bitmap32& layer(ChartLayer which) const { return chart->layer(which).bitmap(); }

  Bitmap32 composed(int32_t width = kViewWidth, int32_t height = kViewHeight) const {
    Bitmap32 picture(width, height);
    picture.clear(Color32(0xFF000000));
    stack.composite(picture);
    return picture;
  }

  TempDir dir;
  std::string previousPath;
  std::unique_ptr<PairList> pairList;
  LayerStack stack;
  std::unique_ptr<CandleChart> chart;
};

}  // namespace candora::testing
