/*
 * Runs a practice test as a three-state machine over the current test of the score history.
 * startTest reads the draw range from the price file header and builds every session from
 * makeSession's random windows. Only after that does it set the engine's pair and step, store and
 * save the test, and show the first question. resumeTest continues after the answered sessions.
 * selectPosition records an answer and its stopwatch time while a question shows, and nextSession
 * moves on from an answer, returning to Start after the last session. A failed save is reported
 * once, until a save succeeds again.
 */
#include "untTest.h"

#include "untHistoricalData.h"
#include "untMyMath.h"
#include "untNivraUtil.h"
#include "untScoreFile.h"

namespace candora {

namespace {

// Valid closes among bars [from, to] as a share of their number, in single precision.
float validShare(const THistoricalData& bars, int from, int to) {
  int valid = 0;
  for (int i = from; i <= to; ++i)
    if (isValidValue(bars.getRecord(i).close)) ++valid;
  // For example, 13 valid closes among 20 bars give 0.65.
  return static_cast<float>(valid) / static_cast<float>(to - from + 1);
}

// The chart's first bar, the entry bar and the exit bar each need a close, since the session's
// start, entry rate and exit rate are taken from them.
bool hasEndPoints(const THistoricalData& bars, int entry, int exit) {
  return isValidValue(bars.getRecord(0).close) && isValidValue(bars.getRecord(entry).close) &&
         isValidValue(bars.getRecord(exit).close);
}

std::string noDataMessage(TPair pair, TTimeStep step, const TChartStartRange& range) {
  return "No chart with prices at its first, last and exit bar was found for " + pair.getToString() + " " +
         step.getToCandleString() + " between " + formatIsoMinutes(range.earliest) + " and " +
         formatIsoMinutes(range.latest) + " after " + std::to_string(TTest::kDrawLimit) +
         " tries. The price file \"" + getHistoricalDataFileName(pair, step) +
         "\" may hold too few bars between these times.";
}

std::string tooShortMessage(TPair pair, TTimeStep step, const TPriceFileHeader& header) {
  return "The price file \"" + getHistoricalDataFileName(pair, step) + "\" holds " + pair.getToString() + " " +
         step.getToCandleString() + " bars from " + formatIsoMinutes(header.firstTime) + " to " +
         formatIsoMinutes(header.lastTime) + " only. A test needs " + std::to_string(TTest::kLongestChartBars) +
         " bars in a row: the 20 of a question and the 40 after it.";
}

// The draw range of a new test, from the price file's header; throws before anything changes.
TChartStartRange drawRangeOf(TPair pair, TTimeStep step) {
  const TPriceFileHeader header = readPriceFileHeader(getHistoricalDataFileName(pair, step));
  const auto range = TTest::chartStartRange(step, header.firstTime, header.lastTime);
  // A file too short for even one chart stops the test here, before any session is drawn.
  if (!range) throw ENoChartData(tooShortMessage(pair, step, header));
  return *range;
}

}  // namespace

TTest::TTest(TNivraResult& history, ITestView& view)
    : history_(history), view_(view), clock_(currentDateTime) {}

std::optional<TChartStartRange> TTest::chartStartRange(TTimeStep step, int32_t firstTime, int32_t lastTime) {
  const int32_t minutes = step.getMinute();
  // A step of zero or fewer minutes has no bars to count, so no range is given.
  if (minutes <= 0) return std::nullopt;
  // Minutes from a chart's first bar to its last. For example, a 60-bar chart on a 60-minute step
  // gives 59 * 60 = 3540.
  const int64_t tail = int64_t(kLongestChartBars - 1) * minutes;
  // When the file covers the fixed range, plus a whole chart after its latest start (floored to
  // the step), the fixed range is used.
  if (firstTime <= kEarliestStart && int64_t(lastTime) >= int64_t(floorToTimeStep(kLatestStart, step)) + tail)
    return TChartStartRange{kEarliestStart, kLatestStart};
  // Otherwise the file's own span is used, ending one tail before lastTime so the last chart ends
  // on the last bar. For example, firstTime 0 and lastTime 6000 with a tail of 3540 give {0,
  // 2460}.
  const int64_t latest = int64_t(lastTime) - tail;
  if (latest < firstTime) return std::nullopt;
  return TChartStartRange{firstTime, static_cast<int32_t>(latest)};
}

TSessionRecord TTest::makeSession(TPair pair, TTimeStep step, int sessionNo, const TChartStartRange& range) {
  const int barsAfter = sessionNoToBarsAfter(sessionNo);
  // The entry is the last question bar, and the exit lies barsAfter bars after it.
  const int entry = kQuestionBars - 1;
  const int exit = entry + barsAfter;
  THistoricalData bars;
  int budget = kCandidateBudget;
  // Each draw loads a window at a random start floored to the step. A window missing an end point
  // costs a draw but not the budget.
  for (int draws = 0;; ++draws) {
    // Too many windows without end points: the price file is taken to have no data in this range.
    if (draws >= kDrawLimit) throw ENoChartData(noDataMessage(pair, step, range));
    const int32_t t = floorToTimeStep(randomInRange(range.earliest, range.latest), step);
    bars.load(pair, step, t, kQuestionBars + barsAfter);
    if (!hasEndPoints(bars, entry, exit)) continue;
    const bool good = validShare(bars, 0, entry) >= kMinValidShare &&
                      validShare(bars, entry + 1, exit) >= kMinValidShare &&
                      bars.getRecord(entry).close != bars.getRecord(exit).close;
    // The budget falls only for windows rejected on quality. Once it runs out, the last loaded
    // window is kept as it is.
    if (good || --budget <= 0) break;
  }

  // The session is filled from the last window loaded, so it matches the window the loop accepted.
  TSessionRecord session;
  session.pair = pair;
  session.timeStep = step;
  session.chartStartTime = TIDateTime(bars.getRecord(0).time);
  session.entryTime = TIDateTime(bars.getRecord(entry).time);
  session.entryRate = bars.getRecord(entry).close;
  session.exitTime = TIDateTime(bars.getRecord(exit).time);
  session.exitRate = bars.getRecord(exit).close;
  // No position until the user answers; answerMillis is set by selectPosition.
  session.position = TPosition(TPosition::Undefined);
  session.answerMillis = 0;
  session.sessionNo = sessionNo;
  return session;
}

void TTest::startTest(TPair pair, TTimeStep step) {
  // Everything that can fail happens before the engine or the history change.
  auto test = std::make_unique<TTestResult>();
  test->pair = pair;
  test->timeStep = step;
  test->testDateTime = clock_();
  // The header is read before anything changes, so a missing or short file leaves the history and
  // the engine untouched.
  const TChartStartRange range = drawRangeOf(pair, step);
  // Sessions run from 1 to kSessionCount. If any makeSession throws, the unique_ptr discards the
  // half-built test.
  for (int k = 1; k <= kSessionCount; ++k) test->getSession(k) = makeSession(pair, step, k, range);
  // The pair and step change only once every session exists.
  pair_ = pair;
  timeStep_ = step;
  // The test must be in the history before setSession, because showQuestion reaches it through
  // currentTest.
  history_.addTestResult(std::move(test));
  saveHistory();
  setSession(1);
}

void TTest::resumeTest() {
  const TTestResult* test = history_.getCurrentTestResult();
  // With no test, or a complete one, there is nothing to resume and the state stays as it was.
  if (!test || test->getIsComplete()) return;
  pair_ = test->pair;
  timeStep_ = test->timeStep;
  // The first unanswered session comes right after the answered count.
  setSession(test->getAnsweredCount() + 1);
}

void TTest::setSession(int sessionNo) {
  // The watch starts as the question is set, so selectPosition reads the time the question stood.
  stopWatch.start();
  sessionNo_ = sessionNo;
  setState(TTestState::stQuestion);
}

void TTest::setState(TTestState state) {
  state_ = state;
  switch (state) {
    case TTestState::stStart:
      view_.showPage(kPageStart);
      break;
    case TTestState::stQuestion:
      view_.showQuestion(currentTest(), sessionNo_);
      view_.showPrompt(currentTest(), sessionNo_);
      view_.showPage(kPageQuestion);
      break;
    case TTestState::stAnswer: {
      TTestResult& test = currentTest();
      // The test and history totals are recalculated before the view shows the answer and result
      // that read them.
      test.calculate(history_.getConversionTable());
      history_.calculate();
      view_.showAnswer(test, sessionNo_);
      const TSessionRecord& session = test.getSession(sessionNo_);
      view_.showResult(test, sessionNo_,
                       chooseSound(session.getGrossProfit(history_.getConversionTable()), session.position));
      view_.showPage(kPageAnswer);
      break;
    }
  }
}

void TTest::selectPosition(TPosition position) {
  // An answer is taken only while a question shows, so a second click after the answer is ignored.
  if (state_ != TTestState::stQuestion) return;
  const uint32_t elapsed = stopWatch.getElapsed();
  TSessionRecord& session = currentTest().getSession(sessionNo_);
  session.position = position;
  session.answerMillis = static_cast<int32_t>(elapsed);
  // The answer is saved before it is revealed.
  saveHistory();
  setState(TTestState::stAnswer);
}

void TTest::nextSession() {
  if (state_ != TTestState::stAnswer) return;
  if (sessionNo_ < kSessionCount) {
    setSession(sessionNo_ + 1);
    return;
  }
  // After the last session the engine returns to Start, and the history is recalculated for the
  // score board.
  setState(TTestState::stStart);
  history_.calculate();
  view_.showScoreBoard();
  view_.hideChartWindow();
  view_.hideExtraChartDialog();
  view_.setAdditionalChartEnabled(false);
}

void TTest::redraw() {
  switch (state_) {
    case TTestState::stStart: break;
    case TTestState::stQuestion: view_.showQuestion(currentTest(), sessionNo_); break;
    case TTestState::stAnswer: view_.showAnswer(currentTest(), sessionNo_); break;
  }
}

TTestResult& TTest::currentTest() const {
  TTestResult* test = history_.getCurrentTestResult();
  // Each state that shows a session relies on this test existing; without one, an EListError is
  // thrown.
  if (!test) throw EListError("There is no test in progress");
  return *test;
}

void TTest::saveHistory() {
  try {
    history_.saveToFile();
    // A successful save clears the flag, so the next failure is reported again.
    saveFailureShown_ = false;
  } catch (const std::exception& e) {
    // The answers stay in memory and the next save tries again; say so once, not on every answer.
    if (!saveFailureShown_)
      showErrorMessage(std::string(e.what()) + "\nYour answers are kept and will be saved when the folder "
                                               "can be written again.");
    saveFailureShown_ = true;
  }
}

}  // namespace candora
