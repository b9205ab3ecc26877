// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <iostream>
#include <optional>

#include "CommandLine.h"
#include "Commands.h"
#include "CommandSupport.h"
#include "ConversionBuilder.h"
#include "DataFolder.h"
#include "DataFolders.h"
#include "DataReport.h"
#include "DateTime.h"
#include "Errors.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data conversion --data DIR [--rates FILE]\n"
    "\n"
    "Builds DIR/etc/conversionrate.txt, the daily yen rates that turn profits of pairs not quoted in\n"
    "yen into yen.\n"
    "\n"
    "  --rates FILE  from the daily reference rates (as in data/rates/fred-h10-daily.csv): every day\n"
    "                from the file's first to its last, each yen pair the product of its legs, a day\n"
    "                without a fixing taking the nearest one. This is the bundled table.\n"
    "\n"
    "Without --rates, from the daily bars (or, where there are none, the hourly bars) of USDJPY,\n"
    "EURJPY, GBPJPY, CHFJPY, AUDJPY and NZDJPY in DIR/ohlc, laid over the table DIR already has:\n"
    "its days are kept, a pair's rate replaced on the days a price file gives one. One row per day\n"
    "from the first to the last day, -999999 where a pair has no rate that day (Candora then takes\n"
    "the nearest known rate). A yen cross without a price file of its own is made from USDJPY and\n"
    "its dollar pair (EURJPY from EURUSD, CHFJPY from USDCHF ...) where those are.\n";

// The table is built from a rates file when --rates is given, and otherwise from the yen price
// files in the folder.
int conversion(const std::vector<std::string>& args) {
  const Arguments a(args, {"data", "rates"}, {});
  if (!a.positional().empty()) throw UsageError("unexpected argument '" + a.positional().front() + "'");
  const std::string folder = a.required("data");
  // The folder is checked before DataFolder is constructed, so a wrong path gives a plain file
  // error.
  if (!std::filesystem::is_directory(folder)) throw FileError("\"" + folder + "\" is not a folder");
  // The data root, and the pair information that gives the rate units of the yen crosses made
  // from dollar pairs.
  const DataFolder data(folder, "");
  DataReport report(std::cerr);
  const std::optional<std::string> ratesFile = a.value("rates");
  const ConversionSummary s =
      ratesFile ? buildConversionTableFromRates(readRatesTable(*ratesFile, report)) : buildConversionTable(report);
  // A rates file that yields no rows is an error that names the file.
  if (ratesFile && s.rows == 0) throw ConvertError("\"" + *ratesFile + "\" holds no rates");
  if (s.rows == 0 && !s.unreadable.empty()) {
    std::string names;
    // Damaged files are quoted and joined with commas, for example "a.hst", "b.hst" are damaged.
    for (const std::string& file : s.unreadable) names += (names.empty() ? "\"" : ", \"") + file + "\"";
    throw FileError("no usable price file of a yen pair: " + names + (s.unreadable.size() == 1 ? " is" : " are") +
                    " damaged (see above); import it again");
  }
  // No rows and nothing unreadable means there was no yen price file at all.
  if (s.rows == 0)
    throw FileError("no price file of a yen pair (USDJPY, EURJPY, GBPJPY, CHFJPY, AUDJPY, NZDJPY) in \"" + ohlcPath() +
                    "\"; import one first");
  // The table is already written at this point, so warnings still end the command with status 1
  // after reporting what was written.
  const int status = finishReport(report);
  std::cerr << "wrote " << conversionRateFileName() << ": " << s.rows << " days from "
            << formatIsoMinutes(s.firstDay).substr(0, 10) << " to " << formatIsoMinutes(s.lastDay).substr(0, 10)
            << ", from";
  // Sources are listed by file name alone, without their folders.
  for (const std::string& source : s.sources) std::cerr << ' ' << std::filesystem::path(source).filename().string();
  std::cerr << '\n';
  return status;
}

}  // namespace

int runConversion(const std::vector<std::string>& args) {
  return runCommand("conversion", kUsage, args, [&] { return conversion(args); });
}

}  // namespace candora::data
