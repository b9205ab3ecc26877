// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "ConversionTable.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "PairInfo.h"
#include "StopWatch.h"
#include "PracticeEngine.h"
#include "TextParsing.h"
#include "Random.h"

using namespace candora;
using candora::testing::MessageRecorder;
using candora::testing::TempDir;

namespace {

// This pair and this step name the only price file any test writes or reads.
const Pair kUsdJpy(Pair::USDJPY);
const TimeStep kHour = TimeStep::H1;

// Every call the engine makes on its windows, in order, as text.
class RecordingView : public PracticeView {
public:
  // Each override only records a short text, so a test can compare the whole sequence of window
  // calls.
  void showQuestion(const PracticeTest&, int n) override { add("question " + std::to_string(n)); }
  void showPrompt(const PracticeTest&, int n) override { add("prompt " + std::to_string(n)); }
  void showAnswer(const PracticeTest&, int n) override { add("answer " + std::to_string(n)); }
  void showResult(const PracticeTest&, int n, SoundKind sound) override {
    // The names are indexed by the SoundKind ordinal, so this order must match the enum.
    static const char* names[] = {"stay", "correct", "wrong"};
    add("result " + std::to_string(n) + " " + names[static_cast<int>(sound)]);
  }
  // The page is recorded as its ordinal. The tests expect 1 with a question, 2 with an answer and
  // 0 back at the start.
  void showPage(MainPage page) override { add("page " + std::to_string(int(page))); }
  void setAdditionalChartEnabled(bool on) override { add(on ? "enable extra" : "disable extra"); }
  void showScoreBoard() override { add("show score"); }
  void hideChartWindow() override { add("hide chart"); }
  void hideExtraChartDialog() override { add("hide dialog"); }
  void showSaveFailure(const std::string& message) override { add("save failed: " + message); }

  // This empties the list, so each check sees only the calls made since the last take.
  std::vector<std::string> take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
  // A call that fails as a display whose price file was cut short would.
  std::string failOn;

private:
  void add(std::string call) {
    // The call is recorded before any throw, so the failing call still appears in calls.
    calls.push_back(call);
    if (call == failOn) throw FileError("Read beyond end of file \"ohlc/USDJPY_1時間.hst\" at byte 148");
  }
};

// The close of the fixture's hourly bar at time t: a saw-tooth that never repeats within 49 bars,
// so an entry and its exit 10 to 40 bars later always differ.
int32_t sawClose(int32_t t) { return 100000 + ((t / 60) % 50) * 10; }

// The uniform draw that makes the generator pick chart start t.
double drawOf(int32_t t) {
  // Aiming at the middle of t's slot rather than its edge keeps rounding in the generator from
  // landing on t − 1.
  return (static_cast<double>(t - PracticeEngine::kEarliestStart) + 0.5) /
         static_cast<double>(PracticeEngine::kLatestStart - PracticeEngine::kEarliestStart + 1);
}

// Bars run from `from` to `to` inclusive, one per 60 minutes. Each candle spans 40 around its
// close with its open 5 below the close.
std::vector<HistoricalRecord> hourlyBars(int32_t from, int32_t to, const std::function<int32_t(int32_t)>& close) {
  std::vector<HistoricalRecord> bars;
  for (int32_t t = from; t <= to; t += 60) {
    const int32_t c = close(t);
    bars.push_back({t, c - 20, c + 20, c - 5, c});
  }
  return bars;
}

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "ohlc");
    std::filesystem::create_directories(dir.path() / "user");
    // The table is built from a file that the fixture never writes.
    table = std::make_unique<ConversionTable>(dir.file("etc/none.txt"));
  }

  void writePrices(const std::vector<HistoricalRecord>& bars) {
    // The file name depends only on the pair and step, so every write replaces the previous test's
    // prices.
    writeHistoricalDataFile(historicalDataFileName(kUsdJpy, kHour), kUsdJpy, kHour, bars);
  }

  // The saw-tooth over the whole draw range and a little beyond.
  void writeSawPrices() {
    // A day before the range and ten days after it leave room for any chart drawn at either end,
    // and for its exit up to 40 bars later.
    writePrices(
        hourlyBars(PracticeEngine::kEarliestStart - 24 * 60, PracticeEngine::kLatestStart + 10 * 24 * 60, sawClose));
  }

  void openHistory() {
    // The store comes first, then the history from what the store loads, then the engine over
    // both. The clock is fixed so the test's recorded date and time are known in advance.
    store = std::make_unique<ScoreStore>(scoreFileName());
    history = std::make_unique<ScoreHistory>(*table, store->load());
    engine = std::make_unique<PracticeEngine>(*history, *store, view);
    engine->setClock([] { return encodeDateTime(2026, 12, 11, 9, 30, 15, 500); });
  }

  // A random source that always returns `value` and counts how often it is asked.
  void fixRandom(double value) {
    // The count restarts here, so `draws` counts only the draws since the last fixed value.
    draws = 0;
    setRandomSource([this, value] {
      ++draws;
      return value;
    });
  }

  // Program-wide state, put back when the test ends however it ends; members end in reverse order,
  // so the engine and history below go before the state they use.
  TempDir dir;
  ApplicationPathScope root{dir.path().string()};
  // The list is declared before its scope because the scope holds its address.
  const PairList pairs{std::string(CANDORA_SOURCE_DIR) + "/data/etc/pairinfo.txt"};
  PairListScope pairListScope{&pairs};
  RandomSourceScope randomScope{RandomSource{}};
  // This is the millisecond counter the engine reads. Tests raise it to set how long an answer
  // took, and it must be declared before tickScope, whose lambda reads it.
  uint32_t tick = 1000;
  TickSourceScope tickScope{[this] { return tick; }};
  std::unique_ptr<ConversionTable> table;
  std::unique_ptr<ScoreStore> store;
  std::unique_ptr<ScoreHistory> history;
  std::unique_ptr<PracticeEngine> engine;
  RecordingView view;
  int draws = 0;
};

}  // namespace

