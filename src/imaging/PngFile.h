#pragma once
// Reading the program's PNG pictures into bitmaps, with the transparency rules the pictures are
// drawn for.

#include <string>

#include "Bitmap32.h"

namespace candora {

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
