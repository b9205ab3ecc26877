// SPDX-License-Identifier: GPL-3.0-or-later
// Generating a whole test of twenty sessions from the bundled USDJPY 1-hour sample, as the user
// waits for the first question after pressing start; and finding what the sample offers to practise
// on, as the program starts.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "ConversionTable.h"
#include "DataFolders.h"
#include "EdgeStatistics.h"
#include "HistoricalData.h"
#include "PairInfo.h"
#include "PracticeData.h"
#include "PracticeEngine.h"
#include "Random.h"

namespace {

using namespace candora;

void BM_StartTest(benchmark::State& state) {
  setApplicationPath(CANDORA_BIN_DIR);
  const std::string prices = historicalDataFileName(Pair::USDJPY, TimeStep::H1);
  if (!std::filesystem::exists(prices)) {
    state.SkipWithError(("the bundled sample is not built: " + prices).c_str());
    return;
  }
  PairList pairs;
  setPairList(&pairs);
  const ConversionTable table;
  // The history lives in a folder of its own so that the benchmark never touches a user's scores.
  std::string folder = (std::filesystem::temp_directory_path() / "candora-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError(("cannot make a folder for the history: " + folder).c_str());
    return;
  }
  seedRandom(2026);
  {
    ScoreStore store(folder + "/score.txt");
    ScoreHistory history(table);
    SilentPracticeView view;
    PracticeEngine engine(history, store, view);
    for (auto _ : state) engine.startTest(Pair::USDJPY, TimeStep::H1);
  }
  std::filesystem::remove_all(folder);
  setPairList(nullptr);
}
BENCHMARK(BM_StartTest)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// What the bundled sample offers on the START page, worked out at every start-up before the main
// window shows: 96 pairs and scales looked up, 22 of them with a header and 45 file sizes read.
void BM_FindPracticeData(benchmark::State& state) {
  setApplicationPath(CANDORA_BIN_DIR);
  for (auto _ : state) {
    const PracticeOffer offer = findPracticeData();
    if (offer.isEmpty()) {
      state.SkipWithError("the bundled sample is not built");
      return;
    }
    benchmark::DoNotOptimize(offer);
  }
}
BENCHMARK(BM_FindPracticeData)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The Edge view's rule baselines read two bars of every question of the history from its price file:
// a history of 200 tests made on the bundled sample, read fresh (the first drawing of a run) and
// through the score board's cache (every drawing after it).
void BM_EdgeStatisticsFromPriceFiles(benchmark::State& state) {
  setApplicationPath(CANDORA_BIN_DIR);
  if (!std::filesystem::exists(historicalDataFileName(Pair::USDJPY, TimeStep::H1))) {
    state.SkipWithError("the bundled sample is not built");
    return;
  }
  PairList pairs;
  setPairList(&pairs);
  const ConversionTable table;
  seedRandom(7);
  PracticeTestList tests;
  for (int t = 0; t < 200; ++t) {
    auto test = std::make_unique<PracticeTest>();
    test->pair = Pair::USDJPY;
    test->timeStep = TimeStep::H1;
    for (int k = 1; k <= kSessionCount; ++k) {
      test->session(k) = PracticeEngine::makeSession(test->pair, test->timeStep, k);
      test->session(k).position = fromOrdinal<Position>(randomInRange(0, 2));
    }
    tests.add(std::move(test));
  }
  QuestionClosesCache cache;
  const bool cached = state.range(0) != 0;
  if (cached) calculateEdgeStatistics(tests, table, cache.asReader());
  for (auto _ : state) {
    benchmark::DoNotOptimize(cached ? calculateEdgeStatistics(tests, table, cache.asReader())
                                    : calculateEdgeStatistics(tests, table));
  }
  setPairList(nullptr);
}
BENCHMARK(BM_EdgeStatisticsFromPriceFiles)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