TEST_F(EngineTest, SessionsShowTwentyBarsAndExitNBarsLater) {
  writeSawPrices();
  openHistory();
  engine->startTest(kUsdJpy, kHour);
  struct Row {
    int session, barsAfter;
  };
  // The rows take the first and last session of groups 0 and 3, and the first session of group 1.
  for (const Row r : {Row{1, 10}, Row{5, 10}, Row{6, 20}, Row{16, 40}, Row{20, 40}}) {
    const SessionRecord s = PracticeEngine::makeSession(kUsdJpy, kHour, r.session);
    SCOPED_TRACE(r.session);
    EXPECT_EQ(s.barsAfter(), r.barsAfter);
    EXPECT_EQ(s.sessionNo, r.session);
    // A start already on the hour grid floors to itself.
    EXPECT_EQ(s.chartStartTime.serial(), floorToTimeStep(s.chartStartTime.serial(), kHour));
    EXPECT_GE(s.chartStartTime.serial(), PracticeEngine::kEarliestStart);
    EXPECT_LE(s.chartStartTime.serial(), PracticeEngine::kLatestStart);
    // Twenty bars are shown and the entry is the last of them, 19 hours after the chart starts.
    EXPECT_EQ(s.entryTime.serial() - s.chartStartTime.serial(), 19 * 60);
    EXPECT_EQ(s.exitTime.serial() - s.entryTime.serial(), r.barsAfter * 60);
    // The rates are the saw-tooth closes at the entry and exit times, so they come straight from
    // the file's bars.
    EXPECT_EQ(s.entryRate, sawClose(s.entryTime.serial()));
    EXPECT_EQ(s.exitRate, sawClose(s.exitTime.serial()));
    EXPECT_EQ(s.position, Position::Undefined);
    EXPECT_EQ(s.pair, Pair::USDJPY);
  }
}

TEST_F(EngineTest, BothEndsOfTheDrawRangeAreReachable) {
  writeSawPrices();
  openHistory();
  fixRandom(0.0);
  // A draw of 0 gives the earliest start.
  EXPECT_EQ(PracticeEngine::makeSession(kUsdJpy, kHour, 1).chartStartTime.serial(), PracticeEngine::kEarliestStart);
  // A draw just below 1 gives exactly the latest start, so neither end is off by one.
  fixRandom(0.99999999999);
  EXPECT_EQ(PracticeEngine::makeSession(kUsdJpy, kHour, 1).chartStartTime.serial(), PracticeEngine::kLatestStart);
}

