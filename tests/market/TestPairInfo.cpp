// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "PairInfo.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

// Sixteen rows of a pair information file; the fourth is USDJPY.
std::string pairRows() {
  // Each row is id, name, format, factor, digits and spread. Yen-quoted pairs get three decimals
  // and the factor 0.001, the others five decimals and 0.00001. Row i's spread is 10 + i, so
  // USDJPY in the fourth row gets 13. Lines end in CR LF.
  std::string text;
  for (int i = 0; i < 16; ++i) {
    const bool yen = quoteCurrency(fromOrdinal<Pair>(i)) == "JPY";
    text += std::to_string(i) + "," + toString(fromOrdinal<Pair>(i)) + "," +
            (yen ? "0.000,0.001,3," : "0.00000,0.00001,5,") + std::to_string(10 + i) + "\r\n";
  }
  return text;
}

class PairInfoTest : public ::testing::Test {
protected:
  TempDir dir;
};

}  // namespace

TEST_F(PairInfoTest, RatesBecomePricesAndTexts) {
  PairList list(dir.write("pairinfo.txt", pairRows()));
  // The free functions below read the list that this scope installs, not the local list directly.
  const PairListScope installed(&list);
  const Pair usdjpy(Pair::USDJPY);
  EXPECT_EQ(list.count(), 16);
  // 92345 times the factor 0.001 is 92.345, printed with the row's three-decimal format.
  EXPECT_EQ(rateToString(usdjpy, 92345), "92.345");
  EXPECT_DOUBLE_EQ(rateToPrice(usdjpy, 92345), 92.345);
  EXPECT_EQ(spreadOf(usdjpy), 13);
  EXPECT_EQ(rateFormatOf(usdjpy), "0.000");
  EXPECT_EQ(rateToString(Pair::EURUSD, 135790), "1.35790");
}

// Rows are matched by position, not by id or name. Row 0 gives EURUSD the format 0.000, so 92345
// prints as 92.345. Row 3 gives USDJPY the format 0.00 and factor 0.01, so 12345 prints as 123.45.
// A pair past the four rows throws IndexError.
TEST_F(PairInfoTest, RowsMatchPairsByPositionAndFieldsAreTrimmed) {
  // The first row names USDJPY but belongs to EURUSD; the fourth row has blanks around its fields.
  const std::string text =
      "3,USDJPY,0.000,0.001,3,0\n"
      "1,x,0.0,0.1,1,1\n"
      "2,x,0.0,0.1,1,2\n"
      " 9 ,  ABCDEF , 0.00 ,  0.01 , 2 ,  0 \n";
  PairList list(dir.write("pairinfo.txt", text));
  const PairListScope installed(&list);
  EXPECT_EQ(spreadOf(Pair::EURUSD), 0);
  EXPECT_EQ(rateToString(Pair::EURUSD, 92345), "92.345");
  EXPECT_EQ(rateToString(Pair::USDJPY, 12345), "123.45");
  EXPECT_EQ(spreadOf(Pair::USDJPY), 0);
  EXPECT_THROW(spreadOf(Pair::EURGBP), IndexError);
}

// A missing file is not an error here: the list is just empty, and any lookup then throws
// IndexError.
TEST_F(PairInfoTest, MissingFileLeavesTheListEmpty) {
  PairList list(dir.file("nothing.txt"));
  const PairListScope installed(&list);
  EXPECT_EQ(list.count(), 0);
  EXPECT_THROW(rateFactorOf(Pair::USDJPY), IndexError);
}

TEST_F(PairInfoTest, BadLinesNameTheFileAndLine) {
  struct Row {
    const char* text;
    const char* message;
  };
  // An empty second line counts as a row of 0 fields rather than being skipped. Each expected text
  // is searched for inside the message, so it may stop short of the whole sentence.
  const Row rows[] = {{"0,a,0.0,0.1,1,1\n0,a,0.0,0.1,1\n", "line 2: 5 fields, 6 expected"},
                      {"0,a,0.0,0.1,1,1\n\n", "line 2: 0 fields, 6 expected"},
                      {"0,a,0.0,0.1x,1,1\n", "line 1 field 4: '0.1x' is not a valid number"},
                      {"0,a,0.0,0.1,1,wide\n", "line 1 field 6: 'wide' is not a valid integer"},
                      // Factors that would turn every price into garbage.
                      {"0,a,0.0,0.1,1,1\n0,a,0.0,inf,1,1\n", "line 2 field 4: the rate factor 'inf' is not"},
                      {"0,a,0.0,nan,1,1\n", "line 1 field 4: the rate factor 'nan'"},
                      {"0,a,0.0,1e308,1,1\n", "line 1 field 4: the rate factor '1e308'"},
                      {"0,a,0.0,-0.001,1,1\n", "line 1 field 4: the rate factor '-0.001'"},
                      {"0,a,0.0,0,1,1\n", "line 1 field 4: the rate factor '0'"}};
  for (const Row& r : rows) {
    // The same name is rewritten on each pass, so the path in the message is that of the row under
    // test.
    const std::string file = dir.write("pairinfo.txt", r.text);
    try {
      PairList list(file);
      // Reached only when the constructor accepted a bad file.
      ADD_FAILURE() << r.text;
    } catch (const std::exception& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file), std::string::npos) << message;
      EXPECT_NE(message.find(r.message), std::string::npos) << message;
    }
  }
}

TEST_F(PairInfoTest, ShippedFileDescribesAllPairs) {
  // Reads the data file kept in the source tree, so this test checks that file's content rather
  // than the parser.
  PairList list(std::string(CANDORA_SOURCE_DIR) + "/data/etc/pairinfo.txt");
  const PairListScope installed(&list);
  ASSERT_EQ(list.count(), 16);
  for (uint8_t i = 0; i < 16; ++i) {
    const Pair pair = fromOrdinal<Pair>(i);
    SCOPED_TRACE(toString(pair));
    EXPECT_EQ(list.at(i).name, toString(pair));
    const bool yen = quoteCurrency(pair) == "JPY";
    // Yen-quoted pairs must carry 0.001 and all others 0.00001, and every spread must lie between
    // 1 and 49.
    EXPECT_DOUBLE_EQ(rateFactorOf(pair), yen ? 0.001 : 0.00001);
    EXPECT_GT(spreadOf(pair), 0);
    EXPECT_LT(spreadOf(pair), 50);
  }
}
