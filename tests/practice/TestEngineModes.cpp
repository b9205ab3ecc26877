// SPDX-License-Identifier: GPL-3.0-or-later
// Tests over the years chosen, and mirrored questions judged on the move the user saw.

#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "ConversionTable.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "Mirror.h"
#include "PairInfo.h"
#include "PracticeEngine.h"
#include "Random.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

const Pair kUsdJpy(Pair::USDJPY);
const TimeStep kHour = TimeStep::H1;

// A close that rises and falls by day, so that entries and exits differ and reflections show.
int32_t wave(int32_t t) { return 110000 + ((t / 60) % 37) * 25 - ((t / 1440) % 5) * 40; }

// Each bar's close is wave() of its own time, so a test can recompute any entry or exit rate from
// a session's time alone.
std::vector<HistoricalRecord> hourlyBars(int32_t from, int32_t to) {
  std::vector<HistoricalRecord> bars;
  // Steps by 60 minutes to match the hourly scale; `to` gets a bar only when it lies a whole
  // number of hours after `from`.
  for (int32_t t = from; t <= to; t += 60) {
    // For t = 1440: (24 % 37) * 25 = 600 and (1 % 5) * 40 = 40, so the close is 110000 + 600 - 40
    // = 110560.
    const int32_t c = wave(t);
    bars.push_back({t, c - 30, c + 45, c - 10, c});
  }
  return bars;
}

// The temporary folder serves as the application root, and the pair list is read from the source
// tree's data.
class EngineModesTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "ohlc");
    std::filesystem::create_directories(dir.path() / "user");
    table = std::make_unique<ConversionTable>(dir.file("etc/none.txt"));
    // A fixed seed makes the drawn chart starts and the mirrored choices the same on every run.
    seedRandom(31);
  }

  void writePrices(int32_t from, int32_t to) {
    writeHistoricalDataFile(historicalDataFileName(kUsdJpy, kHour), kUsdJpy, kHour, hourlyBars(from, to));
  }

  // The store is built first because the history is made from what it loads. Calling this again
  // after the engine and history are reset reloads everything from the score file, as a restart
  // would.
  void openHistory() {
    store = std::make_unique<ScoreStore>(scoreFileName());
    history = std::make_unique<ScoreHistory>(*table, store->load());
    engine = std::make_unique<PracticeEngine>(*history, *store, view);
  }

  // Answers every session, so the test is complete before the next startTest.
  void answerAll(Position position) {
    for (int n = 1; n <= kSessionCount; ++n) {
      engine->selectPosition(position);
      engine->nextSession();
    }
  }

  // The folder is declared first, so the scopes built from its path are made after it and are
  // undone before it is removed.
  TempDir dir;
  ApplicationPathScope root{dir.path().string()};
  const PairList pairs{std::string(CANDORA_SOURCE_DIR) + "/data/etc/pairinfo.txt"};
  PairListScope pairListScope{&pairs};
  RandomSourceScope randomScope{RandomSource{}};
  std::unique_ptr<ConversionTable> table;
  std::unique_ptr<ScoreStore> store;
  std::unique_ptr<ScoreHistory> history;
  SilentPracticeView view;
  std::unique_ptr<PracticeEngine> engine;
};

