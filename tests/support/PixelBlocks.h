// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a picture was drawn at twice the pixels or is a 1× picture doubled: in a doubled picture
// every 2 × 2 block of the even grid is one colour.

#include <algorithm>

#include "Bitmap32.h"

namespace candora::testing {

// The share of 2 × 2 blocks of the area (right and bottom exclusive) that are not one colour, at the
// worst of the four alignments of their grid: 0 wherever a 1× picture was doubled.
inline double leastNonUniformShare(const Bitmap32& b, const Rect& area) {
  double least = 1.0;
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      int blocks = 0, mixed = 0;
      for (int32_t y = area.top + dy; y + 1 < area.bottom; y += 2) {
        for (int32_t x = area.left + dx; x + 1 < area.right; x += 2) {
          const Color32 c = b.pixel(x, y);
          ++blocks;
          if (b.pixel(x + 1, y) != c || b.pixel(x, y + 1) != c || b.pixel(x + 1, y + 1) != c) ++mixed;
        }
      }
      least = std::min(least, blocks == 0 ? 0.0 : double(mixed) / blocks);
    }
  }
  return least;
}

}  // namespace candora::testing
