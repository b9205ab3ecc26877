// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading text, in one place for every reader of the program and its data tool: numbers, the
// fields of a line, blanks, the encodings a text file may come in, whole files as lines, and how a
// message names a field or a line.
//
// The parse… functions answer nothing for a text that is not wholly the value asked for; the
// to… functions throw ConvertError instead, for readers whose every failure is one message.

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace candora {

// --- numbers ----------------------------------------------------------------------------------
namespace parsing {

// The whole text as a T, or nothing. from_chars reads a leading "-" but no "+", so a "+" is taken
// off first; a second sign after it ("+-5") is no number. Inline: the score history reads
// hundreds of thousands of numbers, and a call for each made reading it a third slower.
template <class T, class... Format>
std::optional<T> fromChars(std::string_view text, bool allowPlus, Format... format) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (allowPlus && first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return std::nullopt;
  }
  T value{};
  const auto [end, error] = std::from_chars(first, last, value, format...);
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace parsing

// A decimal integer: an optional sign ("+" or "-") and digits, nothing before, after or between.
inline std::optional<int> parseInt(std::string_view text) { return parsing::fromChars<int>(text, true); }
inline std::optional<int64_t> parseInt64(std::string_view text) { return parsing::fromChars<int64_t>(text, true); }
// Digits alone in the base (10 or 16, either case), no sign.
inline std::optional<uint64_t> parseDigits(std::string_view text, int base = 10) {
  return parsing::fromChars<uint64_t>(text, false, base);
}

// A number as the C++ library reads one, with "." as the decimal point: an optional sign, digits
// with an optional fraction, an optional exponent, or inf and nan.
std::optional<double> parseDouble(std::string_view text);
// A plain decimal: an optional sign, digits and an optional fraction; no exponent, inf or nan.
std::optional<double> parseDecimal(std::string_view text);

// The same, throwing ConvertError whose message is `what`, a colon and what is wrong with the text
// ("pairinfo.txt line 3 field 1: 'x' is not a valid integer").
int toInt(std::string_view text, std::string_view what = {});
double toDouble(std::string_view text, std::string_view what = {});

// --- fields -----------------------------------------------------------------------------------
// Blanks and control characters separate fields and are what a field is trimmed of.
constexpr bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }

// The fields of one line of comma text, as every comma-text file of the program is written: commas
// and blanks separate fields and are never part of one unless double quotes group it (a doubled
// quote inside stands for one quote); a trailing comma closes one empty field.
class CommaTextFields {
public:
  explicit CommaTextFields(std::string_view line) : line_(line) {}
  CommaTextFields(const CommaTextFields&) = delete;
  CommaTextFields& operator=(const CommaTextFields&) = delete;

  // The next fields, into `fields` until it is full or the line has no more; returns how many. A
  // field is a view into the line, or into this object when its quotes had to be taken out: it
  // lasts as long as both do.
  std::size_t read(std::span<std::string_view> fields);
  // The next field, nothing after the last.
  std::optional<std::string_view> next() {
    std::string_view field;
    return read({&field, 1}) == 1 ? std::optional(field) : std::nullopt;
  }

private:
  enum class State : uint8_t { Start, Field, EmptyFieldLeft, Finished };

  std::string_view readQuotedField(std::size_t& at);

  std::string_view line_;
  std::size_t at_ = 0;
  State state_ = State::Start;
  std::forward_list<std::string> unquoted_;  // a list, so that no field moves when another is added
};

// Every field of the line.
std::vector<std::string> splitCommaText(std::string_view line);

// The parts of `text` between each `separator`, as the data files without quoting are split: blanks
// stay in the parts, and n separators always make n + 1 parts.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

// The text without leading and trailing blanks and control characters.
std::string_view trimmed(std::string_view text);

// --- encodings --------------------------------------------------------------------------------
enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

struct ByteOrderMark {
  TextEncoding encoding = TextEncoding::Utf8;
  std::size_t size = 0;  // bytes
};

// The mark at the start of `bytes`, if they start with one.
std::optional<ByteOrderMark> byteOrderMark(std::string_view bytes);
// The text without a UTF-8 byte-order mark at its start.
std::string_view withoutUtf8Mark(std::string_view text);
// UTF-16 code units (after their mark) as UTF-8. A lone surrogate becomes U+FFFD, which no field
// of a data file accepts, so its line is reported rather than misread; an odd last byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, std::endian byteOrder);
// A text file's bytes as UTF-8 text: a UTF-8 mark is passed over, UTF-16 after its mark is decoded
// into `decoded` (which the answer then views), anything else is taken as it is.
std::string_view decodeText(std::string_view bytes, std::string& decoded);

// --- files and messages -----------------------------------------------------------------------
// Reads a whole text file as lines (LF or CR LF). Throws FileError naming the file.
std::vector<std::string> readTextLines(const std::string& fileName);

// A field as a message quotes it: in single quotes, and when longer than kQuotedFieldLength bytes
// only its start (cut between characters) and "…", so one damaged field of millions of characters
// gives a message a box can show.
constexpr std::size_t kQuotedFieldLength = 40;
std::string quoteField(std::string_view text);

// Every occurrence of `what` in the text replaced by `with`, left to right; an empty `what` changes
// nothing.
void replaceAll(std::string& text, std::string_view what, std::string_view with);

// How messages name a place in a text file, in the user's language: "\"file.txt\" line 12",
// "\"file.txt\" line 12 field 3" (after fileLine), "\"file.txt\" line 12: 5 fields, 7 expected".
std::string fileLine(const std::string& fileName, std::size_t lineNo);
std::string lineField(const std::string& where, std::size_t fieldNo);
std::string fieldCountText(const std::string& where, std::size_t found, std::size_t expected);

}  // namespace candora
