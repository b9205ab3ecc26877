// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <limits>
#include <string>

#include "CommandLine.h"
#include "Commands.h"
#include "CommandSupport.h"
#include "DateTime.h"
#include "Errors.h"
#include "PriceFiles.h"
#include "Realism.h"
#include "RealismReport.h"
#include "DateFields.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data realism FILE.hst [--from YYYY-MM-DD[THH:MM]] [--to YYYY-MM-DD[THH:MM]] [--json]\n"
    "\n"
    "Prints how hourly candles of a price file behave, to compare the bundled sample with real data\n"
    "you imported: the standard deviation of the hourly log returns (close to the next hour's close,\n"
    "in basis points), their excess kurtosis (how fat the tails are: 0 for a normal distribution)\n"
    "and the largest of them, their lag-1 autocorrelation, the mean range over the mean body of a\n"
    "candle, and the day's rhythm: the mean absolute hourly return by UTC hour as a small chart (the\n"
    "JSON gives the standard deviation by hour too), beside the rhythm the trading sessions of the\n"
    "pair's two currencies would give it over the same days (Wellington, Sydney, Tokyo, London and New\n"
    "York in their local time and summer time), with the correlation of the two. Files of shorter\n"
    "bars are gathered into hours first.\n"
    "\n"
    "  --from TIME  first bar counted (default the file's first)\n"
    "  --to TIME    last day (or bar) counted, included (default the file's last)\n"
    "  --json       print the numbers as JSON instead\n";

// When the option is absent, the fallback comes back unchanged, so an int32 maximum is never
// incremented. With wholeDay, the bound moves past what was named: a bare date gains a whole day
// and a time gains one minute. For example, --to 2020-01-05 becomes 2020-01-06 00:00, and --to
// 2020-01-05T13:00 becomes 13:01.
int32_t timeArgument(const Arguments& a, const std::string& name, int32_t fallback, bool wholeDay) {
  const auto text = a.value(name);
  if (!text) return fallback;
  int32_t minutes = 0;
  if (!parseDateTimeArgument(*text, minutes))
    throw UsageError("--" + name + " '" + *text + "' is not a date YYYY-MM-DD or a time YYYY-MM-DDTHH:MM");
  // Ten characters is exactly YYYY-MM-DD; the form with THH:MM is longer.
  return wholeDay ? minutes + (text->size() == 10 ? kMinutesPerDay : 1) : minutes;
}

// Reads the whole file, gathers it into hourly bars and measures them between the two bounds. It
// then adds the session comparison for the file's pair and prints the result as JSON or text.
int realism(const std::vector<std::string>& args) {
  const Arguments a(args, {"from", "to"}, {"json"});
  if (a.positional().size() != 1) throw UsageError("give exactly one price file");
  const int32_t from = timeArgument(a, "from", std::numeric_limits<int32_t>::min(), false);
  const int32_t to = timeArgument(a, "to", std::numeric_limits<int32_t>::max(), true);
  // --from 2020-01-05 --to 2020-01-04 makes to equal to from and is refused. Giving the same day
  // to both leaves a one-day span, which passes.
  if (to <= from) throw UsageError("--to lies before --from");
  const std::string fileName = a.positional().front();
  const PriceFile file = readWholePriceFile(fileName);
  Realism r = measureRealism(hourlyBarsOf(file, fileName), from, to);
  // With fewer than two returns the statistics have nothing to stand on, so this is reported as a
  // ConvertError and nothing is printed.
  if (r.returns < 2) throw ConvertError("\"" + fileName + "\" has fewer than two hourly returns in that range");
  compareWithSessions(r, file.header.pair);
  // The text form is headed with the pair name and the file name; the JSON form has no such label.
  std::cout << (a.has("json") ? realismAsJson(r) : realismAsText(r, toString(file.header.pair) + " " + fileName));
  return kExitSuccess;
}

}  // namespace

// Like every subcommand, this runs through runCommand with its own name and usage.
int runRealism(const std::vector<std::string>& args) {
  return runCommand("realism", kUsage, args, [&] { return realism(args); });
}

}  // namespace candora::data
