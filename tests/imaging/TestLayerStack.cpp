// SPDX-License-Identifier: GPL-3.0-or-later
// The layer stack: compositing by alpha and location, and where clicks go.
#include <gtest/gtest.h>

#include <random>

#include "LayerStack.h"

namespace candora {
namespace {

Bitmap32 filled(int32_t w, int32_t h, Color32 color, DrawMode mode = DrawMode::Blend) {
  Bitmap32 b(w, h);
  b.clear(color);
  b.setDrawMode(mode);
  return b;
}

TEST(LayerStack, CompositesBottomToTopExactlyAsSourceOver) {
  std::mt19937 random(7);
  std::uniform_int_distribution<uint32_t> any;
  LayerStack stack;
  const int32_t w = 64, h = 48;
  for (int i = 0; i < 3; ++i) {
    Bitmap32 b(w, h);
    b.setDrawMode(DrawMode::Blend);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        const uint32_t r = any(random);
        // Plenty of fully transparent and fully opaque pixels besides the translucent ones.
        const uint32_t alpha = (r & 3) == 0 ? 0 : (r & 3) == 1 ? 255 : (r >> 24);
        b.setPixel(x, y, Color32((alpha << 24) | (any(random) & 0xFFFFFF)));
      }
    BitmapLayer& layer = stack.addLayer();
    layer.assignBitmap(b);
    layer.setLocation({0, 0, float(w), float(h)});
  }
  for (const Color32 ground : {Color32(0xFF204060), Color32(0x00000000), Color32(0x80FF8000)}) {
    Bitmap32 picture = filled(w, h, ground);
    stack.composite(picture);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        Color32 expected = ground;
        for (int i = 0; i < 3; ++i) expected = blendSourceOver(stack.layer(i).bitmap().pixel(x, y), expected);
        ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y << " over " << std::hex << ground;
      }
  }
}

TEST(LayerStack, PlacesEachVisibleLayerInItsLocation) {
  LayerStack stack;
  BitmapLayer& opaque = stack.addLayer();
  opaque.assignBitmap(filled(4, 4, Color32(0x40112233), DrawMode::Opaque));  // replaces, alpha and all
  opaque.setLocation({1, 1, 5, 5});
  BitmapLayer& hidden = stack.addLayer();
  hidden.assignBitmap(filled(10, 10, Color32(0xFFFFFFFF)));
  hidden.setLocation({0, 0, 10, 10});
  hidden.setVisible(false);
  BitmapLayer& scaled = stack.addLayer();
  Bitmap32 two(2, 1);
  two.setDrawMode(DrawMode::Blend);
  two.setPixel(0, 0, Color32(0xFFFF0000));
  two.setPixel(1, 0, Color32(0xFF0000FF));
  scaled.assignBitmap(two);
  scaled.setLocation({5.5f, 7, 9.5f, 9});  // half pixels round up: columns 6 to 9, rows 7 and 8

  Bitmap32 picture = filled(10, 10, Color32(0xFF000000));
  stack.composite(picture);
  EXPECT_EQ(picture.pixel(0, 0), Color32(0xFF000000));
  EXPECT_EQ(picture.pixel(1, 1), Color32(0x40112233));
  EXPECT_EQ(picture.pixel(4, 4), Color32(0x40112233));
  EXPECT_EQ(picture.pixel(5, 5), Color32(0xFF000000));
  EXPECT_EQ(picture.pixel(5, 7), Color32(0xFF000000));
  EXPECT_EQ(picture.pixel(6, 7), Color32(0xFFFF0000));
  EXPECT_EQ(picture.pixel(7, 8), Color32(0xFFFF0000));
  EXPECT_EQ(picture.pixel(8, 7), Color32(0xFF0000FF));
  EXPECT_EQ(picture.pixel(9, 8), Color32(0xFF0000FF));
  EXPECT_EQ(picture.pixel(9, 9), Color32(0xFF000000));
}

TEST(LayerStack, ALocationOnePixelShortOfTheBitmapShowsItAtNaturalSize) {
  // The chart places its full-size layers by their last pixel; squeezing 8 columns into 7 would
  // drop one, and with it a one-pixel candle wick.
  LayerStack stack;
  BitmapLayer& layer = stack.addLayer();
  Bitmap32 columns(8, 3);
  columns.setDrawMode(DrawMode::Blend);
  for (int32_t x = 0; x < 8; ++x) columns.setPixel(x, 1, Color32(0xFF000000u | uint32_t(x + 1)));
  layer.assignBitmap(columns);
  layer.setLocation({0, 0, 7, 2});
  EXPECT_EQ(layer.destRect(), (Rect{0, 0, 8, 3}));
  Bitmap32 picture = filled(8, 3, Color32(0xFFFFFFFF));
  stack.composite(picture);
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(picture.pixel(x, 1), Color32(0xFF000000u | uint32_t(x + 1))) << x;
}