TEST_F(EngineTest, ValidShareBoundaries) {
  // One fixed draw; a good candidate is taken at once, a poor one is redrawn until the budget of
  // 500 rejected candidates is spent.
  const int32_t t0 = PracticeEngine::kEarliestStart + 1000 * 60;
  struct Row {
    int validQuestion, validAfter;  // of 20 and of 10 (session 1), end points always valid
    bool accepted;
  };
  // A candidate needs at least 12 of its 20 shown bars and 6 of its 10 later bars. One fewer of
  // either is rejected.
  for (const Row row : {Row{12, 6, true}, Row{20, 10, true}, Row{11, 10, false}, Row{20, 5, false}}) {
    SCOPED_TRACE(std::to_string(row.validQuestion) + "/20, " + std::to_string(row.validAfter) + "/10");
    std::vector<HistoricalRecord> bars;
    for (int k = 0; k < 30; ++k) {
      const bool endPoint = k == 0 || k == 19 || k == 29;
      // For example, validQuestion 12 keeps k from 0 to 10 plus 19, which is 12 bars. validAfter 6
      // keeps k from 20 to 24 plus 29, which is 6 bars.
      const bool valid = endPoint || (k < 20 ? k < row.validQuestion - 1 : k < 19 + row.validAfter);
      // The close rises with k, so the entry at k = 19 and the exit at k = 29 differ.
      if (valid) bars.push_back({t0 + 60 * k, 99000, 101000, 100000, 100000 + k});
    }
    writePrices(bars);
    openHistory();
    fixRandom(drawOf(t0));
    const SessionRecord s = PracticeEngine::makeSession(kUsdJpy, kHour, 1);
    EXPECT_EQ(s.chartStartTime.serial(), t0);
    // Every draw returns t0, so a rejected t0 is drawn again until the whole budget is spent.
    EXPECT_EQ(draws, row.accepted ? 1 : PracticeEngine::kCandidateBudget);
  }
}

TEST_F(EngineTest, EqualExitIsRejectedYetThe500thCandidateIsUsed) {
  writePrices(
      hourlyBars(PracticeEngine::kEarliestStart, PracticeEngine::kLatestStart + 3000, [](int32_t) { return 100000; }));
  openHistory();
  fixRandom(0.25);
  // Flat prices make every candidate's exit equal its entry. All of them are rejected, yet the
  // session still comes from the last candidate, with equal rates.
  const SessionRecord s = PracticeEngine::makeSession(kUsdJpy, kHour, 7);
  EXPECT_EQ(draws, PracticeEngine::kCandidateBudget);
  EXPECT_EQ(s.entryRate, 100000);
  EXPECT_EQ(s.exitRate, s.entryRate);
}

TEST_F(EngineTest, CandidatesWithoutEndPointsDoNotSpendTheBudget) {
  // Flat prices reject every candidate that has data; a hole of a week has none. Draws alternate
  // between the hole and the data: only the data draws count against the budget.
  const int32_t holeFrom = minutesOf(2009, 3, 2), holeTo = minutesOf(2009, 3, 9);
  std::vector<HistoricalRecord> bars;
  for (const auto& bar :
       hourlyBars(PracticeEngine::kEarliestStart, PracticeEngine::kLatestStart + 3000, [](int32_t) { return 100000; }))
    if (bar.time < holeFrom || bar.time >= holeTo) bars.push_back(bar);
  writePrices(bars);
  openHistory();
  int calls = 0;
  const double inHole = drawOf(holeFrom + 24 * 60), inData = drawOf(minutesOf(2008, 1, 7));
  setRandomSource([&] { return calls++ % 2 == 0 ? inHole : inData; });
  const SessionRecord s = PracticeEngine::makeSession(kUsdJpy, kHour, 1);
  // Each of the budget's data draws comes after an uncounted draw in the hole, so twice the budget
  // is asked for.
  EXPECT_EQ(calls, 2 * PracticeEngine::kCandidateBudget);
  EXPECT_EQ(s.chartStartTime.serial(), minutesOf(2008, 1, 7));
}

