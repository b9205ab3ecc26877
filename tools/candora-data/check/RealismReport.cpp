// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealismReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace candora::data {

namespace {

// %.* takes the number of digits from `decimals`, so fixed(12.3456, 2) gives "12.35". Longer text
// is cut to fit the 32-character buffer.
std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

std::string realismAsText(const Realism& r, const std::string& title) {
  std::ostringstream out;
  // The largest move is also given in standard deviations. For example, 120 bp over an SD of 20 bp
  // prints 6.0.
  out << title << ": " << r.bars << " hourly bars, " << r.returns << " hourly returns\n"
      << "  hourly log-return SD       " << fixed(r.sdBp, 2) << " bp\n"
      << "  excess kurtosis            " << fixed(r.excessKurtosis, 2) << '\n'
      << "  largest hourly move        " << fixed(r.largestMoveBp, 1) << " bp (" << fixed(r.largestMoveBp / r.sdBp, 1)
      << " SD)\n"
      << "  lag-1 autocorrelation      " << fixed(r.lag1Autocorrelation, 3) << '\n'
      << "  mean range / mean |body|   " << fixed(r.rangeOverBody, 2) << '\n'
      << "  hour profile r, sessions   " << fixed(r.sessionCorrelation, 3) << '\n'
      << "  mean |hourly return| by UTC hour (bp), and as the sessions would have it (mean 1):\n";
  // The busiest hour gets a bar of 40 marks and the other hours are scaled to it. A mean of 5.0
  // against a largest of 8.0 rounds to 25 marks. When every hour is 0, no marks are printed.
  const double largest = *std::max_element(r.meanAbsByHourBp.begin(), r.meanAbsByHourBp.end());
  for (std::size_t h = 0; h < 24; ++h) {
    const double size = r.meanAbsByHourBp[h];
    const auto width = largest > 0 ? static_cast<std::size_t>(std::lround(size / largest * 40)) : 0;
    char label[40];
    // Each row holds the hour as two digits, its mean absolute return with 2 decimals, and the
    // session rhythm, where 1 is the day's mean.
    std::snprintf(label, sizeof label, "  %02zu %6.2f %4.2f ", h, size, r.sessionRhythm[h]);
    out << label << std::string(width, '#') << '\n';
  }
  return out.str();
}

// Every value written is a number, so the text needs no escaping. firstTime, lastTime and
// returnsByHour are not part of the JSON line.
std::string realismAsJson(const Realism& r) {
  std::ostringstream out;
  out << "{\"bars\": " << r.bars << ", \"returns\": " << r.returns << ", \"sd_bp\": " << fixed(r.sdBp, 4)
      << ", \"excess_kurtosis\": " << fixed(r.excessKurtosis, 4)
      << ", \"largest_move_bp\": " << fixed(r.largestMoveBp, 2)
      << ", \"lag1_autocorrelation\": " << fixed(r.lag1Autocorrelation, 5)
      << ", \"range_over_body\": " << fixed(r.rangeOverBody, 4) << ", \"mean_abs_by_hour_bp\": [";
  // A comma goes before every entry except the first, so each array holds 24 numbers.
  for (std::size_t h = 0; h < 24; ++h) out << (h ? ", " : "") << fixed(r.meanAbsByHourBp[h], 3);
  out << "], \"sd_by_hour_bp\": [";
  for (std::size_t h = 0; h < 24; ++h) out << (h ? ", " : "") << fixed(r.sdByHourBp[h], 3);
  out << "], \"session_rhythm\": [";
  for (std::size_t h = 0; h < 24; ++h) out << (h ? ", " : "") << fixed(r.sessionRhythm[h], 4);
  out << "], \"session_r\": " << fixed(r.sessionCorrelation, 4) << "}\n";
  return out.str();
}

}  // namespace candora::data
