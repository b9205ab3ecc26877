// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a test was taken: blind (no dates or levels on its questions), with mirrored questions, and
// over which years its charts were drawn. KindFile.h keeps it beside the score file.

#include <cstdint>
#include <string>

namespace candora {

// The years a test's charts start in.
enum class YearSpan : uint8_t { From2007To2010 = 0, From1999To2024 = 1 };

// The first and last year of the span, both included.
int firstYearOf(YearSpan span);
int lastYearOf(YearSpan span);
// "2007–2010".
std::string toString(YearSpan span);

struct TestKind {
  bool blind = false;
  // Whether questions were mirrored at random; which ones is kept by each session.
  bool mirror = false;
  YearSpan years = YearSpan::From2007To2010;
  friend bool operator==(const TestKind&, const TestKind&) = default;
};

// The tests the score board and the Edge view count.
enum class KindFilter : uint8_t { All = 0, Plain = 1, Blind = 2, Mirror = 3, AllYears = 4 };
constexpr int kKindFilterCount = 5;
bool matches(const TestKind& kind, KindFilter filter);
// The filter's caption, untranslated (translate with trText("KindFilter", ...)).
const char* kindFilterCaption(KindFilter filter);

}  // namespace candora
