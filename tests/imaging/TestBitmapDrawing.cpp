// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "GuiApplication.h"
#include "Bitmap32.h"

namespace candora {
namespace {

// Rect is left, top, right, bottom, with right and bottom exclusive. These four are zero width,
// zero height, inverted and empty, and comparing the whole pixel vector shows that no pixel was
// written.
TEST(FillRectBlended, EmptyRectanglesChangeNothing) {
  Bitmap32 b(6, 6);
  b.clear(Color32(0xFF102030));
  const std::vector<Color32> before = b.bits();
  for (const Rect r : {Rect{2, 1, 2, 5}, Rect{1, 3, 5, 3}, Rect{4, 4, 1, 1}, Rect{0, 0, 0, 0}}) {
    fillRectBlended(b, r, Color32(0xCCFF0000));
  }
  EXPECT_EQ(b.bits(), before);
}

TEST(FillRectBlended, SourceOverTransparentAndOpaquePixels) {
  struct Case {
    Color32 below, colour, expected;
  };
  // This is straight-alpha source over: white under half-opaque red gives alpha 255, red 255, and
  // green and blue 255·127/255 = 127, so 0xFFFF7F7F.
  const Case cases[] = {
      // a candle body on an empty layer stays exactly as given
      {Color32(0x00000000), Color32(0xCC0000FF), Color32(0xCC0000FF)},
      {Color32(0x00000000), Color32(0x80FFFFFF), Color32(0x80FFFFFF)},  // the veil on an empty layer
      {Color32(0xFFFFFFFF), Color32(0x80FF0000), Color32(0xFFFF7F7F)},
      {Color32(0xFF000000), Color32(0xCC0000FF), Color32(0xFF0000CC)},  // 255·204/255 = 204
      {Color32(0xFF204060), Color32(0xFF00FF00), Color32(0xFF00FF00)},
      {Color32(0x800000FF), Color32(0x80FF0000), Color32(0xC0AA0055)},
  };
  // Rect{1,1,3,2} covers only x 1 and 2 of row 1; every other pixel must keep the colour below.
  for (const Case& c : cases) {
    Bitmap32 b(4, 3);
    b.clear(c.below);
    fillRectBlended(b, Rect{1, 1, 3, 2}, c.colour);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const bool inside = x >= 1 && x < 3 && y == 1;
        EXPECT_EQ(b.pixel(x, y), inside ? c.expected : c.below)
            << std::hex << c.colour << " over " << c.below << " at " << std::dec << x << "," << y;
      }
    }
  }
}

TEST(FillRectBlended, ClipsToTheTarget) {
  Bitmap32 b(3, 3);
  // A rectangle reaching past three edges clips to the whole of row 2, and row 1 stays
  // transparent.
  fillRectBlended(b, Rect{-100, 2, 1000, 1000}, Color32(0xFF00FF00));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(b.pixel(x, 2), Color32(0xFF00FF00));
  EXPECT_EQ(b.pixel(1, 1), Color32(0));
}

// Bounding box of every pixel with non-zero alpha, right and bottom exclusive. It starts inverted
// so that the first pixel found sets all four sides, and it stays inverted when nothing is drawn.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int pixels = 0;
  bool onlyOpaque = true;
};

Ink findInk(const Bitmap32& b) {
  Ink ink;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const Color32 c = b.pixel(x, y);
      if (alphaOf(c) == 0) continue;
      ++ink.pixels;
      // Any translucent pixel clears onlyOpaque, which tells antialiased glyphs from hard-edged
      // ones.
      ink.onlyOpaque = ink.onlyOpaque && alphaOf(c) == 255;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x + 1);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  }
  return ink;
}

class Text : public ::testing::Test {
protected:
  // Text rendering needs the application object, so every text test makes sure of it first.
  void SetUp() override { testing::ensureGuiApplication(); }
};

