// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much hourly candles look like the market: the statistics a sceptical trader compares between
// the sample and real data. The size and the tails of hourly moves, whether one hour's move says
// anything about the next, the shape of a candle and the rhythm of the day (the mean absolute
// hourly return by UTC hour).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "HistoricalData.h"
#include "PriceFiles.h"

namespace candora::data {

struct Realism {
  std::size_t bars = 0;   // hourly bars in the range
  int32_t firstTime = 0;  // of the first and the last of them
  int32_t lastTime = 0;
  std::size_t returns = 0;  // moves from one hour's close to the next hour's close
  double sdBp = 0;          // standard deviation of the hourly log returns, basis points
  double excessKurtosis = 0;
  double largestMoveBp = 0;  // the largest hourly return, up or down
  double lag1Autocorrelation = 0;
  double rangeOverBody = 0;  // mean (high − low) over mean |close − open|
  // By the UTC hour the move ends in (the bar's start hour). The day's rhythm is the mean absolute
  // return: the standard deviation of an hour is ruled by its few largest moves, so one year's
  // outliers would decide it.
  std::array<double, 24> meanAbsByHourBp{};
  std::array<double, 24> sdByHourBp{};
  std::array<std::size_t, 24> returnsByHour{};
  // The pair's session rhythm over the same days (SessionRhythm), and how closely the mean absolute
  // return by hour follows it (Pearson r); set by compareWithSessions.
  std::array<double, 24> sessionRhythm{};
  double sessionCorrelation = 0;
};

// `bars` in time order, each on a whole hour (shorter bars gathered into hours first); only bars
// starting in [from, to) count. A return needs the bar of the hour just before it.
Realism measureRealism(const std::vector<HistoricalRecord>& bars, int32_t from, int32_t to);

// Sets the session rhythm of `pair` over the days of the bars counted, and the correlation with it.
void compareWithSessions(Realism& r, Pair pair);

// The bars of a price file of one hour or shorter bars, gathered into hours, empty slots left out.
// Throws ConvertError naming the file when its bars are longer than an hour or do not divide one.
std::vector<HistoricalRecord> hourlyBarsOf(const PriceFile& file, const std::string& fileName);

// Pearson correlation of two hour-of-day profiles.
double profileCorrelation(const std::array<double, 24>& a, const std::array<double, 24>& b);

}  // namespace candora::data
