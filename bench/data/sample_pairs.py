#!/usr/bin/env python3
"""The hourly statistics of the seven dollar pairs as the sample synthesizes them, over the periods
real hourly bars were held against (which stay out of the repository), beside the real figures
known from them: every pair over 2017-04-19 .. 2018-02-07, and USDJPY year by year over 2017-2024.

usage: bench/data/sample_pairs.py [BUILD_DIR] [--seed N] [--seeds N]

Builds the two samples into a temporary folder with BUILD_DIR/bin/candora-data and measures them
with its `realism --json`. The hour profile is the mean absolute hourly return by UTC hour; the
USDJPY rows give it relative to its mean over the day at the hours where the yen's day is most
distinctive (Tokyo's open, New York's data in summer, Tokyo's afternoon, the Fed in summer).
--seeds N also builds the ten months with seeds 1 .. N and gives the mean SD and lag-1 over all the
draws: ten months of one draw leave the lag-1 correlation uncertain by about ±0.02, so the model is
set by the mean of many.
"""

import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RATES = os.path.join(ROOT, "data", "rates", "fred-h10-daily.csv")
PAIRINFO = os.path.join(ROOT, "data", "etc", "pairinfo.txt")
PAIRS = ["EURUSD", "GBPUSD", "USDCHF", "AUDUSD", "NZDUSD", "USDCAD", "USDJPY"]
# Lag-1 autocorrelation of real hourly returns over the ten months.
REAL_LAG1 = {"GBPUSD": -0.040, "USDCHF": -0.042, "NZDUSD": -0.031, "USDCAD": -0.067, "AUDUSD": -0.045}
# Real USDJPY's mean absolute return relative to its daily mean at 00, 12, 03-04 and 19 UTC.
REAL_YEN_HOURS = (1.33, 1.54, 0.76, 0.77)
REAL_YEN_KURTOSIS = {2019: 24.2, 2022: 55.9, "median": 19.4}
YEARS = range(2017, 2025)


def run(args):
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("%s failed:\n%s" % (" ".join(args), done.stderr))
    return done.stdout


def realism(tool, hst, extra=()):
    return json.loads(run([tool, "realism", hst, "--json"] + list(extra)))


def correlation(a, b):
    ma, mb = sum(a) / len(a), sum(b) / len(b)
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    return cov / math.sqrt(sum((x - ma) ** 2 for x in a) * sum((y - mb) ** 2 for y in b))


def relative(profile, hours):
    mean = sum(profile) / 24
    return sum(profile[h] for h in hours) / len(hours) / mean


def main():
    args = sys.argv[1:]
    seed = []
    if "--seed" in args:
        i = args.index("--seed")
        seed = ["--seed", args[i + 1]]
        del args[i:i + 2]
    draws = 0
    if "--seeds" in args:
        i = args.index("--seeds")
        draws = int(args[i + 1])
        del args[i:i + 2]
    build = args[0] if args else "build"
    tool = os.path.join(build, "bin", "candora-data")
    scratch = tempfile.mkdtemp(prefix="candora-pairs-")
    try:
        base = [tool, "sample", "--rates", RATES, "--pairinfo", PAIRINFO, "--steps", "1時間"] + seed
        run(base + ["--out", os.path.join(scratch, "months"), "--pairs", ",".join(PAIRS),
                    "--from", "2017-04-19", "--to", "2018-02-07"])
        run(base + ["--out", os.path.join(scratch, "years"), "--pairs", "USDJPY",
                    "--from", "%d-01-01" % YEARS[0], "--to", "%d-12-31" % YEARS[-1]])
        months = {p: realism(tool, os.path.join(scratch, "months", "ohlc", p + "_1時間.hst")) for p in PAIRS}
        more = {p: [months[p]] for p in PAIRS}
        for k in range(1, draws + 1):
            out = os.path.join(scratch, "months%d" % k)
            run([tool, "sample", "--rates", RATES, "--pairinfo", PAIRINFO, "--steps", "1時間", "--seed", str(k),
                 "--out", out, "--pairs", ",".join(PAIRS), "--from", "2017-04-19", "--to", "2018-02-07"])
            for p in PAIRS:
                more[p].append(realism(tool, os.path.join(out, "ohlc", p + "_1時間.hst")))
        yen = os.path.join(scratch, "years", "ohlc", "USDJPY_1時間.hst")
        years = {y: realism(tool, yen, ["--from", "%d-01-01" % y, "--to", "%d-12-31" % y]) for y in YEARS}
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    print("2017-04-19 .. 2018-02-07")
    head = "%-8s %8s %9s %8s %10s %11s" % ("pair", "SD bp", "kurtosis", "lag-1", "real lag-1", "range/body")
    if draws:
        head += "   mean of %d draws: SD, lag-1" % (draws + 1)
    print(head)
    for pair, s in months.items():
        real = "%.3f" % REAL_LAG1[pair] if pair in REAL_LAG1 else ""
        line = "%-8s %8.2f %9.2f %8.3f %10s %11.2f" % (pair, s["sd_bp"], s["excess_kurtosis"],
                                                       s["lag1_autocorrelation"], real, s["range_over_body"])
        if draws:
            line += "   %6.2f %7.3f" % (statistics.mean(r["sd_bp"] for r in more[pair]),
                                        statistics.mean(r["lag1_autocorrelation"] for r in more[pair]))
        print(line)
    print("\nUSDJPY by year: kurtosis, lag-1, mean |return| relative to the day's mean at 00, 12, 03-04 and"
          " 19 UTC (real: %.2f %.2f %.2f %.2f), profile r with the mean of the other years" % REAL_YEN_HOURS)
    for year, s in years.items():
        others = [years[y]["mean_abs_by_hour_bp"] for y in years if y != year]
        mean_others = [sum(p[h] for p in others) / len(others) for h in range(24)]
        p = s["mean_abs_by_hour_bp"]
        real = " (real %.1f)" % REAL_YEN_KURTOSIS[year] if year in REAL_YEN_KURTOSIS else ""
        print("  %d %7.2f %7.3f   %5.2f %5.2f %5.2f %5.2f   r %.3f%s" % (
            year, s["excess_kurtosis"], s["lag1_autocorrelation"], relative(p, [0]), relative(p, [12]),
            relative(p, [3, 4]), relative(p, [19]), correlation(p, mean_others), real))
    print("  median kurtosis %.2f (real %.1f)" % (statistics.median(s["excess_kurtosis"] for s in years.values()),
                                                  REAL_YEN_KURTOSIS["median"]))


if __name__ == "__main__":
    main()
