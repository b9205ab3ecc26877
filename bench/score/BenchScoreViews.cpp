// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing each of the score board's eight views for a history of 10,000 complete tests of all
// sixteen pairs and six time scales, on the program's own sheets, at 1× and for a screen at 200 %.
// The goal is one frame: 16 ms.
// The Edge view's figures are measured worked out from every question, as at its first drawing
// after the history changed (its rule baselines read the question bars through a stand-in for the
// price files), kept by the board, as at every drawing after that, and gathered from the kept
// shares of every test but the one just finished, as at the first drawing after each test.

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "BenchHistory.h"
#include "AtomicFile.h"
#include "ChangeStamp.h"
#include "ConversionTable.h"
#include "EdgeStatisticsCache.h"
#include "EdgeView.h"
#include "DateTime.h"
#include "PairInfo.h"
#include "ScoreBoard.h"
#include "ScoreFile.h"
#include "ScoreViews.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

namespace {

using namespace candora;

constexpr int kTests = 10000;

struct Board {
  Board()
      : images(CANDORA_IMAGE_DIR "/ja"), numbering(std::string(CANDORA_IMAGE_DIR) + "/numbering.png"), data(kTests) {}

  PictureStore images;
  DigitNumbers numbering;
  bench::BenchHistory data;
};

Board& board() {
  static Board b;
  return b;
}

void BM_DrawView(benchmark::State& state) {
  Board& b = board();
  const ScoreView view = kScoreViews.at(std::size_t(state.range(0)));
  const ScoreSheets sheets{b.images, b.numbering};
  Bitmap32 canvas;
  for (auto _ : state) {
    drawScoreView(view, canvas, *b.data.history, sheets, kScoreBarColor);
    benchmark::DoNotOptimize(canvas.bits().data());
  }
  state.counters["tests"] = b.data.history->testCount;
  state.SetLabel(std::to_string(b.data.history->testCount) + " tests");
}

BENCHMARK(BM_DrawView)
    ->ArgName("view")
    ->DenseRange(0, menuIndexOf(ScoreView::Bar))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The question bars as the price files would give them, without the files: a chart rises or falls
// by where its first bar lies, as varied as real ones.
std::optional<QuestionCloses> fakeCloses(const SessionRecord& s) {
  const int32_t t = s.chartStartTime.serial();
  return QuestionCloses{s.entryRate, s.entryRate + (t % 7) - 3};
}

void BM_DrawEdge(benchmark::State& state) {
  Board& b = board();
  const ScoreSheets sheets{b.images, b.numbering};
  Bitmap32 canvas;
  for (auto _ : state) {
    drawScoreView(ScoreView::Edge, canvas, *b.data.history, sheets, kScoreBarColor, fakeCloses);
    benchmark::DoNotOptimize(canvas.bits().data());
  }
  state.SetLabel(std::to_string(b.data.history->testCount) + " tests, statistics and picture");
}

// The picture alone, from statistics computed once: what the drawing itself costs.
void BM_DrawEdgePictureOnly(benchmark::State& state) {
  Board& b = board();
  const EdgeStatistics edge =
      calculateEdgeStatistics(b.data.history->results(), b.data.history->conversionTable(), fakeCloses);
  Bitmap32 canvas;
  for (auto _ : state) {
    const EdgeDrawing drawn = drawEdgeStatistics(canvas, edge, b.images.picture(Picture::Edge));
    benchmark::DoNotOptimize(drawn.figures.data());
  }
  state.SetLabel(std::to_string(edge.testCount) + " tests, picture only");
}

// The view shown again by the board, which keeps its figures while the history has not calculated
// again: what switching back to it or redrawing it costs.
void BM_ShowEdgeAgain(benchmark::State& state) {
  Board& b = board();
  ScoreBoard scoreBoard;
  scoreBoard.setSources(b.data.history.get(), &b.images, &b.numbering);
  scoreBoard.showView(ScoreView::Edge);
  for (auto _ : state) {
    scoreBoard.showView(ScoreView::Edge);
    benchmark::DoNotOptimize(scoreBoard.picture().bits().data());
  }
  state.SetLabel(std::to_string(b.data.history->testCount) + " tests, figures kept");
}

// The same views drawn for a screen at 200 %: the 2× sheets and digits, four times the pixels.
void BM_DrawViewAt2(benchmark::State& state) {
  Board& b = board();
  const ScoreView view = kScoreViews.at(std::size_t(state.range(0)));
  const ScoreSheets sheets{b.images, b.numbering, 2};
  Bitmap32 canvas;
  for (auto _ : state) {
    drawScoreView(view, canvas, *b.data.history, sheets, kScoreBarColor, fakeCloses);
    benchmark::DoNotOptimize(canvas.bits().data());
  }
  state.SetLabel(std::to_string(b.data.history->testCount) + " tests, " + std::to_string(canvas.width()) + "x" +
                 std::to_string(canvas.height()));
}

BENCHMARK(BM_DrawViewAt2)
    ->ArgName("view")
    ->DenseRange(0, menuIndexOf(ScoreView::Edge))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Its picture alone at 200 %: what the screen's ratio adds to the Edge view, whose statistics cost
// the same at any ratio.
void BM_DrawEdgePictureOnlyAt2(benchmark::State& state) {
  Board& b = board();
  const EdgeStatistics edge =
      calculateEdgeStatistics(b.data.history->results(), b.data.history->conversionTable(), fakeCloses);
  Bitmap32 canvas;
  for (auto _ : state) {
    const EdgeDrawing drawn = drawEdgeStatistics(canvas, edge, b.images.forRatio(2).picture(Picture::Edge), 2);
    benchmark::DoNotOptimize(drawn.figures.data());
  }
  state.SetLabel(std::to_string(edge.testCount) + " tests, picture only, 1536x820");
}

// A history of 10,000 complete tests less the ones still to be finished, kept by its own cache
// (the board's): the Edge view's first drawing after each further finished test is measured. Every
// repetition takes tests from the same store, so the history never grows past 10,000.
class GrowingHistory {
public:
  static constexpr int kIterations = 10;
  static constexpr int kRepetitions = 9;

