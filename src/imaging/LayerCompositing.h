// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing one layer's bitmap onto the picture a layer stack composes: the pixel loops every repaint
// of the chart runs through, kept apart so that they can be made fast without touching the stack.

#include "Bitmap32.h"
#include "InkMap.h"

namespace candora {

// Draws the bitmap scaled into dest (nearest neighbour, sampled at each target pixel's centre, as
// Bitmap32::drawTo does) over the target, clipped to it. In blend mode each pixel is blended by its
// alpha with exact source-over, in opaque mode it replaces the target's pixel. With an ink map and
// a dest of the bitmap's own size, only the inked segments are visited.
void compositeLayer(const Bitmap32& bitmap, const InkMap* ink, const Rect& dest, Bitmap32& target);

}  // namespace candora