TEST_F(EngineTest, WholeTestWalksThroughEveryState) {
  writeSawPrices();
  openHistory();
  // At the start nothing is on screen, so a redraw makes no calls.
  engine->redraw();
  EXPECT_TRUE(view.take().empty());

  engine->startTest(kUsdJpy, kHour);
  // The test is added to the history as soon as it starts.
  EXPECT_EQ(view.take(), (std::vector<std::string>{"question 1", "prompt 1", "page 1"}));
  EXPECT_EQ(history->results().count(), 1);
  const PracticeTest& test = *history->currentTestResult();
  EXPECT_EQ(test.testDateTime, encodeDateTime(2026, 12, 11, 9, 30, 15, 500));

  const Position answers[] = {Position::Long, Position::Short, Position::Stay};
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(engine->state(), PracticeState::Question);
    EXPECT_EQ(engine->sessionNo(), n);
    // Together with the 800 + n below, this makes the answer time 1500 + n ms. The redraw in
    // between does not restart the timing.
    tick += 700;  // the prompt and the chart
    engine->redraw();
    // A redraw repaints only the question, without the prompt or the page.
    EXPECT_EQ(view.take(), std::vector<std::string>{"question " + std::to_string(n)});
    tick += 800 + n;

    // The answers cycle with n % 3: session 1 is Short, session 2 is Stay and session 3 is Long.
    const Position position(answers[n % 3]);
    engine->selectPosition(position);
    const SessionRecord& s = test.session(n);
    EXPECT_EQ(s.answerMillis, 1500 + n);
    EXPECT_EQ(s.position, position);
    const bool rose = s.exitRate > s.entryRate;
    // Short counts as correct whenever the price did not rise. The saw-tooth never gives equal
    // rates, so this test never meets the equal case.
    const char* sound = position == Position::Stay             ? "stay"
                        : (position == Position::Long) == rose ? "correct"
                                                               : "wrong";
    EXPECT_EQ(view.take(), (std::vector<std::string>{"answer " + std::to_string(n),
                                                     "result " + std::to_string(n) + " " + sound, "page 2"}));
    EXPECT_EQ(test.answeredCount(), n);
    engine->redraw();
    // Redrawing an answer repaints only that answer.
    EXPECT_EQ(view.take(), std::vector<std::string>{"answer " + std::to_string(n)});
    engine->nextSession();
    // After session 20, nextSession ends the test instead of showing a question.
    if (n < 20) {
      EXPECT_EQ(view.take(), (std::vector<std::string>{"question " + std::to_string(n + 1),
                                                       "prompt " + std::to_string(n + 1), "page 1"}));
    }
  }
  // Only a finished test shows the score board.
  EXPECT_EQ(view.take(),
            (std::vector<std::string>{"page 0", "show score", "hide chart", "hide dialog", "disable extra"}));
  EXPECT_EQ(engine->state(), PracticeState::Start);
  EXPECT_TRUE(test.isComplete());
  EXPECT_EQ(history->testCount, 1);
  engine->redraw();
  EXPECT_TRUE(view.take().empty());
}

TEST_F(EngineTest, EveryAnswerIsOnDiskAtOnce) {
  writeSawPrices();
  openHistory();
  engine->startTest(kUsdJpy, kHour);
  auto answeredOnDisk = [this] {
    // A second store reads the file fresh, so the answer count it sees is what the disk holds.
    const ScoreHistory onDisk(*table, ScoreStore(scoreFileName()).load());
    // −1 means the file has no current test.
    return onDisk.currentTestResult() ? onDisk.currentTestResult()->answeredCount() : -1;
  };
  EXPECT_EQ(answeredOnDisk(), 0);
  for (int n = 1; n <= 3; ++n) {
    engine->selectPosition(Position::Long);
    EXPECT_EQ(answeredOnDisk(), n);
    engine->nextSession();
  }
}

TEST_F(EngineTest, FailedSaveIsReportedOnceAndTheTestGoesOn) {
  writeSawPrices();
  openHistory();
  std::filesystem::remove_all(dir.path() / "user");
  // A folder at the score file's path makes the save fail.
  std::filesystem::create_directories(dir.path() / "user" / "score.txt");  // a folder in the way
  MessageRecorder box;
  view.take();
  engine->startTest(kUsdJpy, kHour);
  engine->selectPosition(Position::Short);
  std::vector<std::string> failures;
  for (const std::string& call : view.take())
    if (call.starts_with("save failed: ")) failures.push_back(call);
  // The failure reaches the view once, and no message is recorded.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("score.txt"), std::string::npos) << failures[0];
  EXPECT_TRUE(box.messages.empty());
  // The engine stays on the answer, and the answer is kept in memory.
  EXPECT_EQ(engine->state(), PracticeState::Answer);
  EXPECT_EQ(history->currentTestResult()->answeredCount(), 1);
}

