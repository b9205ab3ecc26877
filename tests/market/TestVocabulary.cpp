#include <gtest/gtest.h>

#include "TestSupport.h"
#include "DateTime.h"
#include "Vocabulary.h"
#include "PairInfo.h"

using namespace candora;
using candora::testing::MessageRecorder;

TEST(Vocabulary, PairNamesMatchAfterTrimmingOnly) {
  MessageRecorder box;
  Pair pair(0);
  EXPECT_TRUE(pair.setStr(" USDJPY "));
  EXPECT_EQ(pair.ordinal(), 3);
  pair.setOrdinal(0);
  EXPECT_TRUE(pair.setStr("USDJPY\t"));
  EXPECT_EQ(pair.ordinal(), 3);
  EXPECT_TRUE(box.messages.empty());

  pair.setOrdinal(6);
  EXPECT_FALSE(pair.setStr("usdjpy"));
  EXPECT_EQ(pair.ordinal(), 6);
  EXPECT_TRUE(box.messages.empty());
}

TEST(Vocabulary, PairCurrencies) {
  EXPECT_EQ(Pair(Pair::EURUSD).baseCurrency(), "EUR");
  EXPECT_EQ(Pair(Pair::EURUSD).quoteCurrency(), "USD");
  EXPECT_EQ(Pair(Pair::NZDJPY).toString(), "NZDJPY");
  EXPECT_EQ(Pair(Pair::CHFJPY).baseCurrency(), "CHF");
}

TEST(Vocabulary, TimeStepsTable) {
  struct Row {
    uint8_t ordinal;
    int32_t minutes;
    const char* candle;
    const char* span;
  };
  const Row rows[] = {{0, 1, "1分足", "1分間"},       {2, 5, "5分足", "5分間"},      {5, 60, "1時間足", "1時間"},
                      {8, 720, "12時間足", "12時間"}, {11, 10080, "7日足", "7日間"}, {13, 43200, "30日足", "30日間"}};
  for (const Row& r : rows) {
    const TimeStep step(r.ordinal);
    SCOPED_TRACE(r.candle);
    EXPECT_EQ(step.minute(), r.minutes);
    EXPECT_EQ(step.toCandleString(), r.candle);
    EXPECT_EQ(step.toString(), r.span);
  }
  EXPECT_EQ(TimeUnit(1).spanText(), "時間");
}

TEST(Vocabulary, OutOfRangeOrdinalsAreThrownNamingTheOperation) {
  MessageRecorder box;
  const auto thrown = [](const auto& call) {
    try {
      call();
    } catch (const IndexError& e) {
      return std::string(e.what());
    }
    return std::string("nothing thrown");
  };
  EXPECT_EQ(thrown([] { Pair(16).toString(); }), "Pair.toString: ordinal 16 is outside its values");
  EXPECT_EQ(thrown([] { TimeStep(14).minute(); }), "TimeStep.minute: ordinal 14 is outside its values");
  EXPECT_EQ(thrown([] { CalcPeriod(16).toString(); }), "CalcPeriod.toString: ordinal 16 is outside its values");
  EXPECT_EQ(thrown([] { CalcPeriod(16).isBarPeriod(); }), "CalcPeriod.periodValue: ordinal 16 is outside its values");
  EXPECT_EQ(thrown([] { ChartColor(15).color(); }), "ChartColor.color: ordinal 15 is outside its values");
  EXPECT_EQ(thrown([] { CalcValueType(8).periodGroup(); }),
            "CalcValueType.periodGroup: ordinal 8 is outside its values");
  EXPECT_EQ(scoreTimeScaleOfTimeStep(1), std::nullopt);
  EXPECT_TRUE(box.messages.empty());

  box.messages.clear();
  EXPECT_EQ(Position(4).toString(), "");
  EXPECT_EQ(ScoreTimeScale(6).toTimeStep().ordinal(), 0);
  EXPECT_TRUE(box.messages.empty());
}

