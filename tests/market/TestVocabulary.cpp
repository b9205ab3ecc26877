// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "LanguageScope.h"
#include "DateTime.h"
#include "Vocabulary.h"
#include "PairInfo.h"

using namespace candora;
using candora::testing::LanguageScope;
using candora::testing::MessageRecorder;

// Lookup trims surrounding spaces and tabs but stays case-sensitive, and an inner space is not
// trimmed, so "USD JPY" misses. None of these lookups posts a message, including the misses.
TEST(Vocabulary, PairNamesMatchAfterTrimmingOnly) {
  MessageRecorder box;
  EXPECT_EQ(pairFromName(" USDJPY "), Pair::USDJPY);
  EXPECT_EQ(pairFromName("USDJPY\t"), Pair::USDJPY);
  EXPECT_EQ(pairFromName("usdjpy"), std::nullopt);
  EXPECT_EQ(pairFromName("USD JPY"), std::nullopt);
  EXPECT_TRUE(box.messages.empty());
}

// The base currency is the pair name's first half and the quote currency its second, e.g. EUR and
// USD of EURUSD.
TEST(Vocabulary, PairCurrencies) {
  EXPECT_EQ(baseCurrency(Pair::EURUSD), "EUR");
  EXPECT_EQ(quoteCurrency(Pair::EURUSD), "USD");
  EXPECT_EQ(toString(Pair::NZDJPY), "NZDJPY");
  EXPECT_EQ(baseCurrency(Pair::CHFJPY), "CHF");
}

TEST(Vocabulary, TimeStepsTable) {
  struct Row {
    TimeStep step;
    int32_t minutes;
    const char* english;
    const char* japanese;
    const char* span;
  };
  // Each row's minutes follow from its span: 12 hours is 12 × 60 = 720, 7 days is 7 × 1440 = 10080
  // and 30 days is 30 × 1440 = 43200.
  const Row rows[] = {
      {TimeStep::M1, 1, "1 minute", "1分足", "1分間"},   {TimeStep::M5, 5, "5 minutes", "5分足", "5分間"},
      {TimeStep::H1, 60, "1 hour", "1時間足", "1時間"},  {TimeStep::H12, 720, "12 hours", "12時間足", "12時間"},
      {TimeStep::D7, 10080, "7 days", "7日足", "7日間"}, {TimeStep::D30, 43200, "30 days", "30日足", "30日間"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.english);
    EXPECT_EQ(minutesOf(r.step), r.minutes);
    EXPECT_EQ(toCandleString(r.step), r.english);
    EXPECT_EQ(toString(r.step), r.span);
    // The scope lives only to the end of each pass, so the next row's English checks run in the
    // default language again.
    const LanguageScope japanese("ja");
    EXPECT_EQ(toCandleString(r.step), r.japanese);
    // The span text names price files: no language changes it.
    EXPECT_EQ(toString(r.step), r.span);
  }
  // The files keep a step by its ordinal: the enumerators stand in the order of the table.
  EXPECT_EQ(ordinal(TimeStep::H1), 5);
  // With H1 at 5 and D30 at 13 there are fourteen steps, which is why TimeStep(14) is the first
  // ordinal rejected below.
  EXPECT_EQ(ordinal(TimeStep::D30), 13);
  // The unit word is the same one that ends each span text, e.g. the "時間" of "12時間".
  EXPECT_EQ(spanText(TimeUnit::Hour), "時間");
}

