// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the build draws beside the program: they load, the two cut sheets keep their cell
// geometry, and the places where the program writes numbers and text are left clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PictureStore.h"
#include "DigitNumbers.h"
#include "PngFile.h"

namespace candora {
namespace {

// The image folder comes from a macro the build defines.
const std::string kImageDir = CANDORA_IMAGE_DIR;

// Brightness is the largest colour channel; alpha is ignored.
int brightness(Color32 c) { return std::max({redOf(c), greenOf(c), blueOf(c)}); }

// The brightest pixel of a rectangle; for opaque sheets that is what a caption or line would show.
int brightestIn(const Bitmap32& b, const Rect& r) {
  // The rectangle is half-open, so the right and bottom edges are excluded; an empty rectangle
  // gives 0.
  int most = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) most = std::max(most, brightness(b.pixel(x, y)));
  return most;
}

// Any pixel with nonzero alpha counts as ink, whatever its colour.
bool anyInk(const Bitmap32& b, const Rect& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (alphaOf(b.pixel(x, y)) != 0) return true;
  return false;
}

// The share of 2 × 2 blocks, on the even grid, whose four pixels are not all the same: 0 for a
// picture enlarged pixel by pixel, well above it for one drawn at twice the size.
double mixedBlockShare(const Bitmap32& b) {
  int mixed = 0, blocks = 0;
  // A last odd row or column is skipped; a 3 × 3 bitmap has exactly one block.
  for (int y = 0; y + 1 < b.height(); y += 2) {
    for (int x = 0; x + 1 < b.width(); x += 2) {
      const Color32 c = b.pixel(x, y);
      ++blocks;
      if (b.pixel(x + 1, y) != c || b.pixel(x, y + 1) != c || b.pixel(x + 1, y + 1) != c) ++mixed;
    }
  }
  // An empty bitmap gives 0 instead of dividing by zero.
  return blocks == 0 ? 0.0 : double(mixed) / double(blocks);
}

// Every check on the pictures with words holds for the set of each language.
class GeneratedPictures : public ::testing::TestWithParam<std::string> {
protected:
  // The test parameter is the language subfolder of the image folder.
  void SetUp() override { manager_ = std::make_unique<PictureStore>(kImageDir + "/" + GetParam()); }

  std::unique_ptr<PictureStore> manager_;
};
INSTANTIATE_TEST_SUITE_P(Languages, GeneratedPictures, ::testing::Values("ja", "en"));

TEST_P(GeneratedPictures, ScoreSheetsFillThePictureAreaAndTheChartBackgroundIsOpaque) {
  const PictureStore& m = *manager_;
  for (const Bitmap32* sheet : {&m.picture(Picture::Today), &m.picture(Picture::Total), &m.picture(Picture::Table),
                                &m.picture(Picture::MaxProfit), &m.picture(Picture::Pair),
                                &m.picture(Picture::TimeStep), &m.picture(Picture::BarAfter)}) {
    // All seven score sheets share one 768 × 410 area.
    EXPECT_EQ(sheet->width(), 768);
    EXPECT_EQ(sheet->height(), 410);
  }
  // The question picture must replace what lies beneath it, while these overlays must blend over
  // it.
  EXPECT_EQ(m.picture(Picture::Question).drawMode(), DrawMode::Opaque);
  for (const Bitmap32* overlay :
       {&m.picture(Picture::BgMask), &m.picture(Picture::Prompt), &m.picture(Picture::Correct),
        &m.picture(Picture::Wrong), &m.picture(Picture::Even)}) {
    EXPECT_EQ(overlay->drawMode(), DrawMode::Blend);
  }
}

TEST(GeneratedPictureSets, EveryPictureIsDrawnAgainAtTwiceTheSizeUnder2x) {
  // The pictures without words once; those with words in the folder of each language, where the
  // two languages' pictures have the same size so that every figure lands in the same place.
  const std::string wordless[] = {"numbering.png", "icon-48.png", "icon-256.png"};
  const std::string withWords[] = {
      "plane_parts.png",     "plane_qu.png",   "plane_bgmask.png",   "plane_prompt.png",   "plane_correct.png",
      "plane_wrong.png",     "plane_even.png", "plane_today.png",    "plane_total.png",    "plane_table.png",
      "plane_maxprofit.png", "plane_pair.png", "plane_timestep.png", "plane_barafter.png", "plane_edge.png"};
  // Pictures without words sit in the image folder itself; each picture with words is added once
  // per language folder.
  std::vector<std::string> files(std::begin(wordless), std::end(wordless));
  for (const char* language : {"ja/", "en/"})
    for (const std::string& name : withWords) files.push_back(language + name);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // The folder keeps its trailing slash. For "numbering.png", rfind returns npos and npos + 1
    // wraps to 0, so the folder is "" and the name is the whole string.
    const std::string folder = file.substr(0, file.rfind('/') + 1), name = file.substr(folder.size());
    Bitmap32 single, doubled;
    loadPngImage(single, kImageDir + "/" + folder + name);
    loadPngImage(doubled, kImageDir + "/" + folder + "2x/" + name);
    EXPECT_EQ(doubled.width(), 2 * single.width());
    EXPECT_EQ(doubled.height(), 2 * single.height());
    // Enlarging pixel by pixel gives a share of 0, so more than 1% of mixed blocks shows the 2×
    // picture was drawn anew.
    EXPECT_GT(mixedBlockShare(doubled), 0.01);
    // Each English picture must match the size of the Japanese picture of the same name.
    if (folder == "en/") {
      Bitmap32 japanese;
      loadPngImage(japanese, kImageDir + "/ja/" + name);
      EXPECT_EQ(single.width(), japanese.width());
      EXPECT_EQ(single.height(), japanese.height());
    }
  }
}

