#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages `make package` builds, as Debian sees them: lintian reports no error and no warning
# on either, the architecture package stays small (the data live in candora-data, architecture
# all), the program's package depends on the data of its own version, and it ships the sound module
# with what that module needs.
#
#   lintian_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in lintian dpkg-deb cpack; do
  command -v "$tool" >/dev/null || { echo "lintian_check: $tool is not installed (tools/install-deps.sh test)"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
program=$(ls "$out"/candora_*_*.deb 2>/dev/null | grep -v _all.deb || true)
data=$(ls "$out"/candora-data_*_all.deb 2>/dev/null || true)
[ -n "$program" ] || fail "no program package candora_VERSION_ARCH.deb"
[ -n "$data" ] || fail "no data package candora-data_VERSION_all.deb"
[ "$failures" -eq 0 ] || { ls -l "$out"; exit 1; }

version=$(dpkg-deb -f "$program" Version)
dpkg-deb -f "$program" Depends | grep -qF "candora-data (= $version)" || fail "candora does not depend on candora-data (= $version)"
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "candora-data is not architecture all"
size=$(stat -c %s "$program")
[ "$size" -le $((10 * 1024 * 1024)) ] || fail "the program package is $size bytes, over 10 MB"
# The sound module is loaded by name at run time: it must be shipped, and its audio library named.
program_files=$(dpkg-deb -c "$program")
grep -q '/usr/lib/candora/modules/candora-sound.so$' <<<"$program_files" || fail "candora lacks its sound module"
dpkg-deb -f "$program" Depends | grep -q 'libqt6multimedia6' || fail "candora does not depend on the sound module's library"
# Nothing of the sample in the program's package, nothing compiled in the data's.
dpkg-deb -c "$program" | grep -q '/usr/share/candora/' && fail "candora ships files of /usr/share/candora"
dpkg-deb -c "$data" | grep -q '/usr/bin/' && fail "candora-data ships programs"
for deb in "$program" "$data"; do
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
done

# Errors and warnings fail; information and pedantic notes are shown for the record.
report=$(lintian --display-info --pedantic --tag-display-limit 0 "$program" "$data" 2>&1 || true)
[ -z "$report" ] || echo "$report"
if echo "$report" | grep -qE '^[EW]: '; then fail "lintian reports errors or warnings"; fi

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
