// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One layer of a layer stack: a bitmap, where it is shown, whether it is shown, what a click on it
// does and, when its drawer kept one, the map of where it holds ink. Layers live in their stack and
// tell it of every change.

#include <cstdint>
#include <functional>

#include "Bitmap32.h"
#include "InkMap.h"

namespace candora {

// Where a layer is shown, in view pixels: left, top, right, bottom as floats.
struct FloatRect {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  friend constexpr bool operator==(const FloatRect&, const FloatRect&) = default;
};

enum class MouseButton : uint8_t { Left, Right, Middle };

class LayerStack;

class BitmapLayer {
public:
  using MouseUpHandler = std::function<void(MouseButton button, int32_t x, int32_t y)>;

  const Bitmap32& bitmap() const { return bitmap_; }
  // For drawing in place; call changed() when done so the view shows it.
  Bitmap32& editBitmap() { return bitmap_; }
  // Takes a copy of the picture (size, pixels, draw mode).
  void assignBitmap(const Bitmap32& picture);
  // Exchanges the layer's bitmap with a freshly drawn one, so a whole layer is replaced at once
  // without copying its pixels.
  void swapBitmap(Bitmap32& picture);
  // The same with the map of where the picture has ink; the caller gets the old bitmap's map.
  void swapBitmap(Bitmap32& picture, InkMap& ink);

  // Makes every pixel transparent black, keeping the size; where the ink is known only the inked
  // segments are touched.
  void clear();

  const FloatRect& location() const { return location_; }
  void setLocation(const FloatRect& location);

  bool isVisible() const { return visible_; }
  void setVisible(bool visible);

  // Only layers with a handler take part in the mouse; the others let clicks through.
  void setOnMouseUp(MouseUpHandler handler) { onMouseUp_ = std::move(handler); }
  bool hasMouseUpHandler() const { return bool(onMouseUp_); }

  // Tells the stack (and through it the view) that the picture changed. Whatever ink map the
  // layer had is dropped: the whole bitmap is composited from then on.
  void changed();
  // The ink map the composite goes by, or null when every pixel is looked at.
  const InkMap* ink() const { return inkKnown_ && ink_.fits(bitmap_) ? &ink_ : nullptr; }

  // The view pixels the layer covers, rounded to whole pixels. A location one pixel narrower or
  // shorter than the bitmap counts as its last pixel, not its end: the layer is then shown at its
  // natural size rather than squeezed, which would drop a column or row (a whole candle wick).
  Rect destRect() const;

private:
  friend class LayerStack;
  explicit BitmapLayer(LayerStack& owner) : owner_(owner) {}

  LayerStack& owner_;
  void notify();

  Bitmap32 bitmap_;
  InkMap ink_;
  bool inkKnown_ = false;
  FloatRect location_;
  bool visible_ = true;
  MouseUpHandler onMouseUp_;
};

}  // namespace candora
