#include "TextParsing.h"

#include <sstream>

#include "RecordFile.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fstream>

namespace candora {

namespace {

bool isBlankOrControl(unsigned char c) { return c <= ' ' || c == 0x7f; }

std::string describeWhere(const std::string& where) { return where.empty() ? std::string() : where + ": "; }

}  // namespace

std::vector<std::string> splitCommaText(const std::string& line) {
  std::vector<std::string> fields;
  const std::size_t n = line.size();
  std::size_t i = 0;
  auto isBlank = [&](std::size_t k) { return isBlankOrControl(static_cast<unsigned char>(line[k])); };
  auto skipBlanks = [&] {
    while (i < n && isBlank(i)) ++i;
  };
  auto readField = [&] {
    std::string field;
    if (i < n && line[i] == '"') {
      ++i;
      while (i < n) {
        if (line[i] != '"') {
          field += line[i++];
          continue;
        }
        if (i + 1 < n && line[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
    }
    while (i < n && line[i] != ',' && !isBlank(i)) field += line[i++];
    return field;
  };

  skipBlanks();
  if (i == n) return fields;
  for (;;) {
    fields.push_back(readField());
    skipBlanks();
    if (i == n) break;
    if (line[i] == ',') {
      ++i;
      skipBlanks();
      if (i == n) {  // a trailing comma closes one empty field
        fields.emplace_back();
        break;
      }
    }
  }
  return fields;
}

std::string trimText(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isBlankOrControl(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && isBlankOrControl(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

long long strToInt64(const std::string& text, const std::string& where) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (text.empty() || ec != std::errc() || ptr != last)
    throw ConvertError(describeWhere(where) + quoteField(text) + " is not a valid integer");
  return value;
}

int strToInt(const std::string& text, const std::string& where) {
  const long long value = strToInt64(text, where);
  if (value < INT32_MIN || value > INT32_MAX)
    throw ConvertError(describeWhere(where) + quoteField(text) + " is out of the integer range");
  return static_cast<int>(value);
}

double strToFloat(const std::string& text, const std::string& where) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (text.empty() || ec != std::errc() || ptr != last)
    throw ConvertError(describeWhere(where) + quoteField(text) + " is not a valid number");
  return value;
}

std::vector<std::string> readTextLines(const std::string& fileName) {
  std::istringstream in(readWholeFile(fileName));
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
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
