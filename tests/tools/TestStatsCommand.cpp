// SPDX-License-Identifier: GPL-3.0-or-later
// `candora-data stats`, run as a user runs it: the statistics of a score history as JSON.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataFolders.h"
#include "EdgeStatistics.h"
#include "EdgeTexts.h"
#include "HistoricalDataWriter.h"
#include "RecordsFixture.h"
#include "ScoreFile.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

using namespace candora;
using namespace candora::testing;

namespace {

// Exit status of the tool, or -1 when the pipe could not be opened or the process did not exit
// normally, plus its captured stdout and stderr.
struct ToolRun {
  int status = -1;
  std::string out, err;
};

class StatsCommandTest : public RecordsTest {
protected:
  // Runs the tool built at CANDORA_DATA_TOOL through the shell, sending stderr to a file in the
  // fixture folder. stdout is read through popen until fread returns 0, and pclose then gives the
  // wait status.
  ToolRun run(const std::string& arguments) const {
    const std::string errFile = dir.file("stderr.txt");
    const std::string command = std::string(CANDORA_DATA_TOOL) + " stats " + arguments + " 2>" + errFile;
    ToolRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // WEXITSTATUS means something only after a normal exit, so a death by signal is reported as
    // -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // stderr is read only after pclose, when the process has finished writing the file.
    std::ifstream in(errFile);
    std::ostringstream err;
    err << in.rdbuf();
    result.err = err.str();
    return result;
  }

  // Unlike the JSON tests, this does not require an object at the top level, so a failed run
  // simply yields an empty object.
  static QJsonObject parse(const std::string& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
  }