TEST_F(EngineTest, ResumesAtTheFirstUnansweredSession) {
  writeSawPrices();
  openHistory();
  engine->startTest(kUsdJpy, kHour);
  for (int n = 1; n <= 7; ++n) {
    engine->selectPosition(Position::Stay);
    engine->nextSession();
  }
  // The new, unanswered test becomes the current one.
  engine->startTest(kUsdJpy, kHour);  // a second test, never answered
  store->save(history->results());
  // The engine goes before the history it was built over.
  engine.reset();
  history.reset();

  openHistory();
  view.take();
  engine->resumeTest();
  EXPECT_EQ(engine->sessionNo(), 1);
  EXPECT_EQ(engine->pair(), Pair::USDJPY);
  EXPECT_EQ(view.take(), (std::vector<std::string>{"question 1", "prompt 1", "page 1"}));

  // Drop the unanswered test: the one with seven answers is current again.
  std::vector<std::string> lines = readTextLines(scoreFileName());
  // The last line belongs to the unanswered test. The lines are joined again with CRLF line ends.
  lines.pop_back();
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  dir.write("user/score.txt", text);
  engine.reset();
  history.reset();
  openHistory();
  engine->resumeTest();
  // Seven sessions were answered, so the test resumes at the eighth.
  EXPECT_EQ(engine->sessionNo(), 8);
  EXPECT_EQ(engine->state(), PracticeState::Question);
}

