// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"

#include <cstdio>
#include <ostream>

namespace candora {

std::string colorToHtml(Color color) {
  // The program keeps no system colours, so only the three colour bytes count.
  char text[8];
  const uint32_t bgr = color.bgr();
  std::snprintf(text, sizeof text, "#%.2x%.2x%.2x", unsigned(bgr & 0xFF), unsigned((bgr >> 8) & 0xFF),
                unsigned((bgr >> 16) & 0xFF));
  return text;
}

Color32 blendSourceOver(Color32 source, Color32 destination) {
  const uint32_t sa = alphaOf(source);
  if (sa == 255) return source;
  if (sa == 0) return destination;
  const uint32_t da = alphaOf(destination);
  if (da == 255) {
    // The general formula below over an opaque pixel, where the divisor is the constant 255 × 255
    // and the division a multiplication: most blends land on opaque pixels, many times over where
    // thousands of lines cross the same plot.
    const uint32_t keep = 255 * (255 - sa);
    auto channel = [&](uint32_t s, uint32_t d) { return (s * sa * 255 + d * keep + 65025u / 2) / 65025u; };
    return color32(uint8_t(channel(redOf(source), redOf(destination))),
                   uint8_t(channel(greenOf(source), greenOf(destination))),
                   uint8_t(channel(blueOf(source), blueOf(destination))), 255);
  }
  // Everything scaled by 255 × 255 so that the only rounding is the final division.
  const uint32_t keep = da * (255 - sa);     // destination weight × 255
  const uint32_t outA255 = sa * 255 + keep;  // result alpha × 255
  auto channel = [&](uint32_t s, uint32_t d) {
    const uint32_t num = s * sa * 255 + d * keep;
    return (num + outA255 / 2) / outA255;
  };
  const uint32_t a = (outA255 + 127) / 255;
  return color32(uint8_t(channel(redOf(source), redOf(destination))),
                 uint8_t(channel(greenOf(source), greenOf(destination))),
                 uint8_t(channel(blueOf(source), blueOf(destination))), uint8_t(a));
}

namespace {

std::ostream& writeWord(std::ostream& out, uint32_t word) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", unsigned(word));
  return out << text;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Color32 color) { return writeWord(out, color.argb()); }

std::ostream& operator<<(std::ostream& out, Color color) { return writeWord(out, color.bgr()); }

}  // namespace candora
