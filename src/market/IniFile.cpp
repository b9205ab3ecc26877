#include "IniFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "AtomicFile.h"
#include "RecordFile.h"
#include "Errors.h"
#include "TextParsing.h"

namespace candora {

namespace {

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string> sectionName(const std::string& line) {
  const std::string t = trimText(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
  return trimText(t.substr(1, t.size() - 2));
}

bool isComment(const std::string& trimmed) { return !trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#'); }

}  // namespace

std::optional<int> parseIniInteger(const std::string& text) {
  std::string t = trimText(text);
  bool negative = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negative = t[0] == '-';
    t.erase(0, 1);
  }
  int base = 10;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16;
    t.erase(0, 2);
  }
  if (t.empty() || t.size() > 20) return std::nullopt;
  std::int64_t value = 0;
  for (char c : t) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * base + digit;
    if (value > std::int64_t(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

IniFile IniFile::fromText(const std::string& text) {
  IniFile ini;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ini.lines_.push_back(line);
  }
  return ini;
}

IniFile IniFile::load(const std::string& fileName) {
  std::error_code ec;
  if (!std::filesystem::exists(fileName, ec)) return {};
  return fromText(readWholeFile(fileName));
}

std::optional<std::size_t> IniFile::findSection(const std::string& section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = sectionName(lines_[i]);
    if (name && sameName(*name, section)) return i;
  }
  return std::nullopt;
}

// One past the last line that belongs to the section whose header is at `header`.
std::size_t IniFile::sectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && !sectionName(lines_[i])) ++i;
  return i;
}

std::optional<IniFile::KeyLine> IniFile::findKey(const std::string& section, const std::string& key) const {
  const auto header = findSection(section);
  if (!header) return std::nullopt;
  for (std::size_t i = *header + 1, end = sectionEnd(*header); i < end; ++i) {
    const std::string t = trimText(lines_[i]);
    const auto eq = t.find('=');
    if (isComment(t) || eq == std::string::npos) continue;
    if (sameName(trimText(t.substr(0, eq)), key)) return KeyLine{i, trimText(t.substr(eq + 1))};
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::findValue(const std::string& section, const std::string& key) const {
  const auto found = findKey(section, key);
  if (!found) return std::nullopt;
  return found->value;
}

std::string IniFile::readString(const std::string& section, const std::string& key, const std::string& def) const {
  return findValue(section, key).value_or(def);
}

int IniFile::readInteger(const std::string& section, const std::string& key, int def) const {
  const auto value = findValue(section, key);
  if (!value) return def;
  return parseIniInteger(*value).value_or(def);
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool def) const {
  return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string line = key + "=" + value;
  if (const auto found = findKey(section, key)) {
    lines_[found->index] = line;
    return;
  }
  const auto header = findSection(section);
  if (!header) {
    lines_.push_back("[" + section + "]");
    lines_.push_back(line);
    return;
  }
  // After the section's last non-blank line, so a blank line that separates it from the next
  // section stays where it is.
  std::size_t at = sectionEnd(*header);
  while (at > *header + 1 && trimText(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
  writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

std::string IniFile::toText() const {
  std::string text;
  for (const auto& line : lines_) text += line + "\r\n";
  return text;
}

void IniFile::save(const std::string& fileName) const {
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) throw FileError("Cannot write \"" + fileName + "\": cannot create its folder: " + ec.message());
  writeFileAtomically(fileName, toText());
}

}  // namespace candora
