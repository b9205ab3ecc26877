// SPDX-License-Identifier: GPL-3.0-or-later
// The extra line chart setups: their text form, display texts and colours.
#include <gtest/gtest.h>

#include "Errors.h"
#include "LanguageScope.h"
#include "LineChartSetupList.h"
#include "TestSupport.h"

namespace candora::testing {
namespace {

// Reduces each setup to its pair of ordinals, value type first and period second, so the tests
// compare plain integers rather than enum values.
std::vector<std::pair<int, int>> ordinals(const LineChartSetupList& list) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < list.count(); ++i)
    out.emplace_back(ordinal(list.at(i).chartValueType), ordinal(list.at(i).calcPeriod));
  return out;
}

TEST(LineChartSetupList, ReadsTheCommaTextInPairsAndSaysWhatItLeftOut) {
  struct Case {
    std::string text;
    std::vector<std::pair<int, int>> setups;
    std::string leftOut;  // a part of the notice; none when empty
  };
  // The last case expects 258 to come back as period 2, that is 258 − 256, since the ordinal is
  // read one byte wide.
  const Case cases[] = {
      {"", {}, ""},
      {"1,2", {{1, 2}}, ""},
      {"1,2,5", {{1, 2}}, "'1,2,5' has an odd number of items: its last item, '5', has no partner"},
      {"1,2,5,2,", {{1, 2}, {5, 2}}, ""},  // the empty item after a trailing comma is no item
      {" 1 , 2  5,\"2\" ", {{1, 2}, {5, 2}}, ""},
      {"3,15,6,258", {{3, 15}, {6, 2}}, ""},  // one byte wide
  };
  LineChartSetupList list;
  // Every case starts from a list that already holds an extra setup, so a pass also shows that
  // loading replaces the list instead of appending to it.
  for (const Case& c : cases) {
    list.add(ChartValueType::Band3, CalcPeriod::Bars10);  // replaced by what the text holds
    const std::string leftOut = list.loadSettingsText(c.text);
    EXPECT_EQ(ordinals(list), c.setups) << "'" << c.text << "'";
    // An empty expected notice demands no notice at all; otherwise the notice need only contain
    // the expected words.
    if (c.leftOut.empty()) EXPECT_EQ(leftOut, "") << "'" << c.text << "'";
    else EXPECT_NE(leftOut.find(c.leftOut), std::string::npos) << leftOut;
  }
}

TEST(LineChartSetupList, HoldsNoMoreSetupsThanAChartCanShowAndSaysSoOnce) {
  std::string text;
  // This builds 300000 pairs alternating "1,2" and "3,3", far beyond kMaxCount; the 30th pair (i =
  // 29, odd) is "3,3", which is why the kept list ends with {3, 3}.
  for (int i = 0; i < 300000; ++i) text += i % 2 ? "3,3," : "1,2,";
  LineChartSetupList list;
  const std::string leftOut = list.loadSettingsText(text);
  ASSERT_EQ(list.count(), LineChartSetupList::kMaxCount);
  EXPECT_EQ(ordinals(list).back(), (std::pair<int, int>{3, 3}));
  EXPECT_NE(leftOut.find("more than 30 extra line charts"), std::string::npos) << leftOut;
  EXPECT_NE(leftOut.find("the first 30 are kept"), std::string::npos) << leftOut;
  EXPECT_TRUE(list.isFull());
  // A full list refuses another setup by returning false and keeps its count.
  EXPECT_FALSE(list.add(ChartValueType::Close, CalcPeriod::Bars5));
  EXPECT_EQ(list.count(), LineChartSetupList::kMaxCount);
  // A full list written and read back is whole, with nothing to say.
  EXPECT_EQ(list.loadSettingsText(list.toSettingsText()), "");
  EXPECT_EQ(list.count(), LineChartSetupList::kMaxCount);
}

