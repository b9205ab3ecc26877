// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreFileStatistics.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "ConversionTable.h"
#include "PairInfo.h"
#include "ScoreHistory.h"
#include "ScoreJson.h"
#include "ScoreStore.h"

namespace candora::data {

namespace {

// Three checks in turn, each with its own message: the path exists, it is a regular file, and it
// opens for reading; an error from the filesystem calls reads as the check failing.
void requireReadableFile(const std::string& fileName, const std::string& what) {
  std::error_code ec;
  if (!std::filesystem::exists(fileName, ec)) throw FileError(what + " \"" + fileName + "\" does not exist");
  if (!std::filesystem::is_regular_file(fileName, ec)) throw FileError(what + " \"" + fileName + "\" is not a file");
  if (!std::ifstream(fileName)) throw FileError("Cannot read " + what + " \"" + fileName + "\"");
}

// A session with zero gross points needs no yen conversion, so only sessions with points in a pair
// not quoted in yen count.
bool holdsPairsNotInYen(const ScoreHistory& history) {
  for (const PracticeTest& test : history.results())
    for (const SessionRecord& s : test.sessions)
      if (s.grossPoints() != 0 && quoteCurrency(s.pair) != "JPY") return true;
  return false;
}

}  // namespace

std::string scoreFileStatisticsJson(const std::string& historyFile, const std::optional<std::string>& dataFolder,
                                    const MessageHandler& onProblem) {
  // Checked before the scope below, so a wrong folder is reported as such rather than as a missing
  // file in it.
  if (dataFolder && !std::filesystem::is_directory(*dataFolder))
    throw FileError("The data folder \"" + *dataFolder + "\" does not exist");
  // Set before any file name below is asked for, so the history's companions are all taken from
  // this root.
  const ApplicationPathScope root(dataFolder.value_or(applicationPath()));
  requireReadableFile(historyFile, "The score history");
  requireReadableFile(pairInfoFileName(), "The pair information");

  // Problems met while reading go to onProblem for as long as this scope lives.
  const MessageHandlerScope messages(onProblem);
  const PairList pairs(pairInfoFileName());
  // Fewer pairs than kPairCount is an error; more are allowed.
  if (pairs.count() < kPairCount)
    throw ConvertError("\"" + pairInfoFileName() + "\" holds " + std::to_string(pairs.count()) + " pairs, not " +
                       std::to_string(kPairCount));
  const PairListScope pairListScope(&pairs);
  const ConversionTable table(conversionRateFileName());

  ScoreStore store(historyFile);
  PracticeTestList tests = store.load();
  // An empty description means the load met no problems, and nothing is reported.
  if (const std::string text = describeLoadProblems(store, AfterLoad::OnlyRead); !text.empty())
    report(Severity::Warning, text);
  const ScoreHistory history(table, std::move(tests));
  // Without daily yen rates a profit in another currency would silently come out as 0 yen.
  if (table.count() == 0 && holdsPairsNotInYen(history))
    throw FileError("\"" + conversionRateFileName() +
                    "\" is missing or empty, and the history holds pairs not quoted in yen");
  return scoreHistoryToJson(history);
}

}  // namespace candora::data
