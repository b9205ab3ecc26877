#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark program that the build made, one after the other, then start-up as a whole
# process against a bare Qt window, at ratio 1 and on a screen at 200 %.
set -euo pipefail
build=${1:-build}
for b in "$build"/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
echo "== bench_program at 200 % (the 2x pictures)"
QT_SCALE_FACTOR=2 "$build/bench/bench_program" --benchmark_report_aggregates_only=true
echo "== sample realism"
python3 "$(dirname "$0")/data/sample_realism.py" "$build"
echo "== start-up"
bash "$(dirname "$0")/startup/startup.sh" "$build" 15 1
bash "$(dirname "$0")/startup/startup.sh" "$build" 15 2
