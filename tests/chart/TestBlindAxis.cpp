// SPDX-License-Identifier: GPL-3.0-or-later
// The time labels of a blind chart: no date, only times of day and bar counts.

#include <gtest/gtest.h>

#include "BlindAxis.h"

using namespace candora;

namespace {

TEST(BlindAxis, TimeLabelsGiveTheTimeOfDayAndTheBarCountedFromTheLastQuestionBar) {
  const int32_t t = minutesOf(2008, 3, 14, 9, 30);
  struct Case {
    TimeUnit unit;
    int32_t bar;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {{TimeUnit::Hour, 0, "09:30", "-19"},
                        {TimeUnit::Minute, 19, "09:30", "0"},
                        {TimeUnit::Hour, 29, "09:30", "+10"},
                        {TimeUnit::Day, 5, "", "-14"}};
  for (const Case& c : cases) {
    const BlindTimeLabel label = blindTimeLabel(t, c.unit, c.bar, 19);
    EXPECT_EQ(label.line1, c.line1) << c.bar;
    EXPECT_EQ(label.line2, c.line2) << c.bar;
    // Nothing that reads as a date or a year.
    for (const std::string& line : {label.line1, label.line2}) {
      EXPECT_EQ(line.find('/'), std::string::npos);
      EXPECT_EQ(line.find("2008"), std::string::npos);
    }
  }
}

}  // namespace
