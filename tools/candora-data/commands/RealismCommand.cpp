#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>

#include "BarAggregator.h"
#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "PriceFiles.h"
#include "Realism.h"
#include "TextFields.h"
#include "DateTime.h"
#include "Numeric.h"
#include "Support.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data realism FILE.hst [--from YYYY-MM-DD[THH:MM]] [--to YYYY-MM-DD[THH:MM]] [--json]\n"
    "\n"
    "Prints how hourly candles of a price file behave, to compare the bundled sample with real data\n"
    "you imported: the standard deviation of the hourly log returns (close to the next hour's close,\n"
    "in basis points), their excess kurtosis (how fat the tails are: 0 for a normal distribution)\n"
    "and the largest of them, their lag-1 autocorrelation, the mean range over the mean body of a\n"
    "candle, and the standard deviation by UTC hour as a small chart. Files of shorter bars are\n"
    "gathered into hours first.\n"
    "\n"
    "  --from TIME  first bar counted (default the file's first)\n"
    "  --to TIME    last day (or bar) counted, included (default the file's last)\n"
    "  --json       print the numbers as JSON instead\n";

int32_t timeArgument(const Arguments& a, const std::string& name, int32_t fallback, bool wholeDay) {
  const auto text = a.value(name);
  if (!text) return fallback;
  int32_t minutes = 0;
  if (!parseDateTimeArgument(*text, minutes))
    throw EUsageError("--" + name + " '" + *text + "' is not a date YYYY-MM-DD or a time YYYY-MM-DDTHH:MM");
  return wholeDay ? minutes + (text->size() == 10 ? kMinutesPerDay : 1) : minutes;
}

std::vector<HistoricalRecord> hourlyBars(const PriceFile& file, const std::string& fileName) {
  const int32_t minutes = file.header.timeStep.getMinute();
  if (minutes > 60 || 60 % minutes != 0)
    throw EConvertError("\"" + fileName + "\" holds " + file.header.timeStep.getToCandleString() +
                        " bars; realism needs bars of one hour or less");
  std::vector<HistoricalRecord> bars;
  for (const HistoricalRecord& r : file.series.slots)
    if (isValidValue(r.open) && isValidValue(r.high) && isValidValue(r.low) && isValidValue(r.close)) bars.push_back(r);
  return minutes == 60 ? bars : aggregateBars(bars, TimeStep(5));
}

std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void printText(const Realism& r, const std::string& title) {
  std::cout << title << ": " << r.bars << " hourly bars, " << r.returns << " hourly returns\n"
            << "  hourly log-return SD       " << fixed(r.sdBp, 2) << " bp\n"
            << "  excess kurtosis            " << fixed(r.excessKurtosis, 2) << '\n'
            << "  largest hourly move        " << fixed(r.largestMoveBp, 1) << " bp (" << fixed(r.largestMoveBp / r.sdBp, 1)
            << " SD)\n"
            << "  lag-1 autocorrelation      " << fixed(r.lag1Autocorrelation, 3) << '\n'
            << "  mean range / mean |body|   " << fixed(r.rangeOverBody, 2) << '\n'
            << "  SD by UTC hour (bp):\n";
  const double largest = *std::max_element(r.sdByHourBp.begin(), r.sdByHourBp.end());
  for (std::size_t h = 0; h < 24; ++h) {
    const double sd = r.sdByHourBp[h];
    const auto width = largest > 0 ? static_cast<std::size_t>(std::lround(sd / largest * 40)) : 0;
    char label[32];
    std::snprintf(label, sizeof label, "  %02zu %6.2f ", h, sd);
    std::cout << label << std::string(width, '#') << '\n';
  }
}

void printJson(const Realism& r) {
  std::cout << "{\"bars\": " << r.bars << ", \"returns\": " << r.returns << ", \"sd_bp\": " << fixed(r.sdBp, 4)
            << ", \"excess_kurtosis\": " << fixed(r.excessKurtosis, 4)
            << ", \"largest_move_bp\": " << fixed(r.largestMoveBp, 2)
            << ", \"lag1_autocorrelation\": " << fixed(r.lag1Autocorrelation, 5)
            << ", \"range_over_body\": " << fixed(r.rangeOverBody, 4) << ", \"sd_by_hour_bp\": [";
  for (std::size_t h = 0; h < 24; ++h) std::cout << (h ? ", " : "") << fixed(r.sdByHourBp[h], 3);
  std::cout << "]}\n";
}

int realism(const std::vector<std::string>& args) {
  const Arguments a(args, {"from", "to"}, {"json"});
  if (a.positional().size() != 1) throw EUsageError("give exactly one price file");
  const int32_t from = timeArgument(a, "from", std::numeric_limits<int32_t>::min(), false);
  const int32_t to = timeArgument(a, "to", std::numeric_limits<int32_t>::max(), true);
  if (to <= from) throw EUsageError("--to lies before --from");
  const std::string fileName = a.positional().front();
  const PriceFile file = readWholePriceFile(fileName);
  const Realism r = measureRealism(hourlyBars(file, fileName), from, to);
  if (r.returns < 2) throw EConvertError("\"" + fileName + "\" has fewer than two hourly returns in that range");
  if (a.has("json"))
    printJson(r);
  else
    printText(r, file.header.pair.getToString() + " " + fileName);
  return kExitSuccess;
}

}  // namespace

int runRealism(const std::vector<std::string>& args) {
  return runCommand("realism", kUsage, args, [&] { return realism(args); });
}

}  // namespace candora::data