// A bad ordinal throws IndexError whose text names both the function and the ordinal.
TEST(Vocabulary, OutOfRangeOrdinalsAreThrownNamingTheOperation) {
  MessageRecorder box;
  // Returning a marker string rather than failing lets a missing throw show up as a mismatch
  // against the expected text.
  const auto thrown = [](const auto& call) {
    try {
      call();
    } catch (const IndexError& e) {
      return std::string(e.what());
    }
    return std::string("nothing thrown");
  };
  EXPECT_EQ(thrown([] { toString(Pair(16)); }), "toString(Pair): ordinal 16 is outside its values");
  EXPECT_EQ(thrown([] { minutesOf(TimeStep(14)); }), "minutesOf(TimeStep): ordinal 14 is outside its values");
  EXPECT_EQ(thrown([] { toString(CalcPeriod(16)); }), "toString(CalcPeriod): ordinal 16 is outside its values");
  EXPECT_EQ(thrown([] { isBarPeriod(CalcPeriod(16)); }), "isBarPeriod(CalcPeriod): ordinal 16 is outside its values");
  EXPECT_EQ(thrown([] { toRgb(ChartColor(15)); }), "toRgb(ChartColor): ordinal 15 is outside its values");
  EXPECT_EQ(thrown([] { periodGroup(CalcValueType(8)); }),
            "periodGroup(CalcValueType): ordinal 8 is outside its values");
  // A step without a score scale gives nullopt instead of throwing.
  EXPECT_EQ(scoreTimeScaleOf(TimeStep::M2), std::nullopt);
  EXPECT_TRUE(box.messages.empty());

  // These two lookups fall back quietly instead of throwing: Position(4) gives empty text, and
  // ScoreTimeScale(6), one past the six scales mapped below, gives time-step ordinal 0.
  box.messages.clear();
  EXPECT_EQ(toString(Position(4)), "");
  EXPECT_EQ(ordinal(toTimeStep(ScoreTimeScale(6))), 0);
  EXPECT_TRUE(box.messages.empty());
}

TEST(Vocabulary, OrdinalStringsRoundTripAndRejectNonIntegers) {
  const Position position = fromOrdinalText<Position>("2", "Position");
  EXPECT_EQ(toString(position), "Stay");
  EXPECT_EQ(ordinalText(position), "2");
  // 261 = 256 + 5, and 5 is the ordinal of H1.
  EXPECT_EQ(fromOrdinalText<TimeStep>("261", "TimeStep"), TimeStep::H1);  // only the low byte is kept
  EXPECT_EQ(fromOrdinal<TimeStep>(261), TimeStep::H1);
  // Trailing letters and empty text are both rejected rather than read as a partial or zero
  // number.
  EXPECT_THROW(fromOrdinalText<Pair>("3a", "Pair"), ConvertError);
  EXPECT_THROW(fromOrdinalText<Pair>("", "Pair"), ConvertError);
}

TEST(Vocabulary, ChartValueKindsAndPeriods) {
  MessageRecorder box;
  // There is one group per ChartValueType ordinal, read by index, so the count of value types must
  // not exceed these seven entries.
  const int groups[] = {0, 1, 2, 2, 1, 1, 1};
  for (int k = 0; k < kChartValueTypeCount; ++k) EXPECT_EQ(periodGroup(fromOrdinal<ChartValueType>(k)), groups[k]) << k;
  EXPECT_EQ(firstLine(ChartValueType::Band2), LineType::UpperBand2);
  EXPECT_EQ(secondLine(ChartValueType::Band2), LineType::LowerBand2);
  EXPECT_EQ(ordinal(LineType::LowerBand2), 8);
  EXPECT_TRUE(box.messages.empty());
  // Maximum has no second line. This throw is checked after the message check, so it is not
  // covered by that check.
  EXPECT_THROW(secondLine(ChartValueType::Maximum), IndexError);

  // Ordinals 0 to 5 count in bars, and every later period counts in days.
  for (int p = 0; p < kCalcPeriodCount; ++p) EXPECT_EQ(isBarPeriod(fromOrdinal<CalcPeriod>(p)), p <= 5) << p;
  // Each word list runs in the order of the checks below: Bars5, Days1, Days720, Band1 and Close.
  const std::pair<const char*, std::vector<std::string>> languages[] = {
      {"en", {"5 bars", "1 day", "720 days", "Moving average ±1 SD", "Close"}},
      // The extra-charts dialog's words of the first edition, exactly.
      {"ja", {"5 Bar", "1 日", "720 日", "移動平均±1SD", "終値"}}};
  for (const auto& [code, words] : languages) {
    const LanguageScope language(code);
    EXPECT_EQ(toString(CalcPeriod::Bars5), words[0]) << code;
    EXPECT_EQ(toString(CalcPeriod::Days1), words[1]) << code;
    EXPECT_EQ(toString(CalcPeriod::Days720), words[2]) << code;
    EXPECT_EQ(toString(ChartValueType::Band1), words[3]) << code;
    EXPECT_EQ(toString(ChartValueType::Close), words[4]) << code;
  }
  EXPECT_EQ(toRgb(ChartColor::SkyBlue), Rgb(0xA6CAF0));
}

