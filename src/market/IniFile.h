// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file's format: sections in square brackets, "key=value" lines. Reading follows the
// usual INI rules (names compare without regard to case, blanks around names and values do not
// count); writing replaces the value of a key in place and adds a missing key or section, so every
// line the program does not own (comments, keys of other tools, blank lines) survives a save.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AtomicFile.h"

namespace candora {

class IniFile {
public:
  IniFile() = default;
  // The text of a whole file; LF or CR LF line ends.
  static IniFile fromText(const std::string& text);
  // A missing file is an empty one. A file that exists but cannot be read throws FileError.
  static IniFile load(const std::string& fileName);

  std::optional<std::string> findValue(const std::string& section, const std::string& key) const;
  std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal, or hexadecimal after 0x / 0X, with an optional sign; anything else, or a number that
  // does not fit 32 bits, gives the default.
  int readInteger(const std::string& section, const std::string& key, int def) const;
  // An integer that is true when non-zero.
  bool readBool(const std::string& section, const std::string& key, bool def) const;

  void writeString(const std::string& section, const std::string& key, const std::string& value);
  void writeInteger(const std::string& section, const std::string& key, int value);
  void writeBool(const std::string& section, const std::string& key, bool value);

  // Every line with CR LF after it.
  std::string toText() const;
  // Creates the folder when missing and replaces the file atomically; throws FileError naming it.
  void save(const std::string& fileName, FileAccess access = FileAccess::Shared) const;

  const std::vector<std::string>& lines() const { return lines_; }

private:
  struct KeyLine {
    std::size_t index;
    std::string value;
  };
  std::optional<std::size_t> findSection(const std::string& section) const;
  std::size_t sectionEnd(std::size_t header) const;
  std::optional<KeyLine> findKey(const std::string& section, const std::string& key) const;

  std::vector<std::string> lines_;
};

// The INI reading of an integer on its own, for the rules above.
std::optional<int> parseIniInteger(std::string_view text);

}  // namespace candora
