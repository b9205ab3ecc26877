// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A score history of many complete tests of all sixteen pairs and six time scales, with random
// moves and answers, in a scratch folder of its own with the pair list and a conversion table:
// what the statistics, the score file and the score board are measured on.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "AtomicFile.h"
#include "ConversionTable.h"
#include "DateTime.h"
#include "PairInfo.h"
#include "ScoreFile.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

namespace candora::bench {

class BenchHistory {
public:
  explicit BenchHistory(int testCount) {
    std::string pattern = (std::filesystem::temp_directory_path() / "candora-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(folder + "/etc");
    std::filesystem::create_directories(folder + "/user");
    writePairList();
    writeConversionTable();
    // Written as a score file and read back: adding the tests one by one would recompute the
    // statistics for every test.
    fileName = folder + "/user/score.txt";
    writeFileAtomically(fileName, formatScoreFile(makeTests(testCount)));
    history = std::make_unique<ScoreHistory>(*table, ScoreStore(fileName).load());
  }
  ~BenchHistory() {
    history.reset();
    setPairList(nullptr);
    std::filesystem::remove_all(folder);
  }
  BenchHistory(const BenchHistory&) = delete;
  BenchHistory& operator=(const BenchHistory&) = delete;

  std::string folder, fileName;
  std::unique_ptr<PairList> pairList;
  std::unique_ptr<ConversionTable> table;
  std::unique_ptr<ScoreHistory> history;

private:
  static void writeText(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }

  void writePairList() {
    std::string pairs;
    for (int p = 0; p < kPairCount; ++p) {
      const bool yen = quoteCurrency(fromOrdinal<Pair>(p)) == "JPY";
      pairs +=
          std::to_string(p) + ",X," + (yen ? "0.000,0.001,3," : "0.00000,0.00001,5,") + std::to_string(8 + p) + "\r\n";
    }
    writeText(folder + "/etc/pairinfo.txt", pairs);
    pairList = std::make_unique<PairList>(folder + "/etc/pairinfo.txt");
    setPairList(pairList.get());
  }

  void writeConversionTable() {
    std::string rates;
    for (int32_t day = kFirstDay; day <= minutesOf(2011, 3, 1); day += kMinutesPerDay) {
      rates += std::to_string(day);
      for (int c = 0; c < 6; ++c) rates += "," + std::to_string(80000 + static_cast<int32_t>(random_() % 80000));
      rates += "\r\n";
    }
    writeText(folder + "/etc/conversionrate.txt", rates);
    table = std::make_unique<ConversionTable>(folder + "/etc/conversionrate.txt");
  }

  PracticeTestList makeTests(int testCount) {
    PracticeTestList tests;
    const uint8_t steps[] = {0, 2, 4, 5, 7, 9};
    for (int n = 0; n < testCount; ++n) {
      auto t = std::make_unique<PracticeTest>();
      t->pair = fromOrdinal<Pair>(random_() % kPairCount);
      t->timeStep = TimeStep(steps[random_() % 6]);
      t->testDateTime = encodeDateTime(2024, 1, 1) + n * 0.01;
      for (int k = 1; k <= kSessionCount; ++k) {
        SessionRecord& s = t->session(k);
        s.pair = t->pair;
        s.timeStep = t->timeStep;
        s.chartStartTime = MinuteTime(kFirstDay + static_cast<int32_t>(random_() % 2000000));
        s.entryTime = MinuteTime(s.chartStartTime.serial() + 1140);
        s.exitTime = MinuteTime(s.entryTime.serial() + 60 * s.barsAfter());
        s.entryRate = 100000 + static_cast<int32_t>(random_() % 20000);
        s.exitRate = s.entryRate + static_cast<int32_t>(random_() % 2001) - 1000;
        s.position = fromOrdinal<Position>(random_() % 3);
        s.answerMillis = static_cast<int32_t>(random_() % 60000);
      }
      tests.add(std::move(t));
    }
    return tests;
  }

  static inline const int32_t kFirstDay = minutesOf(2007, 1, 1);
  std::mt19937 random_{17};
};

}  // namespace candora::bench
