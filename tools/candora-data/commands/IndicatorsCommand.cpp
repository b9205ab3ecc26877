// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <optional>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "DataReport.h"
#include "IndicatorFiles.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data indicators --data DIR [--pair PAIR] [--step N]\n"
    "\n"
    "(Re)computes the indicator files of the price files in DIR/ohlc: the close; standard deviation\n"
    "and close minus moving average of closes over 5 to 160 bars; close minus the highest high and\n"
    "minus the lowest low over 5 to 160 bars and 1 to 720 days. See README for the definitions.\n"
    "\n"
    "  --data DIR   the data folder\n"
    "  --pair PAIR  only this pair\n"
    "  --step N     only this time step, by number (0-13) or name (1時間, 1時間足, 1日)\n";

int indicators(const std::vector<std::string>& args) {
  const Arguments a(args, {"data", "pair", "step"}, {});
  // The command reads only options, so any plain argument is refused before the data folder is
  // touched.
  if (!a.positional().empty()) throw UsageError("unexpected argument '" + a.positional().front() + "'");
  const std::string folder = a.required("data");
  std::optional<Pair> onlyPair;
  std::optional<TimeStep> onlyStep;
  // An option left out keeps its optional empty, which lets the rebuild cover every pair or every
  // time step; a bad name throws UsageError here, before any file is read.
  if (a.value("pair")) onlyPair = parsePairName(*a.value("pair"));
  if (a.value("step")) onlyStep = parseStepName(*a.value("step"));

  // Messages go to standard error as the rebuild reports them; finishReport then turns what was
  // reported into the exit status.
  DataReport report(std::cerr);
  const IndicatorRebuild rebuild = rebuildIndicatorFiles(folder, onlyPair, onlyStep, report);
  const int status = finishReport(report);
  // The count line is printed whatever the status, so a run with problems still tells how many
  // files were written.
  std::cerr << "wrote " << rebuild.indicatorFiles << " indicator files for " << rebuild.priceFiles << " price files\n";
  return status;
}

}  // namespace

// runCommand gets the subcommand's name and usage; the lambda captures args by reference and runs
// only inside that call.
int runIndicators(const std::vector<std::string>& args) {
  return runCommand("indicators", kUsage, args, [&] { return indicators(args); });
}

}  // namespace candora::data
