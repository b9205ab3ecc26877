#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How real the bundled sample's hours look: `candora-data realism` of the default sample (every year
the rates cover) and of a EURUSD sample over 2017-04-19 .. 2018-02-07, beside the statistics of real
EURUSD hourly bars of the same dates, and the time the default sample takes to build.

usage: bench/data/sample_realism.py [BUILD_DIR] [--seeds N] [--sample-tool PATH]

BUILD_DIR defaults to build; the tool is BUILD_DIR/bin/candora-data. --seeds N also builds the EURUSD
sample with N further seeds and gives the median of each statistic, since one year of fat tails
varies a good deal from seed to seed (as real years do). --sample-tool builds the samples with another
candora-data (an older build, say) and measures them with this one.
"""

import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RATES = os.path.join(ROOT, "data", "rates", "fred-h10-daily.csv")
PAIRINFO = os.path.join(ROOT, "data", "etc", "pairinfo.txt")

# Real EURUSD hourly bars, 2017-04-19 to 2018-02-07 (UTC). Their hour profile is known here only as
# the standard deviation by hour (the bars themselves are not in the repository), so the profile is
# compared on sd_by_hour_bp, although `candora-data realism` charts the mean absolute return.
TARGET = {
    "sd_bp": 9.0,
    "excess_kurtosis": 10.9,
    "lag1_autocorrelation": -0.017,
    "range_over_body": 2.06,
    "sd_by_hour_bp": [6.5, 7.4, 5.2, 4.4, 4.1, 5.6, 9.0, 10.7, 10.7, 9.4, 9.5, 9.0,
                      14.4, 13.4, 14.4, 10.1, 9.4, 8.4, 11.4, 9.6, 5.2, 3.9, 4.8, 5.6],
}
ROWS = [("hourly log-return SD (bp)", "sd_bp", "%.2f"),
        ("excess kurtosis", "excess_kurtosis", "%.2f"),
        ("largest hourly move (bp)", "largest_move_bp", "%.0f"),
        ("lag-1 autocorrelation", "lag1_autocorrelation", "%.3f"),
        ("mean range / mean |body|", "range_over_body", "%.2f"),
        ("hour profile r vs target", "profile_r", "%.3f"),
        ("hour profile r vs sessions", "session_r", "%.3f")]


def correlation(a, b):
    ma, mb = sum(a) / len(a), sum(b) / len(b)
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    va = sum((x - ma) ** 2 for x in a)
    vb = sum((y - mb) ** 2 for y in b)
    return cov / math.sqrt(va * vb) if va > 0 and vb > 0 else 0.0


def run(args):
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("%s failed:\n%s" % (" ".join(args), done.stderr))
    return done.stdout


def sample(tool, out, extra):
    started = time.monotonic()
    run([tool, "sample", "--rates", RATES, "--out", out, "--pairinfo", PAIRINFO] + extra)
    return time.monotonic() - started


def realism(tool, hst, extra=()):
    stats = json.loads(run([tool, "realism", hst, "--json"] + list(extra)))
    stats["profile_r"] = correlation(stats["sd_by_hour_bp"], TARGET["sd_by_hour_bp"])
    if "session_rhythm" in stats:
        # How well the sessions' rhythm itself describes the real bars of those dates.
        stats["rhythm_vs_real_r"] = correlation(stats["session_rhythm"], TARGET["sd_by_hour_bp"])
    return stats


def main():
    args = sys.argv[1:]
    def option(name, default):
        if name not in args:
            return default
        i = args.index(name)
        if i + 1 >= len(args):
            sys.exit("%s needs a value" % name)
        value = args[i + 1]
        del args[i:i + 2]
        return value

    seeds = int(option("--seeds", "0"))
    maker = option("--sample-tool", None)
    build = args[0] if args else "build"
    tool = os.path.join(build, "bin", "candora-data")
    maker = maker or tool
    scratch = tempfile.mkdtemp(prefix="candora-realism-")
    try:
        seconds = sample(maker, os.path.join(scratch, "default"), [])
        default = realism(tool, os.path.join(scratch, "default", "ohlc", "USDJPY_1時間.hst"))
        period = ["--pairs", "EURUSD", "--steps", "1時間", "--from", "2017-04-19", "--to", "2018-02-07"]
        runs = []
        for k in range(seeds + 1):
            out = os.path.join(scratch, "eurusd%d" % k)
            sample(maker, out, period + (["--seed", str(k)] if k else []))
            runs.append(realism(tool, os.path.join(out, "ohlc", "EURUSD_1時間.hst")))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    eurusd = runs[0]
    TARGET["profile_r"] = 1.0
    head = "%-28s %12s %14s" % ("statistic", "real EURUSD", "EURUSD sample")
    if seeds:
        head += " %16s" % ("median, %d seeds" % (seeds + 1))
    head += " %22s" % "default USDJPY 99-24"
    print(head)
    for title, key, fmt in ROWS:
        real = fmt % TARGET[key] if key in TARGET else "n/a"
        value = lambda stats: fmt % stats[key] if key in stats else "n/a"
        line = "%-28s %12s %14s" % (title, real, value(eurusd))
        if seeds:
            line += " %16s" % (fmt % statistics.median(r[key] for r in runs) if key in eurusd else "n/a")
        line += " %22s" % value(default)
        print(line)
    if "rhythm_vs_real_r" in eurusd:
        print("the sessions' rhythm against the real hour profile (SD by hour): r %.3f" % eurusd["rhythm_vs_real_r"])
    print("\nSD by UTC hour (bp): real EURUSD / EURUSD sample / default USDJPY sample")
    for h in range(24):
        print("  %02d %6.1f %6.1f %6.1f" % (h, TARGET["sd_by_hour_bp"][h], eurusd["sd_by_hour_bp"][h],
                                             default["sd_by_hour_bp"][h]))
    print("\ndefault sample build (USDJPY, 1時間足 and longer, 1999-2024): %.2f s wall clock (goal under 15 s)" % seconds)


if __name__ == "__main__":
    main()
