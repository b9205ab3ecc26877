// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the first bytes of a file given as CSV say it is, before it is read as lines: a compressed
// file, an archive, a spreadsheet or another binary file is named as what it looks like, and UTF-16
// without a byte-order mark is told apart from them by where its NUL bytes fall.

#include <bit>
#include <optional>
#include <string>
#include <string_view>

namespace candora::data {

// "a ZIP archive (an .xlsx or .ods spreadsheet is one too)", "a gzip-compressed file", ... or
// "a binary file, not text"; nothing when the bytes may be text (UTF-16 without a mark included).
std::optional<std::string> describeNonText(std::string_view head);

// The byte order of UTF-16 text without a byte-order mark: ASCII characters with a NUL byte on one
// side only. Nothing when the bytes do not look like it.
std::optional<std::endian> unmarkedUtf16Order(std::string_view head);

}  // namespace candora::data
