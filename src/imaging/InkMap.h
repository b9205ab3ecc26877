// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a bitmap may hold visible pixels, by row segments of 16 pixels (one cache line). A drawer
// that knows what it drew marks it, so that compositing and clearing a full-screen layer touch the
// few segments with ink instead of every pixel. An unmarked segment must be fully transparent.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Bitmap32.h"

namespace candora {

class InkMap {
public:
  static constexpr int32_t kSegmentWidth = 16;

  // A map of the size with nothing inked.
  void reset(int32_t width, int32_t height);
  // Marks the part of the rectangle (right and bottom exclusive) inside the map.
  void mark(const Rect& rect);

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  int32_t segmentsPerRow() const { return segmentsPerRow_; }
  const uint8_t* rowSegments(int32_t y) const {
    return segments_.data() + std::size_t(y) * std::size_t(segmentsPerRow_);
  }
  bool fits(const Bitmap32& bitmap) const { return bitmap.width() == width_ && bitmap.height() == height_; }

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

}  // namespace candora
