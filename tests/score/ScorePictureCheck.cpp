// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScorePictureCheck.h"

#include <algorithm>
#include <cstdio>

namespace candora::testing {

namespace {

std::string hex(Color32 c) {
  char text[16];
  // Eight hex digits of ARGB; for example, opaque blue prints as 0xFF0000FF.
  std::snprintf(text, sizeof text, "0x%08X", c.argb());
  return text;
}

}  // namespace

ExpectedPicture::ExpectedPicture(const Bitmap32& sheet, const DigitNumbers& numbering, int32_t scale)
    : bitmap_(sheet), numbering_(numbering), scale_(scale) {}

ExpectedPicture& ExpectedPicture::text(int32_t x, int32_t y, const std::string& text, int32_t row, int32_t size) {
  const int32_t s = scale_;
  // Scale 1 uses the 1× digit sheet; any other scale uses the 2× one.
  const Bitmap32& digits = s == 1 ? numbering_.digitImage() : numbering_.doubleDigitImage();
  const int32_t w = s * kDigitCellSizes[std::size_t(size)].width, h = s * kDigitCellSizes[std::size_t(size)].height;
  // The source row's top is the scaled row offset plus the size offset; with scale 2, row offset
  // 10 and size offset 3, it is 26.
  const int32_t top = s * (kDigitRowOffsets[std::size_t(row)] + kDigitCellSizes[std::size_t(size)].offset);
  for (std::size_t k = 0; k < text.size(); ++k) {
    // The character picks a column of the digit sheet: '-' its minus cell, and '0'–'9' columns
    // 0–9.
    const int32_t c = text[k] == '-' ? kMinusCell : text[k] - '0';
    // Character k lands w pixels after the one before it; at scale 1 with 8-pixel cells, "123" at
    // x = 10 lands at 10, 18 and 26.
    digits.drawTo(bitmap_, s * x + w * int32_t(k), s * y, Rect{c * w, top, c * w + w - s, top + h - s});
  }
  return *this;
}

ExpectedPicture& ExpectedPicture::textEndingAt(int32_t right, int32_t top, const std::string& t, int32_t row,
                                               int32_t size) {
  // Right-aligns by starting the text its full logical width before `right`; right 100, width 8
  // and "123" start at 76.
  return text(right - kDigitCellSizes[std::size_t(size)].width * int32_t(t.size()), top, t, row, size);
}

ExpectedPicture& ExpectedPicture::picture(int32_t x, int32_t y, const Bitmap32& picture) {
  picture.drawTo(bitmap_, scale_ * x, scale_ * y);
  return *this;
}

ExpectedPicture& ExpectedPicture::bar(const Rect& rect, Color32 color) {
  // The rectangle is in sheet pixels, not scaled, and each pixel is blended source-over onto what
  // is already there, so a translucent color tints the sheet.
  for (int32_t y = rect.top; y < rect.bottom; ++y)
    for (int32_t x = rect.left; x < rect.right; ++x)
      bitmap_.setPixel(x, y, blendSourceOver(color, bitmap_.pixel(x, y)));
  return *this;
}

::testing::AssertionResult samePixels(const Bitmap32& actual, const Bitmap32& expected, Rect area) {
  // Sizes are checked before any pixel, so the loop never reads outside either bitmap.
  if (actual.width() != expected.width() || actual.height() != expected.height()) {
    return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                         << expected.width() << "x" << expected.height();
  }
  if (area.isEmpty()) area = expected.boundsRect();
  int differing = 0;
  int32_t firstX = -1, firstY = -1;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    for (int32_t x = area.left; x < area.right; ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      // Every differing pixel is counted, but only the first in row order is kept to report.
      if (differing++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                                       << "): " << hex(actual.pixel(firstX, firstY)) << " instead of "
                                       << hex(expected.pixel(firstX, firstY));
}

}  // namespace candora::testing
