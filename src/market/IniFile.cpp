// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "Translation.h"

namespace candora {

namespace {

// Names compare without regard to case, one byte at a time; names of different lengths never
// match.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
  const std::string_view t = trimmed(line);
  // A header needs at least "[]". "[ Main ]" gives "Main", and "[]" gives an empty name.
  if (t.size() < 2 || !t.starts_with('[') || !t.ends_with(']')) return std::nullopt;
  return trimmed(t.substr(1, t.size() - 2));
}

// A line is a comment only when ';' or '#' starts it after trimming; a ';' later in a line stays
// part of the value.
bool isComment(std::string_view trimmed) { return trimmed.starts_with(';') || trimmed.starts_with('#'); }

}  // namespace

// "-2147483648" has magnitude 2147483648, the negative limit, and is negated through int64 to the
// smallest int. "2147483648" is over the positive limit and gives nothing.
std::optional<int> parseIniInteger(std::string_view text) {
  std::string_view t = trimmed(text);
  const bool negative = t.starts_with('-');
  if (negative || t.starts_with('+')) t.remove_prefix(1);
  int base = 10;
  // A bare "0x" fails the length test, so it is left to parseDigits in base 10.
  if (t.size() > 2 && (t.starts_with("0x") || t.starts_with("0X"))) {
    base = 16;
    t.remove_prefix(2);
  }
  // Digits only from here: the sign has been taken. More than 20 of them is no value an INI holds.
  if (t.size() > 20) return std::nullopt;
  const std::optional<uint64_t> magnitude = parseDigits(t, base);
  const auto largest = static_cast<uint64_t>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
  if (!magnitude || *magnitude > largest) return std::nullopt;
  return negative ? static_cast<int>(-static_cast<int64_t>(*magnitude)) : static_cast<int>(*magnitude);
}

IniFile IniFile::fromText(const std::string& text) {
  IniFile ini;
  std::string line;
  std::istringstream in(text);
  // Text is split at '\n' and a trailing '\r' is dropped, so CRLF and LF text give the same lines.
  // Empty text gives no lines.
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    ini.lines_.push_back(line);
  }
  return ini;
}

IniFile IniFile::load(const std::string& fileName) {
  std::error_code ec;
  // A missing file, or one whose existence cannot be checked, loads as an empty IniFile rather
  // than throwing.
  if (!std::filesystem::exists(fileName, ec)) return {};
  return fromText(readWholeFile(fileName));
}

std::optional<std::size_t> IniFile::findSection(const std::string& section) const {
  // Only the first section with a given name is found, so reads and writes ignore any later
  // section that repeats it.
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
  // Only the section's own lines are searched, and the first matching key wins. In "a=b=c" the key
  // is "a" and the value is "b=c".
  for (std::size_t i = *header + 1, end = sectionEnd(*header); i < end; ++i) {
    const std::string_view t = trimmed(lines_[i]);
    const auto eq = t.find('=');
    if (isComment(t) || eq == std::string_view::npos) continue;
    if (sameName(trimmed(t.substr(0, eq)), key)) return KeyLine{i, std::string(trimmed(t.substr(eq + 1)))};
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::findValue(const std::string& section, const std::string& key) const {
  const auto found = findKey(section, key);
  if (!found) return std::nullopt;
  return found->value;
}

std::string IniFile::readString(const std::string& section, const std::string& key, const std::string& def) const {
  // A key that is present with an empty value returns the empty string, not def.
  return findValue(section, key).value_or(def);
}

int IniFile::readInteger(const std::string& section, const std::string& key, int def) const {
  const auto value = findValue(section, key);
  if (!value) return def;
  // A value that does not parse as an integer falls back to def.
  return parseIniInteger(*value).value_or(def);
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool def) const {
  // Any non-zero integer reads as true; an unparsable value gives def.
  return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
  // The key is written as given. A line that already holds the key is replaced whole, losing its
  // spacing and any text around the '='.
  const std::string line = key + "=" + value;
  if (const auto found = findKey(section, key)) {
    lines_[found->index] = line;
    return;
  }
  const auto header = findSection(section);
  if (!header) {
    // A missing section is appended at the end, followed by the new key.
    lines_.push_back("[" + section + "]");
    lines_.push_back(line);
    return;
  }
  // After the section's last non-blank line, so a blank line that separates it from the next
  // section stays where it is.
  std::size_t at = sectionEnd(*header);
  while (at > *header + 1 && trimmed(lines_[at - 1]).empty()) --at;
  // With no blank lines at the section's end, the line goes straight before the next header.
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
  // Every line, the last one included, ends in CRLF, and fromText strips those endings again.
  for (const auto& line : lines_) text += line + "\r\n";
  return text;
}

void IniFile::save(const std::string& fileName, FileAccess access) const {
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  std::error_code ec;
  // The error_code stays clear when the name has no folder part, so only a failed create throws.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec)
    throw FileError(withArguments(trText("IniFile", "Cannot write \"%1\": cannot create its folder: %2"),
                                  {fileName, ec.message()}));
  // The text is written through writeFileAtomically with the given access.
  writeFileAtomically(fileName, toText(), access);
}

}  // namespace candora
