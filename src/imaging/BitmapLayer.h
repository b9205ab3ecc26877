#pragma once
// A stack of bitmap layers composited bottom to top, without any window: the chart draws into it
// and its tests read the composed picture; the image view widget only shows what it composes and
// passes the mouse on.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Bitmap32.h"

namespace candora {

// Where a layer is shown, in view pixels: left, top, right, bottom as floats.
struct FloatRect {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  friend constexpr bool operator==(const FloatRect&, const FloatRect&) = default;
};

enum class MouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

// Where a bitmap may hold visible pixels, by row segments of 16 pixels (one cache line). A drawer
// that knows what it drew marks it, so that compositing and clearing a full-screen layer touch the
// few segments with ink instead of every pixel. An unmarked segment must be fully transparent.
class InkMap {
public:
  static constexpr int32_t kSegmentWidth = 16;

  // A map of the size with nothing inked.
  void reset(int32_t width, int32_t height);
  // Marks the part of the rectangle (right and bottom exclusive) inside the map.
  void mark(const Rect& rect);

  int32_t getWidth() const { return width_; }
  int32_t getHeight() const { return height_; }
  int32_t getSegmentsPerRow() const { return segmentsPerRow_; }
  const uint8_t* rowSegments(int32_t y) const { return segments_.data() + std::size_t(y) * std::size_t(segmentsPerRow_); }
  bool fits(const Bitmap32& bitmap) const { return bitmap.getWidth() == width_ && bitmap.getHeight() == height_; }

  // Calls f(y, left, right) for every run of inked segments, clipped to the width.
  template <class F>
  void forEachRun(F f) const;

  // Clears the inked segments of the bitmap (of the map's size) to transparent black and the map
  // to nothing inked.
  void clearInk(Bitmap32& bitmap);

private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t segmentsPerRow_ = 0;
  std::vector<uint8_t> segments_;
};

template <class F>
void InkMap::forEachRun(F f) const {
  for (int32_t y = 0; y < height_; ++y) {
    const uint8_t* row = rowSegments(y);
    for (int32_t s = 0; s < segmentsPerRow_;) {
      if (!row[s]) {
        ++s;
        continue;
      }
      const int32_t first = s;
      while (s < segmentsPerRow_ && row[s]) ++s;
      f(y, first * kSegmentWidth, std::min(s * kSegmentWidth, width_));
    }
  }
}

class LayerStack;

class BitmapLayer {
public:
  using MouseUpHandler = std::function<void(MouseButton button, int32_t x, int32_t y)>;

  const Bitmap32& getBitmap() const { return bitmap_; }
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

  const FloatRect& getLocation() const { return location_; }
  void setLocation(const FloatRect& location);

  bool getVisible() const { return visible_; }
  void setVisible(bool visible);

  // Only layers with a handler take part in the mouse; the others let clicks through.
  void setOnMouseUp(MouseUpHandler handler) { onMouseUp_ = std::move(handler); }
  bool hasMouseUpHandler() const { return bool(onMouseUp_); }

  // Tells the stack (and through it the view) that the picture changed. Whatever ink map the
  // layer had is dropped: the whole bitmap is composited from then on.
  void changed();
  // The ink map the composite goes by, or null when every pixel is looked at.
  const InkMap* getInk() const { return inkKnown_ && ink_.fits(bitmap_) ? &ink_ : nullptr; }

  // The view pixels the layer covers, rounded to whole pixels. A location one pixel narrower or
  // shorter than the bitmap counts as its last pixel, not its end: the layer is then shown at its
  // natural size rather than squeezed, which would drop a column or row (a whole candle wick).
  Rect getDestRect() const;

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

class LayerStack {
public:
  LayerStack() = default;
  LayerStack(const LayerStack&) = delete;
  LayerStack& operator=(const LayerStack&) = delete;

  // A new, empty, visible layer on top of the others. The stack owns it.
  BitmapLayer& addLayer();
  // Frees the layer; a layer not in this stack is ignored.
  void removeLayer(const BitmapLayer& layer);

  int getCount() const { return int(layers_.size()); }
  // 0 is the bottom layer.
  BitmapLayer& getLayer(int index) { return *layers_.at(std::size_t(index)); }
  const BitmapLayer& getLayer(int index) const { return *layers_.at(std::size_t(index)); }

  // Called after any layer changed, was added or removed; the view repaints from it.
  void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  // Draws every visible layer, bottom to top, over what the target holds, each scaled into its
  // location by nearest neighbour and blended by its alpha when its bitmap is in blend mode.
  // The result is exact source-over blending, the same as Bitmap32 gives.
  void composite(Bitmap32& target) const;

  // The topmost visible layer with a mouse handler whose location holds the point, or nullptr.
  BitmapLayer* layerAt(int32_t x, int32_t y);

  // A click goes to the layer it was pressed on, wherever the button is released.
  void mouseDown(int32_t x, int32_t y);
  void mouseUp(MouseButton button, int32_t x, int32_t y);

private:
  friend class BitmapLayer;
  void notifyChanged() const;

  std::vector<std::unique_ptr<BitmapLayer>> layers_;
  std::function<void()> onChange_;
  const BitmapLayer* pressed_ = nullptr;
};

}  // namespace candora
