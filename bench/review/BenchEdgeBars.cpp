// SPDX-License-Identifier: GPL-3.0-or-later
// The Edge view's rule baselines read the closes of every question's first and last bar. Measured
// on histories of random questions over the bundled sample's price files (pairs and scales the
// sample lacks are skipped, as a deleted pair would be): through the per-question cache the view
// used before, every question opens its price file twice the first time; through the question bar
// store each file is read whole once. Then the same statistics again, everything already read.
//
//   build/bench/bench_edge_bars

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "BenchHistory.h"
#include "DataFolders.h"
#include "EdgeStatistics.h"
#include "QuestionBarsStore.h"

namespace {

using namespace candora;

bench::BenchHistory& history(int tests) {
  static std::map<int, std::unique_ptr<bench::BenchHistory>> made;
  auto& slot = made[tests];
  if (!slot) slot = std::make_unique<bench::BenchHistory>(tests);
  return *slot;
}

void BM_FirstReadPerQuestion(benchmark::State& state) {
  bench::BenchHistory& h = history(int(state.range(0)));
  const ApplicationPathScope root(CANDORA_BIN_DIR "/");
  for (auto _ : state) {
    QuestionClosesCache cache;
    benchmark::DoNotOptimize(calculateEdgeStatistics(h.history->results(), *h.table, cache.asReader()).testCount);
  }
}

void BM_FirstReadThroughStore(benchmark::State& state) {
  bench::BenchHistory& h = history(int(state.range(0)));
  const ApplicationPathScope root(CANDORA_BIN_DIR "/");
  for (auto _ : state) {
    QuestionBarsStore store;
    benchmark::DoNotOptimize(calculateEdgeStatistics(h.history->results(), *h.table, store.asClosesReader()).testCount);
  }
}

void BM_AgainThroughStore(benchmark::State& state) {
  bench::BenchHistory& h = history(int(state.range(0)));
  const ApplicationPathScope root(CANDORA_BIN_DIR "/");
  QuestionBarsStore store;
  calculateEdgeStatistics(h.history->results(), *h.table, store.asClosesReader());
  for (auto _ : state)
    benchmark::DoNotOptimize(calculateEdgeStatistics(h.history->results(), *h.table, store.asClosesReader()).testCount);
}

BENCHMARK(BM_FirstReadPerQuestion)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FirstReadThroughStore)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_AgainThroughStore)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
