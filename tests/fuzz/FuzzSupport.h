// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: a scratch folder for the readers that take a file name, silence
// for the message boxes a reader may raise, and the line between a rejection and a finding.
//
// A reader that refuses its input with one of the program's own errors (FileError, ConvertError,
// IndexError, all naming the file) has done its job. Anything else escaping it, a crash, a hang, a
// huge allocation or a sanitizer report is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace candora::fuzz {

// The bytes as the reader's input text.
inline std::string_view asText(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Writes the bytes to `name` in this process's scratch folder (made on first use, removed at exit)
// and returns the path. Message boxes are silenced on first use too.
std::string writeScratchFile(const std::string& name, const uint8_t* data, std::size_t size);
std::string scratchFile(const std::string& name);

// Runs `read`; the program's own errors are rejections and are swallowed.
template <class Read>
void rejectingQuietly(Read&& read);

}  // namespace candora::fuzz

#include "Errors.h"

template <class Read>
void candora::fuzz::rejectingQuietly(Read&& read) {
  try {
    read();
  } catch (const FileError&) {
  } catch (const ConvertError&) {
  } catch (const IndexError&) {
  }
}
