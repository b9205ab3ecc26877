// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of candora-data: all indicator files of one pair's one-minute bars over seven years,
// against the same quantities from pandas rolling windows, and the default sample build.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataRandom.h"
#include "DataReport.h"
#include "Indicators.h"
#include "MarketCalendar.h"
#include "SampleBuilder.h"
#include "DateTime.h"
#include "MissingValue.h"

using namespace candora;
using namespace candora::data;

namespace {

// 2005-01-01 to 2011-12-31 in one-minute slots: about 3.7 million, 2.6 million of them trading
// minutes with a bar.
const PriceSeries& sevenYearsOfMinutes() {
  // The series is built once, on first call, and then shared by all three benchmarks and by the
  // summary that main prints.
  static const PriceSeries series = [] {
    PriceSeries s;
    s.step = TimeStep::M1;
    s.firstTime = minutesOf(2005, 1, 1);
    const int32_t end = minutesOf(2012, 1, 1);
    // There is one slot per minute from firstTime up to but not including end, so the slot for
    // minute t is at index t - firstTime.
    s.slots.resize(static_cast<std::size_t>(end - s.firstTime));
    Random random(2005);
    double price = 105000;
    for (int32_t t = s.firstTime; t < end; ++t) {
      HistoricalRecord& r = s.slots[static_cast<std::size_t>(t - s.firstTime)];
      r.time = t;
      // A closed minute keeps its slot and its time, but all four prices are kMissingValue, which
      // is how writeBarsForPandas tells it has no bar.
      if (!isMarketOpen(t)) {
        r.open = r.high = r.low = r.close = kMissingValue;
        continue;
      }
      const double open = price;
      // A random walk kept in double and truncated to whole price units when stored, so small
      // steps still add up over many minutes.
      price += random.nextNormal() * 8;
      r.open = static_cast<int32_t>(open);
      r.close = static_cast<int32_t>(price);
      // High and low extend 0 to 4 units beyond the larger and smaller of open and close.
      r.high = std::max(r.open, r.close) + static_cast<int32_t>(random.next() % 5);
      r.low = std::min(r.open, r.close) - static_cast<int32_t>(random.next() % 5);
    }
    return s;
  }();
  return series;
}

// Each timed run appends its wall-clock seconds here, and main prints the medians after every
// benchmark has finished.
std::vector<double> indicatorSeconds, pandasSeconds, sampleSeconds;

// The vector is taken by value so the caller's samples keep their order. An empty list gives 0,
// and an even count gives the upper middle: {3, 1, 2, 4} sorts to 1, 2, 3, 4 and returns v[2] = 3.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_AllIndicatorFilesOfSevenYearsOfMinutes(benchmark::State& state) {
  const PriceSeries& series = sevenYearsOfMinutes();
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    // Counts the series passed to the callback; every run must deliver exactly 45.
    std::atomic<std::size_t> kinds = 0;
    computeIndicators(series, [&](const IndicatorKind&, const std::vector<float>& values) {
      benchmark::DoNotOptimize(values.data());
      ++kinds;
    });
    // Measured here as well as by the library, so that main can compare this median with the
    // pandas one.
    indicatorSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (kinds != 45) state.SkipWithError("not all 45 series were computed");
  }
  state.counters["slots"] = static_cast<double>(series.slots.size());
}
// Five repetitions of one iteration each put five samples into indicatorSeconds.
BENCHMARK(BM_AllIndicatorFilesOfSevenYearsOfMinutes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The bars that hold data, as pandas_rolling.py reads them.
std::string writeBarsForPandas(const std::string& folder) {
  const PriceSeries& series = sevenYearsOfMinutes();
  std::vector<int32_t> slot, time, close, high, low;
  // The file starts with four int32 values: total slots, kept bars, first time and minutes per
  // step. Then come five arrays of kept-bar length, in the order slot, time, close, high, low, in
  // native byte order.
  for (std::size_t s = 0; s < series.slots.size(); ++s) {
    const HistoricalRecord& r = series.slots[s];
    // A bar is skipped by its close alone.
    if (r.close == kMissingValue) continue;
    slot.push_back(static_cast<int32_t>(s));
    time.push_back(r.time);
    close.push_back(r.close);
    high.push_back(r.high);
    low.push_back(r.low);
  }
  const std::string file = folder + "/bars.i32";
  std::ofstream out(file, std::ios::binary);
  const int32_t head[4] = {static_cast<int32_t>(series.slots.size()), static_cast<int32_t>(slot.size()),
                           series.firstTime, minutesOf(series.step)};
  out.write(reinterpret_cast<const char*>(head), sizeof head);
  for (const auto* v : {&slot, &time, &close, &high, &low})
    out.write(reinterpret_cast<const char*>(v->data()), static_cast<std::streamsize>(v->size() * sizeof(int32_t)));
  return file;
}

void BM_SameQuantitiesWithPandasRolling(benchmark::State& state) {
  char pattern[] = "/tmp/candora-bench-XXXXXX";
  // mkdtemp fills in the XXXXXX in place, so pattern then holds the folder's name.
  if (!::mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string folder = pattern;
  const std::string bars = writeBarsForPandas(folder);
  const std::string command = "/usr/bin/python3 '" CANDORA_PANDAS_SCRIPT "' '" + bars + "'";
  for (auto _ : state) {
    FILE* pipe = ::popen(command.c_str(), "r");
    char line[64] = {0};
    // Only the first line of output is read, at most 63 characters, and it is taken as the
    // script's own seconds.
    const bool read = pipe && std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = pipe ? ::pclose(pipe) : -1;
    if (!read || status != 0) {
      state.SkipWithError("/usr/bin/python3 with pandas failed");
      // Stops the loop at the first failure; the folder is still removed below.
      break;
    }
    const double seconds = std::atof(line);
    pandasSeconds.push_back(seconds);
    // With manual time, the reported figure is the script's own measurement, not the popen round
    // trip.
    state.SetIterationTime(seconds);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SameQuantitiesWithPandasRolling)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

// `candora-data sample` with its defaults: USDJPY, 1時間足 and longer, every day the rates cover.
void BM_DefaultSampleBuild(benchmark::State& state) {
  char pattern[] = "/tmp/candora-sample-XXXXXX";
  if (!::mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  SampleOptions options = defaultSampleOptions();
  options.ratesFile = CANDORA_RATES_CSV;
  options.pairInfoFile = CANDORA_PAIRINFO;
  options.outDir = pattern;
  // The report writes into a stream that is never read, so the build prints nothing.
  std::ostringstream quiet;
  for (auto _ : state) {
    DataReport report(quiet);
    const auto started = std::chrono::steady_clock::now();
    // Each repetition builds into the same output folder.
    const SampleSummary summary = buildSample(options, report);
    sampleSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    benchmark::DoNotOptimize(summary.indicatorFiles);
  }
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_DefaultSampleBuild)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The comparison line is printed only when both benchmarks recorded samples; the factor is
  // pandas' median over candora-data's.
  if (!indicatorSeconds.empty() && !pandasSeconds.empty())
    std::printf(
        "\nall indicator files, %zu one-minute slots: candora-data %.0f ms, pandas %.0f ms (medians): %.1fx faster\n",
        sevenYearsOfMinutes().slots.size(), median(indicatorSeconds) * 1000, median(pandasSeconds) * 1000,
        median(pandasSeconds) / median(indicatorSeconds));
  if (!sampleSeconds.empty())
    std::printf("default sample build: %.2f s (median; goal under 15 s)\n", median(sampleSeconds));
  return 0;
}
