// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's drawing costs: reading and drawing a 60-bar answer chart with three bands from the
// bundled sample at the window's default size, redrawing it full-HD after a resize, composing the eight
// layers of a full-HD view as the image view does at every repaint, and the plain fills everything
// is drawn with; and the rebuild, redraw and composite at the default size on a 200 % screen.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <random>
#include <utility>

#include "CandleChart.h"
#include "ChartDataLoader.h"
#include "DataFolders.h"
#include "DateTime.h"
#include "Bitmap32.h"
#include "PairInfo.h"
#include "PictureStore.h"

namespace {

using namespace candora;

// The bundled sample and pictures beside the built program, and an answer chart on them.
struct SampleChart {
  SampleChart() {
    setApplicationPath(std::string(CANDORA_BIN_DIR) + "/");
    pairs = std::make_unique<PairList>(pairInfoFileName());
    setPairList(pairs.get());
    images = std::make_unique<PictureStore>(imagePath() + "ja/");
    setups.loadSettingsText("4,2,5,2,6,2");  // ±1, ±2 and ±3 SD bands over 20 bars: six lines
    chart = std::make_unique<CandleChart>(stack, 845, 465);
    chart->setBackgroundImage(&images->picture(Picture::Question));
    chart->setMaskImage(&images->picture(Picture::BgMask));
    // Weekday mornings spread over the sample's years.
    std::mt19937 random(5);
    for (int i = 0; i < 16; ++i) {
      const int32_t day = minutesOf(2007, 1, 1) + int32_t(random() % 1400) * 1440;
      starts.push_back(day + 9 * 60);
    }
  }

  // What a session display does for an answer: read, then clear and draw.
  void show(int32_t start) {
    ChartData data = loadChartData({Pair::USDJPY, TimeStep::H1, start, 60}, setups);
    chart->clearLayers();
    chart->setData(std::move(data));
    chart->redraw();
  }

  void answer(int32_t start) {
    show(start);
    chart->drawPriceLine(19, 19, 59, kMarkLineColor);
    chart->drawPriceLine(59, 19, 59, kMarkLineColor);
    chart->highlightBars(0, 19, kVeilColor);
  }