TEST(LineChartSetupList, WritesTheOrdinalsCommaSeparated) {
  LineChartSetupList list;
  EXPECT_EQ(list.toSettingsText(), "");
  list.add(ChartValueType::Close, CalcPeriod::Bars5);
  EXPECT_EQ(list.toSettingsText(), "0,0");
  list.loadSettingsText("1,2,5,2");
  EXPECT_EQ(list.toSettingsText(), "1,2,5,2");
  // Replacing the second setup gives ordinals 3 and 12 for Maximum and Days60, as the expected
  // text shows.
  list.setItem(1, ChartValueType::Maximum, CalcPeriod::Days60);
  EXPECT_EQ(list.toSettingsText(), "1,2,3,12");
}

TEST(LineChartSetupList, ANonNumberKeepsTheSetupsBeforeItAndNamesItself) {
  LineChartSetupList list;
  try {
    // The third item is not a number, so loading throws before the second pair is complete.
    list.loadSettingsText("1,2,x,3,4,5");
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("'x'"), std::string::npos) << e.what();
  }
  // The first pair, read before the bad item, stays in the list.
  EXPECT_EQ(ordinals(list), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST(LineChartSetupList, ASetupNoChartCanDrawIsRefusedOnceKeepingThoseBeforeIt) {
  // Each text opens with the valid pair 1,2 followed by a pair the list refuses; a fresh list per
  // text keeps the cases apart.
  for (const char* text : {"1,2,99,0", "1,2,3,16", "1,2,9,300", "1,2,4,6"}) {
    LineChartSetupList list;
    try {
      list.loadSettingsText(text);
      FAIL() << "no error for " << text;
    } catch (const ConvertError& e) {
      EXPECT_NE(std::string(e.what()).find("is no line chart"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ordinals(list), (std::vector<std::pair<int, int>>{{1, 2}})) << text;
  }
}

TEST(LineChartSetupList, ShowsKindAndPeriodButNoPeriodForTheClose) {
  const LineChartSetupRecord close{ChartValueType::Close, CalcPeriod::Bars40};
  // Maximum and the band show their period after a slash, while the close shows its kind alone.
  const LineChartSetupRecord maximum{ChartValueType::Maximum, CalcPeriod::Days30};
  const LineChartSetupRecord band{ChartValueType::Band2, CalcPeriod::Bars20};
  EXPECT_EQ(close.toString(), "Close");
  EXPECT_EQ(maximum.toString(), "Maximum / 30 days");
  EXPECT_EQ(band.toString(), "Moving average ±2 SD / 20 bars");
  // Japanese keeps the first edition's words.
  const LanguageScope japanese("ja");
  EXPECT_EQ(close.toString(), "終値");
  EXPECT_EQ(maximum.toString(), "最大値 / 30 日");
  EXPECT_EQ(band.toString(), "移動平均±2SD / 20 Bar");
}

TEST(LineChartSetupList, ColoursFollowThePlaceInTheList) {
  EXPECT_EQ(lineChartColor(0), Color32(0xFF00FFFF));  // aqua
  EXPECT_EQ(lineChartColor(1), Color32(0xFF0000FF));  // blue
  EXPECT_EQ(lineChartColor(2), Color32(0xFFFFFBF0));  // cream
  // The colours repeat every 15 places, so place 15 matches 0 and place 29 matches 14.
  EXPECT_EQ(lineChartColor(15), lineChartColor(0));
  EXPECT_EQ(lineChartColor(29), lineChartColor(14));
  // Deleting the first of three moves the others up to the first two places.
  LineChartSetupList list;
  list.loadSettingsText("1,1,2,2,3,3");
  list.deleteItem(0);
  EXPECT_EQ(ordinals(list), (std::vector<std::pair<int, int>>{{2, 2}, {3, 3}}));
  // After the deletion only two setups remain, so index 2 is out of range, as is −1 below.
  EXPECT_THROW(list.deleteItem(2), IndexError);
  EXPECT_THROW(list.at(-1), IndexError);
  list.clearAll();
  EXPECT_EQ(list.count(), 0);
}

}  // namespace
}  // namespace candora::testing
