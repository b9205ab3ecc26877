// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayerStack.h"

#include <algorithm>

#include "LayerCompositing.h"

namespace candora {

BitmapLayer& LayerStack::addLayer() {
  // Each layer sits behind a unique_ptr, so the reference returned stays valid as the vector
  // grows; the layer gets the stack to report its changes through.
  layers_.push_back(std::unique_ptr<BitmapLayer>(new BitmapLayer(*this)));
  notifyChanged();
  return *layers_.back();
}

void LayerStack::removeLayer(const BitmapLayer& layer) {
  const auto it = std::find_if(layers_.begin(), layers_.end(), [&](const auto& p) { return p.get() == &layer; });
  if (it == layers_.end()) return;
  // Cleared before the erase, since mouseUp matches by address and a layer added later could be
  // allocated where this one was.
  if (pressed_ == &layer) pressed_ = nullptr;
  layers_.erase(it);
  notifyChanged();
}

void LayerStack::notifyChanged() const {
  if (onChange_) onChange_();
}

void LayerStack::composite(Bitmap32& target) const {
  for (const auto& layer : layers_) {
    if (layer->isVisible()) compositeLayer(layer->bitmap(), layer->ink(), layer->destRect(), target);
  }
}

BitmapLayer* LayerStack::layerAt(int32_t x, int32_t y) {
  // From the top down, so the uppermost match wins; layers without a mouse-up handler let the
  // click fall through to those below.
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
    BitmapLayer& layer = **it;
    if (!layer.isVisible() || !layer.hasMouseUpHandler()) continue;
    const FloatRect& r = layer.location();
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return &layer;
  }
  return nullptr;
}

void LayerStack::mouseDown(int32_t x, int32_t y) { pressed_ = layerAt(x, y); }

void LayerStack::mouseUp(MouseButton button, int32_t x, int32_t y) {
  const BitmapLayer* pressed = pressed_;
  // Cleared before any handler runs, so a press yields at most one handler call.
  pressed_ = nullptr;
  if (!pressed) return;
  for (const auto& layer : layers_) {
    // The handler may hide or redraw layers, so it runs on a copy.
    if (layer.get() == pressed && layer->onMouseUp_) {
      const BitmapLayer::MouseUpHandler handler = layer->onMouseUp_;
      handler(button, x, y);
      return;
    }
  }
}

}  // namespace candora