  std::unique_ptr<PairList> pairs;
  std::unique_ptr<PictureStore> images;
  LineChartSetupList setups;
  LayerStack stack;
  std::unique_ptr<CandleChart> chart;
  std::vector<int32_t> starts;
};

SampleChart& sample() {
  static SampleChart s;
  return s;
}

void BM_RebuildAnswerChart(benchmark::State& state) {
  SampleChart& s = sample();
  s.chart->setSize(845, 465);
  std::size_t next = 0;
  for (auto _ : state) {
    s.show(s.starts[next++ % s.starts.size()]);
    benchmark::DoNotOptimize(s.chart->maxPrice());
  }
}
BENCHMARK(BM_RebuildAnswerChart)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_RedrawFullHd(benchmark::State& state) {
  SampleChart& s = sample();
  s.chart->setSize(1920, 1080);
  s.answer(s.starts[0]);
  for (auto _ : state) {
    s.chart->redraw();
    benchmark::DoNotOptimize(s.chart->layer(ChartLayer::Candle).bitmap().bits().data());
  }
}
BENCHMARK(BM_RedrawFullHd)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The view's repaint: background colour, then the chart's eight layers (answer marks and the result
// card included) into a 1920 × 1080 picture.
void BM_CompositeFullHdChart(benchmark::State& state) {
  SampleChart& s = sample();
  s.chart->setSize(1920, 1080);
  s.answer(s.starts[0]);
  s.chart->showOverlay(s.images->picture(Picture::Correct));
  Bitmap32 view(1920, 1080);
  for (auto _ : state) {
    view.clear(Color32(0xFF000000u));
    s.stack.composite(view);
    benchmark::DoNotOptimize(view.bits().data());
  }
}
BENCHMARK(BM_CompositeFullHdChart)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same at the default size on a 200 % screen: the layers are drawn and composed at 1691 × 931
// device pixels. The ratio goes back to 1 afterwards, for the benchmarks that share the chart.
class AtRatio2 {
public:
  explicit AtRatio2(SampleChart& s) : s_(s) {
    s_.chart->setDevicePixelRatio(2.0);
    s_.chart->setSize(845, 465);
  }
  ~AtRatio2() { s_.chart->setDevicePixelRatio(1.0); }

private:
  SampleChart& s_;
};

void BM_RebuildAnswerChartAt2(benchmark::State& state) {
  SampleChart& s = sample();
  const AtRatio2 ratio(s);
  std::size_t next = 0;
  for (auto _ : state) {
    s.show(s.starts[next++ % s.starts.size()]);
    benchmark::DoNotOptimize(s.chart->maxPrice());
  }
}
BENCHMARK(BM_RebuildAnswerChartAt2)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_RedrawAnswerChartAt2(benchmark::State& state) {
  SampleChart& s = sample();
  const AtRatio2 ratio(s);
  s.answer(s.starts[0]);
  for (auto _ : state) {
    s.chart->redraw();
    benchmark::DoNotOptimize(s.chart->layer(ChartLayer::Candle).bitmap().bits().data());
  }
}
BENCHMARK(BM_RedrawAnswerChartAt2)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CompositeAnswerChartAt2(benchmark::State& state) {
  SampleChart& s = sample();
  const AtRatio2 ratio(s);
  s.answer(s.starts[0]);
  s.chart->showOverlay(s.images->picture(Picture::Correct));
  Bitmap32 view(1690, 930);
  for (auto _ : state) {
    view.clear(Color32(0xFF000000u));
    s.stack.composite(view);
    benchmark::DoNotOptimize(view.bits().data());
  }
}
BENCHMARK(BM_CompositeAnswerChartAt2)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The worst case: eight full-HD layers, every pixel drawn, a quarter of them translucent.
void BM_CompositeEightDenseLayers(benchmark::State& state) {
  LayerStack stack;
  std::mt19937 random(3);
  for (int i = 0; i < 8; ++i) {
    Bitmap32 b(1920, 1080);
    b.setDrawMode(DrawMode::Blend);
    for (int32_t y = 0; y < 1080; ++y) {
      Color32* line = b.scanLine(y);
      for (int32_t x = 0; x < 1920; ++x) {
        const uint32_t r = random();
        line[x] = Color32(((r & 3) == 0 ? (r & 0xFF000000u) : (r & 1) ? 0xFF000000u : 0u) | (r & 0xFFFFFFu));
      }
    }
    BitmapLayer& layer = stack.addLayer();
    layer.swapBitmap(b);
    layer.setLocation({0, 0, 1919, 1079});
  }
  Bitmap32 view(1920, 1080);
  for (auto _ : state) {
    view.clear(Color32(0xFF000000u));
    stack.composite(view);
    benchmark::DoNotOptimize(view.bits().data());
  }
}
BENCHMARK(BM_CompositeEightDenseLayers)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A full-HD clear to a colour that is not one repeated byte, sixty solid bars and sixty translucent
// ones blended over them: the loops behind every candle body, veil and score board bar.
void BM_FillFullHd(benchmark::State& state) {
  Bitmap32 b(1920, 1080);
  for (auto _ : state) {
    b.clear(Color32(0xFF102030u));
    for (int32_t i = 0; i < 60; ++i) {
      const int32_t x = 20 + i * 31;
      b.fillRect(x, 100, x + 18, 900, Color32(0xCC0000FFu));
      fillRectBlended(b, Rect{x, 300, x + 25, 700}, Color32(0x80FFFFFFu));
    }
    benchmark::DoNotOptimize(b.bits().data());
  }
}
BENCHMARK(BM_FillFullHd)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Text is drawn through Qt, which needs an application object; no display is used.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
