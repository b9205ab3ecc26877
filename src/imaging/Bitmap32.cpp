// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bitmap32.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace candora {

const char* const kDefaultFontName = "ＭＳ ゴシック";

Bitmap32::Bitmap32(int32_t width, int32_t height) { setSize(width, height); }

void Bitmap32::setSize(int32_t width, int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // The pixels first: when they cannot be had, the picture stays as it was rather than claiming a
  // size its buffer does not have.
  std::vector<Color32> bits(std::size_t(width) * std::size_t(height), Color32{});
  bits_.swap(bits);
  width_ = width;
  height_ = height;
}

void Bitmap32::clear(Color32 color) {
  // Chart layers are cleared to transparent black at every draw; a plain byte fill is several times
  // faster than a loop of word stores on full-screen bitmaps.
  const auto byte = uint8_t(color.argb());
  if (color.argb() == byte * 0x01010101u) {
    if (!bits_.empty()) std::memset(static_cast<void*>(bits_.data()), byte, bits_.size() * sizeof(Color32));
    return;
  }
  // Other colours: one row by hand, the rest copied from it, which the library does in wide stores.
  if (bits_.empty()) return;
  std::fill(scanLine(0), scanLine(0) + width_, color);
  for (int32_t y = 1; y < height_; ++y) std::memcpy(scanLine(y), scanLine(0), std::size_t(width_) * sizeof(Color32));
}

Color32 Bitmap32::pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{};
  return scanLine(y)[x];
}

void Bitmap32::setPixel(int32_t x, int32_t y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  scanLine(y)[x] = color;
}

void Bitmap32::fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, Color32 color) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  for (int32_t y = top; y < bottom; ++y) std::fill(scanLine(y) + left, scanLine(y) + right, color);
}

void Bitmap32::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 color, bool drawLastPixel) {
  const int64_t dx = int64_t(x2) - x1;
  const int64_t dy = int64_t(y2) - y1;
  const int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  const int64_t last = drawLastPixel ? steps : steps - 1;
  if (last < 0) return;

  // Step along the longer axis and only over the part of it that lies inside the bitmap, so a
  // line with far-away ends costs no more than one across the bitmap.
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const int64_t start = alongX ? x1 : y1;
  const int64_t dir = (alongX ? dx : dy) >= 0 ? 1 : -1;
  const int64_t limit = alongX ? width_ : height_;
  int64_t first = 0;
  int64_t stop = last;
  if (dir > 0) {
    first = std::max<int64_t>(first, -start);
    stop = std::min<int64_t>(stop, limit - 1 - start);
  } else {
    first = std::max<int64_t>(first, start - (limit - 1));
    stop = std::min<int64_t>(stop, start);
  }
  // The minor coordinate of step i is i × run / steps rounded to the nearest, halves upward, that is
  // ⌊(2·i·run + steps) / (2·steps)⌋: kept as a quotient and a remainder that each step moves on by at
  // most one, with no division per pixel.
  const int64_t minorStart = alongX ? y1 : x1;
  const int64_t run = alongX ? dy : dx;
  const int64_t denominator = 2 * std::max<int64_t>(steps, 1);
  const int64_t numerator = 2 * first * run + steps;
  int64_t quotient = numerator / denominator;
  int64_t remainder = numerator % denominator;
  if (remainder < 0) {
    remainder += denominator;
    --quotient;
  }
  // Crossing lines meet the same few colours again and again: the last blend is reused for them.
  Color32 lastBelow{}, lastBlended{};
  bool blended = false;
  for (int64_t i = first; i <= stop; ++i) {
    const int64_t major = start + dir * i;
    const int64_t minor = minorStart + quotient;
    remainder += 2 * run;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++quotient;
    } else if (remainder < 0) {
      remainder += denominator;
      --quotient;
    }
    const int64_t x = alongX ? major : minor;
    const int64_t y = alongX ? minor : major;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
    Color32& p = scanLine(int32_t(y))[x];
    if (!blended || !(p == lastBelow)) {
      lastBelow = p;
      lastBlended = blendSourceOver(color, p);
      blended = true;
    }
    p = lastBlended;
  }
}

void Bitmap32::drawTo(Bitmap32& target, const Rect& destRect, const Rect& sourceRect) const {
  // The source rectangle is clipped to this bitmap first: what lies outside has no pixels to show.
  Rect src = sourceRect;
  src.left = std::max(src.left, 0);
  src.top = std::max(src.top, 0);
  src.right = std::min(src.right, width_);
  src.bottom = std::min(src.bottom, height_);
  if (src.isEmpty() || destRect.isEmpty()) return;
  const int64_t dw = destRect.width(), dh = destRect.height();
  const int64_t sw = sourceRect.width(), sh = sourceRect.height();
  const int32_t x0 = std::max(destRect.left, 0), x1 = std::min(destRect.right, target.width_);
  const int32_t y0 = std::max(destRect.top, 0), y1 = std::min(destRect.bottom, target.height_);
  const bool blend = drawMode_ == DrawMode::Blend;
  for (int32_t y = y0; y < y1; ++y) {
    // Sample at the centre of each destination pixel, scaled over the whole requested rectangles.
    const int64_t sy = sourceRect.top + ((2 * int64_t(y - destRect.top) + 1) * sh) / (2 * dh);
    if (sy < src.top || sy >= src.bottom) continue;
    const Color32* srcLine = scanLine(int32_t(sy));
    Color32* dstLine = target.scanLine(y);
    for (int32_t x = x0; x < x1; ++x) {
      const int64_t sx = sourceRect.left + ((2 * int64_t(x - destRect.left) + 1) * sw) / (2 * dw);
      if (sx < src.left || sx >= src.right) continue;
      const Color32 c = srcLine[sx];
      dstLine[x] = blend ? blendSourceOver(c, dstLine[x]) : c;
    }
  }
}

void Bitmap32::drawTo(Bitmap32& target, int32_t x, int32_t y) const { drawTo(target, x, y, boundsRect()); }

void Bitmap32::drawTo(Bitmap32& target, int32_t x, int32_t y, const Rect& sourceRect) const {
  drawTo(target, Rect{x, y, x + sourceRect.width(), y + sourceRect.height()}, sourceRect);
}

void Bitmap32::setFont(const std::string& name, int32_t size) {
  fontName_ = name;
  fontSize_ = size;
}

void fillRectBlended(Bitmap32& target, const Rect& rect, Color32 color) {
  // The same pixels as a solid 10 × 10 bitmap drawn stretched into the rectangle, without the
  // stretching: every pixel of the clipped rectangle gets the colour blended over it.
  if (alphaOf(color) == 0) return;
  const int32_t left = std::max(rect.left, 0), right = std::min(rect.right, target.width());
  const int32_t top = std::max(rect.top, 0), bottom = std::min(rect.bottom, target.height());
  for (int32_t y = top; y < bottom; ++y) {
    Color32* line = target.scanLine(y);
    for (int32_t x = left; x < right; ++x) {
      const Color32 below = line[x];
      line[x] = below == Color32{} ? color : blendSourceOver(color, below);
    }
  }
}

}  // namespace candora