TEST(GeneratedDigits, DigitCellsKeepTheirGlyphsInsideTheUsedPart) {
  const DigitNumbers numbering(kImageDir + "/numbering.png");
  // The build's digit sheet must come with its 2× version.
  ASSERT_TRUE(numbering.hasDoubleSheet());
  for (const int s : {1, 2}) {
    const Bitmap32& sheet = s == 1 ? numbering.digitImage() : numbering.doubleDigitImage();
    // The sheet must be large enough for every cell in the bottom row at the third size.
    ASSERT_GE(sheet.width(), s * kDigitCellCount * kDigitCellSizes[2].width);
    ASSERT_GE(sheet.height(), s * (kDigitRowOffsets[2] + kDigitCellSizes[2].offset + kDigitCellSizes[2].height));
    for (int row = 0; row < 3; ++row) {
      for (int size = 0; size < 3; ++size) {
        const int w = s * kDigitCellSizes[std::size_t(size)].width, h = s * kDigitCellSizes[std::size_t(size)].height;
        const int top = s * (kDigitRowOffsets[std::size_t(row)] + kDigitCellSizes[std::size_t(size)].offset);
        for (int c = 0; c < kDigitCellCount; ++c) {
          const int left = c * w;
          SCOPED_TRACE(testing::Message() << "scale " << s << " row " << row << " size " << size << " cell " << c);
          // Every cell needs ink in its used part and none in its last s columns or last s rows,
          // the strip that number bitmaps leave out.
          EXPECT_TRUE(anyInk(sheet, Rect{left, top, left + w - s, top + h - s}));
          EXPECT_FALSE(anyInk(sheet, Rect{left + w - s, top, left + w, top + h}));
          EXPECT_FALSE(anyInk(sheet, Rect{left, top + h - s, left + w, top + h}));
        }
      }
    }
  }
}

TEST_P(GeneratedPictures, LabelsFillTheirRowsAndLeaveTheGapRowEmpty) {
  const Bitmap32& parts = manager_->picture(Picture::Parts);
  // The parts sheet must reach the last column of the time-step labels and hold one label row per
  // pair.
  ASSERT_GE(parts.width(), kTimeStepLabelLeft + kTimeStepLabelWidth - 1);
  ASSERT_GE(parts.height(), kLabelRowHeight * kPairCount);
  for (int k = 0; k < kPairCount; ++k) {
    SCOPED_TRACE(k);
    // In each row, the 17 rows from `top` must carry a pair label, and row top + 17 must be empty
    // as the gap.
    const int top = kLabelRowHeight * k;
    EXPECT_TRUE(anyInk(parts, Rect{0, top, 99, top + 17}));
    EXPECT_FALSE(anyInk(parts, Rect{0, top + 17, parts.width(), top + 18}));
    // Columns 99 to 217 hold a time-step label only in the first kTimeStepCount rows.
    EXPECT_EQ(anyInk(parts, Rect{99, top, 218, top + 17}), k < kTimeStepCount);
    // The pair label's last column is not part of it: the time-step column starts right after.
    Bitmap32 label;
    manager_->drawPairLabel(label, fromOrdinal<Pair>(k));
    // The ink must lie in the label's first 99 columns, since its 100th column is left out.
    EXPECT_TRUE(anyInk(label, Rect{0, 0, 99, 17}));
  }
}

