// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 32-bit picture everything on screen is composed of: the chart layers, the overlays, the
// score board canvas and the label and digit sheets. Pixels are 0xAARRGGBB, not premultiplied, so a
// colour written into a transparent bitmap reads back exactly as written.

#include <cstdint>
#include <string>
#include <vector>

#include "Colors.h"

namespace candora {

// Left, top, right, bottom; right and bottom are exclusive.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr int32_t width() const { return right - left; }
  constexpr int32_t height() const { return bottom - top; }
  constexpr bool isEmpty() const { return right <= left || bottom <= top; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class DrawMode : uint8_t {
  Opaque,  // drawing this bitmap onto another replaces what lies below
  Blend,   // drawing it blends by its per-pixel alpha
};

// The face every chart, prompt and result text asks for; a Japanese fixed-pitch gothic stands in
// for it where it is not installed.
extern const char* const kDefaultFontName;

class Bitmap32 {
public:
  Bitmap32() = default;
  Bitmap32(int32_t width, int32_t height);

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  Rect boundsRect() const { return {0, 0, width_, height_}; }
  bool isEmpty() const { return width_ <= 0 || height_ <= 0; }

  // A new size gives all-zero (transparent black) pixels; the same size keeps the content.
  // Negative sizes count as 0. When the pixels cannot be allocated it throws and nothing changes.
  void setSize(int32_t width, int32_t height);
  // Every pixel becomes the colour; without one, transparent black.
  void clear(Color32 color = Color32{});

  DrawMode drawMode() const { return drawMode_; }
  void setDrawMode(DrawMode mode) { drawMode_ = mode; }

  // Copies size, pixels, draw mode and font.
  void assign(const Bitmap32& source) { *this = source; }

  // Direct pixel access; outside the bitmap pixel gives 0 and setPixel does nothing.
  Color32 pixel(int32_t x, int32_t y) const;
  void setPixel(int32_t x, int32_t y, Color32 color);
  Color32* scanLine(int32_t y) { return bits_.data() + std::size_t(y) * std::size_t(width_); }
  const Color32* scanLine(int32_t y) const { return bits_.data() + std::size_t(y) * std::size_t(width_); }
  const std::vector<Color32>& bits() const { return bits_; }

  // Writes the colour as it is (no blending) into the part of the rectangle inside the bitmap.
  void fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, Color32 color);
  void fillRect(const Rect& rect, Color32 color) { fillRect(rect.left, rect.top, rect.right, rect.bottom, color); }

  // A straight line blended by the colour's alpha, clipped to the bitmap; drawLastPixel decides
  // whether (x2, y2) itself is drawn.
  void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 color, bool drawLastPixel);

  // Draws sourceRect of this bitmap stretched (nearest neighbour) into destRect of target. In blend
  // mode each pixel is blended by its alpha, in opaque mode it replaces the target's pixel.
  // Both rectangles are clipped to their bitmaps without changing the scale.
  void drawTo(Bitmap32& target, const Rect& destRect, const Rect& sourceRect) const;
  void drawTo(Bitmap32& target, const Rect& destRect) const { drawTo(target, destRect, boundsRect()); }
  // At natural size with the top-left corner at (x, y).
  void drawTo(Bitmap32& target, int32_t x, int32_t y) const;
  void drawTo(Bitmap32& target, int32_t x, int32_t y, const Rect& sourceRect) const;

  // Text. Sizes are points on a 96 DPI screen (size 9 is 12 pixels high).
  void setFont(const std::string& name, int32_t size);
  void setFontSize(int32_t size) { fontSize_ = size; }
  // Text is drawn this many times larger than its size says: the device pixel ratio of a picture
  // drawn for a HiDPI screen. 1 unless set.
  void setFontScale(double scale) { fontScale_ = scale; }
  const std::string& fontName() const { return fontName_; }
  int32_t fontSize() const { return fontSize_; }
  int32_t textWidth(const std::string& text) const;
  int32_t textHeight(const std::string& text) const;
  // Renders UTF-8 text with its top-left corner at (x, y), blended over the bitmap.
  void renderText(int32_t x, int32_t y, const std::string& text, Color32 color, bool antialiased = true);

private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Color32> bits_;
  DrawMode drawMode_ = DrawMode::Opaque;
  std::string fontName_ = kDefaultFontName;
  int32_t fontSize_ = 9;
  double fontScale_ = 1.0;
};

// Blends a solid colour over the rectangle (right and bottom exclusive) of the target, translucent
// as the colour's alpha says. An empty rectangle changes nothing.
void fillRectBlended(Bitmap32& target, const Rect& rect, Color32 color);

// Sets the target's font to the default face at the given size and draws the text centred in the
// box left, top, width, height.
void drawTextCentered(Bitmap32& target, const std::string& text, int32_t fontSize, int32_t left, int32_t top,
                      int32_t width, int32_t height, Color32 color);

}  // namespace candora
