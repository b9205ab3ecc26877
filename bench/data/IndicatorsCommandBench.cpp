// SPDX-License-Identifier: GPL-3.0-or-later
// `candora-data indicators` as a whole process (reading the price file, computing, writing and
// flushing the 45 files) against pandas computing the same series in memory from the same bars:
// seven years of the sample's one-minute USDJPY, one run of each, side by side; and, as the limit
// the command cannot beat, the time the disk takes to write and flush as many bytes.
//
//   bench_indicators_command [--data DIR]
//
// DIR (by default usdjpy-minutes beside this program) is made once with `candora-data sample`
// and kept for later runs. Arguments meant for the benchmark library are ignored, so that
// bench/run.sh can call every program alike.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Indicators.h"
#include "MissingValue.h"
#include "PriceFiles.h"

extern char** environ;

using namespace candora;
using namespace candora::data;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Runs a program with its output going where ours goes; false when it cannot start or fails.
bool runProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The bars that hold data, as pandas_rolling.py reads them.
void writeBarsForPandas(const PriceSeries& series, const std::string& file) {
  std::vector<int32_t> slot, time, close, high, low;
  for (std::size_t s = 0; s < series.slots.size(); ++s) {
    const HistoricalRecord& r = series.slots[s];
    if (r.close == kMissingValue || r.high == kMissingValue || r.low == kMissingValue) continue;
    slot.push_back(static_cast<int32_t>(s));
    time.push_back(r.time);
    close.push_back(r.close);
    high.push_back(r.high);
    low.push_back(r.low);
  }
  std::ofstream out(file, std::ios::binary);
  const int32_t head[4] = {static_cast<int32_t>(series.slots.size()), static_cast<int32_t>(slot.size()),
                           series.firstTime, minutesOf(series.step)};
  out.write(reinterpret_cast<const char*>(head), sizeof head);
  for (const auto* v : {&slot, &time, &close, &high, &low})
    out.write(reinterpret_cast<const char*>(v->data()), static_cast<std::streamsize>(v->size() * sizeof(int32_t)));
}

// The seconds pandas_rolling.py reports for its computation in memory, or a negative number.
double pandasSeconds(const std::string& bars) {
  const std::string command = "/usr/bin/python3 '" CANDORA_PANDAS_SCRIPT "' '" + bars + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  char line[64] = {0};
  const bool read = pipe && std::fgets(line, sizeof line, pipe) != nullptr;
  const int status = pipe ? ::pclose(pipe) : -1;
  return read && status == 0 ? std::atof(line) : -1;
}

// The bytes of the indicator files the command wrote.
std::uintmax_t indicatorBytes(const std::string& data) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data + "/valueList"))
    if (entry.path().extension() == ".vll") bytes += entry.file_size();
  return bytes;
}

// The seconds to write `bytes` into one new file in `folder` and flush it to disk: what the disk
// alone needs for the command's files, which the command may not finish before. Negative on failure.
double writeAndFlushSeconds(const std::string& folder, std::uintmax_t bytes) {
  std::vector<char> block(std::size_t{16} << 20);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 2654435761u >> 24);
  const std::string file = folder + "/bench-write.tmp";
  const auto started = Clock::now();
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  bool ok = true;
  for (std::uintmax_t left = bytes; ok && left > 0;) {
    const auto n = ::write(fd, block.data(), static_cast<std::size_t>(std::min<std::uintmax_t>(left, block.size())));
    ok = n > 0;
    if (ok) left -= static_cast<std::uintmax_t>(n);
  }
  ok = ok && ::fdatasync(fd) == 0;
  ::close(fd);
  const double seconds = secondsSince(started);
  ::unlink(file.c_str());
  return ok ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = (std::filesystem::path(argv[0]).parent_path() / "usdjpy-minutes").string();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--data" && i + 1 < argc) data = argv[++i];
    else if (!a.starts_with("--benchmark")) {
      std::fprintf(stderr, "usage: bench_indicators_command [--data DIR]\n");
      return 2;
    }
  }
  const std::string priceFile = data + "/ohlc/USDJPY_1分間.hst";
  if (!std::filesystem::exists(priceFile)) {
    std::printf("making seven years of one-minute USDJPY in %s (once)\n", data.c_str());
    std::fflush(stdout);
    if (!runProgram({CANDORA_DATA_TOOL, "sample", "--rates", CANDORA_RATES_CSV, "--pairinfo", CANDORA_PAIRINFO, "--out",
                     data, "--pairs", "USDJPY", "--steps", "1分足", "--from", "2005-01-01", "--to", "2011-12-31"})) {
      std::fprintf(stderr, "candora-data sample failed\n");
      return 1;
    }
  }

  const PriceFile file = readWholePriceFile(priceFile);
  const std::filesystem::path temp =
      std::filesystem::temp_directory_path() / ("candora-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(temp);
  const std::string bars = (temp / "bars.i32").string();
  writeBarsForPandas(file.series, bars);

  const double pandas = pandasSeconds(bars);
  std::filesystem::remove_all(temp);
  if (pandas < 0) {
    std::fprintf(stderr, "/usr/bin/python3 with pandas failed\n");
    return 1;
  }

  const auto started = Clock::now();
  if (!runProgram({CANDORA_DATA_TOOL, "indicators", "--data", data, "--pair", "USDJPY", "--step", "0"})) {
    std::fprintf(stderr, "candora-data indicators failed\n");
    return 1;
  }
  const double command = secondsSince(started);

  // Where the command's time goes: the computation alone, in this process, values thrown away.
  const auto computing = Clock::now();
  computeIndicators(file.series, [](const IndicatorKind&, const std::vector<float>&) {});
  const double compute = secondsSince(computing);

  const std::uintmax_t bytes = indicatorBytes(data);
  const double disk = writeAndFlushSeconds(data, bytes);

  std::printf("indicators of %zu one-minute USDJPY slots, one run each:\n", file.series.slots.size());
  std::printf("  pandas, in memory                      %7.3f s\n", pandas);
  std::printf("  candora-data indicators, whole process %7.3f s  (%.1fx pandas)\n", command, pandas / command);
  std::printf("  of which computing, in memory          %7.3f s  (%.1fx pandas)\n", compute, pandas / compute);
  if (disk > 0)
    std::printf("  its %.0f MB written and flushed alone   %7.3f s  (%.1fx pandas: the disk's limit)\n",
                static_cast<double>(bytes) / 1e6, disk, pandas / disk);
  return 0;
}
