// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a CSV bar file as `candora-data import` reads it: every layout is tried on it.

#include "CsvBarLine.h"
#include "FuzzSupport.h"

using namespace candora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  data::ParsedBar bar;
  std::string problem;
  fuzz::rejectingQuietly([&] { data::parseBarLine(fuzz::asText(data, size), bar, problem); });
  return 0;
}
