#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows on a real desktop: Candora under Xvfb with a window manager that draws frames
# (openbox) and keeps a 32-pixel panel's room free at the bottom. At first start no two frames
# overlap and each lies above the panel on the 1366 x 768 screen, before and during a test; the
# chart window moved over the main window stays below it; five start-close cycles leave every
# stored place and size as it was.
#
#   window_places.sh PROGRAM
set -euo pipefail
program=$1
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "window_places: $tool is not installed (tools/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
xvfb="" wm="" app=""
cleanup() {
  for p in $app $wm $xvfb; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# A private home, runtime and temporary folder: the one-copy guard of a Candora the developer runs
# must not stop this one.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"
user=$work/user
# What this test judges is where the windows go; leaks of the toolkit at exit in a sanitizer build
# are not its business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

display=""
for n in $(seq 120 160); do [ -e /tmp/.X$n-lock ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
# The room of a panel along the bottom, as a desktop's taskbar takes it.
panel=32 free_height=$((768 - 32))
sed 's|<bottom>0</bottom>|<bottom>'$panel'</bottom>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
grep -q "<bottom>$panel</bottom>" "$work/rc.xml" || { echo "window_places: cannot set openbox's margin"; exit 1; }
openbox --config-file "$work/rc.xml" >/dev/null 2>&1 & wm=$!
sleep 1

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Outer frame of a window: left top right bottom, from its inside and the frame the manager drew.
frame_of() {
  local id=$1 info x y w h l r t b
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

no_frames_overlap() {
  local when=$1 id ids frames=() names=()
  ids=$(xdotool search --onlyvisible --pid "$app" --name '.' 2>/dev/null || true)
  for id in $ids; do
    xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' || continue
    frames+=("$(frame_of "$id")")
    names+=("$(xdotool getwindowname "$id")")
  done
  [ ${#frames[@]} -ge 1 ] || fail "$when: no window on show"
  for ((i = 0; i < ${#frames[@]}; i++)); do
    read -r al at ar ab <<<"${frames[$i]}"
    [ "$al" -ge 0 ] && [ "$at" -ge 0 ] && [ "$ar" -le 1366 ] && [ "$ab" -le "$free_height" ] ||
      fail "$when: '${names[$i]}' ($al,$at)-($ar,$ab) is not wholly on the 1366 x 768 screen above the panel"
    for ((j = i + 1; j < ${#frames[@]}; j++)); do
      read -r bl bt br bb <<<"${frames[$j]}"
      if [ "$al" -lt "$br" ] && [ "$bl" -lt "$ar" ] && [ "$at" -lt "$bb" ] && [ "$bt" -lt "$ab" ]; then
        fail "$when: '${names[$i]}' ($al,$at)-($ar,$ab) overlaps '${names[$j]}' ($bl,$bt)-($br,$bb)"
      fi
    done
  done
  echo "$when: ${#frames[@]} windows: ${frames[*]}"
}

# The window titled exactly "Candora" (the others carry more in their titles).
main_window() {
  local id
  # Up to a minute: a sanitizer build on a busy machine starts slowly.
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --pid "$app" --name 'Candora' 2>/dev/null); do
      [ "$(xdotool getwindowname "$id")" = Candora ] && { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  return 1
}

# The chart window moved over the main window, then the main window clicked: the main window is
# above the chart in the window manager's stacking, so its toolbar and answers stay reachable.
main_stays_above_chart() {
  local main chart="" id stacking
  main=$(main_window) || { fail "no main window"; return; }
  for id in $(xdotool search --onlyvisible --pid "$app" --name '.' 2>/dev/null); do
    case "$(xdotool getwindowname "$id")" in Session*|セッション*) chart=$id ;; esac
  done
  [ -n "$chart" ] || { fail "no chart window on show"; return; }
  eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/m_/')"
  xdotool windowactivate --sync "$chart" windowmove --sync "$chart" $((m_X - 30)) $((m_Y - 40))
  sleep 0.5
  xdotool mousemove --sync $((m_X + 120)) $((m_Y + 60)) click 1
  sleep 0.5
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local at=0 main_at=-1 chart_at=-1
  for id in $stacking; do
    [ $((id)) -eq $((main)) ] && main_at=$at
    [ $((id)) -eq $((chart)) ] && chart_at=$at
    at=$((at + 1))
  done
  [ "$main_at" -gt "$chart_at" ] ||
    { fail "the chart window moved over the main window stays above it (stacking $main_at, $chart_at)"; return; }
  echo "main window above the chart moved over it: stacking $main_at over $chart_at"
}

# One run: start, optionally begin a test, check the frames, close by the window manager.
run_once() {
  local begin=$1 check=$2 id
  "$program" --user-dir "$user" >>"$work/program.log" 2>&1 & app=$!
  id=$(main_window) || { fail "no main window"; return; }
  sleep 3
  [ "$check" = yes ] && no_frames_overlap "first start"
  if [ "$begin" = yes ]; then
    xdotool windowactivate --sync "$id" key Return
    sleep 1.5
    [ "$check" = yes ] && no_frames_overlap "during a test"
    [ "$check" = yes ] && main_stays_above_chart
  fi
  # As a user does: a click on 終了, the first button of the main window's toolbar.
  local info x y
  id=$(main_window)
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  xdotool mousemove --sync $((x + 20)) $((y + 12)) click 1
  # Ended, or only a zombie left for this shell to collect.
  for _ in $(seq 100); do grep -qs '^State:.*[^Z] (' "/proc/$app/status" || break; sleep 0.1; done
  grep -qs '^State:.*[^Z] (' "/proc/$app/status" && { fail "the program did not end when its main window closed"; kill "$app"; }
  wait "$app" 2>/dev/null || fail "the program ended with status $?: $(tail -n 3 "$work/program.log")"
  app=""
}

places() { sed -n '/^\[form\]/,/^\[/p' "$user/config.txt" | tr -d '\r' | grep -v '^\['; }

run_once yes yes
first=$(places)
echo "stored after the first run: $(echo $first)"
for cycle in 1 2 3 4 5; do
  begin=no; [ $((cycle % 2)) -eq 1 ] && begin=yes
  run_once "$begin" no
  now=$(places)
  [ "$now" = "$first" ] || fail "cycle $cycle moved a window: $(echo $now)"
done

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
