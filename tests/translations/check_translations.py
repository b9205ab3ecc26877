#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs lupdate over the sources into a copy of a .ts file and fails on any message that would show
untranslated: new, unfinished or empty. With --plurals-only, only plural messages must be filled
(the English file, whose other texts are their own source).

usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE [--plurals-only] -- LUPDATE_OPTIONS...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main() -> int:
    args = sys.argv[1:]
    split = args.index("--")
    lupdate, source_dir, ts_file, *flags = args[:split]
    options = args[split + 1:]
    plurals_only = "--plurals-only" in flags
    # The program's sources and the picture generator's, whose captions are the program's words.
    sources = [os.path.join(root, name)
               for top in ("src", os.path.join("tools", "candora-pictures"))
               for root, _, names in os.walk(os.path.join(source_dir, top))
               for name in names if name.endswith((".cpp", ".h"))]
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts_file))
        shutil.copy(ts_file, copy)
        listing = os.path.join(folder, "sources.lst")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(sources)))
        subprocess.run([lupdate, *options, "@" + listing, "-ts", copy], check=True,
                       stdout=subprocess.DEVNULL)
        problems = []
        for context in ET.parse(copy).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                plural = message.get("numerus") == "yes"
                if plurals_only and not plural:
                    continue
                translation = message.find("translation")
                forms = [f.text for f in translation.iter("numerusform")] if plural else [translation.text]
                if translation.get("type") in ("unfinished",) or not all(f and f.strip() for f in forms):
                    problems.append(f"{name}: {message.findtext('source')!r}")
    if problems:
        print(f"{ts_file}: {len(problems)} message(s) without a translation "
              "(run the update_translations target and translate them):")
        print("\n".join("  " + p for p in problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
