/*
 * Implements the stats command, which prints a score history as JSON. The data root is pointed at
 * --data or at the program's folder before any file name is asked for. The history file and the
 * pair information are then checked for readability, and a message handler is installed that
 * echoes and counts every message. The pair list is loaded and made current before the conversion
 * table and the history are loaded. The JSON is always printed once loading succeeds, and the
 * counted messages decide only the exit status.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "ConversionTable.h"
#include "Support.h"
#include "PairInfo.h"
#include "ScoreJson.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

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

// Checks, in order, that the file exists, that it is a regular file and that it opens, so the
// message names the first check that fails. The error_code overloads turn filesystem errors into
// false rather than exceptions.
void requireReadableFile(const std::string& fileName, const std::string& what) {
  std::error_code ec;
  if (!std::filesystem::exists(fileName, ec))
    throw EInOutError(what + " \"" + fileName + "\" does not exist");
  if (!std::filesystem::is_regular_file(fileName, ec)) throw EInOutError(what + " \"" + fileName + "\" is not a file");
  if (!std::ifstream(fileName)) throw EInOutError("Cannot read " + what + " \"" + fileName + "\"");
}

// True when any session with a nonzero gross result is in a pair whose quote currency is not JPY;
// sessions with zero gross points are ignored.
bool holdsPairsNotInYen(const ScoreHistory& history) {
  for (const auto& test : history.getResults())
    for (const SessionRecord& s : test->sessions)
      if (s.getGrossPoints() != 0 && s.pair.getQuoteCurrency() != "JPY") return true;
  return false;
}

int stats(const std::vector<std::string>& args) {
  const Arguments a(args, {"data"}, {});
  if (a.positional().size() != 1) throw EUsageError("give exactly one score history file");
  const std::string fileName = a.positional().front();
  const std::optional<std::string> data = a.value("data");
  // Only a given --data folder is checked here; the default folder is not.
  if (data && !std::filesystem::is_directory(*data))
    throw EInOutError("The data folder \"" + *data + "\" does not exist");
  // Set before getPairInfoFileName is called, so the etc/ files are looked up in the chosen
  // folder, as the usage text describes.
  const ApplicationPathScope root(data.value_or(getApplicationPath()));
  requireReadableFile(fileName, "The score history");
  requireReadableFile(getPairInfoFileName(), "The pair information");

  int problems = 0;
  // Every message counts, including those about history lines that could not be read; the count
  // changes only the exit status.
  const MessageHandlerScope messages([&problems](const std::string& text) {
    ++problems;
    std::cerr << "candora-data stats: " << text << '\n';
  });
  const PairList pairs(getPairInfoFileName());
  // More pairs than Pair::kCount are accepted; fewer are rejected.
  if (pairs.getCount() < Pair::kCount)
    throw EConvertError("\"" + getPairInfoFileName() + "\" holds " + std::to_string(pairs.getCount()) +
                        " pairs, not " + std::to_string(Pair::kCount));
  const PairListScope pairListScope(&pairs);
  const ConversionTable table(getConversionRateFileName());

  ScoreStore store(fileName);
  PracticeTestList tests = store.load();
  // Load problems go to showErrorMessage. The usage text promises they appear on standard error
  // and give exit status 2, while the readable tests are still printed.
  if (const std::string text = describeLoadProblems(store, AfterLoad::OnlyRead); !text.empty()) showErrorMessage(text);
  const ScoreHistory history(table, std::move(tests));
  // Without daily yen rates a profit in another currency would silently come out as 0 yen.
  if (table.getCount() == 0 && holdsPairsNotInYen(history))
    throw EInOutError("\"" + getConversionRateFileName() +
                      "\" is missing or empty, and the history holds pairs not quoted in yen");
  std::cout << scoreHistoryToJson(history) << std::flush;
  // kExitUsage is the status 2 that the usage text promises when any line was left out.
  return problems == 0 ? kExitSuccess : kExitUsage;
}

}  // namespace

int runStats(const std::vector<std::string>& args) {
  return runCommand("stats", kUsage, args, [&] { return stats(args); });
}

}  // namespace candora::data
