// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <functional>
#include <vector>

#include "GuiApplication.h"
#include "Messages.h"
#include "PngFixtures.h"
#include "TestSupport.h"
#include "DigitNumbers.h"

namespace candora {
namespace {

using testing::TempDir;

// Every glyph pixel of the fixture sheet says which cell it belongs to; the last column and row of
// each cell, which no number may show, are a loud white.
constexpr Color32 kForbidden = Color32(0xFFFFFFFF);
// The 2× sheet's cells say so in their alpha.
Color32 cellCode(int row, int size, int cell, int scale = 1) {
  // Red, green and blue carry the cell, size and row of the sheet the pixel came from, and alpha
  // tells the sheets apart: 200 on the 1× sheet and 150 on the 2× one. For example, row 1, size 2,
  // cell 5 at scale 1 is color32(15, 22, 31, 200), whose arguments are red, green, blue and alpha
  // in that order.
  return color32(uint8_t(10 + cell), uint8_t(20 + size), uint8_t(30 + row), uint8_t(scale == 1 ? 200 : 150));
}

// A sheet at `scale`: every figure of the cell geometry times the scale, the cell's last `scale`
// columns and rows forbidden.
Bitmap32 fixtureSheet(int scale) {
  // The width holds kDigitCellCount cells of the third cell size; the height is 300 per unit of
  // scale.
  Bitmap32 sheet(scale * kDigitCellCount * kDigitCellSizes[2].width, scale * 300);
  for (int row = 0; row < 3; ++row) {
    for (int size = 0; size < 3; ++size) {
      const int w = scale * kDigitCellSizes[std::size_t(size)].width;
      const int h = scale * kDigitCellSizes[std::size_t(size)].height;
      const int top = scale * (kDigitRowOffsets[std::size_t(row)] + kDigitCellSizes[std::size_t(size)].offset);
      for (int c = 0; c < kDigitCellCount; ++c) {
        // The whole cell is painted forbidden white first and then overwritten with its code,
        // except for the last `scale` columns and rows. In the other order the white would cover
        // the code.
        sheet.fillRect(c * w, top, (c + 1) * w, top + h, kForbidden);
        sheet.fillRect(c * w, top, (c + 1) * w - scale, top + h - scale, cellCode(row, size, c, scale));
      }
    }
  }
  return sheet;
}

class Numbering : public ::testing::Test {
protected:
  void SetUp() override {
    file_ = dir_.file("numbering.png");
    // Only the 1× sheet is written here; the "2x" folder exists only in tests that call
    // writeDoubleSheet.
    testing::writeRgbaPng(file_, fixtureSheet(1));
  }

  void writeDoubleSheet() {
    // The double sheet carries the same file name, in a "2x" folder beside the 1× one.
    std::filesystem::create_directory(dir_.path() / "2x");
    testing::writeRgbaPng(dir_.file("2x/numbering.png"), fixtureSheet(2));
  }

  // Checks that the picture is `text` in cells of the given row and size, from the sheet of `scale`.
  static void expectCells(const Bitmap32& b, const std::string& text, int row, int size, int scale = 1) {
    // The offset is left at 0 because only the cell's width and height are compared.
    const DigitCellSize cell{scale * kDigitCellSizes[std::size_t(size)].width,
                             scale * kDigitCellSizes[std::size_t(size)].height, 0};
    ASSERT_EQ(b.width(), cell.width * int(text.size()));
    ASSERT_EQ(b.height(), cell.height);
    EXPECT_EQ(b.drawMode(), DrawMode::Blend);
    for (std::size_t k = 0; k < text.size(); ++k) {
      // A '-' is looked up in kMinusCell, and every digit in the cell of its own value.
      const int c = text[k] == '-' ? kMinusCell : text[k] - '0';
      const int left = cell.width * int(k);
      for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
          // The strip the sheet paints white must come out fully transparent, so a number bitmap
          // leaves out each cell's last `scale` columns and rows.
          const bool glyph = x < cell.width - scale && y < cell.height - scale;
          ASSERT_EQ(b.pixel(left + x, y), glyph ? cellCode(row, size, c, scale) : Color32(0))
              << "'" << text << "' character " << k << " at " << x << "," << y;
        }
      }
    }
  }

  TempDir dir_;
  std::string file_;
};

TEST_F(Numbering, PaddedNumbersCountTheSignAndNeverCut) {
  struct Case {
    int32_t value, digits;
    const char* text;
  };
  const Case cases[] = {
      {7, 3, "007"},   {1234, 3, "1234"}, {-5, 3, "-05"}, {-123, 3, "-123"}, {0, 6, "000000"},
      {999, 3, "999"}, {1250, 3, "1250"}, {-7, 2, "-7"},  {5, 0, "5"},       {-2147483647 - 1, 3, "-2147483648"}};
  DigitNumbers numbering(file_);
  for (const Case& c : cases) {
    EXPECT_EQ(paddedNumberText(c.value, c.digits), c.text);
    Bitmap32 b;
    numbering.makePaddedNumberBitmap(b, c.value, c.digits, DigitColor::Neutral, DigitSize::Small);
    expectCells(b, c.text, int(DigitColor::Neutral), int(DigitSize::Small));
  }
}

