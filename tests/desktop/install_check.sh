#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installed like a desktop program: `cmake --install` into a temporary prefix puts the programs in
# bin, the data in share/candora, manual pages, the copyright and changelog, and a desktop entry,
# icons and metainfo that validate.
#
#   install_check.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "install_check: $tool is not installed (tools/install-deps.sh test)"; exit 1; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
need() { [ -e "$prefix/$1" ] || { echo "FAIL: $1 is not installed"; failures=$((failures + 1)); }; }
for f in bin/candora bin/candora-data share/candora/etc/pairinfo.txt share/candora/etc/conversionrate.txt \
         share/candora/image/numbering.png share/candora/image/2x/numbering.png share/candora/image/ja/2x/plane_edge.png share/candora/image/en/2x/plane_edge.png \
         share/candora/sound/correct.wav share/candora/help/index.html share/candora/help/ja/index.html \
         share/candora/help/en/index.html \
         share/applications/candora.desktop share/metainfo/io.github.candora.Candora.metainfo.xml \
         share/icons/hicolor/48x48/apps/candora.png share/icons/hicolor/256x256/apps/candora.png \
         share/man/man1/candora.1.gz share/man/man1/candora-data.1.gz share/doc/candora/copyright \
         share/doc/candora/changelog.gz share/doc/candora-data/copyright; do
  need "$f"
done
[ -n "$(ls "$prefix/share/candora/ohlc")" ] || { echo "FAIL: no bundled price files"; failures=$((failures + 1)); }
# The program makes the indicator files in the user's cache folder; none are shipped.
[ ! -e "$prefix/share/candora/valueList" ] || { echo "FAIL: indicator files were installed"; failures=$((failures + 1)); }
[ ! -e "$prefix/share/candora/user" ] || { echo "FAIL: a user folder was installed"; failures=$((failures + 1)); }
desktop-file-validate "$prefix/share/applications/candora.desktop" || failures=$((failures + 1))
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.candora.Candora.metainfo.xml" || failures=$((failures + 1))
# Both languages in what the desktop shows before the program starts.
for key in 'Name\[ja\]=' 'Comment\[ja\]=' 'GenericName\[ja\]='; do
  grep -q "^$key" "$prefix/share/applications/candora.desktop" || { echo "FAIL: the desktop entry has no $key"; failures=$((failures + 1)); }
done
for tag in '<name xml:lang="ja">' '<summary xml:lang="ja">' '<p xml:lang="ja">'; do
  grep -qF "$tag" "$prefix/share/metainfo/io.github.candora.Candora.metainfo.xml" ||
    { echo "FAIL: the metainfo has no $tag"; failures=$((failures + 1)); }
done

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
