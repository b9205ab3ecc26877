// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of a benchmark program whose pictures write text, which needs Qt's fonts: an offscreen
// application around Google Benchmark's own run. A program includes this once instead of linking
// benchmark_main.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
