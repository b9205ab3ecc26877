// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the program's PNG pictures into bitmaps, with the transparency rules the pictures are
// drawn for.

#include <string>

#include "Bitmap32.h"

namespace candora {

struct PngSize {
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const PngSize&, const PngSize&) = default;
};

// The size a PNG file's header gives, read without decoding the picture. A missing or unreadable
// file, one that is not a PNG or whose header is damaged throws FileError naming the file.
PngSize readPngSize(const std::string& fileName);

// Decodes a PNG file into the bitmap (which takes the picture's size) with every alpha at 255, then
// applies the file's own transparency: a colour key makes exactly the pixels of that colour
// transparent, an alpha channel (grey or RGB with alpha) is copied as it is; a palette picture keeps
// alpha 255 even when it has a transparency table. Returns whether any transparency was applied.
// A missing, unreadable or corrupt file throws FileError naming the file; the bitmap is then
// left as it was.
bool loadPngWithAlpha(Bitmap32& bitmap, const std::string& fileName);

// loadPngWithAlpha, then blend mode when transparency was applied and opaque mode otherwise.
void loadPngImage(Bitmap32& bitmap, const std::string& fileName);

}  // namespace candora
