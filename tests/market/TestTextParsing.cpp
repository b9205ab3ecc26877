// SPDX-License-Identifier: GPL-3.0-or-later
// Reading text: numbers, fields, blanks, encodings and files, as every reader of the program and of
// the data tool takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Errors.h"
#include "TestSupport.h"
#include "TextParsing.h"

using namespace candora;
using namespace std::string_view_literals;

// Commas and blanks both separate fields, blanks around a field are dropped, and empty fields
// between or after commas are kept. Inside quotes a comma is text and a doubled quote is one
// quote. Text right after a closing quote joins the field, an unclosed quote runs to the end, and
// an empty or blank line gives no fields.
TEST(CommaText, SplitsOnCommasAndBlanksWithQuotes) {
  using V = std::vector<std::string>;
  struct Row {
    const char* line;
    V fields;
  };
  const Row rows[] = {{"1,2,3", V{"1", "2", "3"}},
                      {" 1 , 2 ,3 ", V{"1", "2", "3"}},
                      {"a b", V{"a", "b"}},
                      {"1,,3", V{"1", "", "3"}},
                      {"1,2,", V{"1", "2", ""}},
                      {",1", V{"", "1"}},
                      {"\"a, b\",c", V{"a, b", "c"}},
                      {"\"say \"\"hi\"\"\"", V{"say \"hi\""}},
                      {"\"ab\"cd,e", V{"abcd", "e"}},
                      {"\"open to the end", V{"open to the end"}},
                      {"\"\",x", V{"", "x"}},
                      {"", V{}},
                      {"  ", V{}}};
  for (const Row& r : rows) EXPECT_EQ(splitCommaText(r.line), r.fields) << r.line;
}

TEST(CommaText, FieldsStayReadableWhileTheReaderLives) {
  // Quoted fields are unquoted into the reader; reading more of them must not move the earlier ones.
  const std::string line = R"("a""b",plain,"c""d","e""f""g",x)";
  CommaTextFields reader(line);
  std::vector<std::string_view> fields;
  while (const auto field = reader.next()) fields.push_back(*field);
  // next gives an empty optional after the last field. The views are compared only after all of
  // them are read, so the earlier ones must still point at their text.
  EXPECT_EQ(fields, (std::vector<std::string_view>{"a\"b", "plain", "c\"d", "e\"f\"g", "x"}));
}

