// SPDX-License-Identifier: GPL-3.0-or-later
// A score history of 10,000 complete tests of all sixteen pairs and six time scales: computing its
// statistics (done after every answer) and reading and writing its file (done at start and close).

#include <benchmark/benchmark.h>

#include "BenchHistory.h"
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "AtomicFile.h"
#include "ConversionTable.h"
#include "DateTime.h"
#include "PairInfo.h"
#include "ScoreFile.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

namespace {

using namespace candora;

constexpr int kTests = 10000;

using History = bench::BenchHistory;

History& history() {
  static History h(kTests);
  return h;
}

void BM_Calculate(benchmark::State& state) {
  History& h = history();
  for (auto _ : state) {
    h.history->calculate();
    benchmark::DoNotOptimize(h.history->evaluation);
  }
  state.counters["tests"] = h.history->testCount;
}

void BM_Load(benchmark::State& state) {
  History& h = history();
  for (auto _ : state) {
    ScoreFileContent content = readScoreFile(h.fileName);
    benchmark::DoNotOptimize(content.results.count());
  }
}

void BM_Save(benchmark::State& state) {
  History& h = history();
  ScoreStore store(h.fileName);
  for (auto _ : state) store.save(h.history->results());
}

void BM_LoadAndSave(benchmark::State& state) {
  History& h = history();
  for (auto _ : state) {
    ScoreFileContent content = readScoreFile(h.fileName);
    writeFileAtomically(h.fileName, formatScoreFile(content.results));
  }
}

// What start-up pays: reading the file and computing the statistics.
void BM_OpenHistory(benchmark::State& state) {
  History& h = history();
  for (auto _ : state) {
    ScoreHistory opened(*h.table, ScoreStore(h.fileName).load());
    benchmark::DoNotOptimize(opened.testCount);
  }
}

BENCHMARK(BM_Calculate)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