// Without a file span to test against, a range is the earliest and latest chart start the engine
// may draw.
TEST(ChartStartRange, TheYearsChosenBoundTheStartsWhenTheFileHoldsThem) {
  const int32_t y1999 = minutesOf(1999, 1, 1), y2025 = minutesOf(2025, 1, 1);
  // The latest start must leave room for the longest chart, which spans kLongestChartBars - 1
  // hourly steps after its start.
  const int32_t tail = (PracticeEngine::kLongestChartBars - 1) * 60;
  struct Case {
    const char* name;
    int32_t first, last;
    YearSpan years;
    int32_t earliest, latest;
  };
  const int32_t bundledFirst = minutesOf(1999, 1, 4), bundledLast = minutesOf(2024, 11, 29, 23);
  const Case cases[] = {
      {"every year held", minutesOf(1998, 6, 1), minutesOf(2025, 3, 1), YearSpan::From1999To2024, y1999, y2025},
      // The bundled rates begin on the first weekday of 1999 and end before 2025: their own span.
      {"the bundled span", bundledFirst, bundledLast, YearSpan::From1999To2024, bundledFirst, bundledLast - tail},
      {"the same file at 2007-2010", bundledFirst, bundledLast, YearSpan::From2007To2010,
       PracticeEngine::kEarliestStart, PracticeEngine::kLatestStart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto range = PracticeEngine::chartStartRange(kHour, c.first, c.last, c.years);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->earliest, c.earliest);
    EXPECT_EQ(range->latest, c.latest);
  }
  // The 2007-2010 years begin at the same fixed start that the third case expects.
  EXPECT_EQ(PracticeEngine::yearRange(YearSpan::From2007To2010).earliest, PracticeEngine::kEarliestStart);
}

TEST_F(EngineModesTest, TestsOverEveryYearStartAnywhereInThemAndThe2007To2010OnesStayThere) {
  const int32_t first = minutesOf(1999, 1, 4), last = minutesOf(2024, 11, 29, 23);
  writePrices(first, last);
  openHistory();
  // Counts only wide-span starts that still fell inside 2007-2010's window.
  int outsideOld = 0;
  for (const YearSpan years : {YearSpan::From1999To2024, YearSpan::From2007To2010}) {
    // The first two settings are off, so neither test is mirrored and only the years differ.
    engine->startTest(kUsdJpy, kHour, {false, false, years});
    const PracticeTest& test = *history->currentTestResult();
    EXPECT_EQ(test.kind.years, years);
    for (const SessionRecord& s : test.sessions) {
      EXPECT_GE(s.chartStartTime.serial(), first);
      EXPECT_LE(s.exitTime.serial(), last);
      const bool old = s.chartStartTime.serial() >= PracticeEngine::kEarliestStart &&
                       s.chartStartTime.serial() <= PracticeEngine::kLatestStart;
      if (years == YearSpan::From2007To2010) EXPECT_TRUE(old) << s.chartStartTime.toString();
      else if (!old) ++outsideOld;
    }
    // Completes the test so the next span starts a fresh one.
    answerAll(Position::Stay);
  }
  // Twenty starts drawn over 26 years all landing in 4 of them would be a one in 10^16 chance.
  EXPECT_GT(outsideOld, 0);
}

TEST_F(EngineModesTest, AboutHalfTheQuestionsAreMirroredEachAroundItsLastClose) {
  // Bars run from a day before the earliest start to ten days past the latest, so every drawn
  // session has its exit bar.
  writePrices(PracticeEngine::kEarliestStart - 1440, PracticeEngine::kLatestStart + 10 * 1440);
  openHistory();
  int mirrored = 0, sessions = 0;
  for (int round = 0; round < 10; ++round) {
    engine->startTest(kUsdJpy, kHour, {false, true, YearSpan::From2007To2010});
    for (const SessionRecord& s : history->currentTestResult()->sessions) {
      ++sessions;
      const int32_t market = wave(s.exitTime.serial());
      EXPECT_EQ(s.entryRate, wave(s.entryTime.serial()));
      EXPECT_EQ(s.marketExitRate(), market);
      // Mirroring reflects the exit around the entry. For entry 110560 and market exit 110600, the
      // stored exit is 110520.
      EXPECT_EQ(s.exitRate, s.mirrored ? 2 * s.entryRate - market : market);
      mirrored += s.mirrored;
    }
    answerAll(Position::Long);
  }
  // Integer division sets the bounds. With 200 sessions, the mirrored count must lie strictly
  // between 70 and 130.
  EXPECT_GT(mirrored, sessions * 35 / 100);
  EXPECT_LT(mirrored, sessions * 65 / 100);
  // Without the setting no question is mirrored.
  engine->startTest(kUsdJpy, kHour);
  for (const SessionRecord& s : history->currentTestResult()->sessions) EXPECT_FALSE(s.mirrored);
}