TEST_P(GeneratedPictures, ResultCardsAndPromptLeaveTheirTextAreasDark) {
  const PictureStore& m = *manager_;
  for (const Bitmap32* card : {&m.picture(Picture::Correct), &m.picture(Picture::Wrong), &m.picture(Picture::Even)}) {
    ASSERT_GE(card->width(), 320);
    ASSERT_GE(card->height(), 260);
    // White rows from x 94, y 80 to about 256: nothing bright may stand behind them.
    EXPECT_LT(brightestIn(*card, Rect{94, 80, card->width() - 12, 256}), 70);
    for (int y = 80; y < 256; y += 7) EXPECT_GE(alphaOf(card->pixel(200, y)), 230) << y;
  }
  const Bitmap32& prompt = m.picture(Picture::Prompt);
  // The prompt's text band must be darker than 40 and nearly opaque at its centre.
  EXPECT_LT(brightestIn(prompt, Rect{24, 28, 474, 49}), 40);
  EXPECT_GE(alphaOf(prompt.pixel(249, 38)), 220);
}

TEST_P(GeneratedPictures, ScoreBoardNumbersLandOnQuietPlaces) {
  const PictureStore& m = *manager_;
  struct Place {
    const Bitmap32* sheet;
    Rect rect;
  };
  std::vector<Place> places = {
      {&m.picture(Picture::Today), {204, 22, 282, 42}},   {&m.picture(Picture::Today), {52, 153, 143, 173}},
      {&m.picture(Picture::Today), {179, 153, 270, 173}}, {&m.picture(Picture::Today), {43, 213, 82, 233}},
      {&m.picture(Picture::Today), {140, 238, 166, 258}}, {&m.picture(Picture::Today), {187, 238, 213, 258}},
      {&m.picture(Picture::Today), {235, 238, 261, 258}}, {&m.picture(Picture::Today), {43, 307, 95, 327}},
      {&m.picture(Picture::Today), {163, 307, 202, 327}}, {&m.picture(Picture::Today), {43, 365, 82, 385}},
      {&m.picture(Picture::Today), {30, 86, 129, 103}},   {&m.picture(Picture::Today), {166, 86, 285, 103}},
  };
  for (int k = 0; k < 20; ++k) {
    // There are five columns 88 pixels apart and four rows 96 apart, each field 65 wide and
    // aligned right. For k = 7 the field runs from x 499 to 564 and from y 160 to 180.
    const int right = 388 + 88 * (k % 5), top = 64 + 96 * (k / 5);
    places.push_back({&m.picture(Picture::Today), {right - 65, top, right, top + 20}});
  }
  for (int k = 0; k < 9; ++k) {
    // There are nine rows 40 apart. The left field is seven widths of 19 ending at x 387; the
    // right field is six widths ending at x 627, in rows 1 to 7 only.
    const int top = 29 + 40 * k;
    places.push_back({&m.picture(Picture::Total), {387 - 7 * 19, top, 387, top + 28}});
    if (k > 0 && k < 8) places.push_back({&m.picture(Picture::Total), {627 - 6 * 19, top, 627, top + 28}});
  }
  for (int s = 0; s < 6; ++s) {
    for (int p = 0; p < 16; ++p) {
      // There are six columns 102 apart and 16 rows 22 apart. Table fields are 39 wide from x 159
      // + 102s; MaxProfit fields are 65 wide and end at 219 + 102s.
      places.push_back({&m.picture(Picture::Table), {159 + 102 * s, 44 + 22 * p, 159 + 102 * s + 39, 64 + 22 * p}});
      places.push_back({&m.picture(Picture::MaxProfit), {219 + 102 * s - 65, 44 + 22 * p, 219 + 102 * s, 64 + 22 * p}});
    }
  }
  for (const Place& place : places) {
    // Numbers drawn on these places stay readable only if nothing in the sheet there reaches
    // brightness 100.
    EXPECT_LT(brightestIn(*place.sheet, place.rect), 100)
        << place.rect.left << "," << place.rect.top << " to " << place.rect.right << "," << place.rect.bottom;
  }
}

}  // namespace
}  // namespace candora
