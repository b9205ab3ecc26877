// SPDX-License-Identifier: GPL-3.0-or-later
#include "DigitNumbers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "PngFile.h"
#include "Errors.h"
#include "Translation.h"

namespace candora {

std::string paddedNumberText(int32_t value, int32_t digits) {
  const std::string s = std::to_string(value);
  // Counting in 64 bits means a negative or small digits count just makes missing negative and
  // returns the text as it is; -5 with 3 digits gives "-5", missing 1, so "-" + "0" + "5" is
  // "-05".
  const auto missing = int64_t(digits) - int64_t(s.size());
  if (missing < 0) return s;
  if (value >= 0) return std::string(std::size_t(missing), '0') + s;
  return "-" + std::string(std::size_t(missing), '0') + s.substr(1);
}

// Only the header of the 1× sheet is read here, through size_; its pixels wait for the first
// digitImage call.
DigitNumbers::DigitNumbers(const std::string& fileName) : file_(fileName), size_(readPngSize(fileName)) {
  const std::filesystem::path single(fileName);
  const std::filesystem::path doubled = single.parent_path() / "2x" / single.filename();
  // With the error_code form a failed check does not throw; it leaves doubleFile_ empty, as if
  // there were no 2× sheet.
  std::error_code ignored;
  if (std::filesystem::exists(doubled, ignored)) doubleFile_ = doubled.string();
}

const Bitmap32& DigitNumbers::digitImage() const {
  return single_.get([&] {
    Bitmap32 sheet;
    loadPngImage(sheet, file_);
    return sheet;
  });
}

const Bitmap32& DigitNumbers::doubleDigitImage() const {
  return double_.get([&] {
    std::string problem;
    // Cut at twice the cell geometry, a sheet of another size would give wrong glyphs.
    if (std::optional<Bitmap32> sheet = readDoublePicture(doubleFile_, size_, problem)) return std::move(*sheet);
    // When the 2× sheet is not usable, any problem text goes to notice_, and the 1× sheet enlarged
    // to twice its size takes its place.
    if (!problem.empty()) notice_.tell(problem);
    const Bitmap32& one = digitImage();
    return resampled(one, 2 * one.width(), 2 * one.height());
  });
}

std::function<void()> DigitNumbers::readingJob(int32_t scale) const {
  // Scale 2 without a 2× sheet reads the 1× sheet, the same choice makeTextBitmap makes.
  if (scale == 2 && hasDoubleSheet()) return [this] { doubleDigitImage(); };
  return [this] { digitImage(); };
}

void DigitNumbers::makeNumberBitmap(Bitmap32& target, int32_t value, DigitColor color, DigitSize size,
                                    int32_t scale) const {
  makeTextBitmap(target, std::to_string(value), color, size, scale);
}

void DigitNumbers::makePaddedNumberBitmap(Bitmap32& target, int32_t value, int32_t digits, DigitColor color,
                                          DigitSize size, int32_t scale) const {
  makeTextBitmap(target, paddedNumberText(value, digits), color, size, scale);
}

void DigitNumbers::makeTextBitmap(Bitmap32& target, const std::string& text, DigitColor color, DigitSize size,
                                  int32_t scale) const {
  const bool doubled = scale == 2 && hasDoubleSheet();
  const Bitmap32& sheet = doubled ? doubleDigitImage() : digitImage();
  const int32_t s = doubled ? 2 : 1;
  const DigitCellSize cell = kDigitCellSizes[std::size_t(size)];
  // For Gain and Medium at scale 1 the row starts at 100 + 19 = 119 and cells are 19 × 28; from
  // the 2× sheet that is 238 and 38 × 56.
  const int32_t y0 = s * (kDigitRowOffsets[std::size_t(color)] + cell.offset);
  const int32_t w = s * cell.width;
  const int32_t h = s * cell.height;

  Bitmap32 picture(w * int32_t(text.size()), h);
  picture.setDrawMode(DrawMode::Blend);
  // Cleared so that each cell's last column and row, which no glyph pixel reaches, stay
  // transparent.
  picture.clear();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int32_t c = text[k] == '-' ? kMinusCell : text[k] - '0';
    // Only the top-left (w − s) × (h − s) pixels of a cell belong to its glyph.
    sheet.drawTo(picture, w * int32_t(k), 0, Rect{c * w, y0, c * w + w - s, y0 + h - s});
  }
  // The target is replaced only after the whole picture is drawn.
  target = std::move(picture);
}

}  // namespace candora
