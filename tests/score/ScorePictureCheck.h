#pragma once
// What a score picture should look like, composed independently of the views: a sheet with the
// expected digit texts, labels and bars put where the board's layout says; and a comparison that
// names the first pixel that differs.

#include <gtest/gtest.h>

#include <string>

#include "untBitmap32.h"
#include "untNumbering.h"

namespace candora::testing {

class ExpectedPicture {
public:
  ExpectedPicture(const TBitmap32& sheet, const TNumbering& numbering);

  // `text` of digits and "-", one cell of the digit sheet per character, top-left corner at (x, y).
  ExpectedPicture& text(int32_t x, int32_t y, const std::string& text, int32_t row, int32_t size);
  // The same, ending at `right`.
  ExpectedPicture& textEndingAt(int32_t right, int32_t top, const std::string& text, int32_t row, int32_t size);
  ExpectedPicture& picture(int32_t x, int32_t y, const TBitmap32& picture);
  ExpectedPicture& bar(const TRect& rect, TColor32 color);

  const TBitmap32& get() const { return bitmap_; }

private:
  TBitmap32 bitmap_;
  const TNumbering& numbering_;
};

// Equal size and equal pixels inside `area` (the whole picture when empty).
::testing::AssertionResult samePixels(const TBitmap32& actual, const TBitmap32& expected, TRect area = {});

}  // namespace candora::testing
