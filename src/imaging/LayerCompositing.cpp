// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayerCompositing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace candora {

namespace {

// Source-over onto an opaque pixel: the result is opaque and each channel is
// (s·a + d·(255 − a) + 127) / 255 rounded down, which is exactly what blendSourceOver gives for an
// opaque destination. Red and blue travel together in one word, then alpha and green.
inline uint32_t blendOverOpaque(uint32_t s, uint32_t d, uint32_t a) {
  const uint32_t na = 255 - a;
  auto div255 = [](uint32_t x) {  // two 16-bit lanes, each x < 65536 → x / 255 rounded down
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  };
  const uint32_t rb = div255((s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * na + 0x007F007Fu);
  const uint32_t g = div255(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * na + 0x7Fu);
  return 0xFF000000u | rb | (g << 8);
}

// On the pixels' words rather than on Color32: with the colour type in this fallback, GCC lays out
// the registers of the whole row loop differently and a dense composite runs about a tenth slower.
inline uint32_t blendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  if ((d >> 24) == 255) return blendOverOpaque(s, d, a);
  return blendSourceOver(Color32(s), Color32(d)).argb();
}

inline void blendPixel(const Color32& source, Color32& destination) {
  destination = Color32(blendPixel(source.argb(), destination.argb()));
}

// Most pixels of the chart's layers are fully transparent: eight at a time are tested for that.
inline bool octetIsTransparent(const Color32* p) {
  uint64_t words[4];
  std::memcpy(words, p, sizeof words);
  return ((words[0] | words[1] | words[2] | words[3]) & 0xFF000000FF000000ull) == 0;
}

#if defined(__SSE2__)
// Four pixels at once over four opaque ones, by the same formula as blendOverOpaque in 16-bit
// lanes: any alpha, 0 and 255 included, gives exactly the scalar result. Returns false (and does
// nothing) when a destination pixel is not opaque.
inline bool blendFourOverOpaque(const Color32* src, Color32* dst) {
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alphaMask), alphaMask)) != 0xFFFF) return false;
  const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
  auto blendTwo = [&](__m128i s2, __m128i d2) {  // two pixels as eight 16-bit channels
    __m128i a = _mm_shufflelo_epi16(s2, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    __m128i n = _mm_add_epi16(_mm_mullo_epi16(s2, a), _mm_mullo_epi16(d2, _mm_sub_epi16(full, a)));
    n = _mm_add_epi16(n, half);
    return _mm_srli_epi16(_mm_add_epi16(n, _mm_add_epi16(one, _mm_srli_epi16(n, 8))), 8);
  };
  const __m128i low = blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i high = blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_or_si128(_mm_packus_epi16(low, high), alphaMask));
  return true;
}
#else
inline bool blendFourOverOpaque(const Color32*, Color32*) { return false; }
#endif

void blendRow(const Color32* src, Color32* dst, int32_t count) {
  int32_t x = 0;
  for (; x + 8 <= count; x += 8) {
    if (octetIsTransparent(src + x)) continue;
    for (int32_t i = x; i < x + 8; i += 4) {
      if (blendFourOverOpaque(src + i, dst + i)) continue;
      for (int32_t k = i; k < i + 4; ++k) blendPixel(src[k], dst[k]);
    }
  }
  for (; x < count; ++x) blendPixel(src[x], dst[x]);
}

// A layer at its natural size with a map of its ink: only the inked segments are blended.
void drawInkedLayer(const Bitmap32& bitmap, const InkMap& ink, const Rect& dest, Bitmap32& target) {
  const bool blend = bitmap.drawMode() == DrawMode::Blend;
  ink.forEachRun([&](int32_t y, int32_t left, int32_t right) {
    const int32_t ty = y + dest.top;
    if (ty < 0 || ty >= target.height()) return;
    const int32_t from = std::max(left, -dest.left), to = std::min(right, target.width() - dest.left);
    if (from >= to) return;
    const Color32* src = bitmap.scanLine(y) + from;
    Color32* dst = target.scanLine(ty) + dest.left + from;
    if (blend) {
      blendRow(src, dst, to - from);
    } else {
      std::memcpy(dst, src, std::size_t(to - from) * sizeof(Color32));
    }
  });
}

}  // namespace

void compositeLayer(const Bitmap32& bitmap, const InkMap* ink, const Rect& dest, Bitmap32& target) {
  if (bitmap.isEmpty() || dest.isEmpty()) return;
  if (ink && dest.width() == bitmap.width() && dest.height() == bitmap.height()) {
    drawInkedLayer(bitmap, *ink, dest, target);
    return;
  }
  const int32_t x0 = std::max(dest.left, 0), x1 = std::min(dest.right, target.width());
  const int32_t y0 = std::max(dest.top, 0), y1 = std::min(dest.bottom, target.height());
  if (x0 >= x1 || y0 >= y1) return;
  const bool blend = bitmap.drawMode() == DrawMode::Blend;
  const int64_t sw = bitmap.width(), sh = bitmap.height();
  const int64_t dw = dest.width(), dh = dest.height();
  const bool natural = sw == dw && sh == dh;

  // Nearest neighbour sampled at each destination pixel's centre, as Bitmap32::drawTo does.
  std::vector<int32_t> columns;
  if (!natural) {
    columns.resize(std::size_t(x1 - x0));
    for (int32_t x = x0; x < x1; ++x)
      columns[std::size_t(x - x0)] = int32_t(((2 * int64_t(x - dest.left) + 1) * sw) / (2 * dw));
  }
  std::vector<Color32> row;
  int64_t rowSource = -1;  // the source row `row` holds
  for (int32_t y = y0; y < y1; ++y) {
    const int64_t sy = natural ? y - dest.top : ((2 * int64_t(y - dest.top) + 1) * sh) / (2 * dh);
    const Color32* srcLine = bitmap.scanLine(int32_t(sy));
    Color32* dstLine = target.scanLine(y) + x0;
    const Color32* src = srcLine + (x0 - dest.left);
    if (!natural) {
      // Enlarged rows repeat: the scaled row is only gathered when the source row changes.
      if (sy != rowSource) {
        row.resize(std::size_t(x1 - x0));
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = srcLine[columns[i]];
        rowSource = sy;
      }
      src = row.data();
    }
    if (blend) {
      blendRow(src, dstLine, x1 - x0);
    } else {
      std::memcpy(dstLine, src, std::size_t(x1 - x0) * sizeof(Color32));
    }
  }
}

}  // namespace candora