TEST_F(Text, DefaultFaceHasTheMetricsTheLabelSpacingAssumes) {
  Bitmap32 b(10, 10);
  b.setFont(kDefaultFontName, 9);
  // Half-width glyphs are 6 pixels wide at size 9: five of them give 30, and "1時間足" gives 6 + 3·12
  // = 42, the bound the next test uses.
  EXPECT_EQ(b.textWidth("99#99"), 30);
  EXPECT_EQ(b.textHeight("999.99"), 13);
  // Fixed pitch: a full-width character is two half-width ones.
  EXPECT_EQ(b.textWidth("1時間足"), 6 + 3 * 12);
  b.setFontSize(14);
  EXPECT_EQ(b.textWidth("0"), 10);
}

TEST_F(Text, JapaneseTextIsRenderedWithoutAntialiasingWhenAsked) {
  Bitmap32 b(80, 20);
  b.setFont(kDefaultFontName, 9);
  b.renderText(2, 3, "1時間足", Color32(0xFFFFFFFF), false);
  const Ink ink = findInk(b);
  EXPECT_GT(ink.pixels, 40);
  EXPECT_TRUE(ink.onlyOpaque);
  EXPECT_GE(ink.left, 2);
  EXPECT_GE(ink.top, 3);
  // The ink stays inside the text's box at (2, 3): 13 high and 42 wide, as measured above.
  EXPECT_LE(ink.bottom, 3 + 13);
  EXPECT_LE(ink.right, 2 + 42);
  // Glyph pixels keep the colour asked for.
  for (Color32 c : b.bits()) {
    if (c != Color32(0)) {
      EXPECT_EQ(c, Color32(0xFFFFFFFF));
    }
  }
}

TEST_F(Text, SmoothedTextOnATransparentLayerKeepsItsColour) {
  // The edge pixels are translucent white, not darkened: a layer of labels composited over the chart
  // must not show grey fringes.
  Bitmap32 b(120, 24);
  b.setFont(kDefaultFontName, 14);
  b.renderText(2, 2, "Bar 時間足", Color32(0xFFFFFFFF), true);
  int partial = 0;
  for (Color32 c : b.bits()) {
    if (alphaOf(c) == 0) continue;
    partial += alphaOf(c) < 255;
    // A channel below 0xE0 would mean the edges were blended toward black; partial > 0 shows that
    // smoothing really happened.
    EXPECT_GE(std::min({redOf(c), greenOf(c), blueOf(c)}), 0xE0) << std::hex << c;
  }
  EXPECT_GT(partial, 0);
}

TEST_F(Text, TextIsClippedAtTheEdges) {
  Bitmap32 b(20, 8);
  b.setFont(kDefaultFontName, 26);
  // The origin lies outside the bitmap, yet the glyph parts that fall inside must still be drawn.
  b.renderText(-10, -10, "88888", Color32(0xFF00FF00));
  EXPECT_GT(findInk(b).pixels, 0);
}

TEST_F(Text, CentredTextSitsInTheMiddleOfItsBox) {
  // The question prompt's box.
  Bitmap32 b(500, 80);
  // Glyphs whose ink fills their cells evenly, so the ink's centre is the text's centre.
  const std::string text = "88 時間 88 時間 88";
  drawTextCentered(b, text, 14, 24, 28, 450, 21, Color32(0xFFFFFFFF));
  EXPECT_EQ(b.fontSize(), 14);
  const Ink ink = findInk(b);
  ASSERT_GT(ink.pixels, 0);
  const int width = b.textWidth(text);
  // The box spans x 24 to 474, so its centre is 24 + 450/2 = 249. The ink's middle may miss it by
  // 3 pixels, and the ink's width may miss the measured width by 4.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 24 + 225, 3.0);
  EXPECT_NEAR(ink.right - ink.left, width, 4);
  EXPECT_GE(ink.top, 28 - 2);
  EXPECT_LE(ink.bottom, 28 + 21 + 2);
}

}  // namespace
}  // namespace candora
