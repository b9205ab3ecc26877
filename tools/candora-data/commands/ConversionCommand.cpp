#include <filesystem>
#include <iostream>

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
    "usage: candora-data conversion --data DIR\n"
    "\n"
    "Builds DIR/etc/conversionrate.txt, the daily yen rates that turn profits of pairs not quoted in\n"
    "yen into yen, from the daily bars (or, where there are none, the hourly bars) of USDJPY, EURJPY,\n"
    "GBPJPY, CHFJPY, AUDJPY and NZDJPY in DIR/ohlc: one row per day from the first to the last day,\n"
    "-999999 where a pair has no rate that day. A yen cross without a price file of its own is made\n"
    "from USDJPY and its dollar pair (EURJPY from EURUSD, CHFJPY from USDCHF ...) where those are.\n";

int conversion(const std::vector<std::string>& args) {
  const Arguments a(args, {"data"}, {});
  if (!a.positional().empty()) throw UsageError("unexpected argument '" + a.positional().front() + "'");
  const std::string folder = a.required("data");
  if (!std::filesystem::is_directory(folder)) throw FileError("\"" + folder + "\" is not a folder");
  // The data root, and the pair information that gives the rate units of the yen crosses made
  // from dollar pairs.
  const DataFolder data(folder, "");
  DataReport report(std::cerr);
  const ConversionSummary s = buildConversionTable(report);
  if (s.rows == 0 && !s.unreadable.empty()) {
    std::string names;
    for (const std::string& file : s.unreadable) names += (names.empty() ? "\"" : ", \"") + file + "\"";
    throw FileError("no usable price file of a yen pair: " + names + (s.unreadable.size() == 1 ? " is" : " are") +
                    " damaged (see above); import it again");
  }
  if (s.rows == 0)
    throw FileError("no price file of a yen pair (USDJPY, EURJPY, GBPJPY, CHFJPY, AUDJPY, NZDJPY) in \"" + ohlcPath() +
                    "\"; import one first");
  const int status = finishReport(report);
  std::cerr << "wrote " << conversionRateFileName() << ": " << s.rows << " days from "
            << formatIsoMinutes(s.firstDay).substr(0, 10) << " to " << formatIsoMinutes(s.lastDay).substr(0, 10)
            << ", from";
  for (const std::string& source : s.sources) std::cerr << ' ' << std::filesystem::path(source).filename().string();
  std::cerr << '\n';
  return status;
}

}  // namespace

int runConversion(const std::vector<std::string>& args) {
  return runCommand("conversion", kUsage, args, [&] { return conversion(args); });
}

}  // namespace candora::data
