// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder of its own for every test of the records: the sixteen pairs' information, a small
// conversion table, and helpers that build sessions and tests with chosen moves and answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "ConversionTable.h"
#include "DateTime.h"
#include "PairInfo.h"
#include "PracticeTest.h"

namespace candora::testing {

constexpr Position kLong = Position::Long, kShort = Position::Short, kStay = Position::Stay,
                   kUndefined = Position::Undefined;

// One answer: the position taken and how many rate units the price moved from entry to exit.
struct Answer {
  Position position;
  int32_t move;
};

class RecordsTest : public ::testing::Test {
protected:
  // The day on which every yen rate is 125.000, and one on which EURJPY and USDJPY are 1.000, so
  // that profits of non-yen pairs can be made exact.
  const int32_t day125 = minutesOf(2009, 6, 1);
  const int32_t dayOne = minutesOf(2009, 6, 2);

  void SetUp() override {
    const std::string pairs =
        "0,EURUSD,0.00000,0.00001,5,10\r\n1,GBPUSD,0.00000,0.00001,5,15\r\n2,USDCHF,0.00000,0.00001,5,15\r\n"
        "3,USDJPY,0.000,0.001,3,8\r\n4,EURGBP,0.00000,0.00001,5,12\r\n5,EURCHF,0.00000,0.00001,5,20\r\n"
        "6,EURJPY,0.000,0.001,3,12\r\n7,GBPCHF,0.00000,0.00001,5,30\r\n8,GBPJPY,0.000,0.001,3,20\r\n"
        "9,CHFJPY,0.000,0.001,3,25\r\n10,USDCAD,0.00000,0.00001,5,18\r\n11,EURCAD,0.00000,0.00001,5,25\r\n"
        "12,AUDUSD,0.00000,0.00001,5,12\r\n13,AUDJPY,0.000,0.001,3,15\r\n14,NZDUSD,0.00000,0.00001,5,20\r\n"
        "15,NZDJPY,0.000,0.001,3,25\r\n";
    // minutes, USDJPY, EURJPY, GBPJPY, CHFJPY, AUDJPY, NZDJPY
    const std::string rates = std::to_string(day125) + ",125000,125000,125000,125000,125000,125000\r\n" +
                              std::to_string(dayOne) + ",1000,1000,1000,1000,1000,1000\r\n";
    pairList = std::make_unique<PairList>(dir.write("etc/pairinfo.txt", pairs));
    pairListScope = std::make_unique<PairListScope>(pairList.get());
    table = std::make_unique<ConversionTable>(dir.write("etc/conversionrate.txt", rates));
  }

  // Session k of `pair`: exit at 100.000 (or 1.00000) on the 125 day, entry `move` units below it.
  // A non-yen pair's exit price of exactly one keeps its yen conversion exact.
  SessionRecord session(int k, Answer answer, Pair pair = Pair::USDJPY, int32_t exitDay = -1) const {
    SessionRecord s;
    s.pair = pair;
    s.timeStep = TimeStep::H1;
    s.sessionNo = k;
    s.entryRate = 100000 - answer.move;
    s.exitRate = 100000;
    s.chartStartTime = MinuteTime(day125 + 600);
    s.entryTime = MinuteTime(day125 + 600 + 19 * 60);
    s.exitTime = MinuteTime((exitDay < 0 ? day125 : exitDay) + 720);
    s.position = answer.position;
    s.answerMillis = 1000 * k;
    return s;
  }

  // A test whose first answers.size() sessions are answered as given; the rest are unanswered.
  std::unique_ptr<PracticeTest> makeTest(const std::vector<Answer>& answers, Pair pair = Pair::USDJPY,
                                         TimeStep timeStep = TimeStep::H1) const {
    auto test = std::make_unique<PracticeTest>();
    test->pair = pair;
    test->timeStep = timeStep;
    test->testDateTime = encodeDateTime(2024, 5, 1, 9, 8, 7);
    for (int k = 1; k <= kSessionCount; ++k) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      const Answer a = i < answers.size() ? answers[i] : Answer{kUndefined, 250};
      test->session(k) = session(k, a, pair);
      test->session(k).timeStep = timeStep;
    }
    return test;
  }

  // Twenty times the same answer.
  static std::vector<Answer> all(Answer a) { return std::vector<Answer>(kSessionCount, a); }

  TempDir dir;
  std::unique_ptr<PairList> pairList;
  std::unique_ptr<PairListScope> pairListScope;  // installs pairList while the test runs
  std::unique_ptr<ConversionTable> table;
};

}  // namespace candora::testing
