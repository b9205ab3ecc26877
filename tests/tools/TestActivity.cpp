// SPDX-License-Identifier: GPL-3.0-or-later
// The intraday model of the sample: the clocks of the trading centres, each currency's day of
// sessions and news, and the random movement drawn from it.

#include <gtest/gtest.h>

#include <cmath>

#include "ActivityProfile.h"
#include "DayShocks.h"
#include "MarketCalendar.h"
#include "RatesTable.h"
#include "DateTime.h"

using namespace candora;
using namespace candora::data;

namespace {

int64_t dayOf(int year, int month, int day) { return minutesOf(year, month, day) / kMinutesPerDay; }

// Expected weight of a profile over UTC hours [from, to) of a day.
double hours(const DayActivity& a, int from, int to) {
  double sum = 0;
  for (int m = from * 60; m < to * 60; ++m) sum += a.expected[static_cast<std::size_t>(m)];
  return sum;
}

}  // namespace

TEST(MarketCalendar, EachCentreKeepsItsOwnSummerTime) {
  struct Case {
    int year, month, day;
    ZoneOffsets z;
  };
  const Case cases[] = {
      // Mid-January: northern winter, southern summer.
      {2011, 1, 15, {-300, 0, 540, 660, 780}},
      // Mid-July: northern summer, southern winter.
      {2011, 7, 15, {-240, 60, 540, 600, 720}},
      // Between the American and the European switch in March: New York already on summer time.
      {2011, 3, 20, {-240, 0, 540, 660, 780}},
      // London switches on the last Sunday of March, Sydney and Wellington back on the first of April.
      {2011, 3, 27, {-240, 60, 540, 660, 780}},
      {2011, 4, 3, {-240, 60, 540, 600, 720}},
      // Wellington's summer starts on the last Sunday of September, Sydney's on the first of October.
      {2011, 9, 25, {-240, 60, 540, 600, 780}},
      {2011, 10, 2, {-240, 60, 540, 660, 780}},
      // Before 2007–2008: Sydney's summer ended on the last Sunday of March, Wellington's on the third.
      {2006, 3, 19, {-300, 0, 540, 660, 720}},
      {2006, 3, 26, {-300, 60, 540, 600, 720}},
  };
  for (const Case& c : cases) {
    const ZoneOffsets z = zoneOffsets(dayOf(c.year, c.month, c.day));
    EXPECT_EQ(std::tie(z.newYork, z.london, z.tokyo, z.sydney, z.wellington),
              std::tie(c.z.newYork, c.z.london, c.z.tokyo, c.z.sydney, c.z.wellington))
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(ActivityProfile, EachCurrencyIsBusiestInTheSessionsWhereItTrades) {
  // Tuesday 2011-07-12: no payrolls, no meeting of any bank in the common calendar.
  const int64_t day = dayOf(2011, 7, 12);
  const DayActivity yen = dayActivity(legOf("JPY"), day), euro = dayActivity(legOf("EUR"), day);
  const DayActivity aussie = dayActivity(legOf("AUD"), day), loonie = dayActivity(legOf("CAD"), day);
  // Tokyo's morning (00–02 UTC) against the quiet end of New York (20–22 UTC) and against London's morning.
  EXPECT_GT(hours(yen, 0, 2), 4 * hours(yen, 20, 22));
  EXPECT_GT(hours(yen, 0, 2) / hours(yen, 7, 9), 3 * hours(euro, 0, 2) / hours(euro, 7, 9));
  // Sydney's morning (23–01 UTC in its winter) moves the Australian dollar more than the euro.
  EXPECT_GT(hours(aussie, 23, 24) + hours(aussie, 0, 1), 2.5 * (hours(euro, 23, 24) + hours(euro, 0, 1)));
  // The euro is busiest when London and New York overlap, the Canadian dollar in New York's morning.
  EXPECT_GT(hours(euro, 12, 16), 4 * hours(euro, 2, 6));
  EXPECT_GT(hours(loonie, 12, 16), 2 * hours(loonie, 7, 11));
  // An ordinary day weighs about 1440 minutes; the weekend almost nothing.
  EXPECT_NEAR(hours(euro, 0, 24), 1440.0, 0.1 * 1440);
  EXPECT_LT(hours(dayActivity(legOf("EUR"), dayOf(2011, 7, 16)), 0, 24), 10.0);
}

TEST(ActivityProfile, ScheduledNewsComesAtItsLocalMinuteWhateverTheSeason) {
  // The payrolls: 8:30 in New York on the first Friday, 12:30 UTC in summer and 13:30 in winter.
  for (const auto& [date, utcMinute] :
       {std::pair{dayOf(2011, 7, 1), 12 * 60 + 30}, std::pair{dayOf(2011, 12, 2), 13 * 60 + 30}}) {
    const DayActivity dollar = dayActivity(kDollarProfile, date);
    const auto at = static_cast<std::size_t>(utcMinute);
    EXPECT_GT(dollar.expected[at], 100 * dollar.expected[at - 1]) << utcMinute;
    bool listed = false;
    for (const NewsEvent& news : dollar.news) listed = listed || (news.minute == utcMinute && news.jumpVariance > 0);
    EXPECT_TRUE(listed);
    // Its aftermath keeps the next minutes busier than the ones before.
    EXPECT_GT(dollar.expected[at + 5], 1.5 * dollar.expected[at - 5]);
  }
  // Tokyo's 8:50 data falls on the UTC day before (23:50), when it comes.
  int tokyoData = 0;
  for (int64_t d = dayOf(2011, 6, 5); d < dayOf(2011, 6, 5) + 28; ++d)
    for (const NewsEvent& news : dayActivity(legOf("JPY"), d).news) tokyoData += news.minute == 23 * 60 + 50;
  EXPECT_GT(tokyoData, 3);
  EXPECT_LT(tokyoData, 17);
  double share = 0;
  for (int k = 1; k < 1000; ++k) share += aftermathShare(k, 20.0);
  EXPECT_NEAR(share, 1.0, 1e-9);
  // Walked minute by minute from an event the evening before, the same shares.
  int visited = 0;
  forEachAftermathMinute(-30, 20.0, [&](int m, double s) {
    EXPECT_NEAR(s, aftermathShare(m + 30, 20.0), 1e-12) << m;
    ++visited;
  });
  EXPECT_EQ(visited, 120 - 30 + 1);
}

TEST(DayShocks, JumpsAndBusySpellsReshapeTheMovementWithoutAddingToIt) {
  // Over two years of the dollar's days the squared moves add up to what the profile expects,
  // while the minutes' tails are far fatter than a normal distribution's.
  double expected = 0, realized = 0, second = 0, fourth = 0;
  int minutes = 0;
  for (int64_t day = dayOf(2009, 1, 5); day < dayOf(2011, 1, 3); ++day) {
    const DayActivity activity = dayActivity(kDollarProfile, day);
    const DayShocks shocks = dayShocks(11, kDollarProfile, day, activity);
    for (std::size_t m = 0; m < shocks.move.size(); ++m) {
      if (activity.jumpRate[m] == 0) continue;
      const double z = shocks.move[m] / std::sqrt(static_cast<double>(activity.expected[m]));
      expected += activity.expected[m];
      realized += shocks.move[m] * shocks.move[m];
      second += z * z;
      fourth += z * z * z * z;
      ++minutes;
    }
  }
  EXPECT_NEAR(realized / expected, 1.0, 0.1);
  EXPECT_GT(fourth / minutes / std::pow(second / minutes, 2), 10.0);

  // A day is the same whenever it is drawn, and differs with the seed.
  const int64_t day = dayOf(2010, 3, 10);
  const DayActivity activity = dayActivity(legOf("GBP"), day);
  EXPECT_EQ(dayShocks(5, legOf("GBP"), day, activity).move, dayShocks(5, legOf("GBP"), day, activity).move);
  EXPECT_NE(dayShocks(5, legOf("GBP"), day, activity).move, dayShocks(6, legOf("GBP"), day, activity).move);
}

TEST(DayShocks, EachHourLeansAgainstTheOneBeforeAsMuchAsItsCurrencyDoes) {
  // Lag-1 correlation of the hourly sums of the moves within the days of two years: the Canadian
  // dollar lays off much of each move over the next hour, the yen hardly any.
  const auto lag1 = [](int profile) {
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    int pairs = 0;
    for (int64_t day = dayOf(2009, 1, 5); day < dayOf(2011, 1, 3); ++day) {
      const DayActivity activity = dayActivity(profile, day);
      if (activity.jumpRate[12 * 60] == 0) continue;  // a weekend day
      const DayShocks shocks = dayShocks(3, profile, day, activity);
      double previous = 0;
      for (int h = 0; h < 24; ++h) {
        double hour = 0;
        for (int m = h * 60; m < (h + 1) * 60; ++m) hour += shocks.move[static_cast<std::size_t>(m)];
        hour /= std::sqrt(hours(activity, h, h + 1));  // each hour on its own scale
        if (h > 0) {
          sx += previous, sy += hour, sxx += previous * previous, syy += hour * hour, sxy += previous * hour;
          ++pairs;
        }
        previous = hour;
      }
    }
    const double n = pairs;
    return (sxy - sx * sy / n) / std::sqrt((sxx - sx * sx / n) * (syy - sy * sy / n));
  };
  const double canadian = lag1(legOf("CAD")), yen = lag1(legOf("JPY"));
  EXPECT_LT(canadian, -0.05);
  EXPECT_GT(yen, -0.03);
  EXPECT_GT(yen - canadian, 0.05);
}

TEST(DayShocks, LayingOffKeepsTheDaysMovementAndMakesTheHoursSwingMore) {
  // Over two years of days, squared moves against what the activity expects: of whole days, and of
  // single hours. The dollar lays nothing off, so both match; the Australian dollar takes back its
  // overshoots over the rest of the day, so its hours move well beyond what its days keep.
  struct Case {
    int profile;
    double hoursLeast, hoursMost;
  };
  const Case cases[] = {{kDollarProfile, 0.85, 1.15}, {legOf("AUD"), 1.4, 2.1}};
  for (const Case& c : cases) {
    double expectedDays = 0, realizedDays = 0, expectedHours = 0, realizedHours = 0;
    for (int64_t day = dayOf(2009, 1, 5); day < dayOf(2011, 1, 3); ++day) {
      const DayActivity activity = dayActivity(c.profile, day);
      if (activity.jumpRate[12 * 60] == 0) continue;  // a weekend day
      const DayShocks shocks = dayShocks(7, c.profile, day, activity);
      double dayMove = 0;
      for (int h = 0; h < 24; ++h) {
        double hour = 0;
        for (int m = h * 60; m < (h + 1) * 60; ++m) hour += shocks.move[static_cast<std::size_t>(m)];
        expectedHours += hours(activity, h, h + 1);
        realizedHours += hour * hour;
        dayMove += hour;
      }
      expectedDays += hours(activity, 0, 24);
      realizedDays += dayMove * dayMove;
    }
    EXPECT_NEAR(realizedDays / expectedDays, 1.0, 0.15) << c.profile;
    EXPECT_GT(realizedHours / expectedHours, c.hoursLeast) << c.profile;
    EXPECT_LT(realizedHours / expectedHours, c.hoursMost) << c.profile;
  }
}
