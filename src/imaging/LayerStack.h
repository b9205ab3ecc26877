// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stack of bitmap layers composited bottom to top, without any window: the chart draws into it
// and its tests read the composed picture; the image view widget only shows what it composes and
// passes the mouse on.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Bitmap32.h"
#include "BitmapLayer.h"

namespace candora {

class LayerStack {
public:
  LayerStack() = default;
  LayerStack(const LayerStack&) = delete;
  LayerStack& operator=(const LayerStack&) = delete;

  // A new, empty, visible layer on top of the others. The stack owns it.
  BitmapLayer& addLayer();
  // Frees the layer; a layer not in this stack is ignored.
  void removeLayer(const BitmapLayer& layer);

  int count() const { return int(layers_.size()); }
  // 0 is the bottom layer.
  BitmapLayer& layer(int index) { return *layers_.at(std::size_t(index)); }
  const BitmapLayer& layer(int index) const { return *layers_.at(std::size_t(index)); }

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
