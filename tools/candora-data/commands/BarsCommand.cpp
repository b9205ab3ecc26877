// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <memory>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "DataFolder.h"
#include "Listing.h"
#include "PriceFiles.h"
#include "DateTime.h"
#include "MissingValue.h"
#include "PairInfo.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data bars FILE.hst [--from YYYY-MM-DDTHH:MM] [--count N] [--all] [--raw]\n"
    "\n"
    "Prints the bars of a price file as CSV: time,open,high,low,close with the time as\n"
    "YYYY-MM-DD HH:MM (UTC) and prices as the pair information writes them.\n"
    "\n"
    "  --from TIME  start at the first bar at or after TIME\n"
    "  --count N    print at most N rows\n"
    "  --all        print empty slots (weekends, gaps) too, with empty fields\n"
    "  --raw        print prices as integer rate units\n";

// Reads the whole price file before listing anything. Pair information is looked up only when
// prices are to be printed as prices.
int bars(const std::vector<std::string>& args) {
  const Arguments a(args, {"from", "count"}, {"all", "raw"});
  if (a.positional().size() != 1) throw UsageError("give exactly one price file");
  const Listing listing = Listing::fromArguments(a);
  const std::string fileName = a.positional().front();
  const PriceFile file = readWholePriceFile(fileName);

  std::unique_ptr<PairList> pairInfo;
  if (!a.has("raw")) {
    pairInfo = pairInfoForPriceFile(fileName);
    if (!pairInfo) std::cerr << "candora-data bars: no pair information found beside the data; printing rate units\n";
  }
  // The scope lasts until the function returns, so every rateToString call below runs inside it.
  // pairInfo.get() may be null here.
  const PairListScope pairListScope(pairInfo.get());
  const Pair pair = file.header.pair;
  // Prices are formatted only when pair information was found and the file's pair is one of the
  // known pairs. Otherwise the integer rate is printed as it is.
  const bool asPrice = pairInfo && ordinal(pair) < kPairCount;
  const auto price = [&](int32_t rate) { return asPrice ? rateToString(pair, rate) : std::to_string(rate); };

  RowWriter out;
  out.add("time,open,high,low,close");
  int64_t printed = 0;
  for (const HistoricalRecord& r : file.series.slots) {
    // --count limits the rows printed, not the slots read. Skipped slots do not use up the count.
    if (printed >= listing.count) break;
    // Slots before --from are skipped one by one rather than sought, so the loop still starts at
    // the beginning of the file.
    if (r.time < listing.from) continue;
    const bool whole = isValidValue(r.open) && isValidValue(r.high) && isValidValue(r.low) && isValidValue(r.close);
    // With --all, a slot with any price missing is still printed.
    if (!whole && !listing.all) continue;
    // Its missing prices come out as empty CSV fields.
    const auto field = [&](int32_t v) { return isValidValue(v) ? price(v) : std::string(); };
    out.add(formatIsoMinutes(r.time) + "," + field(r.open) + "," + field(r.high) + "," + field(r.low) + "," +
            field(r.close));
    ++printed;
  }
  return kExitSuccess;
}

}  // namespace

int runBars(const std::vector<std::string>& args) {
  return runCommand("bars", kUsage, args, [&] { return bars(args); });
}

}  // namespace candora::data
