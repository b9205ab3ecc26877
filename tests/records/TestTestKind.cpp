// SPDX-License-Identifier: GPL-3.0-or-later
// How a test was taken, kept beside the score file without changing it, and what counts of it.

#include <gtest/gtest.h>

#include <filesystem>

#include "KindFile.h"
#include "Mirror.h"
#include "QuestionCloses.h"
#include "RecordFile.h"
#include "RecordsFixture.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

using namespace candora;
using namespace candora::testing;

namespace {

class TestKindTest : public RecordsTest {
protected:
  // A plain test, a blind one over every year, and one with sessions 2 and 5 mirrored.
  PracticeTestList threeKinds() const {
    PracticeTestList tests;
    tests.add(makeTest(all({kLong, 300})));
    auto blind = makeTest(all({kShort, 200}));
    blind->testDateTime = encodeDateTime(2024, 5, 2, 10, 0, 0);
    blind->kind = {true, false, YearSpan::From1999To2024};
    tests.add(std::move(blind));
    auto mirror = makeTest(all({kLong, 400}), Pair::EURUSD);
    mirror->testDateTime = encodeDateTime(2024, 5, 3, 11, 0, 0);
    mirror->kind.mirror = true;
    for (const int k : {2, 5}) {
      SessionRecord& s = mirror->session(k);
      s.exitRate = reflectPrice(s.exitRate, s.entryRate);
      s.mirrored = true;
    }
    tests.add(std::move(mirror));
    return tests;
  }
};

TEST_F(TestKindTest, KindsComeBackFromTheFileBesideTheScoreFile) {
  ScoreStore store(dir.file("user/score.txt"));
  const PracticeTestList saved = threeKinds();
  store.save(saved);
  EXPECT_EQ(store.kindFileName(), dir.file("user/score-kind.txt"));
  const PracticeTestList loaded = store.load();
  ASSERT_TRUE(store.loadProblems().isEmpty());
  ASSERT_EQ(loaded.count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(loaded.at(i).kind, saved.at(i).kind) << i;
    for (int k = 1; k <= kSessionCount; ++k)
      EXPECT_EQ(loaded.at(i).session(k).mirrored, saved.at(i).session(k).mirrored);
  }
  // The plain test needs no line.
  const std::string kinds = formatKindFile(saved);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), '\n'), 2);
}

TEST_F(TestKindTest, AnOlderReaderReadsTheScoreFileAsItWasAndCountsWhatTheUserTraded) {
  ScoreStore store(dir.file("user/score.txt"));
  const PracticeTestList saved = threeKinds();
  store.save(saved);
  // The score file is exactly what the reader of every earlier version reads: same lines, same
  // fields, and the mirrored sessions' rates are the ones their answers traded at.
  ScoreFileContent old = readScoreFile(store.fileName());
  EXPECT_TRUE(old.skippedLines.empty());
  EXPECT_EQ(readWholeFile(store.fileName()), formatScoreFile(saved));
  ASSERT_EQ(old.results.count(), 3);
  for (int i = 0; i < 3; ++i) {
    PracticeTest& before = const_cast<PracticeTest&>(saved.at(i));
    PracticeTest& after = old.results.at(i);
    before.calculate(*table);
    after.calculate(*table);
    EXPECT_EQ(after.gross.total, before.gross.total) << i;
    EXPECT_EQ(after.kind, TestKind{}) << "the old reader knows no kinds";
  }
  // The mirrored session 2 lost what the market gave a LONG: both readers say so.
  EXPECT_LT(old.results.at(2).session(2).grossPoints(), 0);
  EXPECT_EQ(old.results.at(2).session(2).grossPoints(), saved.at(2).session(2).grossPoints());
}

TEST_F(TestKindTest, AHistoryWithoutAKindFileLoadsAsPlainTestsOf2007To2010) {
  const std::string file = dir.write("user/score.txt", formatScoreFile(threeKinds()));
  ScoreStore store(file);
  const PracticeTestList loaded = store.load();
  EXPECT_TRUE(store.loadProblems().isEmpty());
  ASSERT_EQ(loaded.count(), 3);
  for (const PracticeTest& test : loaded) {
    EXPECT_EQ(test.kind, TestKind{});
    EXPECT_EQ(test.kind.years, YearSpan::From2007To2010);
    for (const SessionRecord& s : test.sessions) EXPECT_FALSE(s.mirrored);
  }
  // Saving plain tests makes no kind file.
  store.save(loaded);
  EXPECT_FALSE(std::filesystem::exists(store.kindFileName()));
}

TEST_F(TestKindTest, ADamagedKindFileIsReportedLeavesThoseTestsPlainAndIsKeptBeforeItIsReplaced) {
  const PracticeTestList tests = threeKinds();
  const std::string file = dir.write("user/score.txt", formatScoreFile(tests));
  std::string kinds = formatKindFile(tests);
  kinds.replace(kinds.find(",1,0,1,"), 7, ",1,0,7,");  // a year span no version wrote
  kinds += "not,a,kind\r\n";
  dir.write("user/score-kind.txt", kinds);
  ScoreStore store(file);
  store.setClock([] { return encodeDateTime(2024, 6, 1, 12, 0, 0); });
  const PracticeTestList loaded = store.load();
  ASSERT_EQ(store.loadProblems().skippedKindLines.size(), 2u);
  // The line of too few fields is the third; the blind test's line, whose years cannot be read, the first.
  EXPECT_EQ(store.loadProblems().skippedKindLines[0].lineNo, 3u);
  EXPECT_EQ(store.loadProblems().skippedKindLines[1].lineNo, 1u);
  EXPECT_EQ(loaded.at(1).kind, TestKind{});
  EXPECT_TRUE(loaded.at(2).kind.mirror);
  const std::string message = describeLoadProblems(store, AfterLoad::Save);
  EXPECT_NE(message.find("score-kind.txt"), std::string::npos) << message;
  store.save(loaded);
  EXPECT_EQ(readWholeFile(dir.file("user/score-kind.txt.bak-20240601-120000")), kinds);
}

TEST_F(TestKindTest, TheFilterCountsOnlyTestsOfItsKind) {
  ScoreHistory history(*table, threeKinds());
  struct Case {
    KindFilter filter;
    int tests;
  };
  for (const Case c : {Case{KindFilter::All, 3}, Case{KindFilter::Plain, 1}, Case{KindFilter::Blind, 1},
                       Case{KindFilter::Mirror, 1}, Case{KindFilter::AllYears, 1}}) {
    history.setKindFilter(c.filter);
    EXPECT_EQ(history.testCount, c.tests) << int(c.filter);
    // Tests keep their numbers whatever is counted.
    EXPECT_EQ(history.completeTestCount(), 3);
  }
  history.setKindFilter(KindFilter::Mirror);
  EXPECT_EQ(history.pairRows[std::size_t(ordinal(Pair::EURUSD))].total.testCount, 1);
  EXPECT_EQ(history.pairRows[std::size_t(ordinal(Pair::USDJPY))].total.testCount, 0);
}

TEST_F(TestKindTest, RuleBaselinesAnswerTheChartTheUserSaw) {
  SessionRecord s = session(1, {kLong, 100});
  const QuestionCloses rose{99000, 99500};
  EXPECT_EQ(momentumPosition(asShown(rose, s)), kLong);
  s.mirrored = true;
  const QuestionCloses shown = asShown(rose, s);
  EXPECT_EQ(shown.first, 100000);
  EXPECT_EQ(shown.last, 99500);
  EXPECT_EQ(momentumPosition(shown), kShort);
  EXPECT_EQ(contrarianPosition(shown), kLong);
}

}  // namespace