// parseInt64 takes the whole text: at most one sign, decimal digits only, no blanks and no hex
// prefix. A value beyond 64 bits gives nothing.
TEST(Numbers, WholeTextOrNothing) {
  struct IntCase {
    std::string_view text;
    std::optional<int64_t> value;
  };
  const IntCase integers[] = {{"-999999", -999999},
                              {"+7", 7},
                              {"0", 0},
                              {"99999999999", 99999999999},
                              {"1.5", std::nullopt},
                              {" 1", std::nullopt},
                              {"1 ", std::nullopt},
                              {"", std::nullopt},
                              {"+", std::nullopt},
                              {"-", std::nullopt},
                              {"+-5", std::nullopt},
                              {"++5", std::nullopt},
                              {"0x10", std::nullopt},
                              {"99999999999999999999", std::nullopt}};
  for (const IntCase& c : integers) {
    EXPECT_EQ(parseInt64(c.text), c.value) << c.text;
    // parseInt must agree with parseInt64 wherever the value fits an int. 99999999999 does not
    // fit, so parseInt must give nothing for it.
    const bool fitsInt =
        c.value && *c.value >= std::numeric_limits<int>::min() && *c.value <= std::numeric_limits<int>::max();
    EXPECT_EQ(parseInt(c.text), fitsInt ? std::optional<int>(static_cast<int>(*c.value)) : std::nullopt) << c.text;
  }
  // parseDigits takes a base, reads either letter case and refuses any sign.
  EXPECT_EQ(parseDigits("0042"), 42u);
  EXPECT_EQ(parseDigits("fF", 16), 255u);
  EXPECT_EQ(parseDigits("+1"), std::nullopt);
  EXPECT_EQ(parseDigits("-1"), std::nullopt);

  // decimal is what parseDecimal gives and number is what parseDouble gives. Only parseDouble
  // accepts an exponent and inf. Neither accepts a comma, a hex float, a second point or a point
  // without digits.
  struct NumberCase {
    std::string_view text;
    std::optional<double> decimal, number;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const NumberCase numbers[] = {{"0.001", 0.001, 0.001},
                                {"-1.5", -1.5, -1.5},
                                {"+2", 2.0, 2.0},
                                {".5", 0.5, 0.5},
                                {"7.", 7.0, 7.0},
                                {"1e3", std::nullopt, 1000.0},
                                {"inf", std::nullopt, inf},
                                {"0,001", std::nullopt, std::nullopt},
                                {"1.2.3", std::nullopt, std::nullopt},
                                {".", std::nullopt, std::nullopt},
                                {"+-1", std::nullopt, std::nullopt},
                                {"", std::nullopt, std::nullopt},
                                {" 1", std::nullopt, std::nullopt},
                                {"0x1p3", std::nullopt, std::nullopt}};
  for (const NumberCase& c : numbers) {
    EXPECT_EQ(parseDecimal(c.text), c.decimal) << c.text;
    EXPECT_EQ(parseDouble(c.text), c.number) << c.text;
  }
  // NaN is checked separately because it never compares equal, not even to itself.
  EXPECT_TRUE(parseDouble("nan") && std::isnan(*parseDouble("nan")));
}

TEST(Numbers, DecimalsReadAsTheNearestDouble) {
  // The double a C++ literal of the same digits gives, to the bit: prices and rate factors are
  // compared and rounded on these values.
  const std::pair<std::string_view, double> cases[] = {{"106.123", 106.123},
                                                       {"109.398", 109.398},
                                                       {"0.00001", 0.00001},
                                                       {"1.35791", 1.35791},
                                                       {"8908.8065", 8908.8065},
                                                       {"0.1", 0.1},
                                                       {"0.3", 0.3},
                                                       {"2.675", 2.675},
                                                       {"123456789.987654321", 123456789.987654321},
                                                       {"1.0000000000000002", 1.0000000000000002},
                                                       {"9007199254740993", 9007199254740993.0}};
  // Both readers must give, for each text, the same double as the literal beside it. This includes
  // texts such as 123456789.987654321, which has more digits than a double keeps, and
  // 9007199254740993, which lies past the integers a double holds exactly.
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(parseDecimal(text), value) << text;
    EXPECT_EQ(parseDouble(text), value) << text;
  }
}

