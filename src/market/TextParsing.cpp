#include "TextParsing.h"

#include <charconv>
#include <climits>
#include <sstream>

#include "Errors.h"
#include "RecordFile.h"

namespace candora {

namespace {

// from_chars reads a leading "-" but no "+", so a "+" is taken off first; a second sign after it
// ("+-5") is no number.
std::optional<std::string_view> withoutPlus(std::string_view text) {
  if (!text.starts_with('+')) return text;
  text.remove_prefix(1);
  if (text.starts_with('-')) return std::nullopt;
  return text;
}

// The whole text as a T, or nothing.
template <class T, class... Format>
std::optional<T> fromChars(std::string_view text, Format... format) {
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, format...);
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> parseSigned(std::string_view text) {
  const auto number = withoutPlus(text);
  return number ? fromChars<T>(*number) : std::nullopt;
}

std::string describeWhat(std::string_view what) { return what.empty() ? std::string() : std::string(what) + ": "; }

}  // namespace

// --- numbers ----------------------------------------------------------------------------------

std::optional<int> parseInt(std::string_view text) { return parseSigned<int>(text); }

std::optional<int64_t> parseInt64(std::string_view text) { return parseSigned<int64_t>(text); }

std::optional<uint64_t> parseDigits(std::string_view text, int base) { return fromChars<uint64_t>(text, base); }

std::optional<double> parseDouble(std::string_view text) {
  const auto number = withoutPlus(text);
  return number ? fromChars<double>(*number, std::chars_format::general) : std::nullopt;
}

std::optional<double> parseDecimal(std::string_view text) {
  const auto number = withoutPlus(text);
  if (!number) return std::nullopt;
  // Plain decimals only: no exponent, "inf" or "nan" from a damaged file.
  for (std::size_t i = 0; i < number->size(); ++i) {
    const char c = (*number)[i];
    if (!((c >= '0' && c <= '9') || c == '.' || (c == '-' && i == 0))) return std::nullopt;
  }
  return fromChars<double>(*number, std::chars_format::fixed);
}

int toInt(std::string_view text, std::string_view what) {
  const std::optional<int64_t> value = parseInt64(text);
  if (!value) throw ConvertError(describeWhat(what) + quoteField(text) + " is not a valid integer");
  if (*value < INT_MIN || *value > INT_MAX)
    throw ConvertError(describeWhat(what) + quoteField(text) + " is out of the integer range");
  return static_cast<int>(*value);
}

double toDouble(std::string_view text, std::string_view what) {
  const std::optional<double> value = parseDouble(text);
  if (!value) throw ConvertError(describeWhat(what) + quoteField(text) + " is not a valid number");
  return *value;
}

// --- fields -----------------------------------------------------------------------------------

std::optional<std::string_view> CommaTextFields::next() {
  if (!started_) {
    started_ = true;
    skipBlanks();
    finished_ = at_ == line_.size();
  }
  if (finished_) return std::nullopt;
  if (emptyFieldLeft_) {
    finished_ = true;
    return std::string_view();
  }
  const std::string_view field = readField();
  skipBlanks();
  if (at_ == line_.size()) {
    finished_ = true;
  } else if (line_[at_] == ',') {
    ++at_;
    skipBlanks();
    emptyFieldLeft_ = at_ == line_.size();  // a trailing comma closes one empty field
  }
  return field;
}

void CommaTextFields::skipBlanks() {
  while (at_ < line_.size() && isBlankOrControl(line_[at_])) ++at_;
}

std::string_view CommaTextFields::readField() {
  if (at_ < line_.size() && line_[at_] == '"') return readQuotedField();
  const std::size_t start = at_;
  while (at_ < line_.size() && line_[at_] != ',' && !isBlankOrControl(line_[at_])) ++at_;
  return line_.substr(start, at_ - start);
}

std::string_view CommaTextFields::readQuotedField() {
  const std::size_t start = at_;
  std::string field;
  ++at_;
  while (at_ < line_.size()) {
    if (line_[at_] != '"') {
      field += line_[at_++];
    } else if (at_ + 1 < line_.size() && line_[at_ + 1] == '"') {
      field += '"';
      at_ += 2;
    } else {
      ++at_;
      break;
    }
  }
  // Whatever follows the closing quote up to the next separator belongs to the field too.
  while (at_ < line_.size() && line_[at_] != ',' && !isBlankOrControl(line_[at_])) field += line_[at_++];
  // The usual "text" is its own inside, and needs no copy of its own.
  const std::string_view inside = line_.substr(start + 1, field.size());
  if (inside == field) return inside;
  return unquoted_.emplace_front(std::move(field));
}

std::vector<std::string> splitCommaText(std::string_view line) {
  std::vector<std::string> fields;
  CommaTextFields reader(line);
  while (const auto field = reader.next()) fields.emplace_back(*field);
  return fields;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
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
  decoded = utf16ToUtf8(bytes, mark->encoding == TextEncoding::Utf16BigEndian ? std::endian::big : std::endian::little);
  return decoded;
}

// --- files and messages -----------------------------------------------------------------------

std::vector<std::string> readTextLines(const std::string& fileName) {
  std::istringstream in(readWholeFile(fileName));
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string quoteField(std::string_view text) {
  if (text.size() <= kQuotedFieldLength) return "'" + std::string(text) + "'";
  std::size_t cut = kQuotedFieldLength;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "'" + std::string(text.substr(0, cut)) + "…'";
}

std::string fileLine(const std::string& fileName, std::size_t lineNo) {
  return "\"" + fileName + "\" line " + std::to_string(lineNo);
}

}  // namespace candora