TEST(LayerStack, AClickGoesToTheTopmostLayerItWasPressedOn) {
  LayerStack stack;
  std::vector<std::string> clicks;
  auto clickable = [&](const char* name, FloatRect where) -> BitmapLayer& {
    BitmapLayer& layer = stack.addLayer();
    layer.setLocation(where);
    layer.setOnMouseUp([&clicks, name](MouseButton, int32_t x, int32_t y) {
      clicks.push_back(std::string(name) + "@" + std::to_string(x) + "," + std::to_string(y));
    });
    return layer;
  };
  clickable("below", {0, 0, 100, 100});
  BitmapLayer& above = clickable("above", {40, 40, 60, 60});
  stack.addLayer().setLocation({0, 0, 100, 100});  // no handler: lets clicks through

  stack.mouseDown(50, 50);
  stack.mouseUp(MouseButton::Left, 90, 90);  // released elsewhere, still the layer pressed on
  stack.mouseDown(10, 10);
  stack.mouseUp(MouseButton::Right, 10, 10);
  above.setVisible(false);
  stack.mouseDown(50, 50);
  stack.mouseUp(MouseButton::Left, 50, 50);
  stack.mouseUp(MouseButton::Left, 50, 50);  // a release without a press goes nowhere
  stack.mouseDown(150, 150);
  stack.mouseUp(MouseButton::Left, 150, 150);
  EXPECT_EQ(clicks, (std::vector<std::string>{"above@90,90", "below@10,10", "below@50,50"}));
}

TEST(LayerStack, ReportsEveryChangeAndFreesRemovedLayers) {
  LayerStack stack;
  int changes = 0;
  stack.setOnChange([&] { ++changes; });
  BitmapLayer& layer = stack.addLayer();
  BitmapLayer& other = stack.addLayer();
  EXPECT_EQ(changes, 2);
  Bitmap32 fresh = filled(3, 3, Color32(0xFF00FF00));
  layer.swapBitmap(fresh);
  EXPECT_EQ(fresh.width(), 0);  // the layer's old, empty bitmap
  layer.setLocation({0, 0, 3, 3});
  layer.setLocation({0, 0, 3, 3});  // unchanged: no report
  layer.setVisible(false);
  EXPECT_EQ(changes, 5);
  stack.removeLayer(layer);
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(stack.count(), 1);
  EXPECT_EQ(&stack.layer(0), &other);
}

TEST(InkMap, CompositeAndClearVisitOnlyTheMarkedSegments) {
  InkMap ink;
  ink.reset(40, 3);
  EXPECT_EQ(ink.segmentsPerRow(), 3);
  ink.mark({14, 1, 18, 2});  // touches segments 0 and 1 of row 1
  ink.mark({-5, 2, 1, 99});  // clipped to segment 0 of row 2
  std::vector<std::string> runs;
  ink.forEachRun([&](int32_t y, int32_t left, int32_t right) {
    runs.push_back(std::to_string(y) + ":" + std::to_string(left) + "-" + std::to_string(right));
  });
  EXPECT_EQ(runs, (std::vector<std::string>{"1:0-32", "2:0-16"}));

  // A layer with a map shows its marked segments only: the drawer promises the rest is empty.
  Bitmap32 picture = filled(40, 3, Color32(0xFF00FF00));
  LayerStack stack;
  BitmapLayer& layer = stack.addLayer();
  InkMap given = ink;
  layer.swapBitmap(picture, given);
  layer.setLocation({0, 0, 40, 3});
  ASSERT_NE(layer.ink(), nullptr);
  Bitmap32 view = filled(40, 3, Color32(0xFF000000));
  stack.composite(view);
  EXPECT_EQ(view.pixel(31, 1), Color32(0xFF00FF00));
  EXPECT_EQ(view.pixel(32, 1), Color32(0xFF000000));
  EXPECT_EQ(view.pixel(15, 2), Color32(0xFF00FF00));
  EXPECT_EQ(view.pixel(5, 0), Color32(0xFF000000));
  // Editing the bitmap in place drops the map: every pixel counts again.
  layer.changed();
  EXPECT_EQ(layer.ink(), nullptr);
  stack.composite(view);
  EXPECT_EQ(view.pixel(5, 0), Color32(0xFF00FF00));

  // Clearing the layer empties it whether or not its ink is known, and leaves it known and empty.
  layer.clear();
  EXPECT_EQ(layer.bitmap().pixel(5, 0), Color32(0));
  ASSERT_NE(layer.ink(), nullptr);
  layer.editBitmap().setPixel(3, 2, Color32(0xFF0000FF));
  layer.changed();
  layer.clear();
  EXPECT_EQ(layer.bitmap().pixel(3, 2), Color32(0));

  // Clearing by the map empties exactly the marked segments and the map.
  Bitmap32 drawn = filled(40, 3, Color32(0xFFFFFFFF));
  ink.clearInk(drawn);
  EXPECT_EQ(drawn.pixel(0, 1), Color32(0));
  EXPECT_EQ(drawn.pixel(31, 1), Color32(0));
  EXPECT_EQ(drawn.pixel(32, 1), Color32(0xFFFFFFFF));
  EXPECT_EQ(drawn.pixel(0, 0), Color32(0xFFFFFFFF));
  runs.clear();
  ink.forEachRun([&](int32_t, int32_t, int32_t) { runs.push_back("run"); });
  EXPECT_TRUE(runs.empty());
}

}  // namespace
}  // namespace candora
