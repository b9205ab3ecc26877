// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeEngine.h"

#include <algorithm>

#include "Errors.h"
#include "HistoricalData.h"
#include "Mirror.h"
#include "MissingValue.h"
#include "PriceSeries.h"
#include "ScoreStore.h"
#include "Random.h"
#include "Translation.h"

namespace candora {

namespace {

// Valid closes among bars [from, to] as a share of their number, in single precision.
float validShare(const HistoricalData& bars, int from, int to) {
  int valid = 0;
  for (int i = from; i <= to; ++i)
    if (isValidValue(bars.at(i).close)) ++valid;
  return static_cast<float>(valid) / static_cast<float>(to - from + 1);
}

// A bar a chart can draw and a trade can be priced at: every price it has positive, the high not
// below the low, the open and the close between them. A missing price is a gap, not damage.
bool isCandle(const HistoricalRecord& bar) {
  const int32_t prices[] = {bar.open, bar.high, bar.low, bar.close};
  for (const int32_t p : prices)
    if (isValidValue(p) && p <= 0) return false;
  if (!isValidValue(bar.high) || !isValidValue(bar.low)) return true;
  if (bar.high < bar.low) return false;
  for (const int32_t p : {bar.open, bar.close})
    if (isValidValue(p) && (p < bar.low || p > bar.high)) return false;
  return true;
}

bool allCandles(const HistoricalData& bars) {
  return std::all_of(bars.records().begin(), bars.records().end(), isCandle);
}

bool hasEndPoints(const HistoricalData& bars, int entry, int exit) {
  return isValidValue(bars.at(0).close) && isValidValue(bars.at(entry).close) && isValidValue(bars.at(exit).close);
}

std::string noDataMessage(Pair pair, TimeStep step, const ChartStartRange& range) {
  //: %1 pair, %2 time scale, %3 and %4 the earliest and latest chart start, %5 the number of tries.
  return withArguments(
      trText("PracticeEngine",
             "No chart with prices at its first, last and exit bar was found for "
             "%1 %2 between %3 and %4 after %5 tries. The price file \"%6\" may "
             "hold too few bars between these times."),
      {toString(pair), toCandleString(step), formatIsoMinutes(range.earliest), formatIsoMinutes(range.latest),
       std::to_string(PracticeEngine::kDrawLimit), historicalDataFileName(pair, step)});
}

std::string notCandlesMessage(Pair pair, TimeStep step) {
  return withArguments(trText("PracticeEngine",
                              "The price file \"%1\" holds no %2 %3 chart whose bars are all candles after %4 tries: "
                              "its prices are zero or negative, or a high lies below its low, or an open or close "
                              "outside them. The file is damaged; \"candora-data check\" lists its faults."),
                       {historicalDataFileName(pair, step), toString(pair), toCandleString(step),
                        std::to_string(PracticeEngine::kDrawLimit)});
}

std::string tooShortMessage(Pair pair, TimeStep step, const PriceFileHeader& header) {
  return withArguments(
      trText("PracticeEngine",
             "The price file \"%1\" holds %2 %3 bars from %4 to %5 only. A test "
             "needs %6 bars in a row: the 20 of a question and the 40 after it."),
      {historicalDataFileName(pair, step), toString(pair), toCandleString(step), formatIsoMinutes(header.firstTime),
       formatIsoMinutes(header.lastTime), std::to_string(PracticeEngine::kLongestChartBars)});
}

// The bars of a session are checked as those of a new test were when it was made: a price file
// damaged or replaced since (records overwritten, cut short) is never shown as if it were the
// market. Throws FileError naming the file.
void checkSessionBars(const SessionRecord& session, int sessionNo) {
  const int entry = PracticeEngine::kQuestionBars - 1;
  const int exit = entry + session.barsAfter();
  HistoricalData bars;
  bars.load(session.pair, session.timeStep, session.chartStartTime.serial(), exit + 1);
  const bool endPoints = hasEndPoints(bars, entry, exit);
  if (endPoints && allCandles(bars)) return;
  const std::string fault = endPoints
                                ? trText("PracticeEngine",
                                         "its prices are zero or negative, or a high lies below its low, or an open or "
                                         "close outside them")
                                : trText("PracticeEngine", "the session's entry or exit bar has no price");
  throw FileError(withArguments(
      trText("PracticeEngine",
             "The price file \"%1\" no longer holds the bars of session %2 (%3 %4 from %5): %6. The "
             "file was damaged or replaced since the test began; \"candora-data check\" lists its "
             "faults."),
      {historicalDataFileName(session.pair, session.timeStep), std::to_string(sessionNo), toString(session.pair),
       toCandleString(session.timeStep), formatIsoMinutes(session.chartStartTime.serial()), fault}));
}

// The draw range of a new test, from the price files' headers; throws before anything changes.
ChartStartRange drawRangeOf(Pair pair, TimeStep step, YearSpan years) {
  if (const auto range = PracticeEngine::drawRange(pair, step, years)) return *range;
  throw NoChartDataError(tooShortMessage(pair, step, readPriceFileHeader(historicalDataFileName(pair, step))));
}

}  // namespace

PracticeEngine::PracticeEngine(ScoreHistory& history, ScoreStore& store, PracticeView& view)
    : history_(history), store_(store), view_(view), clock_(currentDateTime) {}

ChartStartRange PracticeEngine::yearRange(YearSpan years) {
  if (years == YearSpan::From2007To2010) return {kEarliestStart, kLatestStart};
  return {minutesOf(firstYearOf(years), 1, 1), minutesOf(lastYearOf(years) + 1, 1, 1)};
}

std::optional<ChartStartRange> PracticeEngine::chartStartRange(TimeStep step, int32_t firstTime, int32_t lastTime,
                                                               YearSpan years) {
  const int32_t minutes = minutesOf(step);
  if (minutes <= 0) return std::nullopt;
  const int64_t tail = int64_t(kLongestChartBars - 1) * minutes;
  const ChartStartRange wanted = yearRange(years);
  if (firstTime <= wanted.earliest && int64_t(lastTime) >= int64_t(floorToTimeStep(wanted.latest, step)) + tail)
    return wanted;
  const int64_t latest = int64_t(lastTime) - tail;
  if (latest < firstTime) return std::nullopt;
  return ChartStartRange{firstTime, static_cast<int32_t>(latest)};
}

std::optional<ChartStartRange> PracticeEngine::drawRange(Pair pair, TimeStep step, YearSpan years) {
  const std::vector<std::string> layers = priceLayerFiles(pair, step);
  if (layers.empty()) readPriceFileHeader(historicalDataFileName(pair, step));  // throws, naming the file
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const PriceFileHeader header = readPriceFileHeader(*layer);
    if (const auto range = chartStartRange(step, header.firstTime, header.lastTime, years)) return range;
  }
  return std::nullopt;
}

