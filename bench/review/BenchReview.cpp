// SPDX-License-Identifier: GPL-3.0-or-later
// The review's two speed goals: stepping to the next question is drawn within a frame (16 ms), and
// the whole test as one picture in under 200 ms. Measured on the bundled sample's hourly USDJPY:
// twenty questions spread over its years, with one extra line (a moving average) as the user may
// have it.
//
//   build/bench/bench_review

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ConversionTable.h"
#include "DataFolders.h"
#include "HistoricalData.h"
#include "PairInfo.h"
#include "PracticeTest.h"
#include "QuestionPicture.h"
#include "TestSheet.h"

namespace {

using namespace candora;

class ReviewBench {
public:
  ReviewBench() : root(CANDORA_BIN_DIR "/") {
    pairs = std::make_unique<PairList>(pairInfoFileName());
    setPairList(pairs.get());
    table = std::make_unique<ConversionTable>(conversionRateFileName());
    const PriceFileHeader header = readPriceFileHeader(historicalDataFileName(Pair::USDJPY, TimeStep::H1));
    test.pair = Pair::USDJPY;
    test.timeStep = TimeStep::H1;
    const int32_t spacing = (header.lastTime - header.firstTime) / (kSessionCount + 2);
    for (int k = 1; k <= kSessionCount; ++k) {
      SessionRecord& s = test.session(k);
      s.pair = test.pair;
      s.timeStep = test.timeStep;
      s.chartStartTime = MinuteTime(floorToTimeStep(header.firstTime + spacing * k, test.timeStep));
      s.entryTime = MinuteTime(s.chartStartTime.serial() + 60 * 19);
      s.exitTime = MinuteTime(s.entryTime.serial() + 60 * s.barsAfter());
      s.entryRate = 110000;
      s.exitRate = 110000 + (k % 3 - 1) * 100;
      s.position = k % 2 ? Position::Long : Position::Short;
      s.answerMillis = 1500 * k;
    }
    test.calculate(*table);
  }
  ~ReviewBench() { setPairList(nullptr); }

  ApplicationPathScope root;
  std::unique_ptr<PairList> pairs;
  std::unique_ptr<ConversionTable> table;
  PracticeTest test;
};

// The Review window's step: the next question's bars (kept once read) drawn at the window's chart size.
void BM_StepToNextQuestion(benchmark::State& state) {
  ReviewBench b;
  LineChartSetupList setups;
  setups.add(ChartValueType::MovingAverage, CalcPeriod::Bars20);
  QuestionBarsStore store;
  QuestionPicture picture(store, &setups);
  int k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(picture.draw(b.test.session(k % kSessionCount + 1), 760, 420).bits().data());
    ++k;
  }
}

// The first visit of each question: its bars read from the price file as well.
void BM_StepToUnreadQuestion(benchmark::State& state) {
  ReviewBench b;
  LineChartSetupList setups;
  setups.add(ChartValueType::MovingAverage, CalcPeriod::Bars20);
  QuestionBarsStore store;
  QuestionPicture picture(store, &setups);
  int k = 0;
  for (auto _ : state) {
    store.clear();
    benchmark::DoNotOptimize(picture.draw(b.test.session(k % kSessionCount + 1), 760, 420).bits().data());
    ++k;
  }
}

// The whole test as one picture, every price read afresh, and then written as a PNG.
void BM_TestSheet(benchmark::State& state) {
  ReviewBench b;
  for (auto _ : state) {
    QuestionBarsStore store;
    const TestSheet sheet = drawTestSheet(b.test, 1, *b.table, store, nullptr);
    benchmark::DoNotOptimize(sheet.picture.bits().data());
  }
}

void BM_TestSheetWrittenAsPng(benchmark::State& state) {
  ReviewBench b;
  const std::string out = (std::filesystem::temp_directory_path() / "candora-bench-sheet.png").string();
  for (auto _ : state) {
    QuestionBarsStore store;
    savePicturePng(drawTestSheet(b.test, 1, *b.table, store, nullptr).picture, out);
  }
  std::filesystem::remove(out);
}

BENCHMARK(BM_StepToNextQuestion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepToUnreadQuestion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TestSheet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TestSheetWrittenAsPng)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

#include "GuiBenchmarkMain.h"
