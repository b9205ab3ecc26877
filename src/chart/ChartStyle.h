// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's look: the colours of its frame, labels, candles and answer marks, and the sizes of its
// two fonts. Shared by the renderer, the frame drawing and the session displays.

#include <cstdint>

#include "Colors.h"

namespace candora {

constexpr Color32 kUpColor = Color32(0xCC0000FF);    // body of a bar whose close is not below its open
constexpr Color32 kDownColor = Color32(0xCCFF0000);  // body of a bar whose close is below its open
constexpr Color32 kWickColor = Color32(0xFFC0C0C0);
constexpr Color32 kTextColor = Color32(0xFFC0C0C0);
constexpr Color32 kFrameColor = Color32(0xFFC0C0C0);

// The colours the answer page marks the trade with.
constexpr Color32 kMarkLineColor = Color32(0xFFC0C0C0);  // entry and exit price lines, opaque silver
constexpr Color32 kVeilColor = Color32(0x80FFFFFF);      // the veil over the question bars, white at half alpha

constexpr int32_t kTitleFontSize = 11;
constexpr int32_t kLabelFontSize = 9;

}  // namespace candora
