// SPDX-License-Identifier: GPL-3.0-or-later
// Reflected bars and distances in pips.

#include <gtest/gtest.h>

#include "Mirror.h"
#include "MissingValue.h"
#include "PairInfo.h"
#include "Pips.h"

using namespace candora;

namespace {

TEST(Mirror, ABarReflectsAroundThePivotWithItsHighAndLowExchanged) {
  const int32_t pivot = 110000;
  const HistoricalRecord bar{5000, 109800, 110300, 110100, 109900};  // time, low, high, open, close
  const HistoricalRecord m = reflectBar(bar, pivot);
  EXPECT_EQ(m.time, 5000);
  EXPECT_EQ(m.low, 109700);
  EXPECT_EQ(m.high, 110200);
  EXPECT_EQ(m.open, 109900);
  EXPECT_EQ(m.close, 110100);
  // Reflecting twice gives the bar back; the pivot stays where it is.
  const HistoricalRecord back = reflectBar(m, pivot);
  EXPECT_EQ(back.low, bar.low);
  EXPECT_EQ(back.high, bar.high);
  EXPECT_EQ(back.open, bar.open);
  EXPECT_EQ(back.close, bar.close);
  EXPECT_EQ(reflectPrice(pivot, pivot), pivot);
  EXPECT_FLOAT_EQ(reflectValue(110250.5f, pivot), 109749.5f);
}

TEST(Mirror, MissingPricesStayMissing) {
  const int32_t missing = kMissingValue;
  const HistoricalRecord gap{60, missing, missing, missing, missing};
  const HistoricalRecord m = reflectBar(gap, 100000);
  for (const int32_t p : {m.low, m.high, m.open, m.close}) EXPECT_FALSE(isValidValue(p));
  EXPECT_FALSE(isValidValue(reflectValue(kMissingFloat, 100000)));
}

TEST(Pips, DistancesFromThePivotInWholePipsOfEachQuote) {
  const PairList pairs(std::string(CANDORA_SOURCE_DIR) + "/data/etc/pairinfo.txt");
  const PairListScope installed(&pairs);
  struct Case {
    Pair pair;
    int32_t price, pivot;
    const char* label;
  };
  // USDJPY rates are in 0.001 yen (a pip is 10 of them); EURUSD in 0.00001 dollars (10 as well).
  const Case cases[] = {{Pair::USDJPY, 110250, 110000, "+25"}, {Pair::USDJPY, 108700, 110000, "-130"},
                        {Pair::USDJPY, 110000, 110000, "0"},   {Pair::USDJPY, 110005, 110000, "0"},
                        {Pair::USDJPY, 110015, 110000, "+2"},  {Pair::EURUSD, 130000, 131234, "-123"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(pipsLabel(c.pair, c.price, c.pivot), c.label);
  }
  // Label steps go 1, 2, 5 × 10^k pips.
  EXPECT_DOUBLE_EQ(pipLabelStep(Pair::USDJPY, 9.0), 10.0);
  EXPECT_DOUBLE_EQ(pipLabelStep(Pair::USDJPY, 11.0), 20.0);
  EXPECT_DOUBLE_EQ(pipLabelStep(Pair::USDJPY, 130.0), 200.0);
  EXPECT_DOUBLE_EQ(pipLabelStep(Pair::EURUSD, 400.0), 500.0);
}

}  // namespace