TEST(Vocabulary, ScoreTimeScalesBothWays) {
  // Scale n maps to the time step with this ordinal, and mapping back must return n. Ordinal 5
  // here is H1.
  const int steps[] = {0, 2, 4, 5, 7, 9};
  for (int n = 0; n < kScoreTimeScaleCount; ++n) {
    const ScoreTimeScale scale = fromOrdinal<ScoreTimeScale>(n);
    EXPECT_EQ(ordinal(toTimeStep(scale)), steps[n]);
    EXPECT_EQ(scoreTimeScaleOf(toTimeStep(scale)), scale);
  }
}

TEST(BarGrid, FloorsOntoTheGridAnchoredAt2007) {
  const TimeStep hour = TimeStep::H1, week = TimeStep::D7;
  // An hour step keeps only the hour, so 01:59 floors to 01:00.
  EXPECT_EQ(floorToTimeStep(minutesOf(2007, 1, 1, 1, 59), hour), minutesOf(2007, 1, 1, 1, 0));
  // A stride of 397 minutes divides neither an hour nor a day, so the samples hit many times of
  // day across the week. Every one must floor to the boundary of 8 January.
  for (int32_t t = minutesOf(2007, 1, 8); t <= minutesOf(2007, 1, 14, 23, 59); t += 397)
    EXPECT_EQ(floorToTimeStep(t, week), minutesOf(2007, 1, 8));
  EXPECT_EQ(floorToTimeStep(minutesOf(2007, 1, 14, 23, 59), week), minutesOf(2007, 1, 8));
  EXPECT_EQ(floorToTimeStep(minutesOf(2007, 1, 15), week), minutesOf(2007, 1, 15));
}

TEST(BarGrid, IndexAndTimeTruncateTowardZero) {
  const TimeStep hour = TimeStep::H1;
  const int32_t origin = kGridOrigin;
  // 119 minutes is 1.98 bars, which gives 1. Minus 119 gives −1 and not −2, so division truncates
  // rather than floors.
  EXPECT_EQ(timeToBarIndex(origin + 119, hour, origin), 1);
  EXPECT_EQ(timeToBarIndex(origin - 119, hour, origin), -1);
  // Five bars back is −5 × 60 = −300 minutes from the origin.
  EXPECT_EQ(barIndexToTime(-5, hour, origin), origin - 300);
}

TEST(Sessions, GroupsAndBarsAfter) {
  struct Row {
    int session, group, barsAfter;
  };
  // Sessions 1 to 5 are group 0 with 10 bars after, 6 is group 1 with 20, 15 is group 2 with 30,
  // and 16 to 20 are group 3 with 40. Numbers outside 1 to 20 give group 0 and 0 bars.
  const Row rows[] = {{1, 0, 10}, {5, 0, 10}, {6, 1, 20}, {15, 2, 30}, {16, 3, 40}, {20, 3, 40}, {0, 0, 0}, {21, 0, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(sessionNoToGroup(r.session), r.group) << r.session;
    EXPECT_EQ(sessionNoToBarsAfter(r.session), r.barsAfter) << r.session;
  }
}

TEST(Text, RemoveTrailingComma) {
  EXPECT_EQ(removeTrailingComma("1,2,"), "1,2");
  EXPECT_EQ(removeTrailingComma("1,2"), "1,2");
  // Only one comma is removed, so ",," keeps its first.
  EXPECT_EQ(removeTrailingComma(",,"), ",");
  EXPECT_EQ(removeTrailingComma(""), "");
}
