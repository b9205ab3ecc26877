// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a score picture should look like, composed independently of the views: a sheet with the
// expected digit texts, labels and bars put where the board's layout says; and a comparison that
// names the first pixel that differs.

#include <gtest/gtest.h>

#include <string>

#include "Bitmap32.h"
#include "DigitNumbers.h"

namespace candora::testing {

class ExpectedPicture {
public:
  // At scale 2 the sheet is a 2× one: places stay logical and land at twice their pixels, and the
  // digits come from the 2× digit sheet.
  ExpectedPicture(const Bitmap32& sheet, const DigitNumbers& numbering, int32_t scale = 1);

  // `text` of digits and "-", one cell of the digit sheet per character, top-left corner at (x, y).
  ExpectedPicture& text(int32_t x, int32_t y, const std::string& text, int32_t row, int32_t size);
  // The same, ending at `right`.
  ExpectedPicture& textEndingAt(int32_t right, int32_t top, const std::string& text, int32_t row, int32_t size);
  ExpectedPicture& picture(int32_t x, int32_t y, const Bitmap32& picture);
  ExpectedPicture& bar(const Rect& rect, Color32 color);

  const Bitmap32& get() const { return bitmap_; }

private:
  Bitmap32 bitmap_;
  const DigitNumbers& numbering_;
  int32_t scale_;
};

// Equal size and equal pixels inside `area` (the whole picture when empty).
::testing::AssertionResult samePixels(const Bitmap32& actual, const Bitmap32& expected, Rect area = {});

}  // namespace candora::testing
