// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextParsing.h"

#include <charconv>
#include <climits>
#include <sstream>

#include "Errors.h"
#include "RecordFile.h"
#include "Translation.h"

namespace candora {

namespace {

// The problem with a text, after what the text was when that is known: "pairinfo.txt line 3 field 1:
// 'x' is not a valid integer".
std::string describe(std::string_view what, const char* withWhat, const char* alone, std::string_view text) {
  // With an empty `what` the shorter template is used with the quoted text as %1; otherwise `what`
  // is %1 and the quoted text %2, shortened by quoteField.
  if (what.empty()) return withArguments(trText("TextParsing", alone), {quoteField(text)});
  return withArguments(trText("TextParsing", withWhat), {std::string(what), quoteField(text)});
}

}  // namespace

// --- numbers ----------------------------------------------------------------------------------

std::optional<double> parseDouble(std::string_view text) {
  return parsing::fromChars<double>(text, true, std::chars_format::general);
}

std::optional<double> parseDecimal(std::string_view text) {
  // Plain decimals only: no exponent, "inf" or "nan" from a damaged file.
  const std::size_t sign = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  // One leading sign is passed over, so "+-5" fails here at the "-", as do the letters of "1e5",
  // "inf" and "nan".
  for (const char c : text.substr(sign))
    if (!((c >= '0' && c <= '9') || c == '.')) return std::nullopt;
  return parsing::fromChars<double>(text, true, std::chars_format::fixed);
}

int toInt(std::string_view text, std::string_view what) {
  // Read as 64 bits first so that a number too big for an int gets the range message: "3000000000"
  // is out of the integer range, while "99999999999999999999", beyond 64 bits too, is not a valid
  // integer.
  const std::optional<int64_t> value = parseInt64(text);
  if (!value)
    throw ConvertError(describe(what, CANDORA_TR_NOOP("TextParsing", "%1: %2 is not a valid integer"),
                                CANDORA_TR_NOOP("TextParsing", "%1 is not a valid integer"), text));
  if (*value < INT_MIN || *value > INT_MAX)
    throw ConvertError(describe(what, CANDORA_TR_NOOP("TextParsing", "%1: %2 is out of the integer range"),
                                CANDORA_TR_NOOP("TextParsing", "%1 is out of the integer range"), text));
  return static_cast<int>(*value);
}

double toDouble(std::string_view text, std::string_view what) {
  const std::optional<double> value = parseDouble(text);
  if (!value)
    throw ConvertError(describe(what, CANDORA_TR_NOOP("TextParsing", "%1: %2 is not a valid number"),
                                CANDORA_TR_NOOP("TextParsing", "%1 is not a valid number"), text));
  return *value;
}

// --- fields -----------------------------------------------------------------------------------

namespace {

std::size_t skipBlanks(std::string_view line, std::size_t at) {
  while (at < line.size() && isBlankOrControl(line[at])) ++at;
  return at;
}

std::size_t fieldEnd(std::string_view line, std::size_t at) {
  while (at < line.size() && line[at] != ',' && !isBlankOrControl(line[at])) ++at;
  return at;
}

}  // namespace

// The position and the state are worked on in locals and put back once: the score history reads
// hundreds of thousands of fields through here.
std::size_t CommaTextFields::read(std::span<std::string_view> fields) {
  // Start skips leading blanks; Field means `at` is on a field's first character and inside the
  // line, so line[at] below is in range; EmptyFieldLeft means a trailing comma still owes one
  // empty field; Finished yields nothing more.
  const std::string_view line = line_;
  std::size_t at = at_, count = 0;
  State state = state_;
  if (state == State::Start) {
    at = skipBlanks(line, at);
    // A blank or empty line finishes at once and yields no fields at all, while a line holding
    // just "," yields two empty ones.
    state = at == line.size() ? State::Finished : State::Field;
  }
  // Stopping on a full span keeps position and state, so each next() call continues where the last
  // one left off.
  while (count < fields.size() && state != State::Finished) {
    if (state == State::EmptyFieldLeft) {
      fields[count++] = {};
      state = State::Finished;
      break;
    }
    if (line[at] == '"') {
      fields[count++] = readQuotedField(at);
    } else {
      // An unquoted field runs to the next comma or blank: "a,,b" yields "a", "", "b", because at
      // the second comma fieldEnd returns `at` itself and gives an empty field.
      const std::size_t end = fieldEnd(line, at);
      fields[count++] = line.substr(at, end - at);
      at = end;
    }
    at = skipBlanks(line, at);
    if (at == line.size()) {
      state = State::Finished;
    } else if (line[at] == ',') {
      at = skipBlanks(line, at + 1);
      // Without this state, "a," would end after "a" just as "a" does, losing its empty second
      // field.
      if (at == line.size()) state = State::EmptyFieldLeft;  // a trailing comma closes one empty field
    }
  }
  at_ = at;
  state_ = state;
  return count;
}

// Starts on the opening quote and leaves `at` after the field; a doubled quote adds one quote, the
// next single one closes, and a quote never closed takes the rest of the line.
std::string_view CommaTextFields::readQuotedField(std::size_t& at) {
  const std::size_t start = at;
  std::string field;
  ++at;
  while (at < line_.size()) {
    if (line_[at] != '"') {
      field += line_[at++];
    } else if (at + 1 < line_.size() && line_[at + 1] == '"') {
      field += '"';
      at += 2;
    } else {
      ++at;
      break;
    }
  }
  // Whatever follows the closing quote up to the next separator belongs to the field too.
  const std::size_t end = fieldEnd(line_, at);
  // So "ab"cd yields abcd; a quote in that tail stays as it is.
  field += line_.substr(at, end - at);
  at = end;
  // The usual "text" is its own inside, and needs no copy of its own.
  const std::string_view inside = line_.substr(start + 1, field.size());
  // The view equals the field only when nothing changed: for "abc" both read abc, while for "a""b"
  // the field is a"b but the line there holds a"", so it is copied.
  if (inside == field) return inside;
  // Changed fields are kept for the reader's lifetime; a forward_list never moves earlier strings,
  // so views handed out before stay valid.
  return unquoted_.emplace_front(std::move(field));
}

std::vector<std::string> splitCommaText(std::string_view line) {
  // Each view is copied into its own string, so the result outlives the reader; a blank line gives
  // an empty vector.
  std::vector<std::string> fields;
  CommaTextFields reader(line);
  while (const auto field = reader.next()) fields.emplace_back(*field);
  return fields;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    // "a,,b" with ',' gives "a", "", "b"; an empty text gives one empty part, and a trailing
    // separator a last empty one.
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

// --- encodings --------------------------------------------------------------------------------

std::optional<ByteOrderMark> byteOrderMark(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return ByteOrderMark{TextEncoding::Utf8, 3};
  if (bytes.starts_with("\xFF\xFE")) return ByteOrderMark{TextEncoding::Utf16LittleEndian, 2};
  if (bytes.starts_with("\xFE\xFF")) return ByteOrderMark{TextEncoding::Utf16BigEndian, 2};
  return std::nullopt;
}

std::string_view withoutUtf8Mark(std::string_view text) {
  const auto mark = byteOrderMark(text);
  if (mark && mark->encoding == TextEncoding::Utf8) text.remove_prefix(mark->size);
  return text;
}

namespace {

void appendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::string utf16ToUtf8(std::string_view bytes, std::endian byteOrder) {
  std::string text;
  text.reserve(bytes.size() / 2);
  const bool big = byteOrder == std::endian::big;
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<uint32_t>(big ? (a << 8 | b) : (b << 8 | a));
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t c = unit(i);
    // i + 3 < size makes sure the low half is complete. Example: units D83D and DE00 give 0x10000
    // + (0x3D << 10) + 0x200 = 0x1F600.
    if (isHighSurrogate(c) && i + 3 < bytes.size() && isLowSurrogate(unit(i + 2))) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
      c = 0xFFFD;
    }
    appendUtf8(text, c);
  }
  return text;
}

std::string_view decodeText(std::string_view bytes, std::string& decoded) {
  const auto mark = byteOrderMark(bytes);
  if (!mark) return bytes;
  bytes.remove_prefix(mark->size);
  if (mark->encoding == TextEncoding::Utf8) return bytes;
  // The answer views `decoded`, so it lasts only while the caller keeps that string unchanged.
  decoded = utf16ToUtf8(bytes, mark->encoding == TextEncoding::Utf16BigEndian ? std::endian::big : std::endian::little);
  return decoded;
}

// --- files and messages -----------------------------------------------------------------------

std::vector<std::string> readTextLines(const std::string& fileName) {
  std::istringstream in(readWholeFile(fileName));
  std::vector<std::string> lines;
  std::string line;
  // getline splits at LF and drops it, and the CR of a CR LF ending is taken off below; a last
  // line without an ending is still read, and a final LF adds no empty line.
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string quoteField(std::string_view text) {
  if (text.size() <= kQuotedFieldLength) return "'" + std::string(text) + "'";
  // The cut backs off continuation bytes (10xxxxxx) to land on a character's first byte: if byte
  // 40 continues a two-byte character begun at byte 39, the cut is 39 and that character is left
  // out. The limit counts bytes.
  std::size_t cut = kQuotedFieldLength;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "'" + std::string(text.substr(0, cut)) + "…'";
}

std::string fileLine(const std::string& fileName, std::size_t lineNo) {
  return withArguments(trText("TextParsing", "\"%1\" line %2"), {fileName, std::to_string(lineNo)});
}

std::string lineField(const std::string& where, std::size_t fieldNo) {
  return withArguments(trText("TextParsing", "%1 field %2"), {where, std::to_string(fieldNo)});
}

std::string fieldCountText(const std::string& where, std::size_t found, std::size_t expected) {
  return withArguments(trText("TextParsing", "%1: %2 fields, %3 expected"),
                       {where, std::to_string(found), std::to_string(expected)});
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  // The search resumes after the inserted text, so a replacement containing `what` is not replaced
  // again: in "aa", "a" → "aa" gives "aaaa".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace candora