TEST(Numbers, ThrowingReadersNameWhatTheyRead) {
  // Without a context the readers just return the value; with one, the context starts the error
  // message.
  EXPECT_EQ(toInt("-999999"), -999999);
  EXPECT_DOUBLE_EQ(toDouble("0.001"), 0.001);
  // The message is the context, a colon, the quoted text and the reason. A number too large for an
  // int gets its own reason, distinct from text that is no integer at all.
  const std::pair<std::string, std::string> failures[] = {
      {"x", "pairinfo.txt line 3 field 1: 'x' is not a valid integer"},
      {"99999999999", "pairinfo.txt line 3 field 1: '99999999999' is out of the integer range"},
  };
  for (const auto& [text, message] : failures) {
    try {
      toInt(text, "pairinfo.txt line 3 field 1");
      ADD_FAILURE() << text;
    } catch (const ConvertError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
  try {
    // A comma used as the decimal point does not make a valid number.
    toDouble("0,001", "rate factor");
    ADD_FAILURE();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "rate factor: '0,001' is not a valid number");
  }
}

TEST(Fields, SplitAtOneSeparatorKeepsBlanksAndEmptyParts) {
  using V = std::vector<std::string_view>;
  // Unlike splitCommaText, splitAt splits at one separator only and keeps blanks inside parts. An
  // empty text yields one empty part rather than none.
  EXPECT_EQ(splitAt("a,,b", ','), (V{"a", "", "b"}));
  EXPECT_EQ(splitAt("2008-03-05 10:00;1.5", ';'), (V{"2008-03-05 10:00", "1.5"}));
  EXPECT_EQ(splitAt("x,", ','), (V{"x", ""}));
  EXPECT_EQ(splitAt("", ','), (V{""}));
  // Built by concatenation because a hex escape takes every hex digit after it: written as one
  // literal, \x01 followed by a would become a single character. trimmed drops blanks, tabs,
  // control characters and DEL from both ends and keeps the inner space.
  const std::string padded = std::string(" \t\x01") + "a b\x7f\r\n";
  EXPECT_EQ(trimmed(padded), "a b");
  EXPECT_EQ(trimmed(" \r\n"), "");
}

TEST(Encodings, ByteOrderMarksChooseTheDecoding) {
  EXPECT_EQ(byteOrderMark("\xEF\xBB\xBFx")->encoding, TextEncoding::Utf8);
  // The sv literals keep the embedded zero bytes, at which a plain string literal would end.
  EXPECT_EQ(byteOrderMark("\xFF\xFEx\0"sv)->encoding, TextEncoding::Utf16LittleEndian);
  EXPECT_EQ(byteOrderMark("\xFE\xFF\0x"sv)->encoding, TextEncoding::Utf16BigEndian);
  EXPECT_FALSE(byteOrderMark("plain"));
  // Only a UTF-8 mark is stripped; a UTF-16 mark is left in place.
  EXPECT_EQ(withoutUtf8Mark("\xEF\xBB\xBFid,x"), "id,x");
  EXPECT_EQ(withoutUtf8Mark("\xFF\xFEid"), "\xFF\xFEid");

  // "A", "é", U+1F600 as a surrogate pair, a lone high surrogate, and an odd last byte.
  const std::string_view littleEndian = "A\0\xE9\0\x3D\xD8\x00\xDE\x00\xD8Z"sv;
  // The little-endian bytes decode to A, é, one surrogate pair, and a lone high surrogate that
  // becomes U+FFFD. The odd trailing byte adds nothing.
  EXPECT_EQ(utf16ToUtf8(littleEndian, std::endian::little), "A\u00E9\U0001F600\uFFFD");
  const std::string_view bigEndian = "\0A\0\xE9\xD8\x3D\xDE\x00\xDC\x00"sv;  // a lone low surrogate last
  // In the big-endian case, the lone low surrogate at the end likewise becomes U+FFFD.
  EXPECT_EQ(utf16ToUtf8(bigEndian, std::endian::big), "A\u00E9\U0001F600\uFFFD");

  // ASCII text as the bytes of a file: a mark, then each character in two bytes.
  const auto utf16File = [](std::string_view text, std::endian order) {
    // Serves for ASCII only: each byte is paired with a zero byte in the chosen order.
    const bool little = order == std::endian::little;
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
  };
  // One output string is handed to every call. UTF-8 with a mark, both UTF-16 orders and plain
  // text must all come out as 1,2.
  std::string decoded;
  const std::string utf8File = std::string("\xEF\xBB\xBF") + "1,2";
  EXPECT_EQ(decodeText(utf8File, decoded), "1,2");
  EXPECT_EQ(decodeText(utf16File("1,2", std::endian::little), decoded), "1,2");
  EXPECT_EQ(decodeText(utf16File("1,2", std::endian::big), decoded), "1,2");
  EXPECT_EQ(decodeText("1,2", decoded), "1,2");
}

TEST(TextFiles, ReadsLinesWithEitherLineEnd) {
  candora::testing::TempDir dir;
  const std::string file = dir.write("a.txt", "one\r\ntwo\nthree");
  // CR LF and LF both end a line, and a last line without a line end is kept.
  EXPECT_EQ(readTextLines(file), (std::vector<std::string>{"one", "two", "three"}));
  // A missing file throws FileError.
  EXPECT_THROW(readTextLines(dir.file("missing.txt")), FileError);
}

TEST(TextFiles, MessagesQuoteLongFieldsByTheirStart) {
  // Fields are shown in single quotes, and 50 digits are cut to their first 40 followed by an
  // ellipsis.
  EXPECT_EQ(quoteField("12a"), "'12a'");
  EXPECT_EQ(quoteField(std::string(50, '9')), "'" + std::string(40, '9') + "…'");
  // Cut between characters: 13 three-byte characters are 39 bytes, the 14th would cross byte 40.
  std::string kana;
  for (int i = 0; i < 20; ++i) kana += "\u3042";
  // Each U+3042 is three bytes, so 20 of them are 60 bytes and the cut falls at byte 39.
  EXPECT_EQ(quoteField(kana), "'" + kana.substr(0, 39) + "…'");
  // fileLine puts the name in double quotes before the line number.
  EXPECT_EQ(fileLine("pairinfo.txt", 3), "\"pairinfo.txt\" line 3");
}
