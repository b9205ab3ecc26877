#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Candora needs. Idempotent: asks apt-get only for what is missing, and
# does nothing at all when everything is there.
#
#   install-deps.sh [run|test|bench|fuzz]
#
#   run    what the program needs to build and run (the default)
#   test   and the unit-test framework
#   bench  and the benchmark library with what the comparison scripts run (pandas)
#   fuzz   the test framework and clang with its libFuzzer and sanitizer runtimes
set -euo pipefail
profile=${1:-run}

run_packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev
  libpng-dev zlib1g-dev
  tzdata
  fonts-ipafont-gothic fonts-dejavu-core
)
test_packages=(libgtest-dev libgmock-dev xvfb openbox xdotool x11-utils desktop-file-utils appstream man-db lintian)
bench_packages=(libbenchmark-dev python3 python3-pandas)
fuzz_packages=(clang libclang-rt-dev)

case $profile in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
  fuzz) packages=("${run_packages[@]}" "${test_packages[@]}" "${fuzz_packages[@]}") ;;
  *) echo "install-deps.sh: unknown profile '$profile' (run, test, bench or fuzz)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_=""
[ "$(id -u)" = 0 ] || sudo_=sudo
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo_ apt-get update -qq
$sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}"
