// Drawing each of the score board's eight views for a history of 10,000 complete tests of all
// sixteen pairs and six time scales, on the program's own sheets. The goal is one frame: 16 ms.
// The Edge view computes its statistics each time it is drawn, so its figure includes them; its
// rule baselines read the question bars through a stand-in for the price files.

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "untAtomicFile.h"
#include "untConversionTable.h"
#include "untEdgeView.h"
#include "untIDateTime.h"
#include "untPairInfo.h"
#include "untScoreFile.h"
#include "untScoreViews.h"
#include "untTotalResult.h"

namespace {

using namespace candora;

constexpr int kTests = 10000;

void writeText(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

struct Board {
  Board() : images(CANDORA_IMAGE_DIR), numbering(std::string(CANDORA_IMAGE_DIR) + "/numbering.png") {
    std::string pattern = (std::filesystem::temp_directory_path() / "candora-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());

    std::string pairs;
    for (int p = 0; p < TPair::kCount; ++p) {
      const bool yen = TPair(static_cast<uint8_t>(p)).getQuoteCurrency() == "JPY";
      pairs += std::to_string(p) + ",X," + (yen ? "0.000,0.001,3," : "0.00000,0.00001,5,") +
               std::to_string(8 + p) + "\r\n";
    }
    writeText(folder + "/pairinfo.txt", pairs);
    pairList = std::make_unique<TPairList>(folder + "/pairinfo.txt");
    setPairList(pairList.get());

    std::mt19937 random(17);
    const int32_t firstDay = minutesOf(2007, 1, 1), lastDay = minutesOf(2011, 3, 1);
    std::string rates;
    for (int32_t day = firstDay; day <= lastDay; day += kMinutesPerDay) {
      rates += std::to_string(day);
      for (int c = 0; c < 6; ++c) rates += "," + std::to_string(80000 + static_cast<int32_t>(random() % 80000));
      rates += "\r\n";
    }
    writeText(folder + "/conversionrate.txt", rates);
    table = std::make_unique<TConversionTable>(folder + "/conversionrate.txt");

    // Written as a score file and read back: adding 10,000 tests one by one would recompute the
    // statistics 10,000 times.
    TResultList tests;
    const uint8_t steps[] = {0, 2, 4, 5, 7, 9};
    for (int n = 0; n < kTests; ++n) {
      auto t = std::make_unique<TTestResult>();
      t->pair = TPair(static_cast<uint8_t>(random() % TPair::kCount));
      t->timeStep = TTimeStep(steps[random() % 6]);
      t->testDateTime = encodeDateTime(2024, 1, 1) + n * 0.01;
      for (int k = 1; k <= kSessionCount; ++k) {
        TSessionRecord& s = t->getSession(k);
        s.pair = t->pair;
        s.timeStep = t->timeStep;
        s.chartStartTime = TIDateTime(firstDay + static_cast<int32_t>(random() % 2000000));
        s.entryTime = TIDateTime(s.chartStartTime.getSerial() + 1140);
        s.exitTime = TIDateTime(s.entryTime.getSerial() + 60 * s.getBarsAfter());
        s.entryRate = 100000 + static_cast<int32_t>(random() % 20000);
        s.exitRate = s.entryRate + static_cast<int32_t>(random() % 2001) - 1000;
        s.position = TPosition(static_cast<uint8_t>(random() % 3));
        s.answerMillis = static_cast<int32_t>(random() % 60000);
      }
      tests.add(std::move(t));
    }
    const std::string fileName = folder + "/score.txt";
    writeFileAtomically(fileName, formatScoreFile(tests));
    history = std::make_unique<TNivraResult>(*table, fileName, TSaveAtClose::No);
  }
  ~Board() {
    history.reset();
    setPairList(nullptr);
    std::filesystem::remove_all(folder);
  }

  std::string folder;
  TBitmapManager images;
  TNumbering numbering;
  std::unique_ptr<TPairList> pairList;
  std::unique_ptr<TConversionTable> table;
  std::unique_ptr<TNivraResult> history;
};

Board& board() {
  static Board b;
  return b;
}

void BM_DrawView(benchmark::State& state) {
  Board& b = board();
  const int view = static_cast<int>(state.range(0));
  const TScoreSheets sheets{b.images, b.numbering};
  TBitmap32 canvas;
  for (auto _ : state) {
    drawScoreView(view, canvas, *b.history, sheets, kScoreBarColor);
    benchmark::DoNotOptimize(canvas.getBits().data());
  }
  state.counters["tests"] = b.history->testCount;
  state.SetLabel(std::to_string(b.history->testCount) + " tests");
}

BENCHMARK(BM_DrawView)
    ->ArgName("view")
    ->DenseRange(0, svBar)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The question bars as the price files would give them, without the files: a chart rises or falls
// by where its first bar lies, as varied as real ones.
std::optional<TQuestionCloses> fakeCloses(const TSessionRecord& s) {
  const int32_t t = s.chartStartTime.getSerial();
  return TQuestionCloses{s.entryRate, s.entryRate + (t % 7) - 3};
}

void BM_DrawEdge(benchmark::State& state) {
  Board& b = board();
  const TScoreSheets sheets{b.images, b.numbering};
  TBitmap32 canvas;
  for (auto _ : state) {
    drawScoreView(svEdge, canvas, *b.history, sheets, kScoreBarColor, fakeCloses);
    benchmark::DoNotOptimize(canvas.getBits().data());
  }
  state.SetLabel(std::to_string(b.history->testCount) + " tests, statistics and picture");
}

// The picture alone, from statistics computed once: what the drawing itself costs.
void BM_DrawEdgePictureOnly(benchmark::State& state) {
  Board& b = board();
  const TEdgeStatistics edge =
      calculateEdgeStatistics(b.history->getResults(), b.history->getConversionTable(), fakeCloses);
  TBitmap32 canvas;
  for (auto _ : state) {
    const TEdgeDrawing drawn = drawEdgeStatistics(canvas, edge, b.images.edgeImage);
    benchmark::DoNotOptimize(drawn.figures.data());
  }
  state.SetLabel(std::to_string(edge.testCount) + " tests, picture only");
}

BENCHMARK(BM_DrawEdge)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawEdgePictureOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // The Edge view writes text, which needs Qt's fonts.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
