#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The hourly statistics of the seven dollar pairs as the sample synthesizes them, beside the real
figures known for them: over every year the daily rates cover (as the bundled sample has them),
over the ten months real hourly bars were held against (2017-04-19 .. 2018-02-07, which stay out of
the repository), for AUDUSD over 2019-11 .. 2020-08, and USDJPY year by year over 2017-2024.

usage: bench/data/sample_pairs.py [BUILD_DIR] [--seed N] [--seeds N]

Builds the samples into a temporary folder with BUILD_DIR/bin/candora-data (price files only) and
measures them with its `realism --json`. The hour profile is the mean absolute hourly return by UTC
hour; "r sessions" is its correlation with the rhythm the trading sessions of the pair's currencies
give it over the same days (`candora-data realism` computes both). The USDJPY rows give the profile
relative to its mean over the day at the hours where the yen's day is most distinctive (Tokyo's
open, New York's data in summer, Tokyo's afternoon, the Fed in summer).
--seeds N also builds the ten months with seeds 1 .. N and gives the mean SD and lag-1 over all the
draws: ten months of one draw leave the lag-1 correlation uncertain by about ±0.02, so the model is
set by the mean of many.
"""

import json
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
# Lag-1 autocorrelation of real hourly returns over the ten months (none is known for USDJPY).
REAL_LAG1 = {"EURUSD": -0.017, "GBPUSD": -0.040, "USDCHF": -0.042, "NZDUSD": -0.031, "USDCAD": -0.067,
             "AUDUSD": -0.045}
# Real AUDUSD over 2019-11 .. 2020-08, the months of the pandemic's turmoil.
REAL_AUD_2020_LAG1 = -0.045
# Real USDJPY's mean absolute return relative to its daily mean at 00, 12, 03-04 and 19 UTC.
REAL_YEN_HOURS = (1.33, 1.54, 0.76, 0.77)
REAL_YEN_KURTOSIS = {2019: 24.2, 2022: 55.9, "median": 19.4}
YEARS = range(2017, 2025)
# What the sample must meet: lag-1 this close to the real figure, the hour profile this close to
# the sessions' rhythm.
LAG1_TOLERANCE = 0.03
LEAST_SESSION_R = 0.85


def run(args):
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("%s failed:\n%s" % (" ".join(args), done.stderr))
    return done.stdout


def realism(tool, hst, extra=()):
    return json.loads(run([tool, "realism", hst, "--json"] + list(extra)))


def relative(profile, hours):
    mean = sum(profile) / 24
    return sum(profile[h] for h in hours) / len(hours) / mean


def year_range(year):
    return ["--from", "%d-01-01" % year, "--to", "%d-12-31" % year]


def mark(ok):
    return "ok" if ok else "OUT"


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
    months = ["--from", "2017-04-19", "--to", "2018-02-07"]
    try:
        base = [tool, "sample", "--rates", RATES, "--pairinfo", PAIRINFO, "--steps", "1時間", "--no-indicators",
                "--pairs", ",".join(PAIRS)]
        run(base + seed + ["--out", os.path.join(scratch, "all")])
        hst = lambda folder, pair: os.path.join(scratch, folder, "ohlc", pair + "_1時間.hst")
        whole = {p: realism(tool, hst("all", p)) for p in PAIRS}
        by_year = {p: {y: realism(tool, hst("all", p), year_range(y)) for y in range(1999, 2025)} for p in PAIRS}
        aud_2020 = realism(tool, hst("all", "AUDUSD"), ["--from", "2019-11-01", "--to", "2020-08-31"])
        ten = {p: [realism(tool, hst("all", p), months)] for p in PAIRS}
        for k in range(1, draws + 1):
            out = "months%d" % k
            run(base + ["--seed", str(k), "--out", os.path.join(scratch, out)] + months)
            for p in PAIRS:
                ten[p].append(realism(tool, hst(out, p)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    print("Every year the rates cover (1999-2024): lag-1 against the real figure (within ±%.2f), hour profile"
          " against the sessions' rhythm (r at least %.2f); then the spread over the 26 years one by one"
          % (LAG1_TOLERANCE, LEAST_SESSION_R))
    print("%-8s %8s %8s %4s %10s %4s   %-33s %s" % ("pair", "lag-1", "real", "", "r sessions", "",
                                                   "lag-1 by year: median (min..max)",
                                                   "r by year: min (year), years under %.2f" % LEAST_SESSION_R))
    for pair in PAIRS:
        s = whole[pair]
        real = REAL_LAG1.get(pair)
        lag1 = s["lag1_autocorrelation"]
        years = by_year[pair]
        lags = [v["lag1_autocorrelation"] for v in years.values()]
        worst = min(years, key=lambda y: years[y]["session_r"])
        known = real is not None
        under = sum(1 for v in years.values() if v["session_r"] < LEAST_SESSION_R)
        print("%-8s %8.3f %8s %4s %10.3f %4s   %6.3f (%6.3f..%6.3f)            %.3f (%d), %d" % (
            pair, lag1, "%.3f" % real if known else "", mark(abs(lag1 - real) <= LAG1_TOLERANCE) if known else "",
            s["session_r"], mark(s["session_r"] >= LEAST_SESSION_R), statistics.median(lags), min(lags), max(lags),
            years[worst]["session_r"], worst, under))
    print("AUDUSD 2019-11 .. 2020-08: lag-1 %.3f (real %.3f)" % (aud_2020["lag1_autocorrelation"], REAL_AUD_2020_LAG1))

    print("\n2017-04-19 .. 2018-02-07")
    head = "%-8s %8s %9s %8s %10s %11s %10s" % ("pair", "SD bp", "kurtosis", "lag-1", "real lag-1", "range/body",
                                                "r sessions")
    if draws:
        head += "   mean of %d draws: SD, lag-1" % (draws + 1)
    print(head)
    for pair in PAIRS:
        s = ten[pair][0]
        real = "%.3f" % REAL_LAG1[pair] if pair in REAL_LAG1 else ""
        line = "%-8s %8.2f %9.2f %8.3f %10s %11.2f %10.3f" % (pair, s["sd_bp"], s["excess_kurtosis"],
                                                             s["lag1_autocorrelation"], real, s["range_over_body"],
                                                             s["session_r"])
        if draws:
            line += "   %6.2f %7.3f" % (statistics.mean(r["sd_bp"] for r in ten[pair]),
                                        statistics.mean(r["lag1_autocorrelation"] for r in ten[pair]))
        print(line)

    print("\nUSDJPY by year: kurtosis, lag-1, mean |return| relative to the day's mean at 00, 12, 03-04 and"
          " 19 UTC (real: %.2f %.2f %.2f %.2f), profile r with the sessions' rhythm" % REAL_YEN_HOURS)
    yen = {y: by_year["USDJPY"][y] for y in YEARS}
    for year, s in yen.items():
        p = s["mean_abs_by_hour_bp"]
        real = " (real %.1f)" % REAL_YEN_KURTOSIS[year] if year in REAL_YEN_KURTOSIS else ""
        print("  %d %7.2f %7.3f   %5.2f %5.2f %5.2f %5.2f   r %.3f%s" % (
            year, s["excess_kurtosis"], s["lag1_autocorrelation"], relative(p, [0]), relative(p, [12]),
            relative(p, [3, 4]), relative(p, [19]), s["session_r"], real))
    mean = [statistics.mean(relative(s["mean_abs_by_hour_bp"], [h]) for s in yen.values()) for h in range(24)]
    print("  mean    %7s %7s   %5.2f %5.2f %5.2f %5.2f" % ("", "", mean[0], mean[12], (mean[3] + mean[4]) / 2,
                                                          mean[19]))
    print("  median kurtosis %.2f (real %.1f)" % (statistics.median(s["excess_kurtosis"] for s in yen.values()),
                                                  REAL_YEN_KURTOSIS["median"]))


if __name__ == "__main__":
    main()
