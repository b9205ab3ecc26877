// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the first answers of a test in the whole program, then waits to be killed: the other half
// of the test that a crash in the middle of a test loses nothing.
//   candora_drive PROGRAM_FOLDER ANSWERS

#include <cstdio>
#include <cstdlib>

#include "ProgramHarness.h"

using namespace candora::testing;

int main(int argc, char* argv[]) {
  if (argc != 3) return 2;
  auto app = makeApplication();
  ProgramFolder folder(argv[1]);
  auto* program = new ShownProgram;  // never freed: the process ends by SIGKILL, as a crash would
  pressKey(&program->main, Qt::Key_Return);
  const int answers = std::atoi(argv[2]);
  for (int n = 1; n <= answers; ++n) {
    pressKey(program->chart(), answerKey(n));
    if (n < answers) pressKey(&program->main, Qt::Key_N);
  }
  std::printf("answered %d\n", answers);
  std::fflush(stdout);
  return app->exec();
}
