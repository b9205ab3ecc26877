// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error types the data readers and writers raise. Every message already names the file (and,
// for text files, the line), so whoever finally shows it to the user needs to add nothing.

#include <stdexcept>

namespace candora {

// A file could not be opened, read or written.
class FileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A text that should hold a number, date or ordinal does not.
class ConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A list was asked for an index it does not have (a short line, a missing row).
class IndexError : public std::out_of_range {
public:
  using std::out_of_range::out_of_range;
};

}  // namespace candora
