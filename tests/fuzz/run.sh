#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target of a `fuzz` preset build for a while each and says, per target, how
# many inputs it ran and whether it found anything. The committed corpus seeds each run and is left
# as it is; what the run learns goes to BUILD/fuzz-work/NAME, findings to BUILD/fuzz-findings/NAME.
#
#   tests/fuzz/run.sh BUILD_DIR SECONDS
set -uo pipefail
build=${1:?build folder}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
status=0
summary=()
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  work="$build/fuzz-work/$name"; findings="$build/fuzz-findings/$name"
  mkdir -p "$work" "$findings"
  log="$build/fuzz-work/$name.log"
  echo "fuzzing $name for ${seconds}s"
  # A reader may take no more than 2 GB nor any single allocation beyond 512 MB: a header that
  # asks for more is a finding, not a test of the machine.
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$here/corpus/$name" >"$log" 2>&1
  rc=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  if [ $rc -eq 0 ]; then outcome="no finding"; else outcome="FINDING (exit $rc), see $log and $findings"; status=1; fi
  summary+=("$(printf '%-18s %10s runs  %s' "$name" "${runs:-?}" "$outcome")")
done
[ ${#summary[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz (configure with the fuzz preset)" >&2; exit 2; }
echo
printf '%s\n' "${summary[@]}"
exit $status
