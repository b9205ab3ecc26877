// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "DataReport.h"
#include "SampleBuilder.h"
#include "DateFields.h"
#include "TextParsing.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data sample --rates FILE --out DIR [--pairs LIST|all] [--steps LIST|all]\n"
    "                           [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--seed N] [--pairinfo FILE]\n"
    "                           [--no-indicators]\n"
    "\n"
    "Builds a whole data folder from real daily reference rates (the H.10 noon rates in New York, as\n"
    "in data/rates/fred-h10-daily.csv). The movement within each day is synthesized: a minute path\n"
    "through every published rate at the noon fixing, shaped by each currency's sessions (Wellington,\n"
    "Sydney, Tokyo, London, New York in their local time), scheduled news (08:30 and 10:00 New York\n"
    "time, the central banks' decisions, each currency's morning data) with its aftermath, busy\n"
    "spells and fat-tailed jumps, and sized by the recent real day-to-day variance. Price files,\n"
    "indicator files, etc/conversionrate.txt and etc/pairinfo.txt follow, for every day the rates\n"
    "cover unless --from and --to narrow it. `candora-data realism` measures how the hours came out.\n"
    "\n"
    "  --rates FILE     the daily rates (CSV with the columns date,DEXJPUS,DEXUSEU,...)\n"
    "  --out DIR        the data folder (made if needed)\n"
    "  --pairs LIST     pairs, comma-separated, or all (default USDJPY)\n"
    "  --steps LIST     time steps by number (0-13) or name, or all (default 1時間足 and longer)\n"
    "  --from DATE      first day (default the first day of the rates)\n"
    "  --to DATE        last day (default the last day of the rates)\n"
    "  --seed N         the same seed always gives the same files (default 20070101)\n"
    "  --pairinfo FILE  pair information to copy into DIR/etc when it has none (default: the one\n"
    "                   beside candora-data)\n"
    "  --no-indicators  write the price files without their indicator files (valueList/)\n";

// Only a bare date of exactly ten characters passes. A valid time such as 2020-01-05T09:00 is
// refused too, because the sample is built in whole days. The error message names the supported
// years.
std::optional<int32_t> dayArgument(const Arguments& a, const std::string& name) {
  const auto text = a.value(name);
  // An absent option leaves the day unset, so the builder's own default range stays in force.
  if (!text) return std::nullopt;
  int32_t minutes = 0;
  if (text->size() != 10 || !parseDateTimeArgument(*text, minutes))
    throw UsageError("--" + name + " '" + *text + "' is not a date YYYY-MM-DD between " +
                     std::to_string(kFirstSupportedYear) + " and " + std::to_string(kLastSupportedYear));
  return minutes;
}

// Starts from defaultSampleOptions and overrides only what was given. It checks the days and the
// seed before any work, then builds the folder, reports, and prints a summary with the elapsed
// time.
int sample(const std::vector<std::string>& args) {
  const Arguments a(args, {"rates", "out", "pairs", "steps", "from", "to", "seed", "pairinfo"}, {"no-indicators"});
  if (!a.positional().empty()) throw UsageError("unexpected argument '" + a.positional().front() + "'");
  SampleOptions options = defaultSampleOptions();
  options.ratesFile = a.required("rates");
  options.outDir = a.required("out");
  // Without --pairinfo, the file name is left empty.
  options.pairInfoFile = a.value("pairinfo").value_or("");
  // The pair and step lists replace the defaults only when given; the parsers drop repeated names
  // and throw for unknown ones.
  if (a.value("pairs")) options.pairs = parsePairList(*a.value("pairs"));
  if (a.value("steps")) options.steps = parseStepList(*a.value("steps"));
  options.fromDay = dayArgument(a, "from");
  options.toDay = dayArgument(a, "to");
  // The order check needs both days; equal days pass and give a one-day sample.
  if (options.fromDay && options.toDay && *options.toDay < *options.fromDay)
    throw UsageError("--to lies before --from");
  // Indicator files are written unless --no-indicators is given.
  options.indicatorFiles = !a.has("no-indicators");
  if (a.value("seed")) {
    // The seed is read as a signed 64-bit number, so it can be 0 up to the int64 maximum; that
    // value then widens to the unsigned seed.
    const std::optional<int64_t> seed = parseInt64(*a.value("seed"));
    if (!seed || *seed < 0) throw UsageError("--seed '" + *a.value("seed") + "' is not a whole number of 0 or more");
    options.seed = static_cast<uint64_t>(*seed);
  }

  // The timer covers both the build and finishReport.
  const auto started = std::chrono::steady_clock::now();
  DataReport report(std::cerr);
  const SampleSummary s = buildSample(options, report);
  const int status = finishReport(report);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // One decimal keeps the summary short: 12.345 seconds is printed as "12.3 s".
  char took[32];
  std::snprintf(took, sizeof took, "%.1f s", seconds);
  // The summary goes to standard error even when the status shows problems.
  std::cerr << "sample in " << options.outDir << ": " << s.priceFiles << " price files, " << s.indicatorFiles
            << " indicator files, " << s.conversionRows << " days of conversion rates (" << took << ")\n";
  return status;
}

}  // namespace

// Like every subcommand, this runs through runCommand with its own name and usage.
int runSample(const std::vector<std::string>& args) {
  return runCommand("sample", kUsage, args, [&] { return sample(args); });
}

}  // namespace candora::data