TEST_F(Numbering, PlainNumbersInEveryRowAndSize) {
  DigitNumbers numbering(file_);
  EXPECT_EQ(numbering.digitImage().drawMode(), DrawMode::Blend);
  const int32_t values[] = {0, 42, -986};
  for (int row = 0; row < 3; ++row) {
    for (int size = 0; size < 3; ++size) {
      for (int32_t v : values) {
        Bitmap32 b(5, 5);
        // The 5 × 5 green target shows that the call resizes the bitmap and overwrites every
        // pixel.
        b.clear(Color32(0xFF00FF00));  // whatever the target held is gone
        numbering.makeNumberBitmap(b, v, DigitColor(row), DigitSize(size));
        // The plain text is std::to_string, so -986 becomes four cells: minus, 9, 8, 6.
        expectCells(b, std::to_string(v), row, size);
      }
    }
  }
}

TEST_F(Numbering, AtScale2NumbersAreCutFromTheDoubleSheetInCellsTwiceAsLarge) {
  writeDoubleSheet();
  DigitNumbers numbering(file_);
  // The double sheet counts as present from construction, because the file is written before the
  // object is made.
  ASSERT_TRUE(numbering.hasDoubleSheet());
  for (int row = 0; row < 3; ++row) {
    for (int size = 0; size < 3; ++size) {
      SCOPED_TRACE(::testing::Message() << "row " << row << " size " << size);
      Bitmap32 b;
      numbering.makeNumberBitmap(b, -986, DigitColor(row), DigitSize(size), 2);
      expectCells(b, "-986", row, size, 2);
      numbering.makePaddedNumberBitmap(b, 7, 3, DigitColor(row), DigitSize(size), 2);
      expectCells(b, "007", row, size, 2);
      // A scale-1 call on an object that has a double sheet still cuts from the 1× sheet.
      numbering.makeNumberBitmap(b, 42, DigitColor(row), DigitSize(size), 1);
      expectCells(b, "42", row, size, 1);
    }
  }
}

TEST_F(Numbering, WithoutADoubleSheetScale2DrawsFromTheSingleOne) {
  DigitNumbers numbering(file_);
  EXPECT_FALSE(numbering.hasDoubleSheet());
  Bitmap32 b;
  numbering.makeNumberBitmap(b, 305, DigitColor::Gain, DigitSize::Medium, 2);
  // Without a double sheet, scale 2 gives the 1× cells at their natural size, with no enlargement.
  expectCells(b, "305", int(DigitColor::Gain), int(DigitSize::Medium), 1);
}

// At scale 1 the 2× sheet is never read; at 2 the 1× sheet enlarged stands in, told of once.
TEST_F(Numbering, ADamagedOrMisfitDoubleSheetStandsInEnlargedWithOneNotice) {
  std::filesystem::create_directory(dir_.path() / "2x");
  const std::string file = dir_.file("2x/numbering.png");
  // The three ways to spoil the 2× sheet are a file that is not a PNG, a PNG cut short, and a
  // valid sheet of the 1× size.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"not a picture", [&] { testing::damagePng(file, testing::Damage::NotAPicture); }},
      {"cut short",
       [&] {
         // A valid sheet is written first so that there is something to cut short.
         testing::writeRgbaPng(file, fixtureSheet(2));
         testing::damagePng(file, testing::Damage::CutShort);
       }},
      {"the 1x size", [&] { testing::writeRgbaPng(file, fixtureSheet(1)); }},
  };
  // Notices arrive as posted events, so an application must exist and sendPostedEvents must run
  // before told is checked.
  testing::ensureGuiApplication();
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    damage();
    std::vector<Message> told;
    const MessageHandlerScope recording([&](const Message& m) { told.push_back(m); });
    const DigitNumbers numbering(file_);
    // hasDoubleSheet reports that the file is there, not that it can be used, so it holds for
    // every damage.
    ASSERT_TRUE(numbering.hasDoubleSheet());
    Bitmap32 b;
    numbering.makeNumberBitmap(b, 42, DigitColor::Gain, DigitSize::Small, 1);
    expectCells(b, "42", int(DigitColor::Gain), int(DigitSize::Small), 1);
    QCoreApplication::sendPostedEvents();
    // Drawing at scale 1 must not read the spoiled file, so no notice appears even after the
    // queued events are delivered.
    EXPECT_TRUE(told.empty());

    // The bitmap is drawn twice so that the test can check the notice comes only once.
    for (int k = 0; k < 2; ++k) numbering.makeNumberBitmap(b, 5, DigitColor::Loss, DigitSize::Large, 2);
    ASSERT_EQ(b.width(), 2 * 30);
    ASSERT_EQ(b.height(), 2 * 45);
    // The Large 1× cell is 30 × 45, doubled to 60 × 90. Pixel (30, 44) comes from source pixel
    // (15, 22) inside the glyph, so it holds the 1× code with alpha 200.
    EXPECT_EQ(b.pixel(30, 44), cellCode(int(DigitColor::Loss), int(DigitSize::Large), 5, 1));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].text.find(file), std::string::npos) << told[0].text;
  }
}

TEST_F(Numbering, ADamagedSheetNamesItsFileWhenFirstUsed) {
  // The constructor accepts a sheet that is cut short; the failure shows only on the first
  // drawing, whose exception text must contain the path.
  testing::damagePng(file_, testing::Damage::CutShort);
  const DigitNumbers numbering(file_);
  Bitmap32 b;
  try {
    numbering.makeNumberBitmap(b, 7, DigitColor::Neutral, DigitSize::Small);
    FAIL() << "drew from a damaged sheet";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(file_), std::string::npos) << e.what();
  }
}

TEST_F(Numbering, MissingSheetNamesTheFile) {
  const std::string missing = dir_.file("gone.png");
  try {
    // A missing 1× sheet fails in the constructor itself.
    DigitNumbers numbering(missing);
    FAIL() << "loaded a missing sheet";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
  }
}

}  // namespace
}  // namespace candora
