// SPDX-License-Identifier: GPL-3.0-or-later
// Loading 60-bar windows at random places of a seven-year 1-hour price file, as the test generator
// does for each of its candidate charts.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>

#include "DataFolders.h"
#include "DateTime.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"

namespace {

using namespace candora;

// The application path points at a temporary folder, so the file name below resolves inside it.
// The destructor removes the folder.
struct SevenYearFile {
  SevenYearFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "candora-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    setApplicationPath(folder);
    std::filesystem::create_directories(folder + "/ohlc");
    const TimeStep hour = TimeStep::H1;
    std::vector<HistoricalRecord> bars;
    std::mt19937 random(7);
    int32_t price = 110000;
    // There is one bar every 60 minutes, weekends included, with no gaps. So first plus index × 60
    // is always a bar's time.
    for (int32_t t = minutesOf(2005, 1, 1); t < minutesOf(2012, 1, 1); t += 60) {
      price += static_cast<int32_t>(random() % 101) - 50;
      bars.push_back({t, price - 40, price + 40, price - 10, price + 10});
    }
    count = static_cast<int32_t>(bars.size());
    first = bars.front().time;
    writeHistoricalDataFile(historicalDataFileName(Pair::USDJPY, hour), Pair::USDJPY, hour, bars);
  }
  ~SevenYearFile() { std::filesystem::remove_all(folder); }

  std::string folder;
  int32_t first = 0;
  int32_t count = 0;
};

void BM_Load60BarWindow(benchmark::State& state) {
  // Static, so the file is written once and reused by every repetition.
  static SevenYearFile file;
  std::mt19937 random(11);
  HistoricalData data;
  for (auto _ : state) {
    // The index lies in 0 … count - 61, so a 60-bar window ends at bar count - 2 at the latest,
    // inside the file.
    const int32_t start = file.first + static_cast<int32_t>(random() % static_cast<uint32_t>(file.count - 60)) * 60;
    data.load(Pair::USDJPY, TimeStep::H1, start, 60);
    // Reading the last bar keeps the load from being optimised away.
    benchmark::DoNotOptimize(data.at(59).close);
  }
}
BENCHMARK(BM_Load60BarWindow)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
