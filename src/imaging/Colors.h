// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour forms the drawing code meets, each a type of its own so that one is never passed
// where another is meant: Color32 is a pixel with alpha, Color a line colour in the byte order the
// settings keep, Rgb (from the vocabulary) an opaque table colour. A colour changes form only
// through the named functions below; each type wraps one 32-bit word and costs no more than it.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>

#include "Rgb.h"

namespace candora {

// 0xAARRGGBB, not premultiplied: alpha 0 is transparent, 255 opaque. Every bitmap's pixel.
class Color32 {
public:
  // Uninitialised like the integer it wraps, so that pixel buffers cost nothing to set up;
  // Color32{} is transparent black.
  Color32() = default;
  constexpr explicit Color32(uint32_t argb) : argb_(argb) {}

  constexpr uint32_t argb() const { return argb_; }

  friend constexpr bool operator==(Color32, Color32) = default;

private:
  uint32_t argb_;
};

// Bitmaps keep their pixels as an array of these and hand rows to Qt and to SIMD loads as words.
static_assert(sizeof(Color32) == sizeof(uint32_t) && alignof(Color32) == alignof(uint32_t));
static_assert(std::is_trivial_v<Color32> && std::is_standard_layout_v<Color32>);

// 0x00BBGGRR, the form the line colours are kept in; drawn as opaque.
class Color {
public:
  Color() = default;
  constexpr explicit Color(uint32_t bgr) : bgr_(bgr) {}

  constexpr uint32_t bgr() const { return bgr_; }

  friend constexpr bool operator==(Color, Color) = default;

private:
  uint32_t bgr_;
};

constexpr Color32 color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return Color32((uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b));
}
constexpr uint8_t alphaOf(Color32 c) { return uint8_t(c.argb() >> 24); }
constexpr uint8_t redOf(Color32 c) { return uint8_t(c.argb() >> 16); }
constexpr uint8_t greenOf(Color32 c) { return uint8_t(c.argb() >> 8); }
constexpr uint8_t blueOf(Color32 c) { return uint8_t(c.argb()); }

// The same colour with alpha 255.
constexpr Color32 opaque(Color32 c) { return Color32(c.argb() | 0xFF000000u); }

// The same colour as an opaque 32-bit one.
constexpr Color32 colorToColor32(Color c) {
  return color32(uint8_t(c.bgr()), uint8_t(c.bgr() >> 8), uint8_t(c.bgr() >> 16));
}
constexpr Color32 rgbToColor32(Rgb c) { return Color32(0xFF000000u | c.rrggbb()); }

// "#rrggbb" in lowercase hexadecimal, for rich text; the aqua line colour (Color(0xFFFF00)) gives
// "#00ffff".
std::string colorToHtml(Color color);

// Porter-Duff source-over of two straight-alpha colours, rounded to the nearest value.
Color32 blendSourceOver(Color32 source, Color32 destination);

// "0xAARRGGBB" and "0x00BBGGRR", whatever the stream's number base: test failures show colours
// in the form they are written in.
std::ostream& operator<<(std::ostream& out, Color32 color);
std::ostream& operator<<(std::ostream& out, Color color);

}  // namespace candora
