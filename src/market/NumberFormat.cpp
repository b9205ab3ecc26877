// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace candora {

namespace {

// Pattern holds a parsed pattern: forcedDecimals always print, while optionalDecimals print only
// when not zero.
struct Pattern {
  std::string prefix, suffix;
  int minIntegerDigits = 0;
  int forcedDecimals = 0;
  int optionalDecimals = 0;
  bool grouping = false;
};

// Prefix is everything before the first of "0#.,", and suffix is everything after the last;
// "0.00#" gives one integer digit, two forced decimals and one optional decimal.
Pattern parsePattern(std::string_view text) {
  Pattern p;
  const auto first = text.find_first_of("0#.,");
  // With no digit characters, the whole text becomes the prefix, and the value then prints as a
  // rounded whole number after it.
  if (first == std::string_view::npos) {
    p.prefix = std::string(text);
    return p;
  }
  const auto last = text.find_last_of("0#.,");
  p.prefix = std::string(text.substr(0, first));
  p.suffix = std::string(text.substr(last + 1));
  bool inFraction = false;
  // A comma after the point and a '#' before it count for nothing; any other character inside the
  // span is skipped.
  for (char c : text.substr(first, last - first + 1)) {
    if (c == '.') {
      inFraction = true;
    } else if (c == ',' && !inFraction) {
      p.grouping = true;
    } else if (c == '0') {
      // A '0' after optional decimals makes them forced too: in "0.#0", the '#' gives optional 1,
      // then the '0' gives forced 1 + 1 = 2 and optional 0.
      if (inFraction) ++p.forcedDecimals, p.forcedDecimals += p.optionalDecimals, p.optionalDecimals = 0;
      else ++p.minIntegerDigits;
    } else if (c == '#' && inFraction) {
      ++p.optionalDecimals;
    }
  }
  return p;
}

// Digits of |value| as an integer string scaled by 10^decimals, rounded half to even on the
// shortest decimal form of the value (the fewest digits that read back as the same double), so a
// product like 8908.8065 rounds as the number it was written as, not as its binary neighbour.
std::string scaledDigits(double value, int decimals) {
  char buffer[64];
  // Scientific form without a precision is the shortest round-trip text, so 92.345 comes out as
  // "9.2345e+01".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  // If the conversion fails, the view is empty, no 'e' is found, and the result is "0".
  const std::string_view text(buffer, ec == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);
  const auto e = text.find('e');
  if (e == std::string_view::npos) return "0";
  std::string mantissa;
  for (const char c : text.substr(0, e))
    if (c != '.') mantissa += c;
  const std::string_view exponentText = text.substr(e + 1);
  int exponent = 0;
  // std::from_chars does not accept a leading '+', so it is skipped.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  // value = 0.mantissa × 10^(exponent + 1); keep (exponent + 1 + decimals) digits before the cut.
  const int keep = exponent + 1 + decimals;
  // A negative keep means the value is below a tenth of the last kept decimal, which always rounds
  // to zero: 0.0004 with 2 decimals gives keep −1.
  if (keep < 0) return "0";
  const int length = static_cast<int>(mantissa.size());
  // For 92.345 with 2 decimals, the mantissa is "92345", the exponent 1 and keep 4, so the digits
  // are "9234" and the rest is "5".
  std::string digits = mantissa.substr(0, static_cast<std::size_t>(std::min(keep, length)));
  while (static_cast<int>(digits.size()) < keep) digits += '0';
  // The rest is what is cut off: for 92.345 with 2 decimals it is "5", with all-zero tail, and the
  // last kept digit 4 is even, so the result stays 92.34.
  const std::string rest = keep < length ? mantissa.substr(static_cast<std::size_t>(keep)) : std::string();
  bool roundUp = false;
  if (!rest.empty()) {
    // tailZero is true when every digit after the first of rest is '0', which is the exact-half
    // case.
    const bool tailZero = rest.find_first_not_of('0', 1) == std::string::npos;
    if (rest[0] > '5' || (rest[0] == '5' && !tailZero)) roundUp = true;
    else if (rest[0] == '5' && tailZero) roundUp = !digits.empty() && (digits.back() - '0') % 2 == 1;
  }
  // When keep is 0 (0.006 with 2 decimals), there is no digit yet, so a '0' is added for the carry
  // to land in, giving "1", that is 0.01.
  if (digits.empty()) digits.push_back('0');
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else ++digits[static_cast<std::size_t>(i)];
  }
  // Leading zeros are stripped, and an all-zero result is a single "0".
  const auto nonZero = digits.find_first_not_of('0');
  return nonZero == std::string::npos ? "0" : digits.substr(nonZero);
}

// A comma goes before each group of three digits counted from the right: "1234567" becomes
// "1,234,567".
std::string groupThousands(const std::string& integer) {
  std::string out;
  const int n = static_cast<int>(integer.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += integer[static_cast<std::size_t>(i)];
  }
  return out;
}

}  // namespace

std::string formatFloat(const std::string& patternText, double value) {
  const Pattern p = parsePattern(patternText);
  // No digits to give: say what the value is rather than print a number it is not.
  if (std::isnan(value)) return p.prefix + "NAN" + p.suffix;
  // Infinity keeps its sign in words.
  if (std::isinf(value)) return p.prefix + (value < 0 ? "-INF" : "INF") + p.suffix;
  const int decimals = p.forcedDecimals + p.optionalDecimals;
  std::string digits = scaledDigits(value, decimals);
  while (static_cast<int>(digits.size()) < decimals + 1) digits.insert(digits.begin(), '0');
  std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  // Trailing zeros are dropped only down to the forced count: pattern "0.0##" with 1.5 gives
  // fraction "500", which becomes "5".
  while (static_cast<int>(fraction.size()) > p.forcedDecimals && !fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  // Without a forced integer digit, a zero integer part vanishes, so 0.5 under "#.0" prints ".5".
  if (integer == "0" && p.minIntegerDigits == 0) integer.clear();
  while (static_cast<int>(integer.size()) < p.minIntegerDigits) integer.insert(integer.begin(), '0');
  if (p.grouping) integer = groupThousands(integer);
  // Zero is judged after rounding, so -0.001 under "0.00" prints "0.00" and not "-0.00".
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = p.prefix;
  if (value < 0 && !isZero) out += '-';
  out += integer;
  if (!fraction.empty()) out += '.' + fraction;
  // When nothing was printed after the prefix (0 under "#.##"), a single '0' stands for the value.
  if (out.size() == p.prefix.size() || out == p.prefix + "-") out += '0';
  return out + p.suffix;
}

}  // namespace candora
