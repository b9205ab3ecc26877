// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers composed of digit pictures for the score board: three colour rows (neutral, gain, loss)
// in three glyph sizes, cut from numbering.png.

#include <array>
#include <cstdint>
#include <string>

#include <functional>

#include "Bitmap32.h"
#include "LazyPicture.h"

namespace candora {

// Geometry of the digit sheet, shared with the program that draws it; the 2× sheet has every figure
// twice as large.
struct DigitCellSize {
  int32_t width;
  int32_t height;
  int32_t offset;  // below the top of the colour row
};
constexpr std::array<DigitCellSize, 3> kDigitCellSizes = {{{13, 20, 0}, {19, 28, 19}, {30, 45, 46}}};
constexpr std::array<int32_t, 3> kDigitRowOffsets = {0, 100, 200};
constexpr int32_t kDigitCellCount = 11;  // 0 to 9, then "-"
constexpr int32_t kMinusCell = 10;

// The colour rows and glyph sizes of the sheet, in the order the sheet has them.
enum class DigitColor : int32_t { Neutral, Gain, Loss };
enum class DigitSize : int32_t { Small, Medium, Large };

// The text makePaddedNumberBitmap draws: zeros put in front up to `digits` characters, with a minus
// sign counting as one of them (-5 with 3 digits is "-05"); a longer text is never cut.
std::string paddedNumberText(int32_t value, int32_t digits);

class DigitNumbers {
public:
  // The digit sheet in the file (the program passes image folder + "numbering.png"), with the 2×
  // sheet of the same name in the folder's 2x/ when it is there. Only the 1× sheet's header is
  // read here: a missing file or one that is not a PNG picture is a FileError naming it. The
  // sheets are decoded when first used (a damaged 1× sheet is then a FileError naming it); a 2×
  // sheet that is damaged or not twice the size of the 1× one is the 1× sheet enlarged, told of
  // once.
  explicit DigitNumbers(const std::string& fileName);

  DigitNumbers(const DigitNumbers&) = delete;
  DigitNumbers& operator=(const DigitNumbers&) = delete;

  // The target becomes the picture of the decimal text of value, in blend mode: one cell per
  // character, each cell's last column and row transparent. At scale 2 the cells come from the 2×
  // sheet and are twice as large; without a 2× sheet scale 2 is taken as 1.
  void makeNumberBitmap(Bitmap32& target, int32_t value, DigitColor color, DigitSize size, int32_t scale = 1) const;
  void makePaddedNumberBitmap(Bitmap32& target, int32_t value, int32_t digits, DigitColor color, DigitSize size,
                              int32_t scale = 1) const;

  bool hasDoubleSheet() const { return !doubleFile_.empty(); }
  const Bitmap32& digitImage() const;
  // Only with a 2× sheet.
  const Bitmap32& doubleDigitImage() const;

  // A job that reads the sheet of the scale, for a ReadAhead.
  std::function<void()> readingJob(int32_t scale) const;

private:
  void makeTextBitmap(Bitmap32& target, const std::string& text, DigitColor color, DigitSize size, int32_t scale) const;

  std::string file_;
  std::string doubleFile_;  // empty without a 2× sheet
  PngSize size_;
  LazyPicture single_;
  LazyPicture double_;
  mutable PictureNotice notice_;
};

}  // namespace candora
