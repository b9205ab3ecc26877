// What the user waits for in the whole program: the windows at start-up, the first question after
// START, and the result card after an answer. Run under a display (Xvfb) for figures that include
// painting; headless runs fall back to the offscreen platform.

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(3);
BENCHMARK(BM_StartToFirstQuestionDrawn)->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(3);
BENCHMARK(BM_AnswerToResultCardShown)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(3);

int main(int argc, char** argv) {
  auto app = makeApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