  // A history of a finished EURUSD test, a finished USDJPY test and an unfinished one.
  std::string writeHistory() const {
    // One EURUSD test and one test on the fixture's default pair, both finished, then a single
    // answer that leaves the third test unfinished.
    PracticeTestList tests;
    tests.add(makeTest(all({kLong, 40}), Pair::EURUSD));
    tests.add(makeTest(all({kShort, -300})));
    tests.add(makeTest({{kLong, 100}}));
    return dir.write("user/score.txt", formatScoreFile(tests));
  }
};

TEST_F(StatsCommandTest, PrintsTheStatisticsOfTheHistoryWithoutTouchingIt) {
  const std::string file = writeHistory();
  // The file's bytes are later compared with this formatted load, so the written file must already
  // be in formatScoreFile's exact form.
  const std::string before = formatScoreFile(ScoreStore(file).load());
  const ToolRun r = run(file + " --data " + dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  // The expected figures are built in-process from the same file for comparison.
  ScoreHistory expected(*table, ScoreStore(file).load());
  const QJsonObject json = parse(r.out);
  // The unfinished test is left out of testCount but still listed among the tests.
  EXPECT_EQ(json["testCount"].toInt(), 2);
  EXPECT_EQ(static_cast<float>(json["grossTotal"].toDouble()), expected.gross.total);
  EXPECT_EQ(static_cast<float>(json["netProfitFactor"].toDouble()), expected.net.profitFactor);
  EXPECT_EQ(json["pairRows"].toArray()[ordinal(Pair::EURUSD)].toObject()["total"].toObject()["testCount"].toInt(), 1);
  const QJsonArray tests = json["tests"].toArray();
  ASSERT_EQ(tests.size(), 3);
  // 40 rate units × 0.00001 × 125 yen.
  EXPECT_EQ(static_cast<float>(tests[0].toObject()["sessions"].toArray()[0].toObject()["grossProfit"].toDouble()),
            0.05f);
  EXPECT_FALSE(tests[2].toObject()["isComplete"].toBool());

  // Read in binary so line endings are compared byte for byte.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream after;
  after << in.rdbuf();
  EXPECT_EQ(after.str(), before);
}

TEST_F(StatsCommandTest, EdgeBaselinesReadTheQuestionBarsFromTheDataFolder) {
  const std::string file = writeHistory();
  // Twenty rising hourly USDJPY bars under the fixture's question; EURUSD has no price file.
  setApplicationPath(dir.path().string());
  std::filesystem::create_directories(dir.path() / "ohlc");
  std::vector<HistoricalRecord> bars;
  // Twenty hourly bars 60 minutes apart, each a step of 1 higher than the one before.
  for (int i = 0; i < 20; ++i) bars.push_back({day125 + 600 + i * 60, 99900 + i, 100100 + i, 100000 + i, 100000 + i});
  writeHistoricalDataFile(historicalDataFileName(Pair::USDJPY, TimeStep::H1), Pair::USDJPY, TimeStep::H1, bars);
  ScoreHistory history(*table, ScoreStore(file).load());
  // The expected edge is computed with no reader passed, so it reads the bars from the data folder
  // just as the tool does.
  const EdgeStatistics expected = calculateEdgeStatistics(history.results(), *table);
  setApplicationPath("");

  const ToolRun r = run(file + " --data " + dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject edge = parse(r.out)["edge"].toObject();
  EXPECT_EQ(edge["testCount"].toInt(), 2);
  const QJsonObject momentum = edge["baselines"].toArray()[3].toObject();
  EXPECT_EQ(momentum["strategy"].toString(), "momentum");
  // The 20 skipped questions are those of the EURUSD test, for which no price file exists.
  EXPECT_EQ(momentum["skippedCount"].toInt(), 20);
  // Rising bars: momentum buys where the user sold and the price fell.
  EXPECT_EQ(momentum["calls"].toObject()["lossCount"].toInt(), 20);
  EXPECT_EQ(static_cast<float>(momentum["netTotal"].toDouble()), expected.baseline(EdgeStrategy::Momentum).netTotal);
  EXPECT_EQ(edge["calls"].toObject()["winCount"].toInt(), expected.calls.winCount);
  EXPECT_EQ(edge["verdictText"].toString().toStdString(), edgeVerdictText(expected));
}

TEST_F(StatsCommandTest, UsageAndHelp) {
  // With no file argument the tool exits with 2, prints the reason and the usage to stderr, and
  // writes nothing to stdout.
  const ToolRun none = run("");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("give exactly one score history file"), std::string::npos);
  EXPECT_NE(none.err.find("usage: candora-data stats FILE [--data DIR]"), std::string::npos);
  EXPECT_EQ(none.out, "");

  const ToolRun help = run("--help");
  // --help prints the usage to stdout and exits with 0, while an unknown option exits with 2.
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("usage: candora-data stats FILE [--data DIR]"));

  EXPECT_EQ(run(writeHistory() + " --color").status, 2);
}

TEST_F(StatsCommandTest, InputErrorsNameTheFile) {
  const std::string file = writeHistory();
  const std::string missing = dir.file("user/none.txt");
  const ToolRun noFile = run(missing + " --data " + dir.path().string());
  EXPECT_EQ(noFile.status, 2);
  // The message quotes the missing path.
  EXPECT_NE(noFile.err.find("\"" + missing + "\" does not exist"), std::string::npos) << noFile.err;

  const std::string emptyData = dir.file("empty");
  std::filesystem::create_directories(emptyData);
  const ToolRun noPairs = run(file + " --data " + emptyData);
  EXPECT_EQ(noPairs.status, 2);
  // An empty data folder fails on the pair file, and the message names its full path.
  EXPECT_NE(noPairs.err.find(emptyData + "/etc/pairinfo.txt"), std::string::npos) << noPairs.err;

  // Pair information but no yen rates: the EURUSD test cannot be turned into yen.
  std::filesystem::create_directories(dir.path() / "noRates/etc");
  // Only the pair file is copied, so the yen rate file is absent.
  std::filesystem::copy_file(dir.file("etc/pairinfo.txt"), dir.file("noRates/etc/pairinfo.txt"));
  const ToolRun noRates = run(file + " --data " + dir.file("noRates"));
  EXPECT_EQ(noRates.status, 2);
  EXPECT_NE(noRates.err.find("conversionrate.txt\" is missing or empty"), std::string::npos) << noRates.err;
}

TEST_F(StatsCommandTest, DamagedLinesAreNamedAndTheRestIsStillPrinted) {
  const std::string good = formatScoreLine(*makeTest(all({kShort, -300})));
  // Lines end in CRLF, and the middle one cannot be read as a test.
  const std::string file = dir.write("user/score.txt", good + "\r\nnot a test\r\n" + good + "\r\n");
  const ToolRun r = run(file + " --data " + dir.path().string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
  EXPECT_EQ(parse(r.out)["testCount"].toInt(), 2);
}

}  // namespace
