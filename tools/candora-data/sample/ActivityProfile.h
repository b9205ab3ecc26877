// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How busy each currency is, minute by minute. The sessions of Wellington, Sydney, Tokyo, London and
// New York move each currency as much as it is traded there; each has its scheduled releases and
// policy announcements, whose news jumps the price at its minute and keeps it busy for a while
// after; and unscheduled news can strike at any time of the session. The dollar, in which every leg
// is measured, has a profile of its own: the part of a leg's movement that all legs share follows it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "RatesTable.h"
#include "DateTime.h"

namespace candora::data {

// Profiles are numbered like the legs (JPY, EUR, GBP, CHF, AUD, NZD, CAD), then the dollar.
constexpr int kDollarProfile = kLegCount;
constexpr int kProfileCount = kLegCount + 1;

// A scheduled release or announcement whose minute falls in (or whose aftermath reaches into) the
// day. Its size is drawn when the day's movement is (DayShocks); these are the expectations.
struct NewsEvent {
  int minute = 0;            // of the UTC day; negative when it came on the day before
  double jumpVariance = 0;   // of the jump at that minute
  double aftermath = 0;      // extra variance spread over the minutes after it
  double decayMinutes = 20;  // how fast the aftermath fades (e-folding time)
  uint64_t key = 0;          // names the event, so that both days it touches draw the same size
};

// Variances are minute weights: an average open minute of an ordinary day weighs 1, so an open
// day without news weighs 1440.
struct DayActivity {
  std::array<float, kMinutesPerDay> diffusion{};  // steady movement, without the aftermath of news
  std::array<float, kMinutesPerDay> jumpRate{};   // chance of unscheduled news at that minute
  double jumpVariance = 0;                        // of one unscheduled jump
  std::vector<NewsEvent> news;
  std::array<float, kMinutesPerDay> expected{};  // all together: the expected variance of each minute
  double reversal = 0;                           // share of each move the next hour or so takes back
  double reversalMinutes = 60;                   // how fast it is taken back (e-folding time)
};

// `day` counts days from 2000-01-01 (UTC).
DayActivity dayActivity(int profile, int64_t day);

// The weight of the movement a minute's aftermath adds, for an event `after` minutes earlier
// (0 at the event's own minute); sums to 1 over all later minutes.
double aftermathShare(int after, double decayMinutes);
int aftermathReach(double decayMinutes);     // the last minute after the event it reaches
double aftermathRatio(double decayMinutes);  // of one minute's share to the one before

// Calls visit(minute, share) for the minutes of the day that the aftermath of an event at minute
// `at` reaches, in order; the same shares as aftermathShare without a power per minute.
template <typename F>
void forEachAftermathMinute(int at, double decayMinutes, F visit) {
  const int reach = at + aftermathReach(decayMinutes);
  const double q = aftermathRatio(decayMinutes);
  int m = std::max(at + 1, 0);
  double share = aftermathShare(m - at, decayMinutes);
  for (; m <= std::min(reach, kMinutesPerDay - 1); ++m, share *= q) visit(m, share);
}

}  // namespace candora::data
