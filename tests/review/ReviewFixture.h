// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small history to review, in a data folder of its own with one hourly USDJPY price file under
// every session's chart, and the same history as a score file.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DataFolders.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "RecordsFixture.h"
#include "ScoreFile.h"

namespace candora::testing {

class ReviewTest : public RecordsTest {
protected:
  void SetUp() override {
    RecordsTest::SetUp();
    path = std::make_unique<ApplicationPathScope>(dir.path().string() + "/");
    // Test 1: wrong at questions 3 and 7 (a LONG on a fall); test 2: all correct; test 3: unfinished
    // after five answers, wrong at question 2.
    std::vector<Answer> first = all({kLong, 100});
    first[2] = first[6] = {kLong, -100};
    tests.add(makeTest(first));
    tests.add(makeTest(all({kShort, -50})));
    tests.add(makeTest({{kLong, 10}, {kShort, 40}, {kStay, 30}, {kLong, 20}, {kLong, 20}}));
    // Sixty rising hourly bars from the sessions' chart start: every question and its answer.
    std::vector<HistoricalRecord> bars;
    const int32_t start = tests.at(0).session(1).chartStartTime.serial();
    for (int32_t i = 0; i < 60; ++i) {
      const int32_t base = 100000 + 10 * i;
      bars.push_back({start + 60 * i, base - 20, base + 40, base, base + 25});
    }
    std::filesystem::create_directories(dir.path() / "ohlc");
    writeHistoricalDataFile(priceFile(), Pair::USDJPY, TimeStep::H1, bars);
    scoreFile = dir.write("user/score.txt", formatScoreFile(tests));
  }

  static std::string priceFile() { return historicalDataFileName(Pair::USDJPY, TimeStep::H1); }

  std::unique_ptr<ApplicationPathScope> path;
  PracticeTestList tests;
  std::string scoreFile;
};

}  // namespace candora::testing