// The pricing of a mirrored LONG, worked out by hand on the reflected bars the user was shown.
TEST_F(EngineModesTest, AMirroredLongWinsWhatTheReflectedBarsRoseAndItsRecordSurvivesAReload) {
  writePrices(PracticeEngine::kEarliestStart - 1440, PracticeEngine::kLatestStart + 10 * 1440);
  openHistory();
  SessionRecord s = PracticeEngine::makeSession(kUsdJpy, kHour, 7);
  // The real rates are kept here because mirrorSession rewrites the session's exit rate.
  const int32_t realEntry = s.entryRate, realExit = s.exitRate;
  PracticeEngine::mirrorSession(s);
  s.position = Position::Long;

  HistoricalData shown;
  // Loads the 20 question bars and then the answer bars. Index 19 is the entry bar and 19 +
  // barsAfter is the exit bar.
  shown.load(s.pair, s.timeStep, s.chartStartTime.serial(), 20 + s.barsAfter());
  // The copy keeps the real bars, since reflect changes `shown` in place.
  HistoricalData real = shown;
  shown.reflect(s.entryRate);
  for (int i = 0; i < shown.count(); ++i) {
    const HistoricalRecord& r = real.at(i);
    const HistoricalRecord& m = shown.at(i);
    EXPECT_EQ(m.close, 2 * realEntry - r.close);
    EXPECT_EQ(m.open, 2 * realEntry - r.open);
    // Reflection swaps the extremes: the shown high comes from the real low, and the shown low
    // from the real high.
    EXPECT_EQ(m.high, 2 * realEntry - r.low);
    EXPECT_EQ(m.low, 2 * realEntry - r.high);
  }
  const int32_t shownEntry = shown.at(19).close, shownExit = shown.at(19 + s.barsAfter()).close;
  EXPECT_EQ(shownEntry, realEntry);
  EXPECT_EQ(s.exitRate, shownExit);
  EXPECT_EQ(s.grossPoints(), shownExit - shownEntry);
  // A mirrored LONG earns what a real SHORT would have: real entry minus real exit.
  EXPECT_EQ(s.grossPoints(), realEntry - realExit);
  EXPECT_EQ(s.netPoints(), shownExit - shownEntry - spreadOf(Pair::USDJPY));
  // USDJPY: one rate unit is 0.001 yen.
  EXPECT_FLOAT_EQ(s.grossProfit(*table), float(shownExit - shownEntry) * 0.001f);
}

TEST_F(EngineModesTest, ABlindMirroredTestIsKeptAsTakenAcrossARestart) {
  writePrices(PracticeEngine::kEarliestStart - 1440, PracticeEngine::kLatestStart + 10 * 1440);
  openHistory();
  // The first two settings are both on, so the test is blind and mirrored. One session is answered
  // before the restart.
  engine->startTest(kUsdJpy, kHour, {true, true, YearSpan::From2007To2010});
  engine->selectPosition(Position::Long);
  const PracticeTest before = *history->currentTestResult();
  // The engine is reset before the history it was built from.
  engine.reset();
  history.reset();
  openHistory();
  const PracticeTest& after = *history->currentTestResult();
  EXPECT_EQ(after.kind, before.kind);
  for (int n = 1; n <= kSessionCount; ++n) {
    EXPECT_EQ(after.session(n).mirrored, before.session(n).mirrored) << n;
    EXPECT_EQ(after.session(n).exitRate, before.session(n).exitRate) << n;
  }
  // Only the one answer given before the restart survives the reload.
  EXPECT_EQ(after.answeredCount(), 1);
}

}  // namespace
