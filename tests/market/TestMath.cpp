// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "MissingValue.h"
#include "Rounding.h"
#include "Random.h"

using namespace candora;

TEST(MissingValues, FloatToleranceAroundTheMarker) {
  struct Row {
    float value;
    bool valid;
  };
  // -999950 and -1000090 count as the marker -999999, while -999000 and -1000200 lie outside the
  // tolerance and are values.
  const Row rows[] = {{-999999.0f, false}, {-999950.0f, false}, {-1000090.0f, false}, {-999000.0f, true},
                      {-1000200.0f, true}, {0.0f, true},        {101.0f, true}};
  for (const Row& r : rows) EXPECT_EQ(isValidValue(r.value), r.valid) << r.value;
  // For int32_t the match is exact, so -999998 is a valid value.
  EXPECT_FALSE(isValidValue(int32_t{-999999}));
  EXPECT_TRUE(isValidValue(int32_t{-999998}));
}

TEST(MissingValues, ArithmeticPropagatesTheMarker) {
  EXPECT_EQ(addValues(1.5f, -999999.0f), -999999.0f);
  // Any operand within the marker's tolerance makes the result exactly -999999.
  EXPECT_EQ(addValues(-999950.0f, 1.0f), -999999.0f);
  EXPECT_EQ(subtractValues(2.0f, 0.5f), 1.5f);
  EXPECT_EQ(subtractValues(2.0f, -999999.0f), -999999.0f);
}

TEST(Numbers, ZeroTestAndRounding) {
  // Magnitudes up to 0.0001 count as zero, and 0.0002 does not.
  EXPECT_FALSE(isNonZero(0.00005f));
  EXPECT_FALSE(isNonZero(-0.0001f));
  EXPECT_TRUE(isNonZero(0.0002f));
  EXPECT_TRUE(isNonZero(-0.0002f));
  // Halves go to the even neighbour: 62.5 becomes 62, 187.5 becomes 188 and -2.5 becomes -2. 2.51
  // is not a half and rounds up.
  EXPECT_EQ(roundHalfEven(62.5), 62);
  EXPECT_EQ(roundHalfEven(187.5), 188);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.51), 3);
}

class RandomTest : public ::testing::Test {
protected:
  // RandomSourceScope puts the default source back after each test, so a replaced source cannot
  // leak into other tests.
  RandomSourceScope restoresTheDefault{RandomSource{}};
};

TEST_F(RandomTest, RangeIsInclusiveAtBothEnds) {
  // A source returning 0 gives the low bound, and one just under 1 gives the high bound, so both
  // ends are reachable.
  setRandomSource([] { return 0.0; });
  EXPECT_EQ(randomInRange(3, 9), 3);
  setRandomSource([] { return 0.9999999999; });
  EXPECT_EQ(randomInRange(3, 9), 9);
  EXPECT_EQ(randomInRange(5, 5), 5);
}

TEST_F(RandomTest, DefaultSourceIsUniform) {
  seedRandom(42);
  int counts[2] = {0, 0};
  for (int i = 0; i < 20000; ++i) {
    const int32_t v = randomInRange(0, 1);
    ASSERT_TRUE(v == 0 || v == 1);
    ++counts[v];
  }
  // With seed 42, the 20 000 draws of 0 or 1 must give a count of zeros within 400 of half.
  EXPECT_NEAR(counts[0], 10000, 400);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(randomInRange(5, 5), 5);
}
