#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the whole program as the user meets it, against a bare Qt window: each started RUNS
# times in turn on a private Xvfb screen with the openbox window manager, timed from the process's
# start to its first window mapped, and the ratio printed. Candora starts on a returning user's
# folder (a score history of 50 tests), so the score board's first view is part of it.
#
#   startup.sh BUILD_DIR [RUNS] [SCALE]
#
# SCALE 2 runs both with QT_SCALE_FACTOR=2, as on a screen at 200 %.
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-9}
scale=${3:-1}
tools=$build/bench/startup
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "startup: $tool is not installed (tools/install-deps.sh bench)"; exit 1; }
done

work=$(mktemp -d)
xvfb="" wm=""
runtime=""
cleanup() {
  for p in $wm $xvfb; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
  [ -z "$runtime" ] || rm -rf "$runtime"
}
trap cleanup EXIT
# A private home and runtime folder: a Candora the developer runs must not stop this one. A desktop
# session's runtime folder (/run/user/UID) is in memory, so this one is too where the machine offers
# it (/dev/shm): the one-copy lock written there is synced, which on a disk would cost a start-up
# what no user's costs.
runtime=$work/run
if [ -d /dev/shm ] && [ -w /dev/shm ]; then runtime=$(mktemp -d -p /dev/shm candora-bench.XXXXXX); fi
export HOME=$work/home XDG_RUNTIME_DIR=$runtime TMPDIR=$work/tmp
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale

display=""
for n in $(seq 170 210); do [ -e /tmp/.X$n-lock ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

"$tools/startup_history" "$work/user" 50
candora=("$build/bin/candora" --user-dir "$work/user")
# The bare window takes the size Candora's main window has on this screen.
size=$("$tools/window_start_time" --runs 1 --warmup 0 -- "${candora[@]}" | sed -n 's/.*window \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
read -r width height <<<"$size"
echo "Start-up to the main window mapped (Xvfb, openbox, scale $scale, $runs runs): A = Candora, B = a bare Qt window ${width}x${height}"
"$tools/window_start_time" --runs "$runs" -- "${candora[@]}" --vs "$tools/bare_window" "$width" "$height"
