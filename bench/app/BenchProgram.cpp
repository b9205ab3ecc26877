// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for in the whole program: the windows at start-up, the first question after
// START, and the result card after an answer; and the same two right after start-up, when the
// pictures they show may still be being decoded (the read-ahead has just begun), so that the
// figure includes any first-time decoding. Run under a display (Xvfb) for figures that include
// painting; headless runs fall back to the offscreen platform. QT_SCALE_FACTOR=2 times the 2x
// pictures.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "ProgramHarness.h"
#include "ChartWindow.h"

namespace {

using namespace candora;
using namespace candora::testing;

// Every window's pending paint done, as the user would see it.
void paintNow(ShownProgram& program) {
  QApplication::processEvents();
  program.main.repaint();
  if (program.chart()->isVisible()) program.chart()->repaint();
}

void answerToTheEnd(ShownProgram& program) {
  while (program.main.page() != MainPage::Start) {
    pressKey(&program.main, program.main.page() == MainPage::Question ? Qt::Key_S : Qt::Key_N);
  }
}

void BM_StartUpToMainWindowShown(benchmark::State& state) {
  ProgramFolder folder;
  for (auto _ : state) {
    auto program = std::make_unique<ShownProgram>();
    paintNow(*program);
    state.PauseTiming();
    program.reset();
    state.ResumeTiming();
  }
}

void BM_StartToFirstQuestionDrawn(benchmark::State& state) {
  ProgramFolder folder;
  ShownProgram program;
  for (auto _ : state) {
    pressKey(&program.main, Qt::Key_Return);
    paintNow(program);
    state.PauseTiming();
    if (program.main.page() != MainPage::Question) state.SkipWithError("START did not show a question");
    answerToTheEnd(program);
    state.ResumeTiming();
  }
}

void BM_AnswerToResultCardShown(benchmark::State& state) {
  ProgramFolder folder;
  ShownProgram program;
  pressKey(&program.main, Qt::Key_Return);
  for (auto _ : state) {
    pressKey(&program.main, Qt::Key_L);
    paintNow(program);
    state.PauseTiming();
    if (!program.chart()->chart().isOverlayVisible()) state.SkipWithError("no result card");
    pressKey(&program.main, Qt::Key_N);
    if (program.main.page() == MainPage::Start) pressKey(&program.main, Qt::Key_Return);
    state.ResumeTiming();
  }
}

// The user's first reaction to the window: at once (range 0, a worst case no user meets), or after
// the given milliseconds of the event loop running, as the quickest user sees the window and presses
// a key.
void reactAfter(benchmark::State& state) {
  QElapsedTimer shown;
  shown.start();
  while (shown.elapsed() < state.range(0)) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The first START of a program just shown.
void BM_FirstStartAfterStartUp(benchmark::State& state) {
  ProgramFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<ShownProgram>();
    reactAfter(state);
    state.ResumeTiming();
    pressKey(&program->main, Qt::Key_Return);
    paintNow(*program);
    state.PauseTiming();
    if (program->main.page() != MainPage::Question) state.SkipWithError("START did not show a question");
    program.reset();
    state.ResumeTiming();
  }
}

// The first answer of a program just shown and started.
void BM_FirstAnswerAfterStartUp(benchmark::State& state) {
  ProgramFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<ShownProgram>();
    reactAfter(state);
    pressKey(&program->main, Qt::Key_Return);
    state.ResumeTiming();
    pressKey(&program->main, Qt::Key_L);
    paintNow(*program);
    state.PauseTiming();
    if (!program->chart()->chart().isOverlayVisible()) state.SkipWithError("no result card");
    program.reset();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(3);
BENCHMARK(BM_StartToFirstQuestionDrawn)->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(3);
BENCHMARK(BM_AnswerToResultCardShown)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(3);
BENCHMARK(BM_FirstStartAfterStartUp)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(3);
BENCHMARK(BM_FirstAnswerAfterStartUp)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(3);

int main(int argc, char** argv) {
  auto app = makeApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
