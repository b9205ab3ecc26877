// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Bitmap32.h"

namespace candora {
namespace {

constexpr Color32 kRed = Color32(0xFFFF0000);
constexpr Color32 kBlue = Color32(0xFF0000FF);

// The coloured pixels of a bitmap as a picture, one text line per row: '.' for 0, '#' otherwise.
std::string sketch(const Bitmap32& b) {
  std::string s;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) s += b.pixel(x, y) == Color32(0) ? '.' : '#';
    s += '\n';
  }
  return s;
}

TEST(Bitmap32, NewSizeIsTransparentAndSameSizeKeepsContent) {
  Bitmap32 b(3, 2);
  b.clear(kRed);
  b.setSize(3, 2);
  EXPECT_EQ(b.pixel(2, 1), kRed);
  b.setSize(2, 3);
  ASSERT_EQ(b.width(), 2);
  ASSERT_EQ(b.height(), 3);
  for (Color32 c : b.bits()) EXPECT_EQ(c, Color32(0));
  b.setSize(-4, 5);
  EXPECT_TRUE(b.isEmpty());
  EXPECT_EQ(b.bits().size(), 0u);
}

TEST(Bitmap32, AssignCopiesSizePixelsAndDrawMode) {
  Bitmap32 a(2, 2);
  a.setPixel(1, 1, kBlue);
  a.setDrawMode(DrawMode::Blend);
  Bitmap32 b(7, 7);
  b.assign(a);
  EXPECT_EQ(b.width(), 2);
  EXPECT_EQ(b.pixel(1, 1), kBlue);
  EXPECT_EQ(b.drawMode(), DrawMode::Blend);
}

TEST(Bitmap32, FillRectClipsAndExcludesRightAndBottom) {
  Bitmap32 b(5, 4);
  b.fillRect(-2, -2, 3, 2, Color32(0x80FF0000));
  EXPECT_EQ(sketch(b), "###..\n###..\n.....\n.....\n");
  // The fill writes the colour as it is, even a translucent one over an opaque pixel.
  EXPECT_EQ(b.pixel(0, 0), Color32(0x80FF0000));
  b.fillRect(4, 3, 100, 100, kBlue);
  EXPECT_EQ(b.pixel(4, 3), kBlue);
  b.fillRect(3, 0, 3, 4, kRed);    // zero width
  b.fillRect(10, 10, 2, 2, kRed);  // inverted
  EXPECT_EQ(sketch(b), "###..\n###..\n.....\n....#\n");
}

TEST(Bitmap32, LinesWithAndWithoutTheirLastPixel) {
  struct Case {
    int x1, y1, x2, y2;
    bool last;
    const char* picture;
  };
  const Case cases[] = {
      {0, 1, 4, 1, true, ".....\n#####\n.....\n"},
      {0, 1, 4, 1, false, ".....\n####.\n.....\n"},
      {4, 1, 0, 1, false, ".....\n.####\n.....\n"},
      {0, 0, 4, 2, true, "#....\n.##..\n...##\n"},
      {0, 2, 4, 0, true, "....#\n..##.\n##...\n"},  // halves round upward going up too
      {2, 0, 2, 2, false, "..#..\n..#..\n.....\n"},
      {3, 1, 3, 1, true, ".....\n...#.\n.....\n"},
      {3, 1, 3, 1, false, ".....\n.....\n.....\n"},
      // Ends far outside the bitmap: only the part inside is drawn, and it is drawn quickly.
      {-2000000000, 2, 2000000000, 2, true, ".....\n.....\n#####\n"},
      {-3, -3, 1, 1, false, "#....\n.....\n.....\n"},
  };
  for (const Case& c : cases) {
    Bitmap32 b(5, 3);
    b.drawLine(c.x1, c.y1, c.x2, c.y2, kRed, c.last);
    EXPECT_EQ(sketch(b), c.picture) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " last " << c.last;
  }
}

TEST(Bitmap32, LinesBlendByTheirAlpha) {
  Bitmap32 b(4, 1);
  b.clear(Color32(0xFFFFFFFF));
  b.setPixel(2, 0, Color32(0xFF000000));
  b.drawLine(0, 0, 3, 0, Color32(0x80FF0000), true);
  EXPECT_EQ(b.pixel(1, 0), Color32(0xFFFF7F7F));
  // Each pixel blends with what lies under it, the same colour again after another.
  EXPECT_EQ(b.pixel(2, 0), Color32(0xFF800000));
  EXPECT_EQ(b.pixel(3, 0), Color32(0xFFFF7F7F));
}

