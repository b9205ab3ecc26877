#!/usr/bin/env bash
# Runs every benchmark program that the build made, one after the other.
set -euo pipefail
build=${1:-build}
for b in "$build"/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
echo "== sample realism"
python3 "$(dirname "$0")/data/sample_realism.py" "$build"
