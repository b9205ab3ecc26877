// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSniff.h"

#include <algorithm>
#include <array>

namespace candora::data {

namespace {

using namespace std::string_view_literals;

struct Signature {
  std::string_view start;
  const char* what;
};

// The files a user may pick by mistake from a download folder, by the bytes they start with.
constexpr std::array kSignatures = {
    Signature{"PK\x03\x04"sv, "a ZIP archive (an .xlsx or .ods spreadsheet is one too)"},
    Signature{"PK\x05\x06"sv, "an empty ZIP archive"},
    Signature{"\x1F\x8B"sv, "a gzip-compressed file"},
    Signature{"\xFD"
              "7zXZ\0"sv,
              "an xz-compressed file"},
    Signature{"7z\xBC\xAF\x27\x1C"sv, "a 7-Zip archive"},
    Signature{"Rar!\x1A\x07"sv, "a RAR archive"},
    Signature{"\x28\xB5\x2F\xFD"sv, "a zstd-compressed file"},
    Signature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, "an older Office document, such as an .xls spreadsheet"},
    Signature{"%PDF-"sv, "a PDF document"},
    Signature{"\x89PNG\r\n\x1A\n"sv, "a PNG picture"},
    Signature{"\xFF\xD8\xFF"sv, "a JPEG picture"},
    Signature{"\x7F"
              "ELF"sv,
              "a program"},
    Signature{"SQLite format 3\0"sv, "an SQLite database"},
};

bool isBzip2(std::string_view head) {
  return head.size() >= 4 && head.starts_with("BZh") && head[3] >= '1' && head[3] <= '9';
}

// Control bytes that no text a spreadsheet or a broker writes holds; tab, the line ends, form feed
// and the old end-of-file mark (0x1A) may turn up in text.
bool isBinaryByte(unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && c != 0x1A;
}

}  // namespace

std::optional<std::endian> unmarkedUtf16Order(std::string_view head) {
  // Whole code units only, and enough of them to judge.
  const std::size_t units = head.size() / 2;
  if (units < 2) return std::nullopt;
  std::size_t zeroEven = 0, zeroOdd = 0;
  for (std::size_t i = 0; i < units * 2; i += 2) {
    zeroEven += head[i] == '\0';
    zeroOdd += head[i + 1] == '\0';
  }
  // Text of ASCII characters has a NUL in every unit, on the one side; a few others (letters with
  // accents, a yen sign) have none there.
  if (zeroOdd * 10 >= units * 9 && zeroEven == 0) return std::endian::little;
  if (zeroEven * 10 >= units * 9 && zeroOdd == 0) return std::endian::big;
  return std::nullopt;
}

std::optional<std::string> describeNonText(std::string_view head) {
  for (const Signature& s : kSignatures)
    if (head.starts_with(s.start)) return s.what;
  if (isBzip2(head)) return "a bzip2-compressed file";
  if (unmarkedUtf16Order(head)) return std::nullopt;
  if (std::any_of(head.begin(), head.end(), [](char c) { return isBinaryByte(static_cast<unsigned char>(c)); }))
    return "a binary file, not text";
  return std::nullopt;
}

}  // namespace candora::data
