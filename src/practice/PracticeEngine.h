// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice test: builds the twenty sessions of a new test from random windows of price
// history, walks the user through question and answer, records each answer with its time, and
// finishes the test. The test in progress is always the last test of the score history.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "DateTime.h"
#include "Vocabulary.h"
#include "PairInfo.h"
#include "MainPage.h"
#include "ResultSound.h"
#include "StopWatch.h"
#include "TestKind.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

namespace candora {

enum class PracticeState : uint8_t { Start = 0, Question = 1, Answer = 2 };

// Everything the engine asks of the windows. The program's windows implement it; tests record it.
class PracticeView {
public:
  virtual ~PracticeView() = default;

  // The session displays, each for the given session of the current test.
  virtual void showQuestion(const PracticeTest& test, int sessionNo) = 0;  // question chart and text
  virtual void showPrompt(const PracticeTest& test, int sessionNo) = 0;    // the question over the chart
  virtual void showAnswer(const PracticeTest& test, int sessionNo) = 0;    // revealed chart and result lines
  virtual void showResult(const PracticeTest& test, int sessionNo, SoundKind sound) = 0;  // sound and card

  virtual void showPage(MainPage page) = 0;
  virtual void setAdditionalChartEnabled(bool enabled) = 0;
  virtual void showScoreBoard() = 0;
  virtual void hideChartWindow() = 0;
  virtual void hideExtraChartDialog() = 0;
  // The history could not be kept on disk; the engine says so once until a save works again.
  virtual void showSaveFailure(const std::string& message) = 0;
};

// Where the charts of a test may start, both ends included.
struct ChartStartRange {
  int32_t earliest = 0;
  int32_t latest = 0;
};

// A view that shows nothing: for tools and benchmarks that drive the engine without windows.
class SilentPracticeView : public PracticeView {
public:
  void showQuestion(const PracticeTest&, int) override {}
  void showPrompt(const PracticeTest&, int) override {}
  void showAnswer(const PracticeTest&, int) override {}
  void showResult(const PracticeTest&, int, SoundKind) override {}
  void showPage(MainPage) override {}
  void setAdditionalChartEnabled(bool) override {}
  void showScoreBoard() override {}
  void hideChartWindow() override {}
  void hideExtraChartDialog() override {}
  void showSaveFailure(const std::string&) override {}
};

// No window with data for a new chart turned up within the generator's bound, or the price file is
// too short to hold one.
class NoChartDataError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A session's chart could not be shown (its price file went missing or was damaged since): the
// test stopped there and the engine is back at START. The message names the file and says so.
class TestInterruptedError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kInterruptedNote =
    "\nThe test stops here and stays in the score history as unfinished; START begins a new one.";

class PracticeEngine {
public:
  // Where chart starts are drawn from, both ends included (2007-01-01 00:00 and 2011-01-01 00:00).
  static constexpr int32_t kEarliestStart = 3682080;
  static constexpr int32_t kLatestStart = 5785920;
  // The same for a span of years: the first year's 1 January 00:00 and the next after the last.
  static ChartStartRange yearRange(YearSpan years);
  static constexpr int kQuestionBars = 20;
  // The answer chart of the last five sessions: the question and 40 bars after it.
  static constexpr int kLongestChartBars = 60;
  static constexpr double kMinValidShare = 0.6;
  // Candidates with data at their three end points that may be rejected before one is taken anyway.
  static constexpr int kCandidateBudget = 500;
  // Draws without data at the end points before the generator gives up on the price file.
  static constexpr int kDrawLimit = 100000;

  using Clock = std::function<DateTime()>;

  PracticeEngine(ScoreHistory& history, ScoreStore& store, PracticeView& view);

  // Builds and begins a new test. A missing price file (FileError) or no usable chart in the file
  // (NoChartDataError) propagates; the history then has no new test and the engine stays as it was.
  // The kind says whether its questions are blind, whether about half of them are mirrored (chosen
  // at random) and the years its charts start in.
  void startTest(Pair pair, TimeStep step, TestKind kind = {});
  // Continues the current test at its first unanswered session.
  // Showing a question or an answer that fails (here, in selectPosition or in nextSession) throws
  // TestInterruptedError naming the cause, with the engine back at START and the windows with it.
  // A question's bars are checked before it shows, as a new test's were when it was made.
  void resumeTest();
  void selectPosition(Position position);
  void nextSession();
  // Gives up the test in progress at the user's wish, on a question or an answer: its answers stay
  // in the history as an unfinished test that is not resumed at the next start, and the engine and
  // the windows are back at START, from where a new test begins. Nothing happens at START.
  void abandonTest();
  // Draws the chart of the current state again, after the extra line charts changed.
  void redraw();

  // Where charts start in a price file whose bars run from firstTime to lastTime: the years chosen
  // (2007 to 2010 as always) when the file holds them and the longest answer chart after them;
  // otherwise the file's own span, short of the longest answer chart at its end (imported data of
  // other years, or the bundled rates that begin in the first days of 1999 and end before 2025).
  // Nothing when the file cannot hold that chart at all.
  static std::optional<ChartStartRange> chartStartRange(TimeStep step, int32_t firstTime, int32_t lastTime,
                                                        YearSpan years = YearSpan::From2007To2010);
  // Where the charts of a new test start: within the user's own bars of the pair and step when they
  // can hold a chart (imported to be practised on), else within the bundled ones, each as
  // chartStartRange gives it for that price file's span. The charts read the layers merged, so one
  // near an end of the user's bars may run on into bundled ones. Nothing when no file can hold a
  // chart; a header that cannot be read throws the reader's error, which names the file.
  static std::optional<ChartStartRange> drawRange(Pair pair, TimeStep step, YearSpan years = YearSpan::From2007To2010);

  // One session for the pair and step from random windows of their price file, starting within
  // `range` (2007 to 2010 unless given).
  static SessionRecord makeSession(Pair pair, TimeStep step, int sessionNo,
                                   const ChartStartRange& range = {kEarliestStart, kLatestStart});
  // Turns a session upside down: its exit rate reflected around its entry rate, marked mirrored.
  static void mirrorSession(SessionRecord& session);

  PracticeState state() const { return state_; }
  int sessionNo() const { return sessionNo_; }
  Pair pair() const { return pair_; }

  // The clock that dates a new test; local time unless replaced.
  void setClock(Clock clock) { clock_ = std::move(clock); }

  StopWatch stopWatch;

private:
  void setSession(int sessionNo);
  void setState(PracticeState state);
  void showOrInterrupt(const std::function<void()>& show);
  void interruptTest();
  PracticeTest& currentTest() const;
  // The history is kept on disk after every change a user would hate to lose.
  void saveHistory();

  ScoreHistory& history_;
  ScoreStore& store_;
  PracticeView& view_;
  Clock clock_;
  Pair pair_{};
  int sessionNo_ = 0;
  PracticeState state_ = PracticeState::Start;
  bool saveFailureShown_ = false;
};

}  // namespace candora
