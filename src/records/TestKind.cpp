// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestKind.h"

#include "Translation.h"

namespace candora {

// Any span other than 1999–2024 is treated as 2007–2010.
int firstYearOf(YearSpan span) { return span == YearSpan::From1999To2024 ? 1999 : 2007; }
int lastYearOf(YearSpan span) { return span == YearSpan::From1999To2024 ? 2024 : 2010; }

std::string toString(YearSpan span) {
  // The years are joined with an en dash, as in 2007–2010.
  return std::to_string(firstYearOf(span)) + "\u2013" + std::to_string(lastYearOf(span));
}

bool matches(const TestKind& kind, KindFilter filter) {
  switch (filter) {
    case KindFilter::All: return true;
    // Plain means every field at its default: not blind, not mirrored, and charts over 2007–2010.
    case KindFilter::Plain: return kind == TestKind{};
    case KindFilter::Blind: return kind.blind;
    case KindFilter::Mirror: return kind.mirror;
    case KindFilter::AllYears: return kind.years == YearSpan::From1999To2024;
  }
  // A value outside the enum matches every test, as All does.
  return true;
}

const char* kindFilterCaption(KindFilter filter) {
  // The array is indexed by the enum's value, so the captions must stay in the order All, Plain,
  // Blind, Mirror, AllYears.
  static const char* const captions[kKindFilterCount] = {
      CANDORA_TR_NOOP("KindFilter", "All tests"), CANDORA_TR_NOOP("KindFilter", "Plain tests"),
      CANDORA_TR_NOOP("KindFilter", "Blind tests"), CANDORA_TR_NOOP("KindFilter", "Tests with mirrored questions"),
      CANDORA_TR_NOOP("KindFilter", "Tests over 1999–2024")};
  return captions[static_cast<int>(filter)];
}

}  // namespace candora
