#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as built: each formats without a single warning from groff or man, and lexgrog
# finds its NAME line, which whatis and apropos index.
#
#   man_check.sh DOC_DIR
set -euo pipefail
doc=$1
command -v man >/dev/null && command -v lexgrog >/dev/null || { echo "man_check: man-db is not installed"; exit 77; }
failures=0
for page in candora candora-data; do
  file=$doc/$page.1.gz
  if [ ! -s "$file" ]; then echo "FAIL: $file was not built"; failures=$((failures + 1)); continue; fi
  # The same call lintian makes.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then echo "FAIL: $page.1 has warnings:"; echo "$warnings"; failures=$((failures + 1)); fi
  lexgrog "$file" | grep -q "\"$page - " || { echo "FAIL: lexgrog finds no NAME line for $page in $file"; failures=$((failures + 1)); }
  # Every section a user looks for.
  for section in SYNOPSIS DESCRIPTION FILES ENVIRONMENT EXAMPLES; do
    zcat "$file" | grep -q "^\.SH $section" || { echo "FAIL: $page.1 has no $section"; failures=$((failures + 1)); }
  done
done
if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
