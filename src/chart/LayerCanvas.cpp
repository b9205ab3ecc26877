// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayerCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Bitmap32.h"

namespace candora {

void LayerCanvas::start(int32_t width, int32_t height, double ratio) {
  bitmap_.setDrawMode(DrawMode::Blend);
  bitmap_.setFontScale(ratio);
  lineWidth_ = std::max(1, int32_t(std::lround(ratio)));
  // Above 1× a glyph has enough pixels for its edges to be smoothed without the decimal point
  // smearing into a comma.
  smoothText_ = ratio > 1.0;
  if (bitmap_.width() == width && bitmap_.height() == height && ink_.fits(bitmap_)) {
    ink_.clearInk(bitmap_);
    return;
  }
  bitmap_.setSize(width, height);
  bitmap_.clear();
  ink_.reset(width, height);
}

void LayerCanvas::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 color, bool drawLastPixel) {
  // Wider lines are parallel copies moved across the line's run, so no pixel is blended twice.
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const int32_t dx = steep ? 1 : 0, dy = steep ? 0 : 1;
  for (int32_t k = 0; k < lineWidth_; ++k) {
    bitmap_.drawLine(x1 + k * dx, y1 + k * dy, x2 + k * dx, y2 + k * dy, color, drawLastPixel);
  }
  const int32_t extra = lineWidth_ - 1;
  ink_.mark({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1 + extra, std::max(y1, y2) + 1 + extra});
}

void LayerCanvas::fillRect(const Rect& rect, Color32 color) {
  bitmap_.fillRect(rect, color);
  ink_.mark(rect);
}

void LayerCanvas::fillRectBlended(const Rect& rect, Color32 color) {
  candora::fillRectBlended(bitmap_, rect, color);
  ink_.mark(rect);
}

void LayerCanvas::renderText(int32_t x, int32_t y, const std::string& text, Color32 color) {
  // Unsmoothed, like the result card: at 12 pixels the gothic's glyphs stay crisp and a decimal
  // point does not smear into something that reads as a comma.
  bitmap_.renderText(x, y, text, color, smoothText_);
  // Glyphs may reach a little beyond their advance and line; a line height all round covers it.
  const int32_t margin = bitmap_.textHeight(text);
  ink_.mark({x - margin, y - margin, x + bitmap_.textWidth(text) + margin, y + 2 * margin});
}

}  // namespace candora
