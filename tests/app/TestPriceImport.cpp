// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's import proposes and shows before the data builder runs.

#include <gtest/gtest.h>

#include "PriceImport.h"

using namespace candora;

// Each case pairs a path and the file's first lines with the pair guessPairOf should propose, or
// nullopt when neither the name nor the columns name one; the failing file is printed beside the
// mismatch.
TEST(PriceImport, ThePairIsProposedFromTheFileNameElseFromItsColumns) {
  struct Case {
    std::string file, head;
    std::optional<Pair> pair;
  };
  // The third case shows that only the last path component is read: a gbp-jpy folder yields
  // nothing. The fourth finds USD_JPY under a Pair column that is neither the first nor beside the
  // time.
  const Case cases[] = {
      {"/home/u/EURUSD_M1.csv", "", Pair::EURUSD},
      {"eur_usd-h1.csv", "", Pair::EURUSD},
      {"/data/gbp-jpy/bars.csv", "time,open\n", std::nullopt},  // only the file's own name counts
      {"export.csv", ",volume,time,Open,High,Low,Close,Pair\n0,716,2019-11-08T12:00:00Z,1,1,1,1,USD_JPY\n",
       Pair::USDJPY},
      {"ASCII_AUDJPY_M1_202001.csv", "", Pair::AUDJPY},
      {"prices.csv", "2008.03.05,10:00,106.1,106.2,106.0,106.1\n", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto guessed = guessPairOf(c.file, c.head);
    EXPECT_EQ(guessed, c.pair) << c.file;
  }
}

TEST(PriceImport, ALongReportKeepsItsFirstLinesAndItsSummary) {
  std::string report;
  for (int n = 1; n <= 30; ++n) report += "\"f.csv\" line " + std::to_string(n) + ": skipped\n";
  report += "EURUSD: 100 bars read\nwrote 9 price files\n";
  const std::string text = shortReport(report);
  EXPECT_TRUE(text.starts_with("\"f.csv\" line 1: skipped\n")) << text;
  EXPECT_NE(text.find("line 6: skipped\n…\n"), std::string::npos) << text;
  EXPECT_NE(text.find("EURUSD: 100 bars read\nwrote 9 price files\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("line 7: skipped"), std::string::npos) << text;
  // A report of one line comes back unchanged.
  EXPECT_EQ(shortReport("one line\n"), "one line\n");
}
