// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <optional>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "ScoreFileStatistics.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data stats FILE [--data DIR]\n"
    "\n"
    "Prints the statistics of a score history (the program's user/score.txt) as JSON: every\n"
    "statistic over the complete tests under its own name (testCount, grossTotal, netTotal,\n"
    "grossProfitFactor, evaluation, ...), the tables pairRows (16 pairs of 6 time scales and a\n"
    "total) and allPairsRow, barsAfterEvaluation, and a \"tests\" array with each test's stored\n"
    "fields, its own statistics and its 20 sessions with their gross and net profit in yen per\n"
    "unit of base currency (the program shows them times 1000). The file is only read.\n"
    "\n"
    "The \"edge\" object tells luck from skill over the complete tests: the call rate (wins over\n"
    "wins and losses of LONG and SHORT answers) with its 95% Wilson interval, the chance of doing\n"
    "as well by coin flips, a verdict, the same questions answered always LONG, always SHORT, by\n"
    "momentum and contrarian (these two read the first and last question bars from ohlc/; a\n"
    "question whose bars are missing is left out and counted in skippedCount), the call rate of\n"
    "the fastest, middle and slowest third of the answers, and each test's evaluation with its\n"
    "moving average over ten tests.\n"
    "\n"
    "  --data DIR  the data folder whose etc/ holds pairinfo.txt and conversionrate.txt and whose\n"
    "              ohlc/ holds the price files (default: the folder this program is in)\n"
    "\n"
    "Lines of FILE that cannot be read are named on standard error and left out; the JSON of the\n"
    "other tests is still printed and the exit status is 2.\n";

// Takes one score history and an optional data folder, and prints the JSON that
// scoreFileStatisticsJson returns. Every message it sends is counted and printed on standard
// error. The JSON is printed even when messages came, but the status then changes.
int stats(const std::vector<std::string>& args) {
  const Arguments a(args, {"data"}, {});
  if (a.positional().size() != 1) throw UsageError("give exactly one score history file");
  int problems = 0;
  const std::string json =
      scoreFileStatisticsJson(a.positional().front(), a.value("data"), [&problems](const Message& message) {
        ++problems;
        std::cerr << "candora-data stats: " << messageText(message.severity, message.text) << '\n';
      });
  // The flush puts the JSON out before the status is returned.
  std::cout << json << std::flush;
  // Any message gives kExitUsage, the status 2 that the usage text promises for lines that could
  // not be read.
  return problems == 0 ? kExitSuccess : kExitUsage;
}

}  // namespace

// Like every subcommand, this runs through runCommand with its own name and usage.
int runStats(const std::vector<std::string>& args) {
  return runCommand("stats", kUsage, args, [&] { return stats(args); });
}

}  // namespace candora::data
