// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapLayer.h"

#include <cmath>
#include <utility>

#include "LayerStack.h"

namespace candora {

void BitmapLayer::assignBitmap(const Bitmap32& picture) {
  bitmap_.assign(picture);
  changed();
}

void BitmapLayer::swapBitmap(Bitmap32& picture) {
  std::swap(bitmap_, picture);
  changed();
}

void BitmapLayer::swapBitmap(Bitmap32& picture, InkMap& ink) {
  std::swap(bitmap_, picture);
  std::swap(ink_, ink);
  // The map the caller gets back describes the bitmap it gets back only if it was kept up to date.
  if (!inkKnown_) ink.reset(0, 0);
  inkKnown_ = true;
  notify();
}

void BitmapLayer::clear() {
  if (ink()) {
    ink_.clearInk(bitmap_);
  } else {
    bitmap_.clear();
    ink_.reset(bitmap_.width(), bitmap_.height());
    inkKnown_ = true;
  }
  notify();
}

void BitmapLayer::setLocation(const FloatRect& location) {
  if (location == location_) return;
  location_ = location;
  notify();
}

void BitmapLayer::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  notify();
}

void BitmapLayer::changed() {
  inkKnown_ = false;
  notify();
}

void BitmapLayer::notify() { owner_.notifyChanged(); }

namespace {

int32_t toPixel(float edge) { return int32_t(std::floor(double(edge) + 0.5)); }

// One edge pair of a location: a span one short of the bitmap is taken as its last pixel.
void spanOf(float from, float to, int32_t natural, int32_t& first, int32_t& end) {
  first = toPixel(from);
  end = toPixel(to);
  if (end - first == natural - 1) end = first + natural;
}

}  // namespace

Rect BitmapLayer::destRect() const {
  Rect r;
  spanOf(location_.left, location_.right, bitmap_.width(), r.left, r.right);
  spanOf(location_.top, location_.bottom, bitmap_.height(), r.top, r.bottom);
  return r;
}

}  // namespace candora