TEST(Vocabulary, OrdinalStringsRoundTripAndRejectNonIntegers) {
  Position position;
  position.setOrdinalString("2");
  EXPECT_EQ(position.toString(), "Stay");
  EXPECT_EQ(position.ordinalString(), "2");
  TimeStep step;
  step.setOrdinalString("261");  // only the low byte is kept
  EXPECT_EQ(step.ordinal(), 5);
  Pair pair(3);
  EXPECT_THROW(pair.setOrdinalString("3a"), ConvertError);
  EXPECT_THROW(pair.setOrdinalString(""), ConvertError);
  EXPECT_EQ(pair.ordinal(), 3);
}

TEST(Vocabulary, ChartValueKindsAndPeriods) {
  MessageRecorder box;
  const int groups[] = {0, 1, 2, 2, 1, 1, 1};
  for (uint8_t k = 0; k < 7; ++k) EXPECT_EQ(ChartValueType(k).periodGroup(), groups[k]) << int(k);
  EXPECT_EQ(ChartValueType(5).firstLine().ordinal(), 5);
  EXPECT_EQ(ChartValueType(5).secondLine().ordinal(), 8);
  EXPECT_TRUE(box.messages.empty());
  EXPECT_THROW(ChartValueType(3).secondLine(), IndexError);

  for (uint8_t p = 0; p < 16; ++p) EXPECT_EQ(CalcPeriod(p).isBarPeriod(), p <= 5) << int(p);
  EXPECT_EQ(CalcPeriod(0).toString(), "5 Bar");
  EXPECT_EQ(CalcPeriod(15).toString(), "720 日");
  EXPECT_EQ(ChartValueType(4).toString(), "移動平均±1SD");
  EXPECT_EQ(ChartColor(12).color(), Rgb(0xA6CAF0));
}

TEST(Vocabulary, ScoreTimeScalesBothWays) {
  const int steps[] = {0, 2, 4, 5, 7, 9};
  for (uint8_t n = 0; n < 6; ++n) {
    EXPECT_EQ(ScoreTimeScale(n).toTimeStep().ordinal(), steps[n]);
    EXPECT_EQ(scoreTimeScaleOfTimeStep(steps[n]), std::optional<int32_t>(n));
  }
}

TEST(BarGrid, FloorsOntoTheGridAnchoredAt2007) {
  const TimeStep hour(5), week(11);
  EXPECT_EQ(floorToTimeStep(minutesOf(2007, 1, 1, 1, 59), hour), minutesOf(2007, 1, 1, 1, 0));
  for (int32_t t = minutesOf(2007, 1, 8); t <= minutesOf(2007, 1, 14, 23, 59); t += 397)
    EXPECT_EQ(floorToTimeStep(t, week), minutesOf(2007, 1, 8));
  EXPECT_EQ(floorToTimeStep(minutesOf(2007, 1, 14, 23, 59), week), minutesOf(2007, 1, 8));
  EXPECT_EQ(floorToTimeStep(minutesOf(2007, 1, 15), week), minutesOf(2007, 1, 15));
}

TEST(BarGrid, IndexAndTimeTruncateTowardZero) {
  const TimeStep hour(5);
  const int32_t origin = kGridOrigin;
  EXPECT_EQ(timeToBarIndex(origin + 119, hour, origin), 1);
  EXPECT_EQ(timeToBarIndex(origin - 119, hour, origin), -1);
  EXPECT_EQ(barIndexToTime(-5, hour, origin), origin - 300);
}

TEST(Sessions, GroupsAndBarsAfter) {
  struct Row {
    int session, group, barsAfter;
  };
  const Row rows[] = {{1, 0, 10}, {5, 0, 10}, {6, 1, 20}, {15, 2, 30}, {16, 3, 40}, {20, 3, 40}, {0, 0, 0}, {21, 0, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(sessionNoToGroup(r.session), r.group) << r.session;
    EXPECT_EQ(sessionNoToBarsAfter(r.session), r.barsAfter) << r.session;
  }
}

TEST(Text, RemoveTrailingComma) {
  EXPECT_EQ(removeTrailingComma("1,2,"), "1,2");
  EXPECT_EQ(removeTrailingComma("1,2"), "1,2");
  EXPECT_EQ(removeTrailingComma(",,"), ",");
  EXPECT_EQ(removeTrailingComma(""), "");
}
