// SPDX-License-Identifier: GPL-3.0-or-later
#include "InkMap.h"

#include <cstring>

namespace candora {

void InkMap::reset(int32_t width, int32_t height) {
  // Negative sizes become 0, giving an empty map on which mark and forEachRun do nothing.
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Rounds up so a partial last segment counts: width 33 gives (33 + 15) / 16 = 3.
  const int32_t perRow = int32_t((int64_t(width) + kSegmentWidth - 1) / kSegmentWidth);
  // Allocated before anything changes, so a failure leaves the map as it was.
  std::vector<uint8_t> segments(std::size_t(perRow) * std::size_t(height), 0);
  segments_.swap(segments);
  width_ = width;
  height_ = height;
  segmentsPerRow_ = perRow;
}

void InkMap::mark(const Rect& rect) {
  const int32_t left = std::max(rect.left, 0), right = std::min(rect.right, width_);
  const int32_t top = std::max(rect.top, 0), bottom = std::min(rect.bottom, height_);
  if (left >= right || top >= bottom) return;
  // right is exclusive, so the last segment is that of pixel right − 1: left 20, right 33 mark
  // segments 1 and 2.
  const int32_t first = left / kSegmentWidth, last = (right - 1) / kSegmentWidth;
  for (int32_t y = top; y < bottom; ++y) {
    uint8_t* row = segments_.data() + std::size_t(y) * std::size_t(segmentsPerRow_);
    std::fill(row + first, row + last + 1, uint8_t(1));
  }
}

void InkMap::clearInk(Bitmap32& bitmap) {
  // Runs are clipped to the width, so no memset passes the end of a row.
  forEachRun([&](int32_t y, int32_t left, int32_t right) {
    std::memset(static_cast<void*>(bitmap.scanLine(y) + left), 0, std::size_t(right - left) * sizeof(Color32));
  });
  std::fill(segments_.begin(), segments_.end(), uint8_t(0));
}

}  // namespace candora