  explicit GrowingHistory(Board& b) {
    const PracticeTestList all = ScoreStore(b.data.fileName).load();
    const int kept = all.count() - kIterations * kRepetitions;
    PracticeTestList first;
    for (int i = 0; i < all.count(); ++i) {
      auto copy = std::make_unique<PracticeTest>(all.at(i));
      if (i < kept) first.add(std::move(copy));
      else toFinish_.push_back(std::move(copy));
    }
    history = std::make_unique<ScoreHistory>(*b.data.table, std::move(first));
    // Its first drawing worked out every test.
    statistics();
  }

  void finishOneMoreTest() {
    if (next_ >= toFinish_.size()) throw std::logic_error("no test left to finish");
    history->addTestResult(std::move(toFinish_[next_++]));
  }
  const EdgeStatistics& statistics() { return cache_.statisticsOf(*history, fakeCloses, closesStamp_); }

  std::unique_ptr<ScoreHistory> history;

private:
  std::vector<std::unique_ptr<PracticeTest>> toFinish_;
  std::size_t next_ = 0;
  EdgeStatisticsCache cache_;
  const uint64_t closesStamp_ = newChangeStamp();
};

// The first drawing after one more finished test, at 1× and for a screen at 200 %: only the new
// test's questions are read, the figures gathered again from every test's kept share.
void BM_DrawEdgeAfterOneMoreTest(benchmark::State& state) {
  Board& b = board();
  const int32_t scale = static_cast<int32_t>(state.range(0));
  static GrowingHistory at1(b), at2(b);
  GrowingHistory& growing = scale == 1 ? at1 : at2;
  const Bitmap32& edgeImage = b.images.forRatio(scale).picture(Picture::Edge);
  Bitmap32 canvas;
  for (auto _ : state) {
    state.PauseTiming();
    growing.finishOneMoreTest();
    state.ResumeTiming();
    const EdgeDrawing drawn = drawEdgeStatistics(canvas, growing.statistics(), edgeImage, scale);
    benchmark::DoNotOptimize(drawn.figures.data());
  }
  state.SetLabel("up to 10000 tests, one more finished each time, statistics and picture");
}

BENCHMARK(BM_DrawEdge)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawEdgePictureOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShowEdgeAgain)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawEdgePictureOnlyAt2)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawEdgeAfterOneMoreTest)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(GrowingHistory::kIterations)
    ->Repetitions(GrowingHistory::kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

#include "GuiBenchmarkMain.h"
