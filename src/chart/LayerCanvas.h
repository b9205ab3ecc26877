// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A layer bitmap being drawn together with the map of where it was drawn on, so that compositing
// and the next clearing of a full-screen layer only visit the few places that hold ink.

#include <cstdint>
#include <string>

#include "Bitmap32.h"
#include "BitmapLayer.h"
#include "InkMap.h"

namespace candora {

class LayerCanvas {
public:
  // Makes the canvas an empty width × height bitmap in blend mode. Only what the map says was
  // drawn is cleared when the size stays, which is what keeps full-screen redraws cheap. The size is
  // in device pixels; ratio is the device pixel ratio text and lines are drawn at.
  void start(int32_t width, int32_t height, double ratio = 1.0);

  // Lines are one logical pixel wide: the ratio rounded to whole device pixels (1 at 1 and 1.25,
  // 2 at 1.5 and 2, 3 at 3), so that a line keeps one width wherever it falls.
  int32_t lineWidth() const { return lineWidth_; }

  // A line of the line width: (x1, y1) to (x2, y2) is its top or left edge.
  void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 color, bool drawLastPixel);
  void fillRect(const Rect& rect, Color32 color);
  void fillRectBlended(const Rect& rect, Color32 color);
  void setFont(const std::string& name, int32_t size) { bitmap_.setFont(name, size); }
  int32_t textWidth(const std::string& text) const { return bitmap_.textWidth(text); }
  int32_t textHeight(const std::string& text) const { return bitmap_.textHeight(text); }
  void renderText(int32_t x, int32_t y, const std::string& text, Color32 color);

  const Bitmap32& bitmap() const { return bitmap_; }
  // Hands bitmap and map to the layer and takes the layer's old ones to draw on next time.
  void swapInto(BitmapLayer& layer) { layer.swapBitmap(bitmap_, ink_); }

private:
  Bitmap32 bitmap_;
  InkMap ink_;
  int32_t lineWidth_ = 1;
  bool smoothText_ = false;
};

}  // namespace candora
