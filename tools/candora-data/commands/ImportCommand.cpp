// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "DataFolders.h"
#include "DataReport.h"
#include "Importer.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data import --pair PAIR --input FILE.csv [--out DIR] [--time-zone ZONE] [--steps LIST|all]\n"
    "                           [--pairinfo FILE] [--allow-large-gaps] [--prices-only]\n"
    "                           [--summary FILE]\n"
    "\n"
    "Reads one pair's bars from a CSV file and writes DIR/ohlc/PAIR_span.hst for each time step,\n"
    "then the indicator files of those steps into DIR/valueList.\n"
    "\n"
    "  --pair PAIR       the pair the bars belong to, e.g. USDJPY\n"
    "  --input FILE.csv  one bar per line, separated by commas, semicolons or tabs.\n"
    "                    A header naming the columns is followed, in any order and case:\n"
    "                      time, datetime or timestamp (date and time in one column), or date\n"
    "                      with or without time; open, high, low, close (or o, h, l, c);\n"
    "                    other columns (an unnamed index, volume, the pair) are ignored, e.g.\n"
    "                      ,volume,time,Open,High,Low,Close,Pair\n"
    "                      0,716,2019-11-08T12:00:00.000000000Z,109.398,109.477,109.328,109.368,USD_JPY\n"
    "                    Without such a header the time comes first and the prices follow:\n"
    "                      2008.03.05,10:00,106.123,106.200,106.050,106.180,1234\n"
    "                      20080305 100000;106.123;106.200;106.050;106.180;1234\n"
    "                      2008-03-05 10:00:00,106.123,106.200,106.050,106.180\n"
    "                    Dates are YYYY-MM-DD, YYYY.MM.DD, YYYY/MM/DD or YYYYMMDD; times HH:MM,\n"
    "                    HH:MM:SS or HHMMSS, after a blank or a T, with zero fractional seconds\n"
    "                    allowed; a zone Z, +HH:MM or -HH:MM is converted to UTC, and a time\n"
    "                    without one is read in --time-zone. The volume is ignored.\n"
    "  --out DIR         the data folder (made if needed); by default your own data folder\n"
    "                    ($XDG_DATA_HOME/Candora, ~/.local/share/Candora), whose bars Candora\n"
    "                    lays over the bundled sample's of the same pair and step; a file of the\n"
    "                    same pair and step already there is replaced\n"
    "  --time-zone ZONE  what the times without a zone of their own are in (default UTC): an IANA\n"
    "                    name (America/New_York, Europe/Helsinki, Asia/Tokyo, UTC), a fixed offset\n"
    "                    (-05:00 for New York standard time all year), or a zone shifted by whole\n"
    "                    hours (America/New_York+7 for servers at UTC+2, UTC+3 in New York's summer\n"
    "                    time). Times are turned into UTC before bars are grouped into time steps;\n"
    "                    the hour repeated when summer time ends keeps both its passes in order\n"
    "  --steps LIST      time steps by number (0-13) or name (1時間, 1時間足, 1日), comma-separated;\n"
    "                    default all the steps the input's bars can fill\n"
    "  --pairinfo FILE   pair information to copy into DIR/etc when it has none (default: the one\n"
    "                    beside candora-data); it sets the rate units of the prices\n"
    "  --allow-large-gaps  write a gap between two bars even when its empty slots take more than\n"
    "                    256 MB (two lines years apart in a minute file would); refused otherwise\n"
    "  --prices-only     write the price files only: Candora makes the indicator files it needs\n"
    "                    itself, in its cache folder\n"
    "  --summary FILE    also write what was read and written to FILE, as lines of key=value\n"
    "\n"
    "Malformed lines are reported with their line number and skipped; times out of order are reported\n"
    "and sorted; a repeated time keeps its first line. Any of these ends the import with status 1.\n"
    "The size of what will be written is said before writing.\n"
    "Run `candora-data conversion --data DIR` after importing yen pairs.\n";

// Turns the arguments into ImportOptions, runs importBars, optionally writes the summary file, and
// prints what was read and written. The exit status comes from the report.
int import(const std::vector<std::string>& args) {
  const Arguments a(args, {"pair", "input", "out", "steps", "pairinfo", "time-zone", "summary"},
                    {"allow-large-gaps", "prices-only"});
  // The command takes only options, so any positional argument is a usage error.
  if (!a.positional().empty()) throw UsageError("unexpected argument '" + a.positional().front() + "'");
  ImportOptions options;
  // The pair name is parsed before anything is read, so a bad name stops the import before the
  // input file is opened.
  options.pair = parsePairName(a.required("pair"));
  options.inputFile = a.required("input");
  // By default into the user's own data folder, where the program looks first; only then is a home
  // folder needed.
  const auto out = a.value("out");
  options.outDir = out ? *out : xdgDataFolder();
  // An empty name, when --pairinfo is absent, leaves the choice of pair information to the
  // importer.
  options.pairInfoFile = a.value("pairinfo").value_or("");
  options.allowLargeGaps = a.has("allow-large-gaps");
  // Indicator files are written unless --prices-only is given. The final message mentions them
  // only in that case.
  options.indicators = !a.has("prices-only");
  // The clock is replaced only when --time-zone is given, so times keep the default clock
  // otherwise. The parsed zone's name is echoed in the final message.
  if (a.value("time-zone")) options.clock = SourceClock::parse(*a.value("time-zone"));
  const std::string steps = a.value("steps").value_or("all");
  // "all", which is also the default, leaves options.steps as it is. Any other list is parsed into
  // explicit steps.
  if (steps != "all") options.steps = parseStepList(steps);

  // Line problems such as malformed or out-of-order lines are reported to standard error as the
  // import runs.
  DataReport report(std::cerr);
  const ImportSummary s = importBars(options, report);
  // The summary file is written before finishReport, so it exists even when the import ends with
  // status 1. It is skipped only if importBars throws.
  if (const auto summaryFile = a.value("summary")) writeSummaryFile(*summaryFile, options.pair, s);
  // Any problem in the report, such as malformed lines, repeated times or times out of order,
  // makes the status 1 although the files were written.
  const int status = finishReport(report);
  std::cerr << toString(options.pair) << ": " << s.bars << " bars read from " << options.inputFile;
  if (a.value("time-zone")) std::cerr << " (times in " << options.clock.name() << ")";
  // Malformed lines are counted against all data lines read, for example "skipped 3 malformed
  // lines of 1000".
  if (s.malformed > 0) std::cerr << "; skipped " << s.malformed << " malformed lines of " << s.dataLines;
  if (s.outOfOrder > 0) std::cerr << "; " << s.outOfOrder << " lines out of time order";
  if (s.duplicates > 0) std::cerr << "; " << s.duplicates << " repeated times skipped";
  std::cerr << "\nwrote " << s.written.size() << " price files (";
  // The written steps are listed by name in the order importBars reports them, separated by
  // commas.
  for (std::size_t i = 0; i < s.written.size(); ++i) std::cerr << (i ? ", " : "") << toCandleString(s.written[i]);
  std::cerr << ")";
  if (options.indicators) std::cerr << " and " << s.indicatorFiles << " indicator files";
  // Ends with the output folder, which is the default data folder when --out was not given.
  std::cerr << " into " << options.outDir << '\n';
  return status;
}

}  // namespace

// Wraps the import in runCommand, which handles --help, usage errors and failures the same way for
// every subcommand.
int runImport(const std::vector<std::string>& args) {
  return runCommand("import", kUsage, args, [&] { return import(args); });
}

}  // namespace candora::data