SessionRecord PracticeEngine::makeSession(Pair pair, TimeStep step, int sessionNo, const ChartStartRange& range) {
  const int barsAfter = sessionNoToBarsAfter(sessionNo);
  const int entry = kQuestionBars - 1;
  const int exit = entry + barsAfter;
  HistoricalData bars;
  int budget = kCandidateBudget;
  bool metDamage = false;
  for (int draws = 0;; ++draws) {
    if (draws >= kDrawLimit)
      throw NoChartDataError(metDamage ? notCandlesMessage(pair, step) : noDataMessage(pair, step, range));
    const int32_t t = floorToTimeStep(randomInRange(range.earliest, range.latest), step);
    bars.load(pair, step, t, kQuestionBars + barsAfter);
    if (!hasEndPoints(bars, entry, exit)) continue;
    // Damaged bars are never asked about, however many candidates the budget has left.
    if (!allCandles(bars)) {
      metDamage = true;
      continue;
    }
    const bool good = validShare(bars, 0, entry) >= kMinValidShare &&
                      validShare(bars, entry + 1, exit) >= kMinValidShare &&
                      bars.at(entry).close != bars.at(exit).close;
    if (good || --budget <= 0) break;
  }

  SessionRecord session;
  session.pair = pair;
  session.timeStep = step;
  session.chartStartTime = MinuteTime(bars.at(0).time);
  session.entryTime = MinuteTime(bars.at(entry).time);
  session.entryRate = bars.at(entry).close;
  session.exitTime = MinuteTime(bars.at(exit).time);
  session.exitRate = bars.at(exit).close;
  session.position = Position::Undefined;
  session.answerMillis = 0;
  session.sessionNo = sessionNo;
  return session;
}

void PracticeEngine::mirrorSession(SessionRecord& session) {
  // A reflection below zero would need a market that more than doubled within one chart.
  if (session.mirrored || reflectPrice(session.exitRate, session.entryRate) <= 0) return;
  session.exitRate = reflectPrice(session.exitRate, session.entryRate);
  session.mirrored = true;
}