TEST(Bitmap32, SourceOverOfStraightAlphaColours) {
  struct Case {
    Color32 source, destination, expected;
  };
  const Case cases[] = {
      {Color32(0xCC0000FF), Color32(0x00000000), Color32(0xCC0000FF)},  // onto transparent: exactly the source
      {Color32(0xCC0000FF), Color32(0x00FFFFFF),
       Color32(0xCC0000FF)},  // the colour of a transparent pixel does not count
      {Color32(0x80FF0000), Color32(0xFFFFFFFF), Color32(0xFFFF7F7F)},  // 255·128/255 + 255·127/255
      {Color32(0x80FF0000), Color32(0x800000FF), Color32(0xC0AA0055)},  // a 192, r 255·128/191.75, b 255·63.75/191.75
      {Color32(0xFF123456), Color32(0xFFABCDEF), Color32(0xFF123456)},
      {Color32(0x00123456), Color32(0x7FABCDEF), Color32(0x7FABCDEF)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(blendSourceOver(c.source, c.destination), c.expected)
        << std::hex << c.source << " over " << c.destination;
  }
}

TEST(Bitmap32, DrawModeDecidesBetweenReplacingAndBlending) {
  Bitmap32 source(2, 1);
  source.setPixel(0, 0, Color32(0x00000000));
  source.setPixel(1, 0, Color32(0x80FF0000));
  for (const DrawMode mode : {DrawMode::Opaque, DrawMode::Blend}) {
    source.setDrawMode(mode);
    Bitmap32 target(2, 1);
    target.clear(Color32(0xFFFFFFFF));
    source.drawTo(target, 0, 0);
    if (mode == DrawMode::Opaque) {
      EXPECT_EQ(target.pixel(0, 0), Color32(0x00000000));
      EXPECT_EQ(target.pixel(1, 0), Color32(0x80FF0000));
    } else {
      EXPECT_EQ(target.pixel(0, 0), Color32(0xFFFFFFFF));
      EXPECT_EQ(target.pixel(1, 0), Color32(0xFFFF7F7F));
    }
  }
}

TEST(Bitmap32, StretchedDrawIsNearestNeighbour) {
  Bitmap32 source(2, 2);
  source.setPixel(0, 0, Color32(0xFF000001));
  source.setPixel(1, 0, Color32(0xFF000002));
  source.setPixel(0, 1, Color32(0xFF000003));
  source.setPixel(1, 1, Color32(0xFF000004));
  Bitmap32 target(5, 5);
  source.drawTo(target, Rect{1, 1, 5, 5}, Rect{0, 0, 2, 2});
  const uint32_t expected[5][5] = {{0, 0, 0, 0, 0},
                                   {0, 0xFF000001, 0xFF000001, 0xFF000002, 0xFF000002},
                                   {0, 0xFF000001, 0xFF000001, 0xFF000002, 0xFF000002},
                                   {0, 0xFF000003, 0xFF000003, 0xFF000004, 0xFF000004},
                                   {0, 0xFF000003, 0xFF000003, 0xFF000004, 0xFF000004}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(target.pixel(x, y), Color32(expected[y][x])) << x << "," << y;

  // Shrinking picks one source pixel per destination pixel.
  Bitmap32 small(1, 1);
  source.drawTo(small, Rect{0, 0, 1, 1}, Rect{0, 0, 2, 2});
  EXPECT_EQ(small.pixel(0, 0), Color32(0xFF000004));
}

TEST(Bitmap32, DrawsClipAtBothBitmaps) {
  Bitmap32 source(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) source.setPixel(x, y, Color32(0xFF000000u | uint32_t(10 * y + x + 1)));

  // Partly off the target's top-left corner: the visible part keeps its place.
  Bitmap32 target(3, 3);
  source.drawTo(target, -1, -2);
  EXPECT_EQ(target.pixel(0, 0), Color32(0xFF000000u | 22u));
  EXPECT_EQ(target.pixel(1, 0), Color32(0xFF000000u | 23u));
  EXPECT_EQ(target.pixel(0, 1), Color32(0));
  EXPECT_EQ(target.pixel(2, 0), Color32(0));

  // A source rectangle reaching past the source draws only the pixels that exist, at their place.
  Bitmap32 other(4, 4);
  source.drawTo(other, 0, 0, Rect{1, 1, 5, 5});
  EXPECT_EQ(other.pixel(0, 0), Color32(0xFF000000u | 12u));
  EXPECT_EQ(other.pixel(1, 1), Color32(0xFF000000u | 23u));
  EXPECT_EQ(other.pixel(2, 0), Color32(0));
  EXPECT_EQ(other.pixel(0, 2), Color32(0));

  // Empty rectangles draw nothing.
  Bitmap32 untouched(2, 2);
  source.drawTo(untouched, Rect{0, 0, 0, 2}, Rect{0, 0, 3, 3});
  source.drawTo(untouched, Rect{0, 0, 2, 2}, Rect{1, 1, 1, 3});
  for (Color32 c : untouched.bits()) EXPECT_EQ(c, Color32(0));
}

TEST(Bitmap32, ASizeWhosePixelsCannotBeHadThrowsAndLeavesThePictureAsItWas) {
  Bitmap32 b(3, 2);
  b.setPixel(2, 1, Color32(0xFF112233));
  EXPECT_ANY_THROW(b.setSize(INT32_MAX, INT32_MAX));
  EXPECT_EQ(b.width(), 3);
  EXPECT_EQ(b.height(), 2);
  EXPECT_EQ(b.bits().size(), 6u);
  EXPECT_EQ(b.pixel(2, 1), Color32(0xFF112233));
}

}  // namespace
}  // namespace candora
