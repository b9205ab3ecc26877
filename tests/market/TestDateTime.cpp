// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "DateTime.h"
#include "Errors.h"

using namespace candora;
using candora::testing::MessageRecorder;

TEST(DateTime, MinutesOfKnownDates) {
  struct Row {
    DateTime when;
    int32_t minutes;
  };
  // Minute serials count from 2000-01-01 00:00. 2007-01-01 is 2557 days later, and 2557·1440 =
  // 3682080.
  const Row rows[] = {{encodeDateTime(2000, 1, 1, 0, 1), 1},
                      {encodeDateTime(2007, 1, 1), 3682080},
                      {encodeDateTime(2008, 2, 29, 13, 45), 4293465},
                      {encodeDateTime(2011, 1, 1), 5785920}};
  // Each row is checked in both directions, from date to serial and from serial to date.
  for (const Row& r : rows) {
    EXPECT_EQ(dateTimeToMinutes(r.when), r.minutes);
    EXPECT_EQ(minutesToDateTime(r.minutes), r.when);
  }
  // The DateTime value is a day serial in which 2007-01-01 is 39083.
  EXPECT_EQ(encodeDateTime(2007, 1, 1), 39083.0);
  EXPECT_EQ(minutesToDateTime(3682080), 39083.0);
}

TEST(DateTime, LastFiveMillisecondsCountAsTheNextMinute) {
  // 59.990 s stays in minute 45, while 59.996 s rounds up to minute 46.
  EXPECT_EQ(dateTimeToMinutes(encodeDateTime(2008, 2, 29, 13, 45, 59, 990)), minutesOf(2008, 2, 29, 13, 45));
  EXPECT_EQ(dateTimeToMinutes(encodeDateTime(2008, 2, 29, 13, 45, 59, 996)), minutesOf(2008, 2, 29, 13, 46));
}

TEST(DateTime, SerialsSurviveTheRoundTrip) {
  // Every minute of a leap day plus widely spread serials across the data's years.
  for (int32_t m = minutesOf(2008, 2, 29); m < minutesOf(2008, 3, 1); ++m)
    ASSERT_EQ(dateTimeToMinutes(minutesToDateTime(m)), m);
  // A step of 9973 minutes spreads the samples over the years. ASSERT stops at the first failure
  // instead of flooding the output.
  for (int32_t m = 0; m < minutesOf(2031, 1, 1); m += 9973) ASSERT_EQ(dateTimeToMinutes(minutesToDateTime(m)), m);
}

// A pair of times given end first still yields a count, 9 for ten minutes, and the recorder must
// catch no message.
TEST(DateTime, BackwardsIntervalCountsItsLengthWithoutAMessage) {
  MessageRecorder box;
  EXPECT_EQ(minutesBetween(encodeDateTime(2000, 1, 1, 0, 10), encodeDateTime(2000, 1, 1)), 9);
  EXPECT_TRUE(box.messages.empty());
}

TEST(DateTime, TextFormsAndDate) {
  const MinuteTime leap(4293465);
  // toString writes a two-digit year, so serial 0 is "00/01/01 00:00".
  EXPECT_EQ(leap.toString(), "08/02/29 13:45");
  EXPECT_EQ(leap.serialString(), "4293465");
  EXPECT_EQ(leap.date(), encodeDateTime(2008, 2, 29));
  EXPECT_EQ(MinuteTime(0).toString(), "00/01/01 00:00");

  MinuteTime parsed;
  parsed.setSerialString("5785920");
  EXPECT_EQ(parsed.toDateTime(), 40544.0);
  // The serial text must be a plain number. A clock time such as "12:00" throws ConvertError.
  EXPECT_THROW(parsed.setSerialString("12:00"), ConvertError);
  parsed.setDateTime(encodeDateTime(2007, 1, 1, 0, 0, 30));
  // Thirty seconds past midnight stays in minute 3682080 and does not round up.
  EXPECT_EQ(parsed.serial(), 3682080);
}

TEST(DateTime, DecodeRoundsToTheMillisecond) {
  const DateParts p = decodeDateTime(minutesToDateTime(minutesOf(2010, 12, 31, 23, 59)));
  EXPECT_EQ(p.year, 2010);
  EXPECT_EQ(p.month, 12);
  EXPECT_EQ(p.day, 31);
  EXPECT_EQ(p.hour, 23);
  EXPECT_EQ(p.minute, 59);
  // The decoded seconds must come out as exactly 0 for a whole-minute serial.
  EXPECT_EQ(p.second, 0);
  EXPECT_EQ(formatIsoMinutes(4293465), "2008-02-29 13:45");
}