void PracticeEngine::startTest(Pair pair, TimeStep step, TestKind kind) {
  // Everything that can fail happens before the engine or the history change.
  auto test = std::make_unique<PracticeTest>();
  test->pair = pair;
  test->timeStep = step;
  test->testDateTime = clock_();
  test->kind = kind;
  const ChartStartRange range = drawRangeOf(pair, step, kind.years);
  for (int k = 1; k <= kSessionCount; ++k) {
    SessionRecord& session = test->session(k) = makeSession(pair, step, k, range);
    // A coin for each question, so that the user can never count on what the next one is.
    if (kind.mirror && randomUnit() < 0.5) mirrorSession(session);
  }
  pair_ = pair;
  history_.addTestResult(std::move(test));
  saveHistory();
  setSession(1);
}

void PracticeEngine::resumeTest() {
  PracticeTest* test = history_.currentTestResult();
  if (!test || test->isComplete() || test->isAbandoned()) return;
  // The history's figures leave unfinished tests out: the running totals of this one are made here.
  test->calculate(history_.conversionTable());
  pair_ = test->pair;
  setSession(test->answeredCount() + 1);
}

void PracticeEngine::setSession(int sessionNo) {
  stopWatch.start();
  sessionNo_ = sessionNo;
  setState(PracticeState::Question);
}

void PracticeEngine::setState(PracticeState state) {
  state_ = state;
  switch (state) {
    case PracticeState::Start: view_.showPage(MainPage::Start); break;
    case PracticeState::Question:
      showOrInterrupt([this] {
        checkSessionBars(currentTest().session(sessionNo_), sessionNo_);
        view_.showQuestion(currentTest(), sessionNo_);
        view_.showPrompt(currentTest(), sessionNo_);
      });
      view_.showPage(MainPage::Question);
      break;
    case PracticeState::Answer: {
      PracticeTest& test = currentTest();
      test.calculate(history_.conversionTable());
      history_.calculate();
      showOrInterrupt([this, &test] {
        view_.showAnswer(test, sessionNo_);
        const SessionRecord& session = test.session(sessionNo_);
        view_.showResult(test, sessionNo_,
                         chooseSound(session.grossProfit(history_.conversionTable()), session.position));
      });
      view_.showPage(MainPage::Answer);
      break;
    }
  }
}

void PracticeEngine::showOrInterrupt(const std::function<void()>& show) {
  try {
    show();
  } catch (const std::exception& e) {
    interruptTest();
    throw TestInterruptedError(std::string(e.what()) + kInterruptedNote);
  } catch (...) {
    interruptTest();
    throw;
  }
}

// A session that cannot be shown ends the test where it stands: its answers so far stay in the
// history as an unfinished test, and the windows go back to START, from where a new test begins.
void PracticeEngine::interruptTest() {
  state_ = PracticeState::Start;
  view_.showPage(MainPage::Start);
  view_.hideChartWindow();
  view_.hideExtraChartDialog();
  view_.setAdditionalChartEnabled(false);
}

void PracticeEngine::selectPosition(Position position) {
  if (state_ != PracticeState::Question) return;
  const uint32_t elapsed = stopWatch.elapsed();
  SessionRecord& session = currentTest().session(sessionNo_);
  session.position = position;
  session.answerMillis = static_cast<int32_t>(elapsed);
  saveHistory();
  setState(PracticeState::Answer);
}

void PracticeEngine::nextSession() {
  if (state_ != PracticeState::Answer) return;
  if (sessionNo_ < kSessionCount) {
    setSession(sessionNo_ + 1);
    return;
  }
  setState(PracticeState::Start);
  history_.calculate();
  view_.showScoreBoard();
  view_.hideChartWindow();
  view_.hideExtraChartDialog();
  view_.setAdditionalChartEnabled(false);
}

void PracticeEngine::abandonTest() {
  if (state_ == PracticeState::Start) return;
  currentTest().markAbandoned();
  saveHistory();
  interruptTest();
  history_.calculate();
}

void PracticeEngine::redraw() {
  switch (state_) {
    case PracticeState::Start: break;
    case PracticeState::Question: view_.showQuestion(currentTest(), sessionNo_); break;
    case PracticeState::Answer: view_.showAnswer(currentTest(), sessionNo_); break;
  }
}

PracticeTest& PracticeEngine::currentTest() const {
  PracticeTest* test = history_.currentTestResult();
  if (!test) throw IndexError(trText("PracticeEngine", "There is no test in progress"));
  return *test;
}

void PracticeEngine::saveHistory() {
  try {
    store_.save(history_.results());
    saveFailureShown_ = false;
  } catch (const std::exception& e) {
    // The answers stay in memory and the next save tries again; say so once, not on every answer.
    if (!saveFailureShown_)
      view_.showSaveFailure(
          std::string(e.what()) + "\n" +
          trText("PracticeEngine", "Your answers are kept and will be saved when the folder can be written again."));
    saveFailureShown_ = true;
  }
}

}  // namespace candora
