// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataReport.h"

namespace candora::data {

// Every problem counts in total_ and in its kind. Only the first limit_ of each kind are written:
// with a limit of 20, the 25th is counted but not printed.
void DataReport::problem(const std::string& kind, const std::string& text) {
  ++total_;
  if (++byKind_[kind] <= limit_) problems_ << text << '\n';
}

void DataReport::note(const std::string& text) { out_ << text << '\n'; }

// Kinds come in the map's alphabetical order. Call this after the last problem, or the counts are
// short.
void DataReport::summarizeHidden() {
  for (const auto& [kind, count] : byKind_)
    if (count > limit_) problems_ << "... and " << count - limit_ << " more: " << kind << '\n';
}

// Uses find rather than operator[], so the method stays const and an unknown kind gives 0 without
// being added.
std::size_t DataReport::problemCount(const std::string& kind) const {
  const auto it = byKind_.find(kind);
  return it == byKind_.end() ? 0 : it->second;
}

}  // namespace candora::data