TEST_F(EngineTest, ASessionThatCannotBeShownStopsTheTestAtStartAndANewOneBegins) {
  struct Case {
    std::string failOn;
    int answered;  // answers kept in the unfinished test
  };
  // Question and prompt failures happen while resuming, after three answers. Answer and result
  // failures happen inside selectPosition of session 4, when its answer is already kept.
  const std::vector<Case> cases = {{"question 4", 3}, {"prompt 4", 3}, {"answer 4", 4}, {"result 4 stay", 4}};
  for (const auto& c : cases) {
    writeSawPrices();
    openHistory();
    engine->startTest(kUsdJpy, kHour);
    for (int n = 1; n <= 3; ++n) {
      engine->selectPosition(Position::Stay);
      engine->nextSession();
    }
    view.take();
    view.failOn = c.failOn;
    try {
      if (c.failOn.starts_with("question") || c.failOn.starts_with("prompt")) {
        // The failure met at the next start, as the program resumes the test.
        engine.reset();
        history.reset();
        openHistory();
        engine->resumeTest();
      } else {
        engine->selectPosition(Position::Stay);
      }
      // This is reached only if nothing was thrown.
      FAIL() << c.failOn;
    } catch (const TestInterruptedError& e) {
      EXPECT_NE(std::string(e.what()).find("USDJPY_1時間.hst"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("unfinished"), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine->state(), PracticeState::Start) << c.failOn;
    const std::vector<std::string> calls = view.take();
    ASSERT_GE(calls.size(), 4u);
    // An interrupted test returns to the start without the score board.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
              (std::vector<std::string>{"page 0", "hide chart", "hide dialog", "disable extra"}))
        << c.failOn;
    // START works again; the stopped test stays behind it, unfinished, with its answers.
    view.failOn.clear();
    engine->startTest(kUsdJpy, kHour);
    EXPECT_EQ(engine->state(), PracticeState::Question);
    const int count = history->results().count();
    // The stopped test sits just before the test that was started.
    const PracticeTest& stopped = history->results().at(count - 2);
    EXPECT_FALSE(stopped.isComplete());
    EXPECT_EQ(stopped.answeredCount(), c.answered) << c.failOn;
    // Deleting the file makes the next case start from an empty history.
    std::filesystem::remove(scoreFileName());
  }
}

TEST_F(EngineTest, AResumedTestWhoseBarsWereOverwrittenSinceStopsAndNamesTheFile) {
  writeSawPrices();
  openHistory();
  engine->startTest(kUsdJpy, kHour);
  for (int n = 1; n <= 3; ++n) {
    engine->selectPosition(Position::Stay);
    engine->nextSession();
  }
  engine.reset();
  history.reset();
  // The records zeroed and the header left as it was: the bars read back at about ±2,000,000.
  const std::string file = historicalDataFileName(kUsdJpy, kHour);
  const auto size = std::filesystem::file_size(file);
  {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // The header is skipped so the file still opens. Session 4 is the next to be shown, so the
    // message names it.
    out.seekp(kPriceHeaderBytes);
    const std::string zeros(size - kPriceHeaderBytes, '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  }
  openHistory();
  view.take();
  try {
    engine->resumeTest();
    FAIL() << "the damaged bars were shown";
  } catch (const TestInterruptedError& e) {
    const std::string message = e.what();
    for (const char* part : {"USDJPY_1時間.hst", "session 4", "damaged", "unfinished"})
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  EXPECT_EQ(engine->state(), PracticeState::Start);
  const std::vector<std::string> calls = view.take();
  // The damaged session is never shown, and its three earlier answers stay.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "question 4"), 0);
  EXPECT_EQ(history->currentTestResult()->answeredCount(), 3);
}

TEST_F(EngineTest, MissingPriceFileAddsNoTestAndKeepsTheEngineAtStart) {
  openHistory();
  // With no price file, nothing is added or saved.
  EXPECT_THROW(engine->startTest(kUsdJpy, kHour), FileError);
  EXPECT_EQ(history->results().count(), 0);
  EXPECT_EQ(engine->state(), PracticeState::Start);
  EXPECT_TRUE(view.take().empty());
  EXPECT_FALSE(std::filesystem::exists(scoreFileName()));
}

TEST_F(EngineTest, PriceFileWithoutChartsWithDataEndsWithAClearMessage) {
  // Two bars two months apart: a span to draw from, but no window has prices at its end points.
  writePrices(
      {{minutesOf(2005, 1, 3), 99000, 101000, 100000, 100000}, {minutesOf(2005, 3, 3), 99000, 101000, 100000, 100001}});
  openHistory();
  try {
    engine->startTest(kUsdJpy, kHour);
    FAIL();
  } catch (const NoChartDataError& e) {
    const std::string message = e.what();
    // The latest start is 59 hours before the last bar, so a window of 60 bars ends on it: 3 March
    // 00:00 minus 59 hours is 28 February 13:00.
    for (const char* part : {"USDJPY", "1 hour", "2005-01-03", "2005-02-28 13:00", "USDJPY_1時間.hst"})
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  EXPECT_EQ(history->results().count(), 0);
  EXPECT_EQ(engine->state(), PracticeState::Start);
}

TEST_F(EngineTest, AFileOfOtherYearsGivesChartsWithinItsOwnSpan) {
  // Every chart must come from this file's own two years.
  const int32_t first = minutesOf(2015, 1, 1), last = minutesOf(2016, 12, 31, 23);
  writePrices(hourlyBars(first, last, sawClose));
  openHistory();
  for (int round = 0; round < 3; ++round) {
    engine->startTest(kUsdJpy, kHour);
    const PracticeTest& test = *history->currentTestResult();
    for (int n = 1; n <= kSessionCount; ++n) {
      const SessionRecord& s = test.session(n);
      // Each session's chart start and exit lie inside the file, and its rates differ.
      EXPECT_GE(s.chartStartTime.serial(), first) << "session " << n;
      EXPECT_LE(s.exitTime.serial(), last) << "session " << n;
      EXPECT_NE(s.entryRate, s.exitRate) << "session " << n;
    }
    // Answering all twenty sessions finishes the test, so the next round starts a new one.
    for (int n = 1; n <= kSessionCount; ++n) {
      engine->selectPosition(Position::Stay);
      engine->nextSession();
    }
  }
}

TEST_F(EngineTest, AFileTooShortForTheLastSessionsStartsNoTestAndSaysWhy) {
  // 59 bars is one fewer than the 60 that the message names as needed.
  writePrices(hourlyBars(minutesOf(2008, 1, 7), minutesOf(2008, 1, 7) + 58 * 60, sawClose));  // 59 bars
  openHistory();
  try {
    engine->startTest(kUsdJpy, kHour);
    FAIL();
  } catch (const NoChartDataError& e) {
    const std::string message = e.what();
    for (const char* part : {"USDJPY_1時間.hst", "2008-01-07", "60 bars"})
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  EXPECT_EQ(history->results().count(), 0);
  EXPECT_EQ(engine->state(), PracticeState::Start);
}

TEST_F(EngineTest, WindowsWhoseBarsAreNotCandlesAreNeverAsked) {
  // A damaged window starts at `bad`, and an undamaged one starts at `good`.
  const int32_t good = minutesOf(2008, 1, 7), bad = minutesOf(2009, 6, 1);
  struct Damage {
    const char* what;
    std::function<void(HistoricalRecord&)> apply;
  };
  const std::vector<Damage> damages = {
      {"zero prices", [](HistoricalRecord& b) { b.low = b.high = b.open = b.close = 0; }},
      {"negative open", [](HistoricalRecord& b) { b.open = -b.open; }},
      {"high below low", [](HistoricalRecord& b) { std::swap(b.high, b.low); }},
      {"close above high", [](HistoricalRecord& b) { b.close = b.high + 1; }},
      {"open below low", [](HistoricalRecord& b) { b.open = b.low - 1; }},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<HistoricalRecord> bars =
        hourlyBars(PracticeEngine::kEarliestStart - 24 * 60, PracticeEngine::kLatestStart + 10 * 24 * 60, sawClose);
    // One damaged bar inside the window that starts at `bad`, at neither end point.
    for (HistoricalRecord& b : bars)
      if (b.time == bad + 5 * 60) d.apply(b);
    writePrices(bars);
    int calls = 0;
    // The first draw aims at the damaged window, and every later draw aims at the good one.
    setRandomSource([&calls, bad, good] { return drawOf(calls++ == 0 ? bad : good); });
    const SessionRecord s = PracticeEngine::makeSession(kUsdJpy, kHour, 1);
    EXPECT_EQ(s.chartStartTime.serial(), good);
  }
}

TEST_F(EngineTest, APriceFileWithoutCandlesStartsNoTestAndNamesTheFile) {
  std::vector<HistoricalRecord> bars =
      hourlyBars(PracticeEngine::kEarliestStart - 24 * 60, PracticeEngine::kLatestStart + 10 * 24 * 60, sawClose);
  // Zero prices make every window fail, so there is no candle anywhere in the file.
  for (HistoricalRecord& b : bars) b.low = b.high = b.open = b.close = 0;  // the header intact, the bars zeroed
  writePrices(bars);
  openHistory();
  try {
    engine->startTest(kUsdJpy, kHour);
    FAIL();
  } catch (const NoChartDataError& e) {
    const std::string message = e.what();
    // The message names the file and points to a data check.
    for (const char* part : {"USDJPY_1時間.hst", "candles", "candora-data check"})
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  EXPECT_EQ(history->results().count(), 0);
  EXPECT_EQ(engine->state(), PracticeState::Start);
}

TEST_F(EngineTest, AnAbandonedTestStaysUnfinishedIsNotResumedAndStartBeginsANewOne) {
  // Given up on a question and on an answer: the answers given stay, the windows go back to START.
  for (const bool onAnswer : {false, true}) {
    writeSawPrices();
    openHistory();
    engine->startTest(kUsdJpy, kHour);
    for (int n = 1; n <= 3; ++n) {
      engine->selectPosition(Position::Long);
      engine->nextSession();
    }
    if (onAnswer) engine->selectPosition(Position::Short);
    view.take();
    engine->abandonTest();
    EXPECT_EQ(engine->state(), PracticeState::Start);
    // These are the same four calls as an interrupted test, again without the score board.
    EXPECT_EQ(view.take(), (std::vector<std::string>{"page 0", "hide chart", "hide dialog", "disable extra"}));
    const int answered = onAnswer ? 4 : 3;

    // Kept on disk as unfinished, and the next start does not bring it back.
    engine.reset();
    history.reset();
    openHistory();
    const PracticeTest& kept = *history->currentTestResult();
    EXPECT_EQ(kept.answeredCount(), answered);
    EXPECT_TRUE(kept.isAbandoned());
    // The given-up test is still the current one, yet it does not count as unfinished, so
    // resumeTest leaves the engine at the start.
    EXPECT_FALSE(history->hasUnfinishedTest());
    engine->resumeTest();
    EXPECT_EQ(engine->state(), PracticeState::Start);
    EXPECT_TRUE(view.take().empty());

    // A second give-up at START changes nothing; START begins a new test behind the kept one.
    engine->abandonTest();
    EXPECT_TRUE(view.take().empty());
    engine->startTest(kUsdJpy, kHour);
    EXPECT_EQ(engine->state(), PracticeState::Question);
    EXPECT_EQ(engine->sessionNo(), 1);
    ASSERT_EQ(history->results().count(), 2);
    // The kept test stays first, and the new test is added after it.
    EXPECT_EQ(history->results().at(0).answeredCount(), answered);
    EXPECT_FALSE(history->currentTestResult()->isAbandoned());
    std::filesystem::remove(scoreFileName());
  }
}
