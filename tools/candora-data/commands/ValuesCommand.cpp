// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>

#include "CommandLine.h"
#include "Commands.h"
#include "CommandSupport.h"
#include "DateTime.h"
#include "Listing.h"
#include "MissingValue.h"
#include "ValueFile.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data values FILE.vll [--from YYYY-MM-DDTHH:MM] [--count N] [--all]\n"
    "\n"
    "Prints the values of an indicator file as CSV: time,value with the time as YYYY-MM-DD HH:MM (UTC)\n"
    "and the value in rate units.\n"
    "\n"
    "  --from TIME  start at the first value at or after TIME\n"
    "  --count N    print at most N rows\n"
    "  --all        print missing values (empty slots, windows not yet full) too, as empty fields\n";

// std::to_chars without a precision writes the shortest text that reads back to the same float, so
// 0.1f prints as "0.1" rather than 0.100000001.
std::string shortest(float value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end);
}

// Reads the whole indicator file and walks its slots in order. Each slot's time is the header's
// firstTime plus the slot index times the step's minutes. Slots before --from are skipped, and
// empty or invalid ones too unless --all is given; output stops once count rows are printed.
int values(const std::vector<std::string>& args) {
  const Arguments a(args, {"from", "count"}, {"all"});
  if (a.positional().size() != 1) throw UsageError("give exactly one indicator file");
  const Listing listing = Listing::fromArguments(a);
  const std::string fileName = a.positional().front();
  const ValueFileContent file = readValueFile(fileName);
  const ValueListHeader& h = file.header;
  const std::vector<float>& values = file.values;

  // The RowWriter flushes whatever it still holds when it is destroyed on return.
  RowWriter out;
  out.add("time,value");
  int64_t printed = 0;
  const int32_t minutes = minutesOf(h.timeStep);
  // Only printed rows count toward --count; slots skipped for --from or for being invalid do not.
  for (std::size_t k = 0; k < values.size() && printed < listing.count; ++k) {
    // Between the first and the last time, so it fits even where k × minutes does not.
    const auto t = static_cast<int32_t>(h.firstTime + static_cast<int64_t>(k) * minutes);
    if (t < listing.from) continue;
    // A value must be finite and pass isValidValue. With --all, an invalid value prints as the
    // time with an empty field, as in "2020-01-01 00:00,".
    const bool valid = std::isfinite(values[k]) && isValidValue(values[k]);
    if (!valid && !listing.all) continue;
    out.add(formatIsoMinutes(t) + "," + (valid ? shortest(values[k]) : std::string()));
    ++printed;
  }
  return kExitSuccess;
}

}  // namespace

// Like every subcommand, this runs through runCommand with its own name and usage.
int runValues(const std::vector<std::string>& args) {
  return runCommand("values", kUsage, args, [&] { return values(args); });
}

}  // namespace candora::data
